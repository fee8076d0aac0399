// Costs of the work the widget does while it runs: reading and writing one settings key,
// and drawing the face.
#include "platform/framework/DrawingContext.h"
#include "platform/framework/ImageList.h"
#include "platform/settings/PrivateProfile.h"

#include <QGuiApplication>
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
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
