// ambrel-artwork: paints Ambrel's pictures into a folder.
//
//   ambrel-artwork OUTPUT_FOLDER
//
// writes Ambrel.png and Ambrel@2x.png (the face), about.png and about@2x.png (the about panel) and
// help.png and help@2x.png (the one-page help). Everything is drawn here with QPainter;
// no picture is read from anywhere.
#include "common.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    // No screen is needed: paint off-screen unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: ambrel-artwork OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(args.at(1));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "ambrel-artwork: cannot make %s\n", qPrintable(out.path()));
        return 1;
    }

    art::loadFonts();
    // The face is drawn into 570 x 570 logical units, times a zoom of up to 1.2: 684 pixels
    // for ordinary screens, 1368 for a device pixel ratio of 2. The program decodes the
    // larger one only on such screens, so an ordinary start decodes a quarter of the pixels.
    art::save(art::renderFace(684), out.filePath(QStringLiteral("Ambrel.png")));
    art::save(art::renderFace(1368), out.filePath(QStringLiteral("Ambrel@2x.png")));
    art::save(art::renderAbout(1.0), out.filePath(QStringLiteral("about.png")));
    art::save(art::renderAbout(2.0), out.filePath(QStringLiteral("about@2x.png")));
    art::save(art::renderHelp(1.0), out.filePath(QStringLiteral("help.png")));
    art::save(art::renderHelp(2.0), out.filePath(QStringLiteral("help@2x.png")));
    return 0;
}
