#include "prefs/PrefsTabStrip.h"

#include "prefs/EventHooks.h"
#include "state/Twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QVBoxLayout>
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

} // namespace

PrefsTabStrip::PrefsTabStrip()
    : m_tabs { { { "general", "general", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3422 },
        { "config", "config", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 4852 },
        { "fonts", "font", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3615 },
        { "sounds", "sounds", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1965 },
        { "position", "position", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 7440 },
        { "development", "development", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 6663 },
        { "window", "windows", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 6300 },
        { "about", "about", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 8580 } } }
{
}

PrefsTabStrip::Tab* PrefsTabStrip::tab(const QString& key)
{
    for (Tab& t : m_tabs)
        if (key == QLatin1String(t.key))
            return &t;
    return nullptr;
}

double PrefsTabStrip::rightEdge()
{
    return std::nearbyint(kStrip[7].left + kStrip[7].width);
}

int PrefsTabStrip::gutter()
{
    return kGutter;
}

void PrefsTabStrip::build(QWidget* form, const Twips& twips)
{
    for (size_t i = 0; i < m_tabs.size(); ++i)
        buildTab(i, form, twips);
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
    // Keyboard users reach the pictures with Tab and the arrows, and press them with
    // Space or Enter.
    t.picture->setFocusPolicy(Qt::StrongFocus);
    t.picture->setAccessibleName(QString::fromLatin1(kCaptions[i]));

    t.caption = new QLabel(QString::fromLatin1(kCaptions[i]), t.button);
    t.caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    t.caption->setGeometry(x(g.captionLeft), y(g.captionTop), x(g.captionWidth), y(kCaptionHeight));

    t.frame = new QGroupBox(QString::fromLatin1(kFrameCaptions[i]), form);
    t.frame->setObjectName(QStringLiteral("fra%1").arg(QLatin1String(t.key)));
    t.frame->setMouseTracking(true);
    t.frame->setVisible(i == 0);
    if (t.key != QLatin1String("about")) {
        auto* layout = new QVBoxLayout(t.frame);
        layout->setContentsMargins(8, 4, 8, 8);
        t.inner = new QFrame(t.frame);
        t.inner->setMouseTracking(true);
        layout->addWidget(t.inner);
    }
}

void PrefsTabStrip::connect(EventHooks& hooks, std::function<void(Tab&)> chosen, std::function<void()> popupMenu)
{
    for (Tab& t : m_tabs) {
        connectPictures(hooks, t, chosen);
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

// Pressing shows the pressed picture, releasing chooses the tab; Space or Enter chooses it
// too, and Left and Right move to the neighbouring picture.
void PrefsTabStrip::connectPictures(EventHooks& hooks, Tab& t, const std::function<void(Tab&)>& chosen)
{
    Tab* current = &t;
    for (QLabel* picture : { t.picture, t.pressed }) {
        hooks.on(picture, QEvent::MouseButtonPress, [current](QEvent*) {
            current->picture->hide();
            current->pressed->show();
            // The release would otherwise go to the picture just hidden, which X11 still
            // holds the button for, and be lost.
            current->pressed->grabMouse();
            return true;
        });
        hooks.on(picture, QEvent::MouseButtonRelease, [current, chosen](QEvent*) {
            if (QWidget::mouseGrabber() == current->pressed)
                current->pressed->releaseMouse();
            chosen(*current);
            // The keyboard goes on from the tab just chosen, as in a tab bar.
            current->picture->setFocus(Qt::MouseFocusReason);
            return true;
        });
    }
    hooks.on(t.picture, QEvent::KeyPress, [this, current, chosen](QEvent* event) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            chosen(*current);
            current->picture->setFocus();
            return true;
        }
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            const auto index = current - m_tabs.data();
            const auto next = (index + (key == Qt::Key_Right ? 1 : 7)) % 8;
            m_tabs[static_cast<size_t>(next)].picture->setFocus();
            return true;
        }
        return false;
    });
}

void PrefsTabStrip::setTooltips(bool on)
{
    auto tip
        = [on](QWidget* control, const char* text) { control->setToolTip(on ? QString::fromLatin1(text) : QString()); };
    const char* const tips[8]
        = { "Opens the general tab", "Opens the configuration tab", "Opens the Fonts tab", "Opens the Sounds tab",
              "Opens the Position tab", "Opens the Development tab", "Opens the Window tab", "Opens the About tab" };
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        Tab& t = m_tabs[i];
        tip(t.picture, tips[i]);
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
        t.button->move(twips.toPixelsX(kStrip[i].left), twips.toPixelsY(-15));
        t.frame->setGeometry(twips.toPixelsX(kGutter), twips.toPixelsY(kFramesTop),
            twips.toPixelsX(rightEdge - kGutter), t.frame->height());
        t.frame->setVisible(i == 0);
        t.button->setFrameShape(i == 0 ? QFrame::Box : QFrame::NoFrame);
    }
}

void PrefsTabStrip::clearBorderStyle()
{
    for (Tab& t : m_tabs) {
        t.frame->hide();
        t.button->setFrameShape(QFrame::NoFrame);
    }
}

} // namespace ambrel
