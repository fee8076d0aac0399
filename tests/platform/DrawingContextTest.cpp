#include "platform/framework/DrawingContext.h"

#include "platform/framework/ImageList.h"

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

} // namespace
