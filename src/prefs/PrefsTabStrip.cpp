#include "prefs/PrefsTabStrip.h"

#include "platform/AccessibleRole.h"
#include "prefs/EventHooks.h"
#include "prefs/PageScroll.h"
#include "state/Twips.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QShortcut>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace ambrel {
namespace {

// Design geometry of the strip, in twips: left, width, picture left and top, caption
// left, top and width.
struct StripGeometry {
    int left, width, pictureLeft, pictureTop, captionLeft, captionTop, captionWidth;
};
constexpr StripGeometry kStrip[8] = {
    { 240, 930, 165, 225, 195, 855, 705 },
    { 1215, 930, 165, 225, 270, 855, 510 },
    { 2280, 930, 180, 195, 270, 855, 510 },
    { 3315, 930, 160, 225, 210, 870, 615 },
    { 4410, 930, 160, 225, 180, 855, 615 },
    { 5490, 1065, 160, 225, 45, 855, 960 },
    { 6615, 975, 160, 225, 180, 855, 615 },
    { 7695, 975, 160, 225, 255, 855, 615 },
};
constexpr int kStripHeight = 1140;
constexpr int kPicture = 600;
constexpr int kCaptionHeight = 240;
constexpr int kGutter = 240;
constexpr int kFramesTop = 1150;

const char* const kCaptions[8]
    = { "General", "Config.", "Fonts", "Sounds", "Position", "Development", "Window", "About" };
const char* const kFrameCaptions[8]
    = { "General", "Configuration", "Fonts", "Sounds", "Position", "Development", "Window", "About" };
// What each tab opens: its tooltip, and what a screen reader says of it.
const char* const kTabTips[8]
    = { "Opens the general tab", "Opens the configuration tab", "Opens the Fonts tab", "Opens the Sounds tab",
          "Opens the Position tab", "Opens the Development tab", "Opens the Window tab", "Opens the About tab" };

// A tab of the strip: a checkable button over its picture and caption that draws only a
// focus ring, and that only when the keyboard brought it the focus.
class TabButton final : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        const Qt::FocusReason reason = event->reason();
        m_ring = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
        QToolButton::focusInEvent(event);
    }
    void paintEvent(QPaintEvent*) override
    {
        if (!m_ring || !hasFocus())
            return;
        QStylePainter painter(this);
        QStyleOptionFocusRect ring;
        ring.initFrom(this);
        // The keyboard brought the focus here, so the style draws the ring.
        ring.state |= QStyle::State_KeyboardFocusChange;
        ring.rect = rect().adjusted(2, 2, -2, -2);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, ring);
    }

private:
    bool m_ring = false;
};

} // namespace

PrefsTabStrip::PrefsTabStrip()
    : m_tabs { { { .key = "general", .stem = "general", .fixedHeight = 3422 },
        { .key = "config", .stem = "config", .fixedHeight = 4852 },
        { .key = "fonts", .stem = "font", .fixedHeight = 3615 },
        { .key = "sounds", .stem = "sounds", .fixedHeight = 1965 },
        { .key = "position", .stem = "position", .fixedHeight = 7440 },
        { .key = "development", .stem = "development", .fixedHeight = 6663 },
        { .key = "window", .stem = "windows", .fixedHeight = 6300 },
        { .key = "about", .stem = "about", .fixedHeight = 8580 } } }
{
}

PrefsTabStrip::Tab* PrefsTabStrip::tab(const QString& key)
{
    for (Tab& t : m_tabs)
        if (key == QLatin1String(t.key))
            return &t;
    return nullptr;
}

double PrefsTabStrip::rightEdge(const Twips& twips) const
{
    if (m_places[7].isNull())
        return std::nearbyint(kStrip[7].left + kStrip[7].width);
    return std::nearbyint(twips.fromPixelsX(m_places[7].right() + 1));
}

void PrefsTabStrip::fitCaptions(const Twips& twips)
{
    auto x = [&twips](double v) { return twips.toPixelsX(v); };
    auto y = [&twips](double v) { return twips.toPixelsY(v); };
    int shift = 0;
    int strip = y(kStripHeight);
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        Tab& t = m_tabs[i];
        const StripGeometry& g = kStrip[i];
        const QFontMetrics metrics = t.caption->fontMetrics();
        // A pixel either side, so an italic letter's overhang is not cut either.
        const int needed = metrics.horizontalAdvance(t.caption->text()) + 2;
        const int captionWidth = std::max(x(g.captionWidth), needed);
        const int captionHeight = std::max(y(kCaptionHeight), metrics.height());
        const int width = std::max(x(g.width), captionWidth + 2 * x(30));
        const int grown = width - x(g.width);
        // The caption keeps its design place unless it outgrew its room; then it is centred.
        const int captionLeft
            = captionWidth > x(g.captionWidth) || grown > 0 ? (width - captionWidth) / 2 : x(g.captionLeft);
        t.caption->setGeometry(captionLeft, y(g.captionTop), captionWidth, captionHeight);
        for (QLabel* picture : { t.picture, t.pressed })
            picture->move(x(g.pictureLeft) + grown / 2, picture->y());
        m_places[i] = QRect(x(g.left) + shift, 0, width, 0);
        shift += grown;
        strip = std::max(strip, y(g.captionTop) + captionHeight + 2);
    }
    m_growth = strip - y(kStripHeight);
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        Tab& t = m_tabs[i];
        m_places[i].setHeight(strip);
        t.button->resize(m_places[i].width(), strip);
        t.selector->setGeometry(t.button->rect());
    }
}

int PrefsTabStrip::gutter()
{
    return kGutter;
}

PrefsTabStrip::Tab& PrefsTabStrip::selected()
{
    for (Tab& t : m_tabs)
        if (t.selector && t.selector->isChecked())
            return t;
    return m_tabs[0];
}

void PrefsTabStrip::build(QWidget* form, const Twips& twips)
{
    m_form = form;
    m_group = new QButtonGroup(form);
    m_group->setExclusive(true);
    for (size_t i = 0; i < m_tabs.size(); ++i)
        buildTab(i, form, twips);
    select(m_tabs[0]);
}

void PrefsTabStrip::select(Tab& tab)
{
    {
        // Choosing the tab is what brought it here.
        const QSignalBlocker quiet(tab.selector);
        tab.selector->setChecked(true);
    }
    // The selected tab is the strip's one Tab stop; the others take the focus from the
    // arrows and the mouse.
    for (Tab& t : m_tabs)
        t.selector->setFocusPolicy(&t == &tab ? Qt::StrongFocus : Qt::ClickFocus);
}

void PrefsTabStrip::buildTab(size_t i, QWidget* form, const Twips& twips)
{
    Tab& t = m_tabs[i];
    const StripGeometry& g = kStrip[i];
    auto x = [&twips](double v) { return twips.toPixelsX(v); };
    auto y = [&twips](double v) { return twips.toPixelsY(v); };
    t.button = new QFrame(form);
    t.button->setObjectName(QStringLiteral("fra%1Button").arg(QLatin1String(t.key)));
    t.button->setGeometry(x(g.left), y(-15), x(g.width), y(kStripHeight));
    t.button->setFrameShape(i == 0 ? QFrame::Box : QFrame::NoFrame);
    t.button->setLineWidth(1);

    const QString stem = QLatin1String(t.stem);
    t.picture = new QLabel(t.button);
    t.pressed = new QLabel(t.button);
    for (QLabel* picture : { t.picture, t.pressed }) {
        picture->setScaledContents(true);
        picture->setCursor(Qt::PointingHandCursor);
    }
    t.picture->setPixmap(QPixmap(QStringLiteral(":/prefs/images/%1.png").arg(stem)));
    t.pressed->setPixmap(QPixmap(QStringLiteral(":/prefs/images/%1-clicked.png").arg(stem)));
    t.picture->setGeometry(x(g.pictureLeft), y(g.pictureTop), x(kPicture), y(kPicture));
    // The General pressed picture lies 15 twips lower.
    t.pressed->setGeometry(x(g.pictureLeft), y(g.pictureTop + (i == 0 ? 15 : 0)), x(kPicture), y(kPicture));
    t.pressed->hide();

    t.caption = new QLabel(QString::fromLatin1(kCaptions[i]), t.button);
    t.caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    t.caption->setGeometry(x(g.captionLeft), y(g.captionTop), x(g.captionWidth), y(kCaptionHeight));

    const QString caption = QString::fromLatin1(kCaptions[i]);
    t.selector = new TabButton(t.button);
    t.selector->setObjectName(
        QStringLiteral("tab") + QString::fromLatin1(kFrameCaptions[i]).left(1) + QLatin1String(t.key).mid(1));
    t.selector->setCheckable(true);
    t.selector->setAccessibleName(caption.endsWith(QLatin1Char('.')) ? caption.chopped(1) : caption);
    // A screen reader hears what the tab opens whether tooltips are on or off.
    t.selector->setAccessibleDescription(QString::fromLatin1(kTabTips[i]));
    platform::setAccessibleTab(*t.selector);
    t.selector->setCursor(Qt::PointingHandCursor);
    t.selector->setGeometry(t.button->rect());
    t.selector->raise();
    m_group->addButton(t.selector);

    t.frame = new QGroupBox(QString::fromLatin1(kFrameCaptions[i]), form);
    t.frame->setObjectName(QStringLiteral("fra%1").arg(QLatin1String(t.key)));
    t.frame->setMouseTracking(true);
    t.frame->setVisible(i == 0);
    if (t.key != QLatin1String("about")) {
        auto* layout = new QVBoxLayout(t.frame);
        layout->setContentsMargins(8, 4, 8, 8);
        t.inner = new QFrame;
        t.inner->setMouseTracking(true);
        layout->addWidget(new PageScroll(t.frame, t.inner));
    }
}

void PrefsTabStrip::connect(
    EventHooks& hooks, const std::function<void(Tab&)>& chosen, const std::function<void()>& popupMenu)
{
    connectSwitchKeys(chosen);
    for (Tab& t : m_tabs) {
        connectSelector(hooks, t, chosen);
        // A right click on a frame or its inner frame opens the window's menu.
        for (QWidget* surface : { static_cast<QWidget*>(t.frame), static_cast<QWidget*>(t.inner) }) {
            if (!surface || (surface == t.frame && t.key == QLatin1String("position")))
                continue;
            hooks.on(surface, QEvent::MouseButtonPress, [popupMenu](QEvent* event) {
                if (static_cast<QMouseEvent*>(event)->button() != Qt::RightButton)
                    return false;
                popupMenu();
                return true;
            });
        }
    }
}

void PrefsTabStrip::chooseAndFocus(Tab& tab, const std::function<void(Tab&)>& chosen)
{
    chosen(tab);
    // From the keyboard: the focus ring shows where it went.
    tab.selector->setFocus(Qt::TabFocusReason);
}

void PrefsTabStrip::switchBy(int by, const std::function<void(Tab&)>& chosen)
{
    Tab& from = selected();
    const auto count = static_cast<long>(m_tabs.size());
    const long index = (&from - m_tabs.data() + by % count + count) % count;
    Tab& to = m_tabs[static_cast<size_t>(index)];
    // The focus follows the tab from the strip, and from the page that is about to go; on
    // the button row it stays.
    QWidget* focused = m_form ? m_form->focusWidget() : nullptr;
    bool inStrip = false;
    for (const Tab& t : m_tabs)
        inStrip = inStrip || focused == t.selector;
    const bool onPage = focused && from.frame->isAncestorOf(focused);
    if (inStrip || onPage || !focused) {
        chooseAndFocus(to, chosen);
        return;
    }
    // Showing the tab hides the button row a moment, which takes the focus from it.
    const QPointer<QWidget> stays = focused;
    chosen(to);
    if (stays && stays->isVisible())
        stays->setFocus(Qt::OtherFocusReason);
}

// Ctrl+Tab and Ctrl+PageDown, Ctrl+Shift+Tab and Ctrl+PageUp, as a tab widget takes them:
// shortcuts of the window, so they reach it from any control that does not claim them.
void PrefsTabStrip::connectSwitchKeys(const std::function<void(Tab&)>& chosen)
{
    if (!m_form)
        return;
    const struct {
        QKeySequence keys;
        int by;
    } switches[] = {
        { QKeySequence(Qt::CTRL | Qt::Key_Tab), 1 },
        { QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1 },
        { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1 },
        { QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1 },
    };
    for (const auto& s : switches) {
        auto* shortcut = new QShortcut(s.keys, m_form);
        shortcut->setContext(Qt::WindowShortcut);
        const int by = s.by;
        QObject::connect(shortcut, &QShortcut::activated, m_form, [this, by, chosen] { switchBy(by, chosen); });
    }
}

// The tab's button: held down, it shows the pressed picture; let go (or pressed with
// Space), it chooses its tab, as does checking it through an assistive tool. Enter chooses
// it too. Left and Right choose the neighbouring tab, round from the last to the first, and
// Home and End the first and the last, and the focus goes with them.
void PrefsTabStrip::connectSelector(EventHooks& hooks, Tab& t, const std::function<void(Tab&)>& chosen)
{
    Tab* current = &t;
    QObject::connect(t.selector, &QAbstractButton::pressed, t.selector, [this, current] {
        m_pressedWasSelected = current->selector->isChecked();
        current->picture->hide();
        current->pressed->show();
    });
    // A tab that becomes checked is chosen at once ...
    QObject::connect(t.selector, &QAbstractButton::toggled, t.selector, [current, chosen](bool on) {
        if (on)
            chosen(*current);
    });
    // ... so letting go chooses only a tab that was selected already, or one the mouse left
    // before it was let go.
    QObject::connect(t.selector, &QAbstractButton::released, t.selector, [this, current, chosen] {
        if (m_pressedWasSelected || !current->selector->isChecked())
            chosen(*current);
    });
    hooks.on(t.selector, QEvent::KeyPress, [this, current, chosen](QEvent* event) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            chosen(*current);
            return true;
        }
        const auto index = current - m_tabs.data();
        const auto last = static_cast<long>(m_tabs.size()) - 1;
        long next = -1;
        if (key == Qt::Key_Right)
            next = index == last ? 0 : index + 1;
        else if (key == Qt::Key_Left)
            next = index == 0 ? last : index - 1;
        else if (key == Qt::Key_Home)
            next = 0;
        else if (key == Qt::Key_End)
            next = last;
        if (next < 0)
            return false;
        chooseAndFocus(m_tabs[static_cast<size_t>(next)], chosen);
        return true;
    });
}

void PrefsTabStrip::setTooltips(bool on)
{
    auto tip
        = [on](QWidget* control, const char* text) { control->setToolTip(on ? QString::fromLatin1(text) : QString()); };
    const char* const* tips = kTabTips;
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        Tab& t = m_tabs[i];
        tip(t.picture, tips[i]);
        tip(t.selector, tips[i]);
        // The About tab's pressed picture has no tooltip; the Window tab's caption has one.
        if (t.key != QLatin1String("about"))
            tip(t.pressed, tips[i]);
        if (t.key == QLatin1String("window"))
            tip(t.caption, tips[i]);
    }
}

void PrefsTabStrip::place(const Twips& twips, double rightEdge)
{
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        Tab& t = m_tabs[i];
        const int left = m_places[i].isNull() ? twips.toPixelsX(kStrip[i].left) : m_places[i].x();
        t.button->move(left, twips.toPixelsY(-15));
        t.frame->setGeometry(twips.toPixelsX(kGutter), twips.toPixelsY(kFramesTop) + m_growth,
            twips.toPixelsX(rightEdge - kGutter), t.frame->height());
        t.frame->setVisible(i == 0);
        t.button->setFrameShape(i == 0 ? QFrame::Box : QFrame::NoFrame);
    }
    select(m_tabs[0]);
}

void PrefsTabStrip::clearBorderStyle()
{
    for (Tab& t : m_tabs) {
        t.frame->hide();
        t.button->setFrameShape(QFrame::NoFrame);
    }
}

} // namespace ambrel
