// Costs of the work the widget does while it runs: reading and writing one settings key,
// reading the whole settings file and writing a key under the lock as the program does,
// and drawing the face.
#include "platform/framework/DrawingContext.h"
#include "platform/framework/Framework.h"
#include "platform/framework/ImageList.h"
#include "platform/linux/DesktopShell.h"
#include "platform/linux/QtDisplayMetrics.h"
#include "platform/linux/QtFileDialogs.h"
#include "platform/linux/QtFontDialogs.h"
#include "platform/linux/QtMessageBoxes.h"
#include "platform/linux/QtSounds.h"
#include "platform/linux/QtTimers.h"
#include "platform/linux/XdgAutostart.h"
#include "platform/linux/XdgSpecialFolders.h"
#include "platform/settings/PrivateProfile.h"
#include "state/Context.h"
#include "state/SettingsStore.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QString kSection = QStringLiteral("Software\\Ambrel");

QString settingsFile(QTemporaryDir& dir)
{
    const QString file = dir.filePath(QStringLiteral("settings.ini"));
    for (int i = 0; i < 40; ++i)
        platform::PrivateProfile::write(
            kSection, QStringLiteral("key%1").arg(i), QStringLiteral("value %1").arg(i), file);
    return file;
}

void readOneKey(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = settingsFile(dir);
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::PrivateProfile::read(kSection, QStringLiteral("key39"), file));
}
BENCHMARK(readOneKey);

void writeOneKey(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = settingsFile(dir);
    int n = 0;
    for (auto _ : state)
        platform::PrivateProfile::write(kSection, QStringLiteral("gaugeSize"), QString::number(n++ % 100), file);
}
BENCHMARK(writeOneKey);

// The program's own services, as Main builds them, around a context whose settings file
// holds every key of the settings table.
struct ProgramContext {
    platform::QtTimerFactory timers;
    platform::QtDisplayMetrics display;
    platform::DesktopShell shell;
    platform::QtSounds sounds;
    platform::XdgSpecialFolders folders;
    platform::QtMessageBoxes messageBoxes;
    fw::Framework framework { timers, display };
    platform::XdgAutostart autostart { folders };
    platform::QtFileDialogs fileDialogs;
    platform::QtFontDialogs fontDialogs;
    ambrel::Context ctx { ambrel::Services { framework, messageBoxes, shell, sounds, display, folders,
        QStringLiteral(AMBREL_DATA_DIR), autostart, fileDialogs, fontDialogs, QStringLiteral("ambrel") } };

    explicit ProgramContext(QTemporaryDir& dir)
    {
        ctx.g.gblSettingsSection = kSection;
        ctx.g.gblSettingsFile = dir.filePath(QStringLiteral("settings.ini"));
        // A full file: every key the program knows, with its default (or a value where it
        // has none), as a widget that has saved its preferences leaves it.
        for (const ambrel::SettingDefinition& row : ambrel::settingsTable())
            platform::PrivateProfile::write(kSection, QString::fromLatin1(row.key),
                row.defaultValue ? QString::fromLatin1(row.defaultValue) : QStringLiteral("1"), ctx.g.gblSettingsFile);
    }
};

// The start-up read of the whole settings file into the record.
void readSettingsFile(benchmark::State& state)
{
    QTemporaryDir dir;
    ProgramContext program(dir);
    for (auto _ : state)
        ambrel::readSettingsFile(program.ctx, program.ctx.g.gblSettingsSection, program.ctx.g.gblSettingsFile);
    state.counters["keys"] = static_cast<double>(ambrel::settingsTable().size());
    if (program.ctx.g.settings.gaugeSize.isEmpty())
        state.SkipWithError("the settings file was not read");
}
BENCHMARK(readSettingsFile)->Unit(benchmark::kMicrosecond);

// One key written as the program writes it: under the file's lock, atomically replaced, in
// a full settings file.
void putINISetting(benchmark::State& state)
{
    QTemporaryDir dir;
    ProgramContext program(dir);
    int n = 0;
    for (auto _ : state)
        program.ctx.sPutINISetting(program.ctx.g.gblSettingsSection, QStringLiteral("gaugeSize"),
            QString::number(20 + n++ % 80), program.ctx.g.gblSettingsFile);
    if (program.ctx.readKey(QStringLiteral("gaugeSize")) != QString::number(20 + (n - 1) % 80))
        state.SkipWithError("the last write is not in the file");
}
BENCHMARK(putINISetting)->Unit(benchmark::kMicrosecond);

// One paint of the face at a zoom (in hundredths), as the widget draws it after a change.
void drawFace(benchmark::State& state)
{
    fw::ImageList images;
    images.AddImage(QStringLiteral("tovin"), QStringLiteral(AMBREL_DATA_DIR "/resources/images/Ambrel.png"));
    QImage canvas(1200, 1200, QImage::Format_ARGB32_Premultiplied);
    const double zoom = state.range(0) / 100.0;
    for (auto _ : state) {
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        fw::DrawingContext cc(painter, images);
        cc.ScaleDrawings(zoom, zoom);
        cc.RenderSurfaceContent(QStringLiteral("tovin"), 15, 27, 570, 570, 1.0);
    }
}
BENCHMARK(drawFace)->Arg(25)->Arg(120)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
