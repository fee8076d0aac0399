#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <future>

namespace fw {

// Pictures by key. Adding a key again replaces its picture. On HiDPI screens a picture file
// with an "@2x" sibling is taken from that sibling at twice the resolution, so it stays
// sharp; ordinary screens decode the smaller file. A picture is decoded the first time it
// is drawn, so pictures that are never shown cost nothing at start.
class ImageList {
public:
    // The pixel ratio of the screens the pictures will be drawn on.
    explicit ImageList(double devicePixelRatio = 1.0)
        : m_devicePixelRatio(devicePixelRatio)
    {
    }

    // Returns false when the file is missing or not a picture; the list is then unchanged.
    bool AddImage(const QString& key, const QString& file);
    // Starts decoding a PNG file on a thread of its own, before any list exists and even
    // before Qt has started, so that the decoding overlaps the rest of the start: the list
    // that adds the file later takes the picture over. A list that adds another file for
    // the same picture (its @2x sibling) lets it go.
    static void PrefetchFile(const QString& file);
    // Decodes a picture file as the list does, for pictures drawn outside it: only a
    // regular file within the limits of PlainPng.h, in the premultiplied format; a null
    // image otherwise.
    static QImage DecodeFile(const QString& file);
    bool Exists(const QString& key) const { return m_images.contains(key); }
    // The decoded picture; nullptr for an unknown key or a file that no longer decodes.
    const QImage* image(const QString& key) const;
    // The picture scaled with good filtering to the given size in device pixels; the last
    // size asked for is kept, so repainting at an unchanged size costs no scaling.
    const QImage* scaled(const QString& key, const QSize& deviceSize) const;

private:
    struct Entry {
        QString file;
        qreal devicePixelRatio = 1.0;
        mutable QImage image;
        mutable QImage scaled;
        mutable std::shared_future<QImage> pending; // a decoding under way
    };
    const Entry* decoded(const QString& key) const;

    double m_devicePixelRatio;
    QHash<QString, Entry> m_images;
};

} // namespace fw
