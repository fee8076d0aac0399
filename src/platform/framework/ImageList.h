#pragma once

#include <QHash>
#include <QImage>
#include <QString>

namespace fw {

// Decoded pictures by key. Adding a key again replaces its picture. A picture file with an
// "@2x" sibling is taken from that sibling at twice the resolution, so it stays sharp on
// HiDPI screens.
class ImageList {
public:
    // Returns false when the file cannot be read; the list is then unchanged.
    bool AddImage(const QString& key, const QString& file);
    bool Exists(const QString& key) const { return m_images.contains(key); }
    const QImage* image(const QString& key) const;
    // The picture scaled with good filtering to the given size in device pixels; the last
    // size asked for is kept, so repainting at an unchanged size costs no scaling.
    const QImage* scaled(const QString& key, const QSize& deviceSize) const;

private:
    struct Entry {
        QImage image;
        mutable QImage scaled;
    };
    QHash<QString, Entry> m_images;
};

} // namespace fw
