#include "platform/framework/PlainPng.h"

#include "platform/GuardedFile.h"

#include <algorithm>
#include <cstdio>
#include <png.h>

namespace fw {

using platform::GuardedRead;
using platform::readGuarded;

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
    // No QObject (a QFile is one) may be made on a thread Qt does not know of: it would
    // leave Qt's record of that thread behind when the thread ends. The guarded read makes
    // none, and never blocks on a named pipe or reads a device without end.
    const GuardedRead read = readGuarded(file, MaxPictureFileSize);
    const QByteArray& bytes = read.bytes;
    if (read.state != GuardedRead::State::Read || !plainPng(bytes))
        return {};
    png_image png {};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.constData(), size_t(bytes.size())))
        return {};
    // The size is the header's word: a small file may claim a picture of gigabytes.
    const auto side = [](png_uint_32 pixels) { return int(std::min<png_uint_32>(pixels, MaxPictureSide + 1)); };
    if (!withinPictureLimits(QSize(side(png.width), side(png.height)))) {
        png_image_free(&png);
        return {};
    }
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
