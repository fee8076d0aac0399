// The least Qt program that shows the face as the widget does: a frameless, translucent
// window with the picture scaled to the widget's default size. For the benchmarks it takes
// the window's place, and a turn of the mouse wheel over it asks for one repaint (the
// least a widget that changes its size on the wheel must do).
// Usage: bench_least_qt_face PICTURE [X Y]
#include <QApplication>
#include <QImageReader>
#include <QPainter>
#include <QWheelEvent>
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

    void wheelEvent(QWheelEvent*) override { update(); }

private:
    QImage m_image;
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    Face face(QImageReader(QString::fromLocal8Bit(argv[1])).read());
    if (argc >= 4)
        face.move(QString::fromLocal8Bit(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]).toInt());
    face.show();
    return app.exec();
}
