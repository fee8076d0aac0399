/*
 * Shared helpers for the artwork tool. They register the DejaVu fonts that text drawing names by
 * family, build fonts sized in pixels, and make transparent 96 dpi canvases. They write results as
 * PNG, as full-colour JPEG or as raw bytes, and clip images to ellipses or rounded rectangles.
 * They also draw the brass gradient, soft shadows and rivets. Every failing load or write prints a
 * message and ends the process with status 1, so no partial artwork is left to be used.
 */
#include "common.h"

#include <QFile>
#include <QFontDatabase>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace art {

// Stops at the first file that fails to register, so nothing is ever drawn with a fallback font.
void loadFonts()
{
    static const char* const files[] = {
        "DejaVuSans.ttf",
        "DejaVuSans-Bold.ttf",
        "DejaVuSerif.ttf",
        "DejaVuSerif-Bold.ttf",
        "DejaVuSansMono.ttf",
        "DejaVuSansMono-Bold.ttf",
    };
    const QString folder = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
    for (const char* file : files) {
        if (QFontDatabase::addApplicationFont(folder + QLatin1String(file)) < 0) {
            std::fprintf(
                stderr, "ambrel-artwork: cannot load %s%s (install fonts-dejavu-core)\n", qPrintable(folder), file);
            std::exit(1);
        }
    }
}

QFont font(const QString& family, qreal pixelSize, bool bold)
{
    QFont f(family);
    // For example, 12.5 px becomes 9.375 pt, which paints 12.5 px tall on an image made by blank.
    f.setPointSizeF(pixelSize * 0.75); // 96 dpi painting: 1 pt = 4/3 px
    f.setBold(bold);
    // Without hinting, glyphs are not snapped to the pixel grid, so text keeps its shape at every
    // scale factor.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // 3780 dots per metre is 3780 × 0.0254 ≈ 96 dots per inch.
    image.setDotsPerMeterX(3780); // 96 dpi, so that point sizes map to pixels as expected
    image.setDotsPerMeterY(3780);
    return image;
}

void save(const QImage& image, const QString& path)
{
    // Converts the premultiplied canvas to straight alpha before writing the PNG.
    if (!image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG")) {
        std::fprintf(stderr, "ambrel-artwork: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    std::printf("wrote %s (%dx%d)\n", qPrintable(path), image.width(), image.height());
}

void saveJpeg(const QImage& image, const QString& path, int quality)
{
    // Written with libjpeg itself rather than through Qt, whose writer always halves the colour
    // resolution (4:2:0): on pictures this small that smears colour from the picture into the
    // flat background corners. Full colour resolution keeps them exactly the background.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file) {
        std::fprintf(stderr, "ambrel-artwork: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors); // on an error libjpeg prints it and exits
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // Setting every component to 1 × 1 sampling gives 4:4:4. This must come after
    // jpeg_set_defaults, which sets its own factors.
    for (int i = 0; i < info.num_components; ++i) {
        info.comp_info[i].h_samp_factor = 1;
        info.comp_info[i].v_samp_factor = 1;
    }
    info.optimize_coding = TRUE;
    info.density_unit = 1; // dots per inch
    info.X_density = 96;
    info.Y_density = 96;
    jpeg_start_compress(&info, TRUE);
    // Writes one row at a time. An RGB888 row is packed three bytes per pixel, matching
    // input_components. The const_cast exists only because libjpeg's row type is not const.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Buffered data may fail to reach the disk only at close, so close failures count as write
    // failures.
    if (std::fclose(file) != 0) {
        std::fprintf(stderr, "ambrel-artwork: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    std::printf("wrote %s (%dx%d)\n", qPrintable(path), image.width(), image.height());
}

void saveBytes(const QByteArray& bytes, const QString& path)
{
    QFile file(path);
    // A short write is treated as a failure, just like a failed open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "ambrel-artwork: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    std::printf("wrote %s (%lld bytes)\n", qPrintable(path), static_cast<long long>(bytes.size()));
}

// The mask is the shape filled white with antialiasing. DestinationIn keeps each image pixel
// scaled by the mask's alpha, so pixels outside the shape become transparent. An edge pixel half
// covered by the shape keeps half its alpha.
static void maskTo(QImage& image, const QPainterPath& shape)
{
    QImage mask = blank(image.width(), image.height());
    {
        QPainter m(&mask);
        m.setRenderHint(QPainter::Antialiasing);
        m.fillPath(shape, Qt::white);
    }
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.drawImage(0, 0, mask);
}

void maskToEllipse(QImage& image, const QRectF& rect)
{
    QPainterPath path;
    path.addEllipse(rect);
    maskTo(image, path);
}

void maskToRoundedRect(QImage& image, const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    maskTo(image, path);
}

QLinearGradient brassGradient(const QPointF& from, const QPointF& to)
{
    QLinearGradient g(from, to);
    // Alternating light and dark stops give the polished, banded look of brass.
    g.setColorAt(0.00, QColor(0xfb, 0xe9, 0xb0));
    g.setColorAt(0.22, QColor(0xd9, 0xaa, 0x55));
    g.setColorAt(0.45, QColor(0xf0, 0xcf, 0x7c));
    g.setColorAt(0.70, QColor(0xa8, 0x72, 0x2c));
    g.setColorAt(1.00, QColor(0x6e, 0x44, 0x16));
    return g;
}

// solidUntil is the fraction of the radius held at full colour. For example, r = 96 and 0.82 keep
// the colour solid to about 79 px, then fade to clear at 96 px.
void drawSoftShadow(QPainter& p, const QPointF& centre, qreal r, qreal solidUntil, const QColor& colour)
{
    QRadialGradient shadow(centre, r);
    shadow.setColorAt(solidUntil, colour);
    QColor clear = colour;
    clear.setAlpha(0);
    shadow.setColorAt(1.0, clear);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(centre, r, r);
}

void drawRivet(QPainter& p, const QPointF& centre, qreal r)
{
    // Saving and restoring keeps the caller's pen and brush unchanged.
    p.save();
    p.setPen(Qt::NoPen);
    // Shadow, cast down and to the right.
    drawSoftShadow(p, centre + QPointF(r * 0.25, r * 0.35), r * 1.45, 0.55, QColor(0, 0, 0, 110));
    // The dome.
    QRadialGradient dome(centre - QPointF(r * 0.35, r * 0.4), r * 1.5);
    dome.setColorAt(0.0, QColor(0xff, 0xf6, 0xd6));
    dome.setColorAt(0.25, QColor(0xe8, 0xc0, 0x68));
    dome.setColorAt(0.7, QColor(0x9a, 0x64, 0x22));
    dome.setColorAt(1.0, QColor(0x4e, 0x2e, 0x0c));
    p.setBrush(dome);
    p.setPen(QPen(QColor(0x4a, 0x2c, 0x0c, 200), r * 0.12));
    p.drawEllipse(centre, r, r);
    p.restore();
}

} // namespace art
