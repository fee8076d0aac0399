// Corner resizing of the preferences window.
#include "commands/Lifecycle.h"
#include "prefs/tovinPrefs.h"
#include "state/Context.h"
#include "support/ErrorReport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QWidget>

namespace ambrel {
namespace {

const support::ProcedureTail tail("Form tovinPrefs");

// Whether the control sits in a grid of its frame, which then places it; otherwise the
// window places it itself.
bool placedByGrid(const QWidget* control)
{
    const QWidget* parent = control->parentWidget();
    return parent && parent->layout() && parent->layout()->indexOf(const_cast<QWidget*>(control)) >= 0;
}

bool recorded(const QWidget* control)
{
    return qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QLabel*>(control)
        || qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control)
        || qobject_cast<const QFrame*>(control) || qobject_cast<const QGroupBox*>(control)
        || qobject_cast<const QSlider*>(control);
}

} // namespace

void tovinPrefs::chkEnableResizing_Click()
{
    m_ctx.trap(tail("chkEnableResizing_Click"), [&] {
        if (chkEnableResizing->isChecked()) {
            m_prefsResizingEnabled = true;
            txtPrefsFontCurrentSize->show();
            lblCurrentFontsTab->show();
            chkEnableResizing->setText(QStringLiteral("Disable Corner Resizing"));
            setframeHeights();
            return;
        }
        // Off again: a complete new load brings every control back to its design place and
        // size, at the window's stored place, on the About tab it was switched on.
        m_prefsResizingEnabled = false;
        txtPrefsFontCurrentSize->hide();
        lblCurrentFontsTab->hide();
        m_lifecycle.unloadPrefsWindow();
        m_lifecycle.makeProgramPreferencesAvailable();
        if (auto* fresh = dynamic_cast<tovinPrefs*>(m_lifecycle.loadPrefsWindow()); fresh && fresh != this)
            fresh->chkEnableResizing->setText(QStringLiteral("Enable Corner Resizing"));
    });
}

double tovinPrefs::resizeFactorY() const
{
    if (!m_prefsResizingEnabled || m_savedScaleHeight <= 0 || !window())
        return 1;
    return window()->height() / m_savedScaleHeight;
}

void tovinPrefs::SaveSizes()
{
    m_ctx.trap(tail("SaveSizes"), [&] {
        m_controlPositions.clear();
        const auto controls = window()->findChildren<QWidget*>();
        for (QWidget* control : controls) {
            if (!recorded(control))
                continue;
            ControlPosition entry;
            entry.control = control;
            entry.placed = !placedByGrid(control);
            if (entry.placed) {
                const QRect g = control->geometry();
                entry.left = g.left();
                entry.top = g.top();
                entry.width = g.width();
                entry.height = g.height();
            }
            // A picture has no font of its own to scale.
            const auto* label = qobject_cast<QLabel*>(control);
            entry.fontSize = label && !label->pixmap().isNull() ? 0 : control->font().pointSizeF();
            m_controlPositions.push_back(entry);
        }
        m_savedScaleWidth = window()->width();
        m_savedScaleHeight = window()->height();
    });
}

void tovinPrefs::ResizeControls()
{
    m_ctx.trap(tail("ResizeControls"), [&] {
        if (m_savedScaleWidth <= 0 || m_savedScaleHeight <= 0)
            return;
        // The factors always relate to the recorded layout, never to the previous size.
        const double x = window()->width() / m_savedScaleWidth;
        const double y = window()->height() / m_savedScaleHeight;
        for (const ControlPosition& entry : m_controlPositions) {
            QWidget* control = entry.control;
            if (entry.placed) {
                const auto* label = qobject_cast<QLabel*>(control);
                const bool picture = label && !label->pixmap().isNull();
                const int width = qRound(x * entry.width);
                // Pictures stay square; a list keeps the height its font gives it.
                const int height = picture              ? width
                    : qobject_cast<QComboBox*>(control) ? control->height()
                                                        : qRound(y * entry.height);
                control->setGeometry(qRound(x * entry.left), qRound(y * entry.top), width, height);
            }
            if (entry.fontSize > 0) {
                QFont font = control->font();
                font.setPointSizeF(y * entry.fontSize);
                control->setFont(font);
            }
        }
        // The size the controls' text now has, as the box's own font shows it.
        txtPrefsFontCurrentSize->setText(
            QString::number(static_cast<float>(txtPrefsFontCurrentSize->font().pointSizeF()), 'g', 7));
        // The About text's scroll bar keeps the width its style gives it, so the cover
        // follows the bar rather than growing with the window.
        coverScrollBar();
    });
}

void tovinPrefs::loadHigherResImages()
{
    m_ctx.trap(tail("loadHigherResImages"), [&] {
        if (window()->isMinimized() || !m_prefsResizingEnabled)
            return;
        const double w = Width();
        m_iconImageSize = w < 10500 ? 600 : w < 12000 ? 730 : w < 13500 ? 834 : w < 15000 ? 940 : 1010;
        setIconImages(mnuDark->isChecked() ? QStringLiteral("dark") : QStringLiteral("light"));
    });
}

} // namespace ambrel
