#include "platform/framework/ImageList.h"

#include <QFileInfo>
#include <QImageReader>

namespace fw {

bool ImageList::AddImage(const QString& key, const QString& file)
{
    const QFileInfo info(file);
    const QString hiDpi
        = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("@2x.") + info.suffix();
    for (const auto& [path, ratio] : { std::pair { hiDpi, 2.0 }, std::pair { file, 1.0 } }) {
        if (ratio > 1.0 && m_devicePixelRatio <= 1.0)
            continue;
        QImageReader reader(path);
        if (QFileInfo(path).isFile() && reader.canRead()) {
            m_images.insert(key, Entry { path, ratio, {}, {} });
            return true;
        }
    }
    return false;
}

const ImageList::Entry* ImageList::decoded(const QString& key) const
{
    const auto it = m_images.constFind(key);
    if (it == m_images.cend())
        return nullptr;
    const Entry& entry = *it;
    if (entry.image.isNull()) {
        QImage image = QImageReader(entry.file).read();
        if (image.isNull())
            return nullptr;
        entry.image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        entry.image.setDevicePixelRatio(entry.devicePixelRatio);
    }
    return &entry;
}

const QImage* ImageList::image(const QString& key) const
{
    const Entry* entry = decoded(key);
    return entry ? &entry->image : nullptr;
}

const QImage* ImageList::scaled(const QString& key, const QSize& deviceSize) const
{
    const Entry* entry = decoded(key);
    if (!entry || deviceSize.isEmpty())
        return nullptr;
    if (entry->image.size() == deviceSize)
        return &entry->image;
    if (entry->scaled.size() != deviceSize) {
        entry->scaled = entry->image.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        entry->scaled.setDevicePixelRatio(1.0);
    }
    return &entry->scaled;
}

} // namespace fw
