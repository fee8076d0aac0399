# Where an installed Ambrel lies, and the Debian package made of it with CPack
# (`cpack -G DEB` in the build folder).

# The desktop entry, the AppStream component and the session bus service share this name.
set(AMBREL_APP_ID io.github.ambrel_widgets.Ambrel)
set(AMBREL_RELEASE_DATE 2026-12-13)

# The program looks for its data in ../share/ambrel beside its own folder, so these two stay
# fixed relative to the prefix rather than follow GNUInstallDirs' choices.
install(TARGETS ambrel RUNTIME DESTINATION bin)
install(TARGETS ambrel_multimedia LIBRARY DESTINATION lib/ambrel)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources ${PROJECT_SOURCE_DIR}/help DESTINATION share/ambrel)

set(packaging_in ${PROJECT_SOURCE_DIR}/packaging)
set(packaging_out ${PROJECT_BINARY_DIR}/packaging)
configure_file(${packaging_in}/ambrel.desktop.in ${packaging_out}/${AMBREL_APP_ID}.desktop @ONLY)
configure_file(${packaging_in}/ambrel.metainfo.xml.in ${packaging_out}/${AMBREL_APP_ID}.metainfo.xml @ONLY)
configure_file(${packaging_in}/ambrel.1.in ${packaging_out}/ambrel.1 @ONLY)

install(FILES ${packaging_out}/${AMBREL_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${packaging_out}/${AMBREL_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${packaging_out}/ambrel.1 DESTINATION share/man/man1)
install(DIRECTORY ${packaging_in}/icons/hicolor DESTINATION share/icons)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ambrel)
set(CPACK_PACKAGE_VENDOR "The Ambrel widgets team")
set(CPACK_PACKAGE_CONTACT "Ambrel maintainers <maintainers@users.noreply.c-seed-6f14d24f.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "round desktop widget that stays while you work")
set(CPACK_PACKAGE_HOMEPAGE_URL https://github.com/ambrel-widgets/ambrel)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links to come from dpkg-shlibdeps; Qt's X11 platform plugin,
# loaded at run time, ships with libqt6gui6, which is among them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The long description of debian/control; CPack puts the summary line before it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Ambrel puts one round face on your desktop, in a frameless, see-through
window. Drag it anywhere, resize it with Ctrl and the mouse wheel, and
right-click it to lock it in place, hide it for a while, reload it or read
its help. Only the drawn face takes the mouse.

It needs an X11 display; in a Wayland session it runs through XWayland.")

include(CPack)
