#pragma once

#include <QImage>
#include <QString>

namespace fw {

// A PNG file decoded by libpng alone, without Qt's image readers, in the premultiplied
// format the widget draws in. It may run on another thread while QApplication is still
// being built, when Qt's plugin loading must not be used. Only files it reads exactly as
// Qt would are decoded (8 bits a sample, no gamma, primaries or ICC profile); for any
// other file, and any error, the image is null.
QImage decodePlainPng(const QString& file);

} // namespace fw
