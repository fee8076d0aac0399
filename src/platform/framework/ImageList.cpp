#include "platform/framework/ImageList.h"

#include <QFileInfo>
#include <QImageReader>

namespace fw {

bool ImageList::AddImage(const QString& key, const QString& file)
{
    const QFileInfo info(file);
    const QString hiDpi = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("@2x.")
                          + info.suffix();
    QImage image;
    if (QFileInfo::exists(hiDpi)) {
        image = QImageReader(hiDpi).read();
        image.setDevicePixelRatio(2.0);
    }
    if (image.isNull())
        image = QImageReader(file).read();
    if (image.isNull())
        return false;
    m_images.insert(key, Entry{image.convertToFormat(QImage::Format_ARGB32_Premultiplied), {}});
    return true;
}

const QImage* ImageList::image(const QString& key) const
{
    const auto it = m_images.constFind(key);
    return it == m_images.cend() ? nullptr : &it->image;
}

const QImage* ImageList::scaled(const QString& key, const QSize& deviceSize) const
{
    const auto it = m_images.constFind(key);
    if (it == m_images.cend() || deviceSize.isEmpty())
        return nullptr;
    const Entry& entry = *it;
    if (entry.image.size() == deviceSize)
        return &entry.image;
    if (entry.scaled.size() != deviceSize) {
        entry.scaled = entry.image.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        entry.scaled.setDevicePixelRatio(1.0);
    }
    return &entry.scaled;
}

} // namespace fw
