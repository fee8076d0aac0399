// The window's layout: the frames' heights, the strip and the button row sized to their
// text, the height that follows the shown tab.
#include "prefs/pages/AboutPage.h"
#include "prefs/pages/FontsPage.h"
#include "prefs/tovinPrefs.h"
#include "state/Context.h"
#include "state/Twips.h"
#include "support/ErrorReport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace ambrel {
namespace {

const support::ProcedureTail tail("Form tovinPrefs");

constexpr double kWindowWidth = 9090;

} // namespace

void tovinPrefs::setframeHeights()
{
    m_ctx.trap(tail("setframeHeights"), [&] {
        if (!m_prefsResizingEnabled) {
            for (Tab& t : tabs())
                t.frame->resize(t.frame->width(), toPixelsY(t.fixedHeight));
            return;
        }
        const QSize about = tab(QStringLiteral("about"))->frame->size();
        for (Tab& t : tabs())
            t.frame->resize(about);
        SaveSizes();
    });
}

void tovinPrefs::positionPrefsFramesButtons()
{
    m_ctx.trap(tail("positionPrefsFramesButtons"), [&] {
        const Twips& twips = Twips::of(m_ctx.g);
        double rightEdge = m_strip.rightEdge(twips);
        if (!m_prefsResizingEnabled) {
            fitToText();
            // The strip, every frame's controls and the button row decide how wide the
            // frames must be; at the design font none needs more than the design width.
            m_strip.fitCaptions(twips);
            int frames = 0;
            for (const Tab& t : tabs())
                frames = std::max(frames, t.frame->minimumSizeHint().width());
            frames = std::max(frames, buttonRowWidth());
            rightEdge = std::max(m_strip.rightEdge(twips), PrefsTabStrip::gutter() + std::ceil(toTwipsX(frames)));
            m_windowWidth = std::max(kWindowWidth, rightEdge + 315);
        }
        setWidth(rightEdge + 315);
        m_strip.place(twips, rightEdge);
        if (!m_prefsResizingEnabled)
            fitFrameHeights();
        placeButtonRow(tab(QStringLiteral("general"))->frame);
        coverScrollBar();
        // The fixed width from the start, so the window neither narrows at its first tab
        // switch nor measures short when it is placed beside the widget.
        if (!m_prefsResizingEnabled)
            snapWidth();
    });
}

void tovinPrefs::fitToText()
{
    // The button row's captions, the note and the corner-resizing box keep their design
    // sizes unless their text needs more.
    auto fit = [](QWidget* control, QSize design) { control->resize(design.expandedTo(control->sizeHint())); };
    for (QPushButton* b : { btnHelp, btnSave, btnCancel })
        fit(b, QSize(toPixelsX(kButtonWidth), toPixelsY(kButtonHeight)));
    fit(lblAsterix, QSize(toPixelsX(3870), toPixelsY(300)));
    fit(chkEnableResizing, QSize(toPixelsX(2250), toPixelsY(300)));
}

int tovinPrefs::buttonRowWidth() const
{
    // Help, the note (or the corner-resizing box) with a gap either side, Save and Close.
    const int middle = std::max(lblAsterix->width(), chkEnableResizing->width()) + 2 * toPixelsX(120);
    return btnHelp->width() + middle + btnSave->width() + toPixelsX(50) + btnCancel->width();
}

void tovinPrefs::fitFrameHeights()
{
    for (Tab& t : tabs())
        t.frame->resize(t.frame->width(), naturalFrameHeight(t));
}

int tovinPrefs::naturalFrameHeight(Tab& t) const
{
    // As high as its design says, or as its controls need in the font they have.
    for (QLayout* layout : { t.frame->layout(), t.inner ? t.inner->layout() : nullptr })
        if (layout)
            layout->invalidate();
    int needed = t.frame->minimumSizeHint().height();
    if (t.frame->hasHeightForWidth())
        needed = std::max(needed, t.frame->heightForWidth(t.frame->width()));
    return std::max(toPixelsY(t.fixedHeight), needed);
}

void tovinPrefs::fitFrameToRoom(Tab& t)
{
    // Under the frame: the gap, the button row and the margin below it (as placeButtonRow
    // and fitHeightToTab lay them out), and the window manager's frame around it all.
    t.frame->resize(t.frame->width(), naturalFrameHeight(t));
    const int room = m_placement.roomHeight();
    // Until the window manager has framed the window, its title bar is reckoned at the
    // height the style gives one.
    int borders = window()->frameGeometry().height() - window()->height();
    if (borders <= 0)
        borders = window()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window());
    const int below = toPixelsY(150) + btnHelp->height() + toPixelsY(200);
    const int excess = borders + t.frame->y() + t.frame->height() + below - room;
    // A frame too high for the work area is made lower and its page scrolls (the About
    // text scrolls on its own), so the strip and the button row stay on the screen.
    constexpr int kLeast = 80;
    if (room > 0 && excess > 0)
        t.frame->resize(t.frame->width(), std::max(kLeast, t.frame->height() - excess));
}

void tovinPrefs::relayOut()
{
    // A font chosen while the window is open: everything is fitted anew, and the tab shown
    // stays shown.
    if (!m_laidOut || m_prefsResizingEnabled)
        return;
    Tab* shown = nullptr;
    for (Tab& t : tabs())
        if (!t.frame->isHidden())
            shown = &t;
    positionPrefsFramesButtons();
    if (shown)
        showTab(*shown);
}

void tovinPrefs::coverScrollBar()
{
    // The cover lies over the About text's scroll bar, 420 twips wide.
    m_aboutPage->coverScrollBar(toPixelsX(420) / 2);
}

void tovinPrefs::showScrollBarCover()
{
    if (m_aboutPage)
        m_aboutPage->showCover();
}

void tovinPrefs::placeButtonRow(const QWidget* frame)
{
    // The gap under the frame grows with the rest of the window while corner resizing is on.
    const int top = frame->y() + frame->height() + qRound(toPixelsY(150) * resizeFactorY());
    const QGroupBox* window = tab(QStringLiteral("window"))->frame;
    btnCancel->move(window->x() + window->width() - btnCancel->width(), top);
    btnSave->move(btnCancel->x() - btnSave->width() - toPixelsX(50), top);
    btnHelp->move(toPixelsX(PrefsTabStrip::gutter()), top);
    const int middle = btnHelp->x() + btnHelp->width();
    const int room = btnSave->x() - middle;
    lblAsterix->move(middle + (room - lblAsterix->width()) / 2, top + (btnHelp->height() - lblAsterix->height()) / 2);
    chkEnableResizing->move(
        middle + (room - chkEnableResizing->width()) / 2, top + (btnHelp->height() - chkEnableResizing->height()) / 2);
}

void tovinPrefs::picButtonMouseUpEvent(Tab& t)
{
    m_ctx.trap(tail("picButtonMouseUpEvent"), [&] {
        m_ctx.store(&SettingsRecord::lastSelectedTab, QString::fromLatin1(t.key));
        showTab(t);
    });
}

void tovinPrefs::showTab(Tab& t)
{
    m_ctx.trap(tail("picButtonMouseUpEvent"), [&] {
        t.pressed->hide();
        t.picture->show();
        for (QPushButton* b : { btnSave, btnCancel, btnHelp })
            b->hide();
        m_strip.clearBorderStyle();
        m_strip.select(t);
        t.frame->show();
        t.button->setFrameShape(QFrame::Box);
        placeButtonRow(t.frame);
        for (QPushButton* b : { btnSave, btnCancel, btnHelp })
            b->show();
        if (!m_prefsResizingEnabled) {
            fitHeightToTab();
        }
        const bool about = t.key == QLatin1String("about");
        lblAsterix->setVisible(!about);
        chkEnableResizing->setVisible(about);
    });
}

void tovinPrefs::fitHeightToTab()
{
    // The shown frame fitted to the work area anew: the window manager's frame, first
    // reckoned, is measured once the window is framed, and may be higher.
    for (Tab& t : tabs())
        if (!t.frame->isHidden()) {
            fitFrameToRoom(t);
            placeButtonRow(t.frame);
        }
    // The window is as high as the shown tab needs: the buttons, then a margin, in the
    // window's inner height; the frame's own borders come on top. The frame is measured each
    // time, since the window manager's frame becomes known only after the window is shown:
    // a height worked out before that would cost the inside a title bar once it is.
    const double inner = toTwipsY(btnHelp->y() + btnHelp->height()) + 200;
    const double frame = toTwipsY(window()->frameGeometry().height() - window()->height());
    m_prefsFormHeight = static_cast<int>(std::nearbyint(inner + frame));
    setHeight(m_prefsFormHeight);
    // A taller tab, or a frame learnt late, never puts the buttons below the screen.
    if (window()->isVisible())
        m_placement.keepOnScreen();
}

void tovinPrefs::showLastTab()
{
    m_ctx.trap(tail("showLastTab"), [&] {
        const QString& last = m_ctx.g.settings.lastSelectedTab;
        for (const char* key : { "general", "config", "position", "development", "fonts", "sounds", "window", "about" })
            if (last == QLatin1String(key)) {
                picButtonMouseUpEvent(*tab(QString::fromLatin1(key)));
                return;
            }
    });
}

void tovinPrefs::loadPrefsAboutText()
{
    m_ctx.trap(tail("loadPrefsAboutText"),
        [&] { m_aboutPage->loadText(m_ctx.programPath(QStringLiteral("resources/txt/about.txt"))); });
}

void tovinPrefs::snapWidth()
{
    // The width is fixed; a few twips of rounding either way are let be.
    const double width = Width();
    if (width > m_windowWidth)
        setWidth(m_windowWidth);
    if (Width() < m_windowWidth - 5)
        setWidth(m_windowWidth);
}

void tovinPrefs::Form_Resize()
{
    if (m_resizing || !window())
        return;
    m_resizing = true;
    m_ctx.trap(tail("Form_Resize"), [&] {
        if (window()->isMinimized() || window()->isMaximized())
            return;
        if (m_prefsResizingEnabled) {
            // The design proportion holds: the height the user chose decides the width.
            setWidth(Height() / (11055.0 / 9090.0));
            ResizeControls();
            loadHigherResImages();
            return;
        }
        snapWidth();
        if (m_prefsFormHeight != 0)
            fitHeightToTab();
    });
    m_resizing = false;
}

} // namespace ambrel
