#include "platform/framework/ImageList.h"

#include "platform/GuardedFile.h"
#include "platform/framework/PlainPng.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <memory>
#include <optional>

namespace fw {
namespace {

// Hands a reader of the picture's bytes to use: first one that takes the format the file's
// suffix names, which needs no image plugin loaded, then, for a file whose contents do not
// match its suffix, one of Qt's detection. The file is read whole and guarded, so a named
// pipe or a device never stalls the program; a picture larger than the limits is never
// decoded. Returns whether use succeeded with one of them.
template <typename Use>
bool withReader(const QString& file, Use&& use)
{
    platform::GuardedRead read = platform::readGuarded(file, MaxPictureFileSize);
    if (read.state == platform::GuardedRead::State::Refused)
        qWarning("The picture %s %s.", qUtf8Printable(file), qUtf8Printable(read.problem));
    if (read.state != platform::GuardedRead::State::Read)
        return false;
    for (const bool bySuffix : { true, false }) {
        QBuffer buffer(&read.bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, bySuffix ? QFileInfo(file).suffix().toLatin1() : QByteArray());
        reader.setAutoDetectImageFormat(!bySuffix);
        if (!reader.canRead())
            continue;
        if (const QSize size = reader.size(); size.isValid() && !withinPictureLimits(size)) {
            qWarning("The picture %s is larger than %d pixels a side.", qUtf8Printable(file), MaxPictureSide);
            return false;
        }
        if (use(reader))
            return true;
    }
    return false;
}

// A picture decoded in the premultiplied format it is drawn in.
QImage decode(const QString& file)
{
    QImage image;
    withReader(file, [&](QImageReader& reader) {
        image = reader.read();
        return !image.isNull();
    });
    if (!image.isNull())
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return image;
}

bool readable(const QString& file)
{
    return withReader(file, [](QImageReader&) { return true; });
}

// Decodings started by PrefetchFile, by file, until a list takes or lets go of them.
struct Prefetched {
    QMutex mutex;
    QHash<QString, std::shared_future<QImage>> files;
};

Prefetched& prefetched()
{
    static auto* instance = new Prefetched; // never destroyed: nothing waits on it at exit
    return *instance;
}

// The same file under two spellings (a link, "..") is one picture.
QString fileKey(const QString& file)
{
    const QString canonical = QFileInfo(file).canonicalFilePath();
    return canonical.isEmpty() ? file : canonical;
}

std::shared_future<QImage> takePrefetched(const QString& file)
{
    Prefetched& p = prefetched();
    const QMutexLocker lock(&p.mutex);
    return p.files.isEmpty() ? std::shared_future<QImage>() : p.files.take(fileKey(file));
}

} // namespace

void ImageList::PrefetchFile(const QString& file)
{
    if (!file.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return;
    const QString key = fileKey(file);
    Prefetched& p = prefetched();
    const QMutexLocker lock(&p.mutex);
    if (!p.files.contains(key))
        p.files.insert(key, std::async(std::launch::async, decodePlainPng, file).share());
}

QImage ImageList::DecodeFile(const QString& file)
{
    return decode(file);
}

bool ImageList::AddImage(const QString& key, const QString& file)
{
    const QFileInfo info(file);
    const QString hiDpi
        = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("@2x.") + info.suffix();
    std::optional<Entry> added;
    for (const auto& [path, ratio] : { std::pair { hiDpi, 2.0 }, std::pair { file, 1.0 } }) {
        // A decoding started for a file this list does not draw is let go here.
        std::shared_future<QImage> early = takePrefetched(path);
        if (added || (ratio > 1.0 && m_devicePixelRatio <= 1.0))
            continue;
        if ((early.valid() && QFileInfo(path).isFile()) || readable(path))
            added = Entry { path, ratio, {}, {}, early };
    }
    if (!added)
        return false;
    m_images.insert(key, *added);
    return true;
}

const ImageList::Entry* ImageList::decoded(const QString& key) const
{
    const auto it = m_images.constFind(key);
    if (it == m_images.cend())
        return nullptr;
    const Entry& entry = *it;
    if (entry.image.isNull()) {
        if (entry.pending.valid())
            entry.image = entry.pending.get();
        entry.pending = {};
        if (entry.image.isNull()) // not decoded early, or not by libpng
            entry.image = decode(entry.file);
        if (entry.image.isNull())
            return nullptr;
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
