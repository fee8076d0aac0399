#include "widget/cfMain.h"

#include "platform/Shell.h"
#include "platform/framework/Framework.h"
#include "platform/framework/KeyCodes.h"
#include "state/Context.h"
#include "state/SettingsText.h"
#include "support/CommandLine.h"
#include "support/ErrorReport.h"
#include "widget/cwAbout.h"
#include "widget/cwTovin.h"

#include <QDir>
#include <utility>

namespace ambrel {
namespace {

const support::ProcedureTail tail("Class Module cfMain");

bool isBlank(const QString& text)
{
    for (const QChar c : text)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

} // namespace

cfMain::cfMain(Context& ctx)
    : m_ctx(ctx)
{
}

cfMain::~cfMain()
{
    // The widgets leave their forms before the forms go.
    m_tovinWidget.reset();
    m_aboutWidget.reset();
}

void cfMain::InitAndShowAsFreeForm(double X, double Y, double, double, const QString& Caption)
{
    m_ctx.trap(tail("InitAndShowAsFreeForm"), [&] {
        fw::Framework& framework = m_ctx.services.framework;
        tovinForm = framework.createForm(Caption, 1200, 1200);
        tovinForm->MouseMove = [this](int b, int s, double x, double y) { tovinForm_MouseMove(b, s, x, y); };
        tovinForm->MouseUp = [this](int b, int s, double x, double y) { tovinForm_MouseUp(b, s, x, y); };
        tovinForm->DblClick = [this] { tovinForm_DblClick(); };
        tovinForm->KeyDown = [this](int key, int shift) { tovinForm_KeyDown(key, shift); };
        tovinForm->setAccessibleText(QStringLiteral("Ambrel widget"),
            QStringLiteral("A round face on the desktop. Press the Menu key or Shift+F10 for its menu: "
                           "preferences, lock, hide, help and close. Enter runs its double-click command, "
                           "the arrow keys move it, Ctrl+plus and Ctrl+minus resize it."));

        m_tovinWidget = std::make_unique<cwTovin>(m_ctx);
        m_tovinWidget->onContextMenu = [this] {
            if (onContextMenu)
                onContextMenu();
        };
        tovinForm->Widgets().Add(m_tovinWidget->Widget(), QStringLiteral("tovin widget"), 0, 0, 1000, 1000);
        // The native window is only as large as the face; the form keeps its design size.
        m_tovinWidget->fitForm();
        tovinForm->Move(X, Y);
        tovinForm->Load();
        // The window's place among the others and in the taskbar are settled before it is
        // first shown, so it never flashes into a panel's task list.
        setShowInTaskbar(m_ctx, *this);
        setWindowZordering(m_ctx, *this);

        aboutForm = framework.createForm(Caption, 350, 675);
        aboutForm->KeyDown = [this](int key, int shift) { aboutForm_KeyDown(key, shift); };
        aboutForm->setAccessibleText(QStringLiteral("About Ambrel"), cwAbout::readableText());
        m_aboutWidget = std::make_unique<cwAbout>(m_ctx);
        aboutForm->Widgets().Add(m_aboutWidget->Widget(), QStringLiteral("about"), 0, 0, 470, 670);
    });
}

void cfMain::tovinForm_MouseMove(int button, int, double x, double y)
{
    m_ctx.trap(tail("tovinForm_MouseMove"), [&] {
        if (m_tovinWidget && m_tovinWidget->Locked())
            return;
        if (m_ctx.g.settings.ignoreMouse == QLatin1String("1"))
            return;
        if (button == 0) {
            m_mouseAnchor = QPointF(x, y);
            return;
        }
        // The point under the mouse stays the point where the button went down.
        tovinForm->Move(tovinForm->Left() + x - m_mouseAnchor.x(), tovinForm->Top() + y - m_mouseAnchor.y());
    });
}

void cfMain::tovinForm_MouseUp(int, int, double, double)
{
    m_ctx.trap(tail("tovinForm_MouseUp"), [&] {
        if (m_tovinWidget && m_tovinWidget->Locked())
            return;
        storePlaceWhenMoved(tail("tovinForm_MouseUp"));
    });
}

void cfMain::storePlaceWhenMoved(const QString& procedure)
{
    if (!tovinForm || (prefsVisible && prefsVisible()))
        return;
    // A release at the instant of the last move comes before the window manager has
    // carried that move out.
    tovinForm->WhenPlaced([this, procedure] { m_ctx.trap(procedure, [&] { storePosition(); }); });
}

void cfMain::storePosition()
{
    if (!tovinForm)
        return;
    // The place the window got, which is not always the one it asked for: under a window
    // manager or compositor that refuses moves the widget stays where it was.
    const QPoint place = tovinForm->PlaceOnScreen();
    m_ctx.store({ { &SettingsRecord::maximiseFormX, fPositionText(place.x()) },
        { &SettingsRecord::maximiseFormY, fPositionText(place.y()) } });
}

void cfMain::storePositionIfUnchanged()
{
    if (!tovinForm)
        return;
    m_ctx.storeIfUnchanged({ { &SettingsRecord::maximiseFormX, fPositionText(tovinForm->Left()) },
        { &SettingsRecord::maximiseFormY, fPositionText(tovinForm->Top()) } });
}

void cfMain::tovinForm_DblClick()
{
    // A modifier pressed since the last double-click asks for the file, this once.
    runDoubleClick(std::exchange(m_ctx.g.gblShiftPressed, false));
}

void cfMain::runDoubleClick(bool openFile)
{
    m_ctx.trap(tail("tovinForm_DblClick"), [&] {
        const SettingsRecord& s = m_ctx.g.settings;
        platform::Shell& shell = m_ctx.services.shell;
        // A command that cannot start shows no message box, only one line in the log. The
        // file of a Shift + double-click opens whether or not a command is set: the two are
        // separate choices of the user.
        if (openFile) {
            if (!s.openFile.trimmed().isEmpty())
                shell.open(s.openFile, m_ctx.services.programFolder);
            return;
        }
        if (isBlank(s.dblClickCommand))
            return;
        const QStringList words = support::fCommandWords(s.dblClickCommand);
        if (words.isEmpty() || !shell.run(words, m_ctx.services.programFolder))
            qWarning("ambrel: the double-click command could not be started: %s", qUtf8Printable(s.dblClickCommand));
    });
}

void cfMain::tovinForm_KeyDown(int keyCode, int shift)
{
    m_ctx.trap(tail("tovinForm_KeyDown"), [&] {
        // The keyboard's way to the menu, which the mouse opens with its right button. It
        // opens at the middle of the face, which the window just holds. It comes first: the
        // program's own key handling may reload, and this window with it.
        const bool menuKey = keyCode == fw::KeyApps || (keyCode == fw::KeyF10 && shift == fw::ShiftKey);
        if (menuKey && onMenuKey && tovinForm) {
            const QSize face = tovinForm->extent();
            onMenuKey(QPoint(static_cast<int>(tovinForm->Left()) + face.width() / 2,
                static_cast<int>(tovinForm->Top()) + face.height() / 2));
        }
        // The widget's own keys are taken here. The modifier held with one has already armed
        // the next double-click's file when it went down alone; the key disarms it again.
        if (widgetKey(keyCode, shift)) {
            m_ctx.g.gblShiftPressed = false;
            return;
        }
        if (onKeyDown)
            onKeyDown(keyCode, shift);
    });
}

bool cfMain::widgetKey(int keyCode, int shift)
{
    const bool ctrl = (shift & fw::CtrlKey) != 0;
    const bool alt = (shift & fw::AltKey) != 0;
    switch (keyCode) {
    case fw::KeyReturn:
        // Enter is the keyboard's double-click, and Shift (or Ctrl, Alt) held with it asks
        // for the file as a modifier before a double-click does.
        runDoubleClick(shift != 0);
        return true;
    case fw::KeyUp:
    case fw::KeyDown:
        // Ctrl with Up or Down is the wheel turned with Ctrl held, one notch away from the
        // user or towards them: which of them grows the face is the wheel's setting.
        if (shift == fw::CtrlKey) {
            if (m_tovinWidget)
                m_tovinWidget->zoomByWheel(keyCode == fw::KeyUp ? -1 : 1);
            return true;
        }
        [[fallthrough]];
    case fw::KeyLeft:
    case fw::KeyRight: {
        if (ctrl || alt)
            return false;
        const int step = shift == fw::ShiftKey ? kShiftArrowStep : kArrowStep;
        const int dx = keyCode == fw::KeyLeft ? -step : keyCode == fw::KeyRight ? step : 0;
        const int dy = keyCode == fw::KeyUp ? -step : keyCode == fw::KeyDown ? step : 0;
        nudge(dx, dy);
        return true;
    }
    case fw::KeyAdd:
    case fw::KeyOemPlus:
    case fw::KeySubtract:
        // Plus and minus name the size itself: they grow and shrink it whatever the wheel's
        // setting. Shift may be held, as plus needs it on many keyboards.
        if (!ctrl || alt)
            return false;
        if (m_tovinWidget)
            m_tovinWidget->zoomStep(keyCode != fw::KeySubtract);
        return true;
    default:
        return false;
    }
}

void cfMain::nudge(int dx, int dy)
{
    if (!tovinForm || (m_tovinWidget && m_tovinWidget->Locked()))
        return;
    tovinForm->Move(tovinForm->Left() + dx, tovinForm->Top() + dy);
    storePlaceWhenMoved(tail("tovinForm_KeyDown"));
}

void cfMain::aboutForm_KeyDown(int keyCode, int)
{
    m_ctx.trap(tail("aboutForm_KeyDown"), [&] {
        // The keys that close a message close the panel, as a click does.
        if (m_aboutWidget && (keyCode == fw::KeyEscape || keyCode == fw::KeyReturn || keyCode == fw::KeySpace))
            m_aboutWidget->fadeOut();
    });
}

void setShowInTaskbar(Context& ctx, cfMain& widgetHost)
{
    if (widgetHost.tovinForm)
        widgetHost.tovinForm->setShowInTaskbar(
            fSettingOrDefault(ctx.g.settings, &SettingsRecord::showTaskbar) != QLatin1String("0"));
}

void setWindowZordering(Context& ctx, cfMain& widgetHost)
{
    ctx.trap(QStringLiteral("setWindowZordering of Module modMain"), [&] {
        if (!widgetHost.tovinForm)
            return;
        // Before the defaults are filled in (the window is made before that), an empty
        // level counts as its default rather than as 0, so the window never starts below.
        const double level = fVal(fSettingOrDefault(ctx.g.settings, &SettingsRecord::windowLevel));
        if (level == 0 || level == 1 || level == 2)
            widgetHost.tovinForm->setZOrder(static_cast<int>(level));
    });
}

} // namespace ambrel
