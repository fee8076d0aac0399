# Where an installed Ambrel lies, and the Debian package made of it with CPack
# (`cpack -G DEB` in the build folder).

# The desktop entry, the AppStream component and the session bus service share this name.
set(AMBREL_APP_ID io.github.ambrel_widgets.Ambrel)
set(AMBREL_RELEASE_DATE 2026-12-13)

# The program looks for its data in ../share/ambrel beside its own folder, so these two stay
# fixed relative to the prefix rather than follow GNUInstallDirs' choices.
# Stripped as Debian's own packages are: without the .comment and .note sections. The install
# rules take the strip from the cache, where the compiler's detection put /usr/bin/strip.
set(CMAKE_STRIP ${PROJECT_SOURCE_DIR}/packaging/strip CACHE FILEPATH "The strip of installs and packages" FORCE)
install(TARGETS ambrel RUNTIME DESTINATION bin)
# AMBREL_MODULE_DIR (set beside the sources, which look there) is a private folder of ours
# under the multiarch library folder: no ldconfig is needed or run for it.
install(TARGETS ambrel_multimedia LIBRARY DESTINATION ${AMBREL_MODULE_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources ${PROJECT_SOURCE_DIR}/help DESTINATION share/ambrel)

set(CPACK_PACKAGE_CONTACT "Ambrel maintainers <maintainers@users.noreply.c-seed-6f14d24f.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://github.com/ambrel-widgets/ambrel)

set(packaging_in ${PROJECT_SOURCE_DIR}/packaging)
set(packaging_out ${PROJECT_BINARY_DIR}/packaging)
configure_file(${packaging_in}/ambrel.desktop.in ${packaging_out}/${AMBREL_APP_ID}.desktop @ONLY)
configure_file(${packaging_in}/ambrel.metainfo.xml.in ${packaging_out}/${AMBREL_APP_ID}.metainfo.xml @ONLY)
configure_file(${packaging_in}/ambrel.1.in ${packaging_out}/ambrel.1 @ONLY)

# The licence in Debian's machine-readable copyright format, made from LICENSE itself: its
# copyright line, then its text as the format wants it (indented, a blank line as " .").
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE license_lines)
set(AMBREL_LICENSE_TEXT "")
foreach(line IN LISTS license_lines)
    if(line MATCHES "^Copyright \\(c\\) (.*)$")
        set(AMBREL_COPYRIGHT "${CMAKE_MATCH_1}")
    elseif(line STREQUAL "" AND NOT AMBREL_LICENSE_TEXT STREQUAL "")
        string(APPEND AMBREL_LICENSE_TEXT " .\n")
    elseif(DEFINED AMBREL_COPYRIGHT AND NOT line STREQUAL "")
        string(APPEND AMBREL_LICENSE_TEXT " ${line}\n")
    endif()
endforeach()
string(REGEX REPLACE "\n$" "" AMBREL_LICENSE_TEXT "${AMBREL_LICENSE_TEXT}")
configure_file(${packaging_in}/copyright.in ${packaging_out}/copyright @ONLY)

# Debian wants the man page and its changelog compressed, without a name or time stamp in the
# gzip header, so that two builds give the same bytes.
foreach(page IN ITEMS ambrel.1 changelog.Debian)
    if(page STREQUAL "ambrel.1")
        set(page_source ${packaging_out}/${page})
    else()
        set(page_source ${packaging_in}/${page})
    endif()
    add_custom_command(OUTPUT ${packaging_out}/${page}.gz
        COMMAND gzip -9n -c ${page_source} > ${packaging_out}/${page}.gz
        DEPENDS ${page_source}
        COMMENT "Compressing ${page}")
    list(APPEND compressed_pages ${packaging_out}/${page}.gz)
endforeach()
add_custom_target(ambrel_docs ALL DEPENDS ${compressed_pages})
add_dependencies(ambrel ambrel_docs)

install(FILES ${packaging_out}/${AMBREL_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${packaging_out}/${AMBREL_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${packaging_out}/ambrel.1.gz DESTINATION share/man/man1)
install(FILES ${packaging_out}/copyright ${packaging_out}/changelog.Debian.gz DESTINATION share/doc/ambrel)
install(DIRECTORY ${packaging_in}/icons/hicolor DESTINATION share/icons)
install(FILES ${packaging_in}/lintian-overrides DESTINATION share/lintian/overrides RENAME ambrel)


set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ambrel)
set(CPACK_PACKAGE_VENDOR "The Ambrel widgets team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "round desktop widget that stays while you work")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links to come from dpkg-shlibdeps; Qt's X11 platform plugin,
# loaded at run time, ships with libqt6gui6, which is among them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The preferences window's design font is "times new roman"; Liberation Serif has its metrics,
# so the window's text keeps the widths it was laid out for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
# Help pages open with xdg-open; without it the widget says so in a message.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
# The long description of debian/control; CPack puts the summary line before it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Ambrel puts one round face on your desktop, in a frameless, see-through
window. Drag it anywhere, resize it with Ctrl and the mouse wheel, and
right-click it to lock it in place, hide it for a while, reload it or read
its help. Only the drawn face takes the mouse.

It needs an X11 display; in a Wayland session it runs through XWayland.")

include(CPack)
