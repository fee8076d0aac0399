/*
 * Shows the one-page help as a frameless window holding one picture, sized from fixed twip
 * measures. HelpSplash owns the HelpWindow, which sends clicks on the picture and the closing keys
 * back to picHelp_Click. That method hides the window and plays a sound inside the context's trap.
 * Position and size are read and set in twips through Twips::of, and each accessor first checks
 * that the window is there, since Unload passes it to hideAndDeleteLater.
 */
#include "widget/HelpSplash.h"

#include "platform/DeleteLater.h"
#include "platform/framework/ImageList.h"
#include "state/Context.h"
#include "state/Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidget>

namespace ambrel {

// The window itself: one picture box that closes the help when clicked.
class HelpWindow final : public QWidget {
public:
    // Made with no parent, so it is a top-level window; the owner reference must outlive it, and
    // HelpSplash ensures this by owning it.
    explicit HelpWindow(HelpSplash& owner)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
        , m_owner(owner)
    {
        setWindowTitle(QStringLiteral("Ambrel One-Page Help"));
        // The window takes the keys that close it.
        setFocusPolicy(Qt::StrongFocus);
        picHelp = new QLabel(this);
        picHelp->setObjectName(QStringLiteral("picHelp"));
        picHelp->setCursor(Qt::PointingHandCursor);
        // A screen reader reads what the picture shows.
        picHelp->setAccessibleName(QStringLiteral("Ambrel One-Page Help"));
        // The same text goes on the picture and the window, so a screen reader finds it whichever
        // of the two it reaches.
        picHelp->setAccessibleDescription(HelpSplash::pictureText());
        setAccessibleDescription(HelpSplash::pictureText());
    }

    QLabel* picHelp = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Only a press inside the picture's rectangle closes the help; a press on the window's
        // thin margin does nothing.
        if (picHelp->geometry().contains(event->position().toPoint()))
            m_owner.picHelp_Click();
    }
    // Escape, Enter and Space close it as a click does.
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            m_owner.picHelp_Click();
            break;
        default:
            QWidget::keyPressEvent(event);
        }
    }

private:
    HelpSplash& m_owner;
};

namespace {

// The help window's inner size and its picture box, in twips.
constexpr double kWidthTwips = 10215;
constexpr double kHeightTwips = 7710;
constexpr double kPictureLeftTwips = 15;
constexpr double kPictureWidthTwips = 10200;
constexpr double kPictureHeightTwips = 7690;

} // namespace

HelpSplash::HelpSplash(Context& ctx)
    : m_ctx(ctx)
    , m_window(std::make_unique<HelpWindow>(*this))
{
    const Twips twips = Twips::of(m_ctx.g);
    // At 15 twips per pixel the window is 681 x 514 pixels and the picture 680 x 513 at x 1,
    // leaving a one-pixel strip to its left and below.
    m_window->setFixedSize(twips.toPixels(QSizeF(kWidthTwips, kHeightTwips)));
    QLabel* picture = m_window->picHelp;
    picture->setGeometry(twips.toPixels(QRectF(kPictureLeftTwips, 0, kPictureWidthTwips, kPictureHeightTwips)));
    // The sharper picture only where the screen can show it.
    const qreal dpr = m_window->devicePixelRatioF();
    QImage image;
    if (dpr > 1.0)
        image = fw::ImageList::DecodeFile(m_ctx.programPath(QStringLiteral("resources/images/help@2x.png")));
    // When the sharper picture is not tried, is missing or fails to decode, the plain one is used;
    // if both fail, the box stays empty.
    if (image.isNull())
        image = fw::ImageList::DecodeFile(m_ctx.programPath(QStringLiteral("resources/images/help.png")));
    if (!image.isNull()) {
        // Fitted to the box at the screen's own resolution, so it stays sharp.
        QImage fitted = image.scaled(picture->size() * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The ratio makes the pixmap draw at the box's logical size: a 680 x 513 box at ratio 2
        // gets a 1360 x 1026 image, with aspect ratio ignored.
        fitted.setDevicePixelRatio(dpr);
        picture->setPixmap(QPixmap::fromImage(fitted));
    }
}

HelpSplash::~HelpSplash()
{
    // Destroying the owner also unloads a window that is still there.
    Unload();
}

double HelpSplash::Left() const
{
    // At 15 twips per pixel, x 100 reads as 1500 twips.
    return m_window ? Twips::of(m_ctx.g).fromPixelsX(m_window->x()) : 0;
}

double HelpSplash::Top() const
{
    return m_window ? Twips::of(m_ctx.g).fromPixelsY(m_window->y()) : 0;
}

double HelpSplash::Width() const
{
    return m_window ? Twips::of(m_ctx.g).fromPixelsX(m_window->width()) : 0;
}

double HelpSplash::Height() const
{
    return m_window ? Twips::of(m_ctx.g).fromPixelsY(m_window->height()) : 0;
}

void HelpSplash::setLeft(double twips)
{
    // Each setter moves one coordinate and keeps the other; 1507 twips rounds to pixel 100.
    if (m_window)
        m_window->move(Twips::of(m_ctx.g).toPixelsX(twips), m_window->y());
}

void HelpSplash::setTop(double twips)
{
    if (m_window)
        m_window->move(m_window->x(), Twips::of(m_ctx.g).toPixelsY(twips));
}

void HelpSplash::Show()
{
    if (!m_window)
        return;
    m_window->show();
    // Raising, activating and focusing the window after showing it lets the closing keys reach it
    // at once.
    m_window->raise();
    m_window->activateWindow();
    m_window->setFocus(Qt::ActiveWindowFocusReason);
}

bool HelpSplash::IsVisible() const
{
    return m_window && m_window->isVisible();
}

int HelpSplash::WindowState() const
{
    // Any state other than minimized reads as Normal, and any value other than Minimized set below
    // restores the normal state.
    return m_window && m_window->isMinimized() ? Minimized : Normal;
}

void HelpSplash::setWindowState(int state)
{
    if (m_window)
        m_window->setWindowState(state == Minimized ? Qt::WindowMinimized : Qt::WindowNoState);
}

void HelpSplash::Unload()
{
    platform::hideAndDeleteLater(m_window);
}

void HelpSplash::picHelp_Click()
{
    m_ctx.trap(QStringLiteral("picHelp_Click of Form about"), [&] {
        // The window is only hidden, not unloaded, so Show can bring it back without rebuilding
        // it.
        if (m_window)
            m_window->hide();
        m_ctx.playSound(QStringLiteral("ting.wav"));
    });
}

// Static, so HelpWindow's constructor can use it while HelpSplash is still building its window.
QString HelpSplash::pictureText()
{
    // The help picture's words, its two columns read row by row.
    return QStringLiteral(
        "Ambrel One-Page Help: a round face for your desktop.\n"
        "Move it: Drag the face with any mouse button and let go where you want it.\n"
        "Resize it: Hold Ctrl and turn the mouse wheel to make it bigger or smaller.\n"
        "The menu: Right-click the face for About, Preferences, help and the rest.\n"
        "Lock Widget: Keeps it in place: dragging no longer moves it. Choose it again to unlock.\n"
        "Hide Widget: Hides it for the minutes set in Preferences. ambrel unhide in a terminal brings it back at "
        "once.\n"
        "Double-click: Runs the command of your choice, set in Widget Preferences.\n"
        "Shift + double-click: Opens the file of your choice, also set in Widget Preferences.\n"
        "F5: Reloads the widget, just like Reload Widget in the menu.\n"
        "Widget Preferences: Everything else: size, opacity, below, among or above other windows, sounds, tips...\n"
        "It keeps its place: Its position is saved when you let go, on Close Widget and when it is ended politely.\n"
        "Click anywhere to close this help.");
}

QWidget* HelpSplash::window() const
{
    return m_window.get();
}

} // namespace ambrel
