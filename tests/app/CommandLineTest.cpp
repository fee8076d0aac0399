/*
 * Checks the two decisions made before the widget itself starts: which command-line words get an
 * immediate help or version text instead of a start, and which windowing mode is picked from the
 * Wayland socket, the chosen Qt platform list and the X11 display. answerTo builds an argv the way
 * main receives it and sorts the returned text into None, Help or Version by its opening words, so
 * each table row only names the expected kind. chooseWindowing is called directly with plain
 * strings, so the cases need no environment set up.
 */
#include "app/Main.h"
#include "fixtures/QtPrinters.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

enum class Answer { None, Help, Version };

// Takes the words by value because it puts the program name in front; for { "-v" } the call sees
// argc 2 and argv {"ambrel", "-v", nullptr}.
Answer answerTo(std::vector<const char*> words)
{
    words.insert(words.begin(), "ambrel");
    // commandLineAnswer takes mutable char pointers, so the string literals are handed over
    // through a const_cast.
    std::vector<char*> argv;
    for (const char* word : words)
        argv.push_back(const_cast<char*>(word));
    // A null after the last word gives the layout main receives, where argv[argc] is nullptr.
    argv.push_back(nullptr);
    // argc counts the program name but not the trailing null.
    const std::optional<QString> answer = ambrel::commandLineAnswer(int(words.size()), argv.data());
    if (!answer)
        return Answer::None;
    // Any text that is not help must be the version line; the EXPECT prints the whole text when it
    // is neither, though the case still counts as Version.
    if (answer->startsWith(QLatin1String("Usage: ambrel")))
        return Answer::Help;
    EXPECT_TRUE(answer->startsWith(QLatin1String("ambrel "))) << answer->toStdString();
    return Answer::Version;
}

TEST(CommandLine, HelpAndVersionAreAnsweredAndEverythingElseStartsTheProgram)
{
    struct Case {
        std::vector<const char*> words;
        Answer answer;
    };
    // The -style fusion rows show that Qt options placed in front neither start a help answer nor
    // hide a later --version.
    const Case cases[] = {
        { {}, Answer::None },
        { { "unhide" }, Answer::None },
        { { "-style", "fusion", "unhide" }, Answer::None },
        { { "--help" }, Answer::Help },
        { { "--version" }, Answer::Version },
        { { "-style", "fusion", "--version" }, Answer::Version },
        { { "unhide", "--help" }, Answer::Help },
        // The first of the two counts, as with other programs.
        { { "--version", "--help" }, Answer::Version },
        { { "--help", "--version" }, Answer::Help },
        { { "-h" }, Answer::Help },
        { { "-v" }, Answer::Version },
        { { "unhide", "-v" }, Answer::Version },
        // Only the exact words: look-alikes keep starting the program.
        { { "-H" }, Answer::None },
        { { "-V" }, Answer::None },
        { { "-hv" }, Answer::None },
        { { "help" }, Answer::None },
        { { "--HELP" }, Answer::None },
        { { "--help=all" }, Answer::None },
        { { "--version " }, Answer::None },
    };
    for (const Case& c : cases) {
        QStringList shown;
        for (const char* word : c.words)
            shown.append(QString::fromLatin1(word));
        // The words joined by blanks name the failing row in the gtest output, since the rows
        // carry no names of their own.
        SCOPED_TRACE(shown.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(answerTo(c.words), c.answer);
    }
}

TEST(CommandLine, WaylandSessionsRunThroughXWaylandUnlessAnotherX11PlatformWasChosen)
{
    using ambrel::Windowing;
    struct Case {
        const char* wayland;
        const char* qtPlatform;
        const char* display;
        Windowing windowing;
    };
    // The platform list is read entry by entry with blanks around entries ignored: a list that
    // starts with a Wayland entry, even " wayland-egl ; xcb", becomes XcbInsteadOfWayland when a
    // display exists. "xcb;wayland" and "offscreen" stay AsChosen.
    const Case cases[] = {
        { "", "", ":0", Windowing::AsChosen }, // an X11 session
        { "", "", "", Windowing::AsChosen }, // no display at all: Qt says so itself
        { "wayland-0", "", ":0", Windowing::XWayland },
        { "wayland-0", "", "", Windowing::NoX11 },
        // Wayland itself cannot let the widget place itself: X11 all the same, when there is one.
        { "wayland-0", "wayland", ":0", Windowing::XcbInsteadOfWayland },
        { "wayland-0", "wayland;xcb", ":0", Windowing::XcbInsteadOfWayland },
        { "wayland-0", " wayland-egl ; xcb", ":0", Windowing::XcbInsteadOfWayland },
        { "", "wayland", ":0", Windowing::XcbInsteadOfWayland },
        { "wayland-0", "wayland", "", Windowing::NoX11 },
        { "wayland-0", "xcb;wayland", ":0", Windowing::AsChosen },
        { "wayland-0", "xcb", ":1", Windowing::AsChosen },
        { "wayland-0", "offscreen", "", Windowing::AsChosen },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            std::string("WAYLAND_DISPLAY=") + c.wayland + " QT_QPA_PLATFORM=" + c.qtPlatform + " DISPLAY=" + c.display);
        EXPECT_EQ(ambrel::chooseWindowing(c.wayland, c.qtPlatform, c.display), c.windowing);
    }
}

} // namespace
