#include "platform/framework/PlainPng.h"

#include <QFile>
#include <cstdio>
#include <png.h>

namespace fw {
namespace {

// Whether libpng's own reading gives the pixels Qt's does: 8 bits a sample, and no colour
// information (gamma, primaries, an ICC profile) that libpng would apply and Qt leaves alone.
bool plainPng(const QByteArray& bytes)
{
    qsizetype at = 8; // after the signature
    while (at + 8 <= bytes.size()) {
        const auto byte = [&](qsizetype i) { return quint32(quint8(bytes[i])); };
        const quint32 length = byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
        const QByteArray type = bytes.mid(at + 4, 4);
        if (type == "IHDR" && (at + 16 >= bytes.size() || bytes[at + 16] != 8))
            return false;
        if (type == "gAMA" || type == "cHRM" || type == "iCCP")
            return false;
        if (type == "IDAT")
            return true;
        at += 12 + qsizetype(length);
    }
    return false;
}

} // namespace

QImage decodePlainPng(const QString& file)
{
    // Plain C reading, as no QObject (a QFile is one) may be made on a thread Qt does not
    // know of: it would leave Qt's record of that thread behind when the thread ends.
    QByteArray bytes;
    if (std::FILE* in = std::fopen(QFile::encodeName(file).constData(), "rbe")) {
        char buffer[65536];
        for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
            bytes.append(buffer, qsizetype(got));
        const bool failed = std::ferror(in);
        std::fclose(in);
        if (failed)
            return {};
    }
    if (!plainPng(bytes))
        return {};
    png_image png {};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.constData(), size_t(bytes.size())))
        return {};
    png.format = PNG_FORMAT_BGRA; // the byte order of QImage::Format_ARGB32 on this machine
    QImage image(int(png.width), int(png.height), QImage::Format_ARGB32);
    if (image.isNull()
        || !png_image_finish_read(&png, nullptr, image.bits(), png_int_32(image.bytesPerLine()), nullptr)) {
        png_image_free(&png);
        return {};
    }
    // Premultiplied here, pixel by pixel as Qt does it: Qt's own conversion may hand the
    // work to a thread pool, which must not be made before QApplication exists.
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qPremultiply(line[x]);
    }
    image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    return image;
}

} // namespace fw
