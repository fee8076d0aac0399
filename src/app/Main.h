#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace ambrel {

// The text after the program's name, as one string: the arguments joined by blanks.
QString argumentText(int argc, char** argv);

// What --help (-h) or --version (-v) print, for a command line that holds one of them (the first
// one given counts); std::nullopt for every other command line, which starts the program.
// Asked before Qt starts, so both work without a display.
std::optional<QString> commandLineAnswer(int argc, char** argv);

// The windowing the widget gets in this session. It places its own windows, which only X11
// lets a program do, so in a Wayland session it runs through XWayland unless the user chose
// a Qt platform of their own; a choice of Wayland itself is overruled (XcbInsteadOfWayland).
enum class Windowing { AsChosen, XWayland, NoX11, XcbInsteadOfWayland };
Windowing chooseWindowing(const QByteArray& waylandDisplay, const QByteArray& qtPlatform, const QByteArray& display);

// Applies chooseWindowing() to this process before QApplication exists and returns the
// choice; for NoX11 it has said why on standard error, and the widget cannot run. Qt's own
// "-platform NAME" on the command line is a choice as QT_QPA_PLATFORM is, and is turned to
// xcb in argv as the variable is in the environment.
Windowing prepareWindowing(int argc, char** argv);
// The Qt platform the program asks Qt for after prepareWindowing(): the one on the command
// line, else QT_QPA_PLATFORM; empty for Qt's default.
QByteArray askedQtPlatform();

// Once Qt has read it, gives QT_QPA_PLATFORM back the session's own value, so the commands
// the widget starts get the session's choice.
void restoreSessionWindowing(Windowing windowing);

// Starts decoding the face's picture on a thread of its own, before Qt starts, so that it is
// ready by the time the widget draws its first frame.
void startDecodingTheFace();

// The entry point: hands over to a copy that runs already on the session bus, or builds the
// platform services, runs the start-up sequence with the command line's argument text and
// lives on the event loop until the widget is closed. Returns the process's exit code.
int Main(const QString& argument);

} // namespace ambrel
