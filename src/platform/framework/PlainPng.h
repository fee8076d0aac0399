#pragma once

#include <QImage>
#include <QString>

namespace fw {

// The largest picture file the program reads, and the largest picture it decodes: 8192
// pixels a side, which Qt's own allocation limit (256 MiB) just holds.
inline constexpr qint64 MaxPictureFileSize = qint64(32) * 1024 * 1024;
inline constexpr int MaxPictureSide = 8192;
inline bool withinPictureLimits(const QSize& size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= MaxPictureSide && size.height() <= MaxPictureSide;
}

// A PNG file decoded by libpng alone, without Qt's image readers, in the premultiplied
// format the widget draws in. It may run on another thread while QApplication is still
// being built, when Qt's plugin loading must not be used. Only files it reads exactly as
// Qt would are decoded (8 bits a sample, no gamma, primaries or ICC profile); for any
// other file, any error, a file over MaxPictureFileSize bytes or a picture beyond the
// limits, the image is null.
QImage decodePlainPng(const QString& file);

} // namespace fw
