#include "prefs/PrefsForm.h"

#include "platform/AccessibleRole.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace ambrel {

PrefsForm::PrefsForm(Handlers handlers)
    // No maximise button: the window's size is its layout's, and maximised it would only
    // leave the controls in a corner.
    : QWidget(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_on(std::move(handlers))
{
    setWindowTitle(QStringLiteral("Ambrel Preferences"));
    setMouseTracking(true);
    platform::setAccessibleRole(*this, QAccessible::Dialog);
}

void PrefsForm::resizeEvent(QResizeEvent*)
{
    m_on.resized();
}

void PrefsForm::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        m_on.rightClicked();
}

void PrefsForm::mouseMoveEvent(QMouseEvent*)
{
    m_on.mouseMoved();
}

// The window's own close button closes it as the Close button does.
void PrefsForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
    m_on.closing();
}

// So does Escape, as in any dialog, once no control has taken it (an open list, say).
void PrefsForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        m_on.closing();
    else
        QWidget::keyPressEvent(event);
}

} // namespace ambrel
