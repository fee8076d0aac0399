#pragma once

#include <QWidget>

namespace fw {

class WidgetForm;

// The Qt window behind a WidgetForm; it turns Qt's events into the form's and widgets'.
class FormWindow final : public QWidget {
public:
    FormWindow(WidgetForm& form, int width, int height);
    // Cuts the window off from its form; it then ignores every event until it is deleted.
    void detach() { m_form = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    bool event(QEvent* event) override;

private:
    QPointF localPosition(const QMouseEvent* event) const;

    WidgetForm* m_form;
    int m_wheelRemainder = 0;
};

} // namespace fw
