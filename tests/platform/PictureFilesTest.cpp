#include "fixtures/NamedPipe.h"
#include "fixtures/QtPrinters.h"
#include "platform/framework/ImageList.h"
#include "platform/framework/PlainPng.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testsupport::NamedPipe;

namespace {

// Each way of reading a picture file: the early decoding by libpng, the image list (which
// checks the file when it is added and decodes it when it is first drawn), and a picture
// decoded for use outside the list (the help window's).
struct Reader {
    const char* name;
    bool (*decodes)(const QString& file);
};

bool decodedByLibpng(const QString& file)
{
    return !fw::decodePlainPng(file).isNull();
}

bool decodedByTheList(const QString& file)
{
    fw::ImageList images;
    return images.AddImage(QStringLiteral("picture"), file) && images.image(QStringLiteral("picture")) != nullptr;
}

bool decodedAlone(const QString& file)
{
    return !fw::ImageList::DecodeFile(file).isNull();
}

const Reader Readers[]
    = { { "libpng", decodedByLibpng }, { "image list", decodedByTheList }, { "DecodeFile", decodedAlone } };

class PictureFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // A plain PNG (8 bits a sample, no colour information) of the given size.
    QString png(const QString& name, int width, int height)
    {
        QImage image(width, height, QImage::Format_Grayscale8);
        image.fill(200);
        const QString file = m_dir.filePath(name);
        EXPECT_TRUE(image.save(file, "PNG"));
        return file;
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

// Pictures beyond 8192 pixels a side are never decoded: the header alone would make a
// small file claim gigabytes.
TEST_F(PictureFiles, OnlyPicturesWithinTheLimitsAreDecoded)
{
    struct Case {
        int width;
        int height;
        bool decoded;
    };
    const Case cases[] = { { 8192, 1, true }, { 1, 8192, true }, { 8193, 1, false }, { 1, 8193, false } };
    for (const Case& c : cases) {
        const QString file = png(QStringLiteral("%1x%2.png").arg(c.width).arg(c.height), c.width, c.height);
        for (const Reader& reader : Readers) {
            SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " by " + reader.name);
            EXPECT_EQ(reader.decodes(file), c.decoded);
        }
    }
}

// A named pipe, a device, a file over 32 MiB: no picture, and no wait for one.
TEST_F(PictureFiles, AFileThatIsNoPictureFileIsRefusedWithoutWaiting)
{
    const NamedPipe pipe(path(QStringLiteral("pipe.png")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path(QStringLiteral("zero.png"))));
    {
        // A real picture followed by padding past the limit.
        QFile big(png(QStringLiteral("big.png"), 4, 4));
        ASSERT_TRUE(big.open(QIODevice::Append));
        ASSERT_TRUE(big.resize(fw::MaxPictureFileSize + 1));
    }
    for (const QString name : { "pipe.png", "zero.png", "big.png" }) {
        for (const Reader& reader : Readers) {
            SCOPED_TRACE(name.toStdString() + " by " + reader.name);
            bool decoded = true;
            EXPECT_TRUE(pipe.returnsWithoutBlocking([&] { decoded = reader.decodes(path(name)); }));
            EXPECT_FALSE(decoded);
        }
    }
}

} // namespace
