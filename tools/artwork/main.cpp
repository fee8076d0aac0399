// ambrel-artwork: paints Ambrel's pictures.
//
//   ambrel-artwork IMAGES_FOLDER [--tab-icons FOLDER] [--app-icons FOLDER]
//
// writes into IMAGES_FOLDER: Ambrel.png and Ambrel@2x.png (the face), about.png and about@2x.png
// (the about panel), help.png and help@2x.png (the one-page help) and the pictures of the
// preferences window's tabs as JPEG (<tab>-icon-<dark|light>-<size>.jpg, and
// <tab>-icon-<dark|light>-600-clicked.jpg pressed). With --tab-icons, the small flat tab pictures
// that the program carries inside itself (<tab>.png, <tab>-clicked.png); with --app-icons, the
// application's icon in an icon theme folder (NxN/apps/ambrel.png, scalable/apps/ambrel.svg).
// Everything is drawn here with QPainter; no picture is read from anywhere.
#include "common.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <cmath>
#include <cstdio>

namespace {

bool makeFolder(const QString& path)
{
    if (QDir().mkpath(path))
        return true;
    std::fprintf(stderr, "ambrel-artwork: cannot make %s\n", qPrintable(path));
    return false;
}

// The tab pictures come in the preferences window's five sizes, named in twips (15 twips to
// a pixel at 96 dpi) and painted at twice their pixel size, so that they stay sharp on
// screens with a device pixel ratio of 2. Each shade sits on the window's background colour
// of one theme, since JPEG has no transparency.
void writeTabPictures(const QDir& out)
{
    const struct {
        const char* name;
        QColor background;
    } shades[] = { { "dark", QColor(212, 208, 199) }, { "light", QColor(240, 240, 240) } };
    const int sizes[] = { 600, 730, 834, 940, 1010 };
    constexpr int quality = 92;
    for (const QString& stem : art::tabStems()) {
        for (const auto& shade : shades) {
            for (int twips : sizes) {
                const int pixels = static_cast<int>(std::lround(twips / 15.0 * 2));
                const QString name = QStringLiteral("%1-icon-%2-%3").arg(stem, QLatin1String(shade.name)).arg(twips);
                art::saveJpeg(art::renderTabPicture(stem, pixels, shade.background, false),
                    out.filePath(name + QStringLiteral(".jpg")), quality);
                if (twips == 600)
                    art::saveJpeg(art::renderTabPicture(stem, pixels, shade.background, true),
                        out.filePath(name + QStringLiteral("-clicked.jpg")), quality);
            }
        }
    }
}

// The flat tab pictures are 40 pixels square; the sounds tab's is 42, as its button is.
void writeTabIcons(const QDir& out)
{
    for (const QString& stem : art::tabStems()) {
        const int pixels = stem == QLatin1String("sounds") ? 42 : 40;
        art::save(art::renderTabIcon(stem, pixels, false), out.filePath(stem + QStringLiteral(".png")));
        art::save(art::renderTabIcon(stem, pixels, true), out.filePath(stem + QStringLiteral("-clicked.png")));
    }
}

bool writeAppIcons(const QDir& out)
{
    for (int pixels : { 16, 22, 24, 32, 48, 64, 128, 256, 512 }) {
        const QString folder = out.filePath(QStringLiteral("%1x%1/apps").arg(pixels));
        if (!makeFolder(folder))
            return false;
        art::save(art::renderAppIcon(pixels), QDir(folder).filePath(QStringLiteral("ambrel.png")));
    }
    const QString scalable = out.filePath(QStringLiteral("scalable/apps"));
    if (!makeFolder(scalable))
        return false;
    art::saveBytes(art::appIconSvg(), QDir(scalable).filePath(QStringLiteral("ambrel.svg")));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // No screen is needed: paint off-screen unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Paints Ambrel's pictures."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("images"), QStringLiteral("Folder for the program's pictures."));
    const QCommandLineOption tabIcons(QStringLiteral("tab-icons"),
        QStringLiteral("Folder for the small flat tab pictures."), QStringLiteral("folder"));
    const QCommandLineOption appIcons(QStringLiteral("app-icons"),
        QStringLiteral("Icon theme folder for the application's icon."), QStringLiteral("folder"));
    parser.addOption(tabIcons);
    parser.addOption(appIcons);
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "usage: ambrel-artwork IMAGES_FOLDER [--tab-icons FOLDER] [--app-icons FOLDER]\n");
        return 2;
    }
    const QDir out(parser.positionalArguments().at(0));
    if (!makeFolder(out.path()))
        return 1;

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
    writeTabPictures(out);

    if (parser.isSet(tabIcons)) {
        const QString folder = parser.value(tabIcons);
        if (!makeFolder(folder))
            return 1;
        writeTabIcons(QDir(folder));
    }
    if (parser.isSet(appIcons) && !writeAppIcons(QDir(parser.value(appIcons))))
        return 1;
    return 0;
}
