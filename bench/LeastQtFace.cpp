// The least Qt program that shows the face as the widget does: a frameless, translucent
// window with the picture scaled to the widget's default size.
#include <QApplication>
#include <QImageReader>
#include <QPainter>
#include <QWidget>

class Face final : public QWidget {
public:
    explicit Face(const QImage& image)
        : QWidget(nullptr, Qt::FramelessWindowHint)
        , m_image(image)
    {
        setAttribute(Qt::WA_TranslucentBackground);
        setWindowTitle(QStringLiteral("least Qt face"));
        resize(1200, 1200);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(3.75, 6.75, 142.5, 142.5), m_image);
    }

private:
    QImage m_image;
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    Face face(QImageReader(QString::fromLocal8Bit(argv[1])).read());
    face.show();
    return app.exec();
}
