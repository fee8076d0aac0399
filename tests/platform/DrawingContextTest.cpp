#include "platform/framework/DrawingContext.h"

#include "platform/framework/ImageList.h"
#include "platform/framework/PlainPng.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Pictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        save("plain.png", 10, Qt::red);
        save("sharp.png", 10, Qt::red);
        save("sharp@2x.png", 20, Qt::blue);
        QFile text(dir.filePath("notes.png"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
    }
    void save(const char* name, int size, QColor colour)
    {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(colour);
        ASSERT_TRUE(image.save(dir.filePath(QString::fromLatin1(name))));
    }
    // Draws the key at its own size on a canvas of the given pixel ratio.
    QImage draw(const QString& key, double ratio, double alpha = 1.0) { return draw(images, key, ratio, alpha); }
    QImage draw(const fw::ImageList& list, const QString& key, double ratio, double alpha = 1.0)
    {
        QImage canvas(40, 40, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        painter.scale(ratio, ratio);
        fw::DrawingContext cc(painter, list);
        cc.RenderSurfaceContent(key, 0, 0, 0, 0, alpha);
        return canvas;
    }

    QTemporaryDir dir;
    fw::ImageList images;
};

TEST_F(Pictures, MissingOrBrokenFilesAreRefusedAndLeaveTheListAlone)
{
    EXPECT_FALSE(images.AddImage("k", dir.filePath("absent.png")));
    EXPECT_FALSE(images.AddImage("k", dir.filePath("notes.png")));
    EXPECT_FALSE(images.Exists("k"));
    EXPECT_TRUE(images.AddImage("k", dir.filePath("plain.png")));
    EXPECT_TRUE(images.AddImage("k", dir.filePath("plain.png"))); // adding again replaces, never fails
}

TEST_F(Pictures, PictureKeepsItsSizeOnEveryPixelRatioAndTakesTheSharperFileOnHiDpi)
{
    fw::ImageList hiDpi(2.0);
    for (fw::ImageList* list : { &images, &hiDpi }) {
        ASSERT_TRUE(list->AddImage("plain", dir.filePath("plain.png")));
        ASSERT_TRUE(list->AddImage("sharp", dir.filePath("sharp.png")));
    }
    struct Case {
        fw::ImageList* list;
        const char* key;
        double ratio;
        int lastPixel; // the last pixel the picture covers, across and down
        QRgb colour;
    };
    const Case cases[] = {
        { &images, "plain", 1, 9, qRgb(255, 0, 0) },
        { &hiDpi, "plain", 2, 19, qRgb(255, 0, 0) },
        { &images, "sharp", 1, 9, qRgb(255, 0, 0) }, // an ordinary screen decodes the smaller file
        { &hiDpi, "sharp", 2, 19, qRgb(0, 0, 255) },
        { &hiDpi, "sharp", 1, 9, qRgb(0, 0, 255) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        SCOPED_TRACE(c.ratio);
        const QImage canvas = draw(*c.list, QString::fromLatin1(c.key), c.ratio);
        EXPECT_EQ(canvas.pixel(c.lastPixel, c.lastPixel), c.colour | 0xFF000000);
        EXPECT_EQ(qAlpha(canvas.pixel(c.lastPixel + 1, c.lastPixel + 1)), 0);
    }
}

TEST_F(Pictures, AlphaAndUnknownKeys)
{
    ASSERT_TRUE(images.AddImage("plain", dir.filePath("plain.png")));
    EXPECT_NEAR(qAlpha(draw("plain", 1, 0.5).pixel(5, 5)), 128, 1);
    EXPECT_EQ(qAlpha(draw("plain", 1, 0).pixel(5, 5)), 0);
    EXPECT_EQ(qAlpha(draw("absent", 1).pixel(5, 5)), 0);
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The PNG with one more chunk right after its header chunk (which is 25 bytes long).
QByteArray withChunkAfterHeader(const QByteArray& png, const QByteArray& type, const QByteArray& data)
{
    const auto bigEndian = [](quint32 v) {
        const char bytes[] = { char(v >> 24), char(v >> 16), char(v >> 8), char(v) };
        return QByteArray(bytes, 4);
    };
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : type + data) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    const QByteArray chunk = bigEndian(quint32(data.size())) + type + data + bigEndian(~crc);
    return png.left(8 + 25) + chunk + png.mid(8 + 25);
}

// libpng alone decodes a PNG exactly as Qt's reader does, or not at all: a file whose
// pixels libpng would change (16 bits a sample, a gamma of its own) is left to Qt.
TEST_F(Pictures, PlainPngIsDecodedExactlyAsQtDecodesItOrNotAtAll)
{
    QImage gradient(64, 48, QImage::Format_ARGB32);
    for (int y = 0; y < gradient.height(); ++y)
        for (int x = 0; x < gradient.width(); ++x)
            gradient.setPixel(x, y, qRgba(x * 4, y * 5, 255 - x * 3, (x * 7 + y * 11) % 256));
    struct Case {
        QString file;
        QByteArray bytes; // empty: the file is there already
        bool decoded;
    };
    const QString own = QStringLiteral(AMBREL_SOURCE_DIR "/resources/images/");
    const Case cases[] = {
        { "translucent.png", pngBytes(gradient), true },
        { "opaque.png", pngBytes(gradient.convertToFormat(QImage::Format_RGB32)), true },
        { "grey.png", pngBytes(gradient.convertToFormat(QImage::Format_Grayscale8)), true },
        { "palette.png", pngBytes(gradient.convertToFormat(QImage::Format_Indexed8)), true },
        { own + "Ambrel.png", {}, true },
        { own + "Ambrel@2x.png", {}, true },
        { own + "about.png", {}, true },
        { "wide.png", pngBytes(gradient.convertToFormat(QImage::Format_RGBA64)), false },
        { "gamma.png", withChunkAfterHeader(pngBytes(gradient), "gAMA", QByteArray::fromHex("000186a0")), false },
        { "notes.png", {}, false },
        { "absent.png", {}, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QString file = c.file.startsWith(u'/') ? c.file : dir.filePath(c.file);
        if (!c.bytes.isEmpty()) {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(c.bytes);
        }
        const QImage plain = fw::decodePlainPng(file);
        ASSERT_EQ(!plain.isNull(), c.decoded);
        if (c.decoded) {
            EXPECT_EQ(plain, QImageReader(file).read().convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }
}

// A decoding started before the list exists is the picture the list draws.
TEST_F(Pictures, EarlyDecodingIsTakenOverByTheList)
{
    const QString file = QStringLiteral(AMBREL_SOURCE_DIR "/resources/images/Ambrel.png");
    fw::ImageList::PrefetchFile(file);
    ASSERT_TRUE(images.AddImage("face", file));
    const QImage* face = images.image("face");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(*face, QImageReader(file).read().convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

// On a HiDPI screen the list draws the @2x sibling; the ordinary file's early decoding is
// let go, and a later list on an ordinary screen decodes that file afresh.
TEST_F(Pictures, EarlyDecodingOfTheOtherFileIsLetGo)
{
    fw::ImageList::PrefetchFile(dir.filePath("sharp.png"));
    fw::ImageList hiDpi(2.0);
    ASSERT_TRUE(hiDpi.AddImage("sharp", dir.filePath("sharp.png")));
    EXPECT_EQ(hiDpi.image("sharp")->size(), QSize(20, 20));
    // Replaced on disk after the decoding began: only a fresh decoding sees the new picture.
    save("sharp.png", 12, Qt::green);
    ASSERT_TRUE(images.AddImage("sharp", dir.filePath("sharp.png")));
    EXPECT_EQ(images.image("sharp")->size(), QSize(12, 12));
}

} // namespace
