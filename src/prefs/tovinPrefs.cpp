#include "prefs/tovinPrefs.h"

#include "commands/Lifecycle.h"
#include "commands/MenuForm.h"
#include "platform/Autostart.h"
#include "platform/DeleteLater.h"
#include "platform/DisplayMetrics.h"
#include "platform/MessageBoxes.h"
#include "platform/Shell.h"
#include "platform/framework/Framework.h"
#include "prefs/EventHooks.h"
#include "prefs/OnScreen.h"
#include "prefs/PrefsTheme.h"
#include "state/Context.h"
#include "state/SettingsText.h"
#include "state/Twips.h"
#include "support/ErrorReport.h"
#include "support/FileTests.h"
#include "support/PlainToolTips.h"
#include "support/TextFiles.h"
#include "support/ToolTips.h"
#include "support/WebAddresses.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace ambrel {

// The window itself. It hands its own events to the preferences.
class PrefsForm final : public QWidget {
public:
    explicit PrefsForm(tovinPrefs& owner)
        // No maximise button: the window's size is its layout's, and maximised it would only
        // leave the controls in a corner.
        : QWidget(nullptr,
            Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
        , m_owner(owner)
    {
        setWindowTitle(QStringLiteral("Ambrel Preferences"));
        setMouseTracking(true);
    }

protected:
    void resizeEvent(QResizeEvent*) override { m_owner.Form_Resize(); }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::RightButton)
            m_owner.popupMenu();
    }
    void mouseMoveEvent(QMouseEvent*) override
    {
        if (m_owner.fraScrollbarCover)
            m_owner.fraScrollbarCover->show();
    }
    // The window's own close button closes it as the Close button does.
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        m_owner.btnCancel_Click();
    }

private:
    tovinPrefs& m_owner;
};

namespace {

const support::ProcedureTail tail("Form tovinPrefs");

QString onOff(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Design geometry of the tab strip, in twips: left, width, picture left and top, caption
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
constexpr int kButtonWidth = 1320;
constexpr int kButtonHeight = 360;
constexpr double kWindowWidth = 9090;
// Pixels: far beyond any desktop, yet far inside what X can place.
constexpr int kFarAway = 30000;

} // namespace

tovinPrefs::tovinPrefs(
    Context& ctx, LiveWidget& widget, MenuLinks& links, Lifecycle& lifecycle, std::function<void()> adjustMainControls)
    : m_ctx(ctx)
    , m_widget(widget)
    , m_links(links)
    , m_lifecycle(lifecycle)
    , m_adjustMainControls(std::move(adjustMainControls))
    , m_hooks(std::make_unique<EventHooks>())
    , m_tabs { { { "general", "general", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3422 },
          { "config", "config", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 4852 },
          { "fonts", "font", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3615 },
          { "sounds", "sounds", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1965 },
          { "position", "position", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 7440 },
          { "development", "development", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 6663 },
          { "window", "windows", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 6300 },
          { "about", "about", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 8580 } } }
{
    m_positionTimer = m_ctx.services.cairo.createTimer(10000);
    m_positionTimer->onTick(
        [this] { m_ctx.trap(tail("positionTimer_Timer"), [&] { m_lifecycle.writePrefsPosition(); }); });
    m_theme = std::make_unique<PrefsTheme>(m_ctx, *this);
    m_toolTips = std::make_unique<support::ToolTips>(m_ctx.services.cairo.timers());
    // The window's plain tooltips are wrapped as its balloons are.
    m_plainToolTips = std::make_unique<support::PlainToolTips>();
    qApp->installEventFilter(m_plainToolTips.get());
    buildWindow();
}

platform::Timer* tovinPrefs::themeTimer() const
{
    return m_theme->themeTimer();
}

void tovinPrefs::adjustPrefsTheme()
{
    m_theme->adjustPrefsTheme();
}

void tovinPrefs::setIconImages(const QString& shade)
{
    m_theme->setIconImages(shade);
}

tovinPrefs::~tovinPrefs()
{
    m_positionTimer.reset();
    m_theme.reset();
    m_toolTips.reset();
    m_plainToolTips.reset();
    releaseWindows();
}

QWidget* tovinPrefs::window() const
{
    return m_form.get();
}

tovinPrefs::Tab* tovinPrefs::tab(const QString& key)
{
    for (Tab& t : m_tabs)
        if (key == QLatin1String(t.key))
            return &t;
    return nullptr;
}

int tovinPrefs::toPixelsX(double twips) const
{
    return Twips::of(m_ctx.g).toPixelsX(twips);
}

int tovinPrefs::toPixelsY(double twips) const
{
    return Twips::of(m_ctx.g).toPixelsY(twips);
}

double tovinPrefs::toTwipsX(double pixels) const
{
    return Twips::of(m_ctx.g).fromPixelsX(pixels);
}

double tovinPrefs::toTwipsY(double pixels) const
{
    return Twips::of(m_ctx.g).fromPixelsY(pixels);
}

// ---------------------------------------------------------------------------------------
// Building the window

void tovinPrefs::buildWindow()
{
    m_form = std::make_unique<PrefsForm>(*this);
    // The design size of the window; the load lays it out anew.
    m_form->resize(toPixelsX(8970), toPixelsY(10650));
    buildTabStrip();
    buildPages();
    buildButtonsAndMenu();
    bindControls();
    connectHandlers();
    hookBalloons();
}

void tovinPrefs::buildTabStrip()
{
    const char* captions[8] = { "General", "Config.", "Fonts", "Sounds", "Position", "Development", "Window", "About" };
    const char* frameCaptions[8]
        = { "General", "Configuration", "Fonts", "Sounds", "Position", "Development", "Window", "About" };
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        Tab& t = m_tabs[i];
        const StripGeometry& g = kStrip[i];
        t.button = new QFrame(m_form.get());
        t.button->setObjectName(QStringLiteral("fra%1Button").arg(QLatin1String(t.key)));
        t.button->setGeometry(toPixelsX(g.left), toPixelsY(-15), toPixelsX(g.width), toPixelsY(kStripHeight));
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
        t.picture->setGeometry(
            toPixelsX(g.pictureLeft), toPixelsY(g.pictureTop), toPixelsX(kPicture), toPixelsY(kPicture));
        // The General pressed picture lies 15 twips lower.
        t.pressed->setGeometry(toPixelsX(g.pictureLeft), toPixelsY(g.pictureTop + (i == 0 ? 15 : 0)),
            toPixelsX(kPicture), toPixelsY(kPicture));
        t.pressed->hide();
        // Keyboard users reach the pictures with Tab and the arrows, and press them with
        // Space or Enter.
        t.picture->setFocusPolicy(Qt::StrongFocus);
        t.picture->setAccessibleName(QString::fromLatin1(captions[i]));

        t.caption = new QLabel(QString::fromLatin1(captions[i]), t.button);
        t.caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        t.caption->setGeometry(
            toPixelsX(g.captionLeft), toPixelsY(g.captionTop), toPixelsX(g.captionWidth), toPixelsY(kCaptionHeight));

        t.frame = new QGroupBox(QString::fromLatin1(frameCaptions[i]), m_form.get());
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
}

void tovinPrefs::buildButtonsAndMenu()
{
    QWidget* form = m_form.get();
    btnHelp = new QPushButton(QStringLiteral("Help"), form);
    btnSave = new QPushButton(QStringLiteral("&Save"), form);
    btnCancel = new QPushButton(QStringLiteral("&Close"), form);
    for (QPushButton* b : { btnHelp, btnSave, btnCancel })
        b->resize(toPixelsX(kButtonWidth), toPixelsY(kButtonHeight));
    btnSave->setEnabled(false);
    lblAsterix = new QLabel(QStringLiteral("All controls marked with a * take effect immediately."), form);
    lblAsterix->resize(toPixelsX(3870), toPixelsY(300));
    lblAsterix->setAlignment(Qt::AlignCenter);
    chkEnableResizing = new QCheckBox(QStringLiteral("Enable Corner Resize"), form);
    chkEnableResizing->resize(toPixelsX(2250), toPixelsY(300));
    chkEnableResizing->hide();

    m_popup = std::make_unique<QMenu>();
    QMenu* menu = m_popup.get();
    mnuAbout = menu->addAction(QStringLiteral("About Ambrel Widget"));
    menu->addSeparator();
    mnuCoffee = menu->addAction(QStringLiteral("Donate a coffee with KoFi"));
    mnuSupport = menu->addAction(QStringLiteral("Contact Support"));
    menu->addSeparator();
    mnuButton = menu->addMenu(QStringLiteral("Theme Colours"));
    mnuLight = mnuButton->addAction(QStringLiteral("Light Theme Enable"));
    mnuDark = mnuButton->addAction(QStringLiteral("High Contrast Theme Enable"));
    mnuAuto = mnuButton->addAction(QStringLiteral("Auto Theme Selection"));
    for (QAction* a : { mnuLight, mnuDark, mnuAuto })
        a->setCheckable(true);
    mnuClosePreferences = menu->addAction(QStringLiteral("Close Preferences"));
}

// ---------------------------------------------------------------------------------------
// The load

void tovinPrefs::Load()
{
    m_ctx.trap(tail("Form_Load"), [&] {
        m_prefsResizingEnabled = false;
        m_prefsFormHeight = 0;
        m_iconImageSize = 600;
        m_ctx.g.gblPrefsFormXPos.clear();
        m_ctx.g.gblPrefsFormYPos.clear();
        m_prefsLoaded = true;
        btnSave->setEnabled(false);
        m_lifecycle.readPrefsPosition();
        setframeHeights();
        setPrefsTooltips();
        populatePrefsComboBoxes();
        adjustPrefsControls();
        adjustPrefsTheme();
        positionPrefsFramesButtons();
        showLastTab();
        loadPrefsAboutText();
        // A place stored for a screen that is gone, or beyond every screen, is brought
        // back, so the window never opens out of reach.
        keepOnScreen();
        m_positionTimer->setEnabled(true);
    });
}

void tovinPrefs::refill()
{
    m_ctx.trap(tail("Form_Activate"), [&] {
        resetControlsToDesign();
        btnSave->setEnabled(false);
        adjustPrefsControls();
    });
}

void tovinPrefs::populatePrefsComboBoxes()
{
    m_ctx.trap(tail("populatePrefsComboBoxes"), [&] {
        const std::pair<QComboBox*, QStringList> lists[] = {
            { cmbScrollWheelDirection, { "up", "down" } },
            { cmbAspectHidden, { "none", "portrait", "landscape" } },
            { cmbWidgetPosition, { "disabled", "enabled" } },
            { cmbWidgetLandscape, { "disabled", "enabled" } },
            { cmbWidgetPortrait, { "disabled", "enabled" } },
            { cmbDebug, { "Debug OFF", "Debug ON" } },
            { cmbWindowLevel, { "Keep below all other windows", "Normal", "Keep on top of other windows" } },
            { cmbHidingTime, { "1 minute", "5 minutes", "10 minutes", "20 minutes", "30 minutes", "I hour" } },
        };
        for (const auto& [list, entries] : lists) {
            // Filling a list selects nothing and runs no handler.
            const QSignalBlocker quiet(list);
            list->addItems(entries);
            list->setCurrentIndex(-1);
        }
    });
}

void tovinPrefs::resetControlsToDesign()
{
    for (const Binding& row : m_bindings)
        binding::reset(row);
}

void tovinPrefs::adjustPrefsControls()
{
    const SettingsRecord& s = m_ctx.g.settings;
    // A value a control rejects is reported once in the window's life, by the first such
    // step (a refill of the hidden window does not report it again), and costs nothing
    // else: the filling goes on, and Save keeps that setting as stored.
    m_filling = true;
    for (Binding& row : m_bindings) {
        row.rejected = false;
        try {
            if (row.fill)
                row.fill();
            else
                binding::fill(row, s.*row.field);
        } catch (const support::ProcedureError& e) {
            row.rejected = row.control != nullptr;
            if (!m_rejectionReported)
                m_ctx.reportError(e.number(), e.description(),
                    tail("adjustPrefsControls") + QStringLiteral(" on line %1").arg(row.line));
            m_rejectionReported = true;
        }
    }
    m_filling = false;
}

// Puts the widget window's place into the position fields of the screen's orientation,
// with tooltips that say where it was sampled, or empties them.
void tovinPrefs::fillPositionFields(bool withTooltips)
{
    const bool landscape = m_ctx.g.gblAspectRatio == QLatin1String("landscape");
    QLineEdit* x = landscape ? txtLandscapeHoffset : txtPortraitHoffset;
    QLineEdit* y = landscape ? txtLandscapeVoffset : txtPortraitYoffset;
    const std::optional<QPointF> place = m_widget.place();
    if (!place)
        return;
    x->setText(fGeneralNumber(static_cast<float>(place->x())));
    y->setText(fGeneralNumber(static_cast<float>(place->y())));
    if (withTooltips) {
        const SettingsRecord& s = m_ctx.g.settings;
        x->setToolTip(QStringLiteral("Last Sampled Form X Horizontal Position : ") + s.maximiseFormX + "px");
        y->setToolTip(QStringLiteral("Last Sampled Form Y Vertical Position : ") + s.maximiseFormY + "px");
    }
}

void tovinPrefs::applyFormFont()
{
    const SettingsRecord& s = m_ctx.g.settings;
    const int colour = static_cast<int>(fNumber(s, &SettingsRecord::prefsFontColour));
    changeFormFont(s.prefsFont, std::round(fNumber(s, &SettingsRecord::prefsFontSize)),
        s.prefsFontItalics.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0,
        QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
}

void tovinPrefs::changeFormFont(const QString& name, double size, bool italic, const QColor& colour)
{
    // Every text-bearing control takes the font; all but the command buttons its colour.
    const auto controls = m_form->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        const bool button = qobject_cast<QPushButton*>(control) != nullptr;
        const bool textBearing = button || qobject_cast<QLabel*>(control) || qobject_cast<QLineEdit*>(control)
            || qobject_cast<QComboBox*>(control) || qobject_cast<QCheckBox*>(control)
            || qobject_cast<QGroupBox*>(control) || qobject_cast<QPlainTextEdit*>(control);
        if (!textBearing || (qobject_cast<QLabel*>(control) && !static_cast<QLabel*>(control)->pixmap().isNull()))
            continue;
        QFont font = control->font();
        if (!name.isEmpty())
            font.setFamily(name);
        if (size > 0)
            font.setPointSizeF(size);
        font.setItalic(italic);
        control->setFont(font);
        if (!button) {
            // Only the enabled look takes the colour: a disabled control keeps the greyed
            // text that says it takes no input.
            QPalette palette = control->palette();
            for (const auto group : { QPalette::Active, QPalette::Inactive })
                for (const auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
                    palette.setColor(group, role, colour);
            control->setPalette(palette);
        }
    }
}

// ---------------------------------------------------------------------------------------
// The handlers

void tovinPrefs::connectHandlers()
{
    connectBindings();
    QObject::connect(
        btnOpenFile, &QPushButton::clicked, btnOpenFile, [this] { pickFile(txtOpenFile, "btnOpenFile_Click"); });
    QObject::connect(btnDefaultEditor, &QPushButton::clicked, btnDefaultEditor,
        [this] { pickFile(txtDefaultEditor, "btnDefaultEditor_Click"); });

    QObject::connect(btnSave, &QPushButton::clicked, btnSave, [this] { btnSave_Click(); });
    QObject::connect(btnPrefsFont, &QPushButton::clicked, btnPrefsFont, [this] { btnPrefsFont_Click(); });
    QObject::connect(chkEnableResizing, &QCheckBox::clicked, chkEnableResizing, [this] { chkEnableResizing_Click(); });
    QObject::connect(btnCancel, &QPushButton::clicked, btnCancel, [this] { btnCancel_Click(); });
    QObject::connect(btnHelp, &QPushButton::clicked, btnHelp, [this] { btnHelp_Click(); });

    QObject::connect(btnAboutDebugInfo, &QPushButton::clicked, btnAboutDebugInfo, [this] {
        m_ctx.trap(QStringLiteral("btnAboutDebugInfo_Click of form tovinPrefs"), [&] {
            m_ctx.services.messageBoxes.show({ QStringLiteral("The debug mode is not yet enabled."), {},
                platform::MessageIcon::None, platform::MessageButtons::Ok });
        });
    });
    QObject::connect(btnDonate, &QPushButton::clicked, btnDonate,
        [this] { m_ctx.trap(tail("btnDonate_Click"), [&] { m_links.donate(); }); });
    QObject::connect(btnFacebook, &QPushButton::clicked, btnFacebook,
        [this] { m_ctx.trap(tail("btnFacebook_Click"), [&] { m_links.facebook(); }); });
    QObject::connect(btnUpdate, &QPushButton::clicked, btnUpdate,
        [this] { m_ctx.trap(tail("btnUpdate_Click"), [&] { m_links.latest(); }); });

    QObject::connect(mnuAbout, &QAction::triggered, mnuAbout,
        [this] { m_ctx.trap(tail("mnuAbout_Click"), [&] { m_links.about(); }); });
    QObject::connect(mnuCoffee, &QAction::triggered, mnuCoffee, [this] { m_links.donate(); });
    QObject::connect(mnuSupport, &QAction::triggered, mnuSupport,
        [this] { m_ctx.trap(tail("mnuSupport_Click"), [&] { m_links.support(); }); });
    QObject::connect(mnuClosePreferences, &QAction::triggered, mnuClosePreferences, [this] { btnCancel_Click(); });
    QObject::connect(mnuDark, &QAction::triggered, mnuDark, [this] { m_theme->mnuDark_Click(); });
    QObject::connect(mnuLight, &QAction::triggered, mnuLight, [this] { m_theme->mnuLight_Click(); });
    QObject::connect(mnuAuto, &QAction::triggered, mnuAuto, [this] { m_theme->mnuAuto_Click(); });

    connectTabStrip();
    connectAboutAndLink();
}

void tovinPrefs::connectTabStrip()
{
    // The tab pictures: pressing shows the pressed picture, releasing switches the tab.
    for (Tab& t : m_tabs) {
        Tab* current = &t;
        for (QLabel* picture : { t.picture, t.pressed }) {
            m_hooks->on(picture, QEvent::MouseButtonPress, [current](QEvent*) {
                current->picture->hide();
                current->pressed->show();
                // The release would otherwise go to the picture just hidden, which X11
                // still holds the button for, and be lost.
                current->pressed->grabMouse();
                return true;
            });
            m_hooks->on(picture, QEvent::MouseButtonRelease, [this, current](QEvent*) {
                if (QWidget::mouseGrabber() == current->pressed)
                    current->pressed->releaseMouse();
                picButtonMouseUpEvent(*current);
                // The keyboard goes on from the tab just chosen, as in a tab bar.
                current->picture->setFocus(Qt::MouseFocusReason);
                return true;
            });
        }
        m_hooks->on(t.picture, QEvent::KeyPress, [this, current](QEvent* event) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                picButtonMouseUpEvent(*current);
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
        // A right click on a frame or its inner frame opens the window's menu.
        for (QWidget* surface : { static_cast<QWidget*>(t.frame), static_cast<QWidget*>(t.inner) }) {
            if (!surface || (surface == t.frame && t.key == QLatin1String("position")))
                continue;
            m_hooks->on(surface, QEvent::MouseButtonPress, [this](QEvent* event) {
                if (static_cast<QMouseEvent*>(event)->button() != Qt::RightButton)
                    return false;
                popupMenu();
                return true;
            });
        }
    }
}

void tovinPrefs::connectAboutAndLink()
{
    // The About text never shows its own edit menu, only the window's.
    m_hooks->on(txtAboutText->viewport(), QEvent::MouseButtonPress, [this](QEvent* event) {
        if (static_cast<QMouseEvent*>(event)->button() != Qt::RightButton)
            return false;
        popupMenu();
        return true;
    });
    // The scroll-bar cover: shown while the mouse is elsewhere in the About frame, gone
    // while it is over the text.
    auto showCover = [this](QEvent*) {
        fraScrollbarCover->show();
        return false;
    };
    auto hideCover = [this](QEvent*) {
        fraScrollbarCover->hide();
        return false;
    };
    m_hooks->on(tab(QStringLiteral("about"))->frame, QEvent::MouseMove, showCover);
    m_hooks->on(txtAboutText->viewport(), QEvent::MouseMove, hideCover);
    m_hooks->on(txtAboutText, QEvent::Enter, hideCover);
    m_hooks->on(fraScrollbarCover, QEvent::MouseMove, hideCover);
    m_hooks->on(fraScrollbarCover, QEvent::Enter, hideCover);

    // The link label lights up under the mouse and is followed on a double-click.
    m_hooks->on(lblGitHub, QEvent::MouseMove, [this](QEvent*) {
        QPalette p = lblGitHub->palette();
        p.setColor(QPalette::WindowText, m_form->palette().color(QPalette::Highlight));
        lblGitHub->setPalette(p);
        return false;
    });
    m_hooks->on(fraDefaultEditor, QEvent::MouseMove, [this](QEvent*) {
        QPalette p = lblGitHub->palette();
        p.setColor(QPalette::WindowText, m_form->palette().color(QPalette::ButtonText));
        lblGitHub->setPalette(p);
        return false;
    });
    m_hooks->on(lblGitHub, QEvent::MouseButtonDblClick, [this](QEvent*) {
        lblGitHub_DblClick();
        return true;
    });
}

void tovinPrefs::connectBindings()
{
    for (Binding& row : m_bindings) {
        if (!row.control)
            continue;
        Binding* bound = &row;
        binding::onChange(row, [this, bound] {
            // The user's own change ends a rejected value's hold on the stored setting.
            if (!m_filling)
                bound->rejected = false;
            if (bound->onChange)
                bound->onChange();
            else
                enableSave();
        });
    }
}

void tovinPrefs::enableSave()
{
    btnSave->setEnabled(true);
}

void tovinPrefs::chkShowTaskbar_Click()
{
    m_ctx.trap(tail("chkShowTaskbar_Click"), [&] {
        enableSave();
        m_ctx.g.settings.showTaskbar = onOff(chkShowTaskbar->checkState() == Qt::Checked);
    });
}

void tovinPrefs::chkEnableBalloonTooltips_Click()
{
    m_ctx.trap(tail("chkEnableBalloonTooltips_Click"), [&] {
        enableSave();
        m_ctx.g.settings.enableBalloonTooltips = onOff(chkEnableBalloonTooltips->checkState() == Qt::Checked);
    });
}

void tovinPrefs::chkIgnoreMouse_Click()
{
    m_ctx.trap(tail("chkIgnoreMouse_Click"), [&] {
        m_ctx.g.settings.ignoreMouse = onOff(chkIgnoreMouse->checkState() != Qt::Unchecked);
        enableSave();
    });
}

void tovinPrefs::sliGaugeSize_Change()
{
    m_ctx.trap(tail("sliGaugeSize_Change"), [&] {
        enableSave();
        m_widget.setZoom(sliGaugeSize->value() / 100.0);
    });
}

void tovinPrefs::sliOpacity_Change()
{
    m_ctx.trap(tail("sliOpacity_Change"), [&] {
        enableSave();
        m_widget.setOpacity(sliOpacity->value() / 100.0);
        m_ctx.g.settings.opacity = QString::number(sliOpacity->value());
    });
}

void tovinPrefs::cmbScrollWheelDirection_Click()
{
    m_ctx.trap(tail("cmbScrollWheelDirection_Click"), [&] {
        enableSave();
        m_widget.setZoomDirection(cmbScrollWheelDirection->currentText());
    });
}

void tovinPrefs::chkPreventDragging_Click()
{
    const QString procedure = tail("chkPreventDragging_Click");
    // Each step reports its own failure and the next one runs.
    m_ctx.trap(procedure, [&] { enableSave(); });
    const bool locked = chkPreventDragging->checkState() != Qt::Unchecked;
    m_ctx.trap(procedure, [&] {
        m_widget.setLocked(locked);
        m_ctx.g.settings.preventDragging = onOff(locked);
    });
    m_ctx.trap(procedure, [&] {
        if (locked) {
            fillPositionFields(false);
            return;
        }
        if (m_ctx.g.gblAspectRatio == QLatin1String("landscape")) {
            txtLandscapeHoffset->clear();
            txtLandscapeVoffset->clear();
        } else {
            txtPortraitHoffset->clear();
            txtPortraitYoffset->clear();
        }
    });
}

void tovinPrefs::chkWidgetHidden_Click()
{
    m_ctx.trap(tail("chkWidgetHidden_Click"), [&] {
        if (chkWidgetHidden->checkState() != Qt::Unchecked)
            m_widget.hideForAWhile();
        else
            m_widget.reveal();
        enableSave();
    });
}

void tovinPrefs::cmbAspectHidden_Click()
{
    m_ctx.trap(tail("cmbAspectHidden_Click"), [&] {
        const int index = cmbAspectHidden->currentIndex();
        const QString& aspect = m_ctx.g.gblAspectRatio;
        const bool hidden = (index == 1 && aspect == QLatin1String("portrait"))
            || (index == 2 && aspect == QLatin1String("landscape"));
        m_widget.setHidden(hidden);
        enableSave();
    });
}

QString tovinPrefs::exampleEditorPath()
{
    return QStringLiteral("eg. /home/you/projects/ambrel/CMakeLists.txt");
}

void tovinPrefs::cmbDebug_Click()
{
    m_ctx.trap(tail("cmbDebug_Click"), [&] {
        enableSave();
        const bool on = cmbDebug->currentIndex() != 0;
        txtDefaultEditor->setText(on ? m_ctx.g.settings.defaultEditor : exampleEditorPath());
        for (QWidget* control : std::initializer_list<QWidget*> {
                 txtDefaultEditor, lblDefaultEditor, btnDefaultEditor, lblDefaultEditorNote })
            control->setEnabled(on);
    });
}

void tovinPrefs::cmbWidgetPosition_Click()
{
    m_ctx.trap(tail("cmbWidgetPosition_Click"), [&] {
        enableSave();
        const bool byPercent = cmbWidgetPosition->currentIndex() == 1;
        if (byPercent) {
            cmbWidgetLandscape->setCurrentIndex(0);
            cmbWidgetPortrait->setCurrentIndex(0);
        }
        for (QWidget* control : std::initializer_list<QWidget*> { cmbWidgetLandscape, cmbWidgetPortrait,
                 txtLandscapeHoffset, txtLandscapeVoffset, txtPortraitHoffset, txtPortraitYoffset })
            control->setEnabled(!byPercent);
    });
}

void tovinPrefs::pickFile(QLineEdit* box, const char* handler)
{
    const QString procedure = tail(handler);
    QString chosen;
    m_ctx.trap(procedure, [&] {
        chosen = support::selectFileTarget(m_ctx.services.fileDialogs, box->text(), m_ctx.services.programFolder);
    });
    if (chosen.isEmpty())
        return;
    box->setText(chosen);
    if (support::fFExists(chosen))
        return;
    m_ctx.trap(procedure, [&] {
        const auto answer = m_ctx.services.messageBoxes.show(
            { QStringLiteral("The file doesn't currently exist, do you want me to create the chosen file, ")
                    + QStringLiteral("   -  are you sure?"),
                {}, platform::MessageIcon::None, platform::MessageButtons::YesNo });
        if (answer != platform::MessageAnswer::Yes)
            return;
        QFile file(chosen);
        if (!file.open(QIODevice::WriteOnly))
            throw support::ProcedureError(support::ErrPathAccess, QStringLiteral("Path/File access error: ") + chosen);
    });
}

void tovinPrefs::lblGitHub_DblClick()
{
    confirmAndOpen(m_ctx,
        QStringLiteral("This option opens a browser window and take you straight to Github. Proceed?"),
        support::web::SourceCode, tail("lblGitHub_DblClick"));
}

void tovinPrefs::popupMenu()
{
    if (m_popup)
        m_popup->popup(QCursor::pos());
}

// ---------------------------------------------------------------------------------------
// Save, Close and Help

void tovinPrefs::btnSave_Click()
{
    m_ctx.trap(tail("btnSave_Click"), [&] {
        copyControlsToSettings();
        const SettingsRecord& s = m_ctx.g.settings;
        m_ctx.services.autostart.setLaunchAtStartup(s.startup == QLatin1String("1"), m_ctx.services.programPath);
        // A file that could not be written is reported, and Save stays enabled to try again;
        // the widget takes the settings either way.
        const bool written = writeSavedKeys();
        setPrefsTooltips();
        if (m_adjustMainControls)
            m_adjustMainControls();
        SetFocus();
        btnSave->setEnabled(!written);
    });
}

void tovinPrefs::copyControlsToSettings()
{
    SettingsRecord& s = m_ctx.g.settings;
    for (const Binding& row : m_bindings) {
        if (!row.control || row.rejected || (row.keepsStored && row.keepsStored()))
            continue;
        s.*row.field = binding::value(row);
    }
}

bool tovinPrefs::writeSavedKeys()
{
    if (!support::fFExists(m_ctx.g.gblSettingsFile))
        return true;
    // The keys of the save order, then the bound settings outside it (the four position
    // offsets), all in one locked pass: another copy reads all of them or none.
    const SettingsRecord& s = m_ctx.g.settings;
    QList<platform::PrivateProfile::KeyValue> values;
    const auto order = saveOrder();
    for (SettingField field : order)
        values.append({ settingKey(field), s.*field });
    for (const Binding& row : m_bindings)
        if (row.field && std::find(order.begin(), order.end(), row.field) == order.end())
            values.append({ settingKey(row.field), s.*row.field });
    const std::optional<QString> failure = m_ctx.writeKeys(values);
    if (!failure)
        return true;
    m_ctx.services.messageBoxes.show({ QStringLiteral("The settings could not be saved to %1: %2.\n\n"
                                                      "Your changes are still in this window; Save tries again.")
                                           .arg(m_ctx.g.gblSettingsFile, *failure),
        QStringLiteral("Ambrel"), platform::MessageIcon::Exclamation, platform::MessageButtons::Ok });
    return false;
}

void tovinPrefs::btnCancel_Click()
{
    m_ctx.trap(tail("btnCancel_Click"), [&] {
        btnSave->setEnabled(false);
        m_theme->themeTimer()->setEnabled(false);
        m_lifecycle.unloadPrefsWindow();
    });
}

void tovinPrefs::btnHelp_Click()
{
    openHelpPage(m_ctx, tail("btnHelp_Click"));
}

// ---------------------------------------------------------------------------------------
// Layout

void tovinPrefs::setframeHeights()
{
    m_ctx.trap(tail("setframeHeights"), [&] {
        if (!m_prefsResizingEnabled) {
            for (Tab& t : m_tabs)
                t.frame->resize(t.frame->width(), toPixelsY(t.fixedHeight));
            return;
        }
        const QSize about = tab(QStringLiteral("about"))->frame->size();
        for (Tab& t : m_tabs)
            t.frame->resize(about);
        SaveSizes();
    });
}

void tovinPrefs::positionPrefsFramesButtons()
{
    m_ctx.trap(tail("positionPrefsFramesButtons"), [&] {
        const double rightEdge = std::nearbyint(kStrip[7].left + kStrip[7].width);
        setWidth(rightEdge + 315);
        for (size_t i = 0; i < m_tabs.size(); ++i) {
            Tab& t = m_tabs[i];
            t.button->move(toPixelsX(kStrip[i].left), toPixelsY(-15));
            t.frame->setGeometry(
                toPixelsX(kGutter), toPixelsY(kFramesTop), toPixelsX(rightEdge - kGutter), t.frame->height());
            t.frame->setVisible(i == 0);
            t.button->setFrameShape(i == 0 ? QFrame::Box : QFrame::NoFrame);
        }
        placeButtonRow(tab(QStringLiteral("general"))->frame);
        coverScrollBar();
        // The fixed width from the start, so the window neither narrows at its first tab
        // switch nor measures short when it is placed beside the widget.
        if (!m_prefsResizingEnabled)
            snapWidth();
    });
}

void tovinPrefs::coverScrollBar()
{
    // The cover lies over the About text's scroll bar, 420 twips wide.
    QScrollBar* bar = txtAboutText->verticalScrollBar();
    QGroupBox* about = tab(QStringLiteral("about"))->frame;
    about->layout()->activate();
    const QRect text = txtAboutText->geometry();
    const int width = std::max(bar->sizeHint().width() + 4, toPixelsX(420) / 2);
    fraScrollbarCover->setGeometry(text.right() - width + 1, text.top() + 1, width - 1, text.height() - 2);
    fraScrollbarCover->raise();
}

void tovinPrefs::placeButtonRow(const QWidget* frame)
{
    // The gap under the frame grows with the rest of the window while corner resizing is on.
    const int top = frame->y() + frame->height() + qRound(toPixelsY(150) * resizeFactorY());
    const QGroupBox* window = tab(QStringLiteral("window"))->frame;
    btnCancel->move(window->x() + window->width() - btnCancel->width(), top);
    btnSave->move(btnCancel->x() - btnSave->width() - toPixelsX(50), top);
    btnHelp->move(toPixelsX(kGutter), top);
    const int middle = btnHelp->x() + btnHelp->width();
    const int room = btnSave->x() - middle;
    lblAsterix->move(middle + (room - lblAsterix->width()) / 2, top + (btnHelp->height() - lblAsterix->height()) / 2);
    chkEnableResizing->move(
        middle + (room - chkEnableResizing->width()) / 2, top + (btnHelp->height() - chkEnableResizing->height()) / 2);
}

void tovinPrefs::clearBorderStyle()
{
    for (Tab& t : m_tabs) {
        t.frame->hide();
        t.button->setFrameShape(QFrame::NoFrame);
    }
}

void tovinPrefs::picButtonMouseUpEvent(Tab& t)
{
    m_ctx.trap(tail("picButtonMouseUpEvent"), [&] {
        t.pressed->hide();
        t.picture->show();
        for (QPushButton* b : { btnSave, btnCancel, btnHelp })
            b->hide();
        clearBorderStyle();
        m_ctx.store(&SettingsRecord::lastSelectedTab, QString::fromLatin1(t.key));
        t.frame->show();
        t.button->setFrameShape(QFrame::Box);
        placeButtonRow(t.frame);
        for (QPushButton* b : { btnSave, btnCancel, btnHelp })
            b->show();
        if (!m_prefsResizingEnabled) {
            // The window is as high as the shown tab needs: the buttons, then a margin, in
            // the window's inner height; the frame's own borders come on top.
            const double inner = toTwipsY(btnHelp->y() + btnHelp->height()) + 200;
            const double frame = toTwipsY(m_form->frameGeometry().height() - m_form->height());
            m_prefsFormHeight = static_cast<int>(std::nearbyint(inner + frame));
            setHeight(m_prefsFormHeight);
            // A taller tab never puts the buttons below the screen.
            if (m_form->isVisible())
                keepOnScreen();
        }
        const bool about = t.key == QLatin1String("about");
        lblAsterix->setVisible(!about);
        chkEnableResizing->setVisible(about);
    });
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
    m_ctx.trap(tail("loadPrefsAboutText"), [&] {
        lblMajorVersion->setText(QString::number(AMBREL_VERSION_MAJOR));
        lblMinorVersion->setText(QString::number(AMBREL_VERSION_MINOR));
        lblRevisionNum->setText(QString::number(AMBREL_VERSION_REVISION));
        support::LoadFileToTB(*txtAboutText, m_ctx.programPath(QStringLiteral("resources/txt/about.txt")), false);
    });
}

void tovinPrefs::snapWidth()
{
    // The width is fixed; a few twips of rounding either way are let be.
    const double width = Width();
    if (width > kWindowWidth)
        setWidth(kWindowWidth);
    if (Width() < kWindowWidth - 5)
        setWidth(kWindowWidth);
}

void tovinPrefs::Form_Resize()
{
    if (m_resizing || !m_form)
        return;
    m_resizing = true;
    m_ctx.trap(tail("Form_Resize"), [&] {
        if (m_form->isMinimized() || m_form->isMaximized())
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
            setHeight(m_prefsFormHeight);
    });
    m_resizing = false;
}

// ---------------------------------------------------------------------------------------
// The window as the rest of the program sees it

bool tovinPrefs::IsVisible() const
{
    if (!m_prefsLoaded || !m_form)
        return false;
    if (m_form->isMinimized() || m_form->isMaximized())
        return false;
    return m_form->isVisible();
}

int tovinPrefs::WindowState() const
{
    if (!m_form)
        return Normal;
    if (m_form->isMinimized())
        return Minimized;
    return m_form->isMaximized() ? Maximized : Normal;
}

void tovinPrefs::setWindowState(int state)
{
    if (!m_form)
        return;
    m_form->setWindowState(state == Minimized ? Qt::WindowMinimized
            : state == Maximized              ? Qt::WindowMaximized
                                              : Qt::WindowNoState);
}

// The window's place is the top-left corner of its inside, below the title bar: the point
// a new window is put at before the window manager frames it, so the place stored is the
// place restored, and a window closed and opened again stays where it was.
double tovinPrefs::Left() const
{
    return m_form ? toTwipsX(m_form->geometry().x()) : 0;
}

double tovinPrefs::Top() const
{
    return m_form ? toTwipsY(m_form->geometry().y()) : 0;
}

void tovinPrefs::setLeft(double twips)
{
    if (m_form)
        moveInside(QPoint(toPixelsX(twips), m_form->geometry().y()));
}

void tovinPrefs::setTop(double twips)
{
    if (m_form)
        moveInside(QPoint(m_form->geometry().x(), toPixelsY(twips)));
}

void tovinPrefs::moveInside(QPoint topLeft)
{
    // A place far beyond any screen stays a place X can take.
    topLeft.setX(std::clamp(topLeft.x(), -kFarAway, kFarAway));
    topLeft.setY(std::clamp(topLeft.y(), -kFarAway, kFarAway));
    // setGeometry, unlike move, places the inside rather than the frame.
    m_form->setGeometry(QRect(topLeft, m_form->size()));
}

void tovinPrefs::keepOnScreen()
{
    if (!m_form)
        return;
    const QRect frame = m_form->frameGeometry();
    const QRect placed = keptOnScreen(frame, m_ctx.services.display.screenGeometries());
    if (placed.topLeft() != frame.topLeft())
        moveInside(m_form->geometry().topLeft() + (placed.topLeft() - frame.topLeft()));
}

double tovinPrefs::Width() const
{
    return m_form ? toTwipsX(m_form->frameGeometry().width()) : 0;
}

double tovinPrefs::Height() const
{
    return m_form ? toTwipsY(m_form->frameGeometry().height()) : 0;
}

void tovinPrefs::setWidth(double twips)
{
    if (!m_form)
        return;
    const int frame = m_form->frameGeometry().width() - m_form->width();
    m_form->resize(std::max(1, toPixelsX(twips) - frame), m_form->height());
}

void tovinPrefs::setHeight(double twips)
{
    if (!m_form)
        return;
    const int frame = m_form->frameGeometry().height() - m_form->height();
    m_form->resize(m_form->width(), std::max(1, toPixelsY(twips) - frame));
}

void tovinPrefs::Show()
{
    if (!m_form)
        return;
    keepOnScreen();
    m_form->show();
    // The window manager's frame is known only once the window is on the screen: at its
    // first appearance, a frame that pushes an edge off the screen brings it back once.
    m_placeWhenFramed = true;
    if (QWindow* handle = m_form->windowHandle(); handle && !m_framedHooked) {
        m_framedHooked = true;
        m_hooks->on(handle, QEvent::Expose, [this](QEvent*) {
            if (m_placeWhenFramed && m_form && m_form->isVisible()) {
                m_placeWhenFramed = false;
                keepOnScreen();
            }
            return false;
        });
    }
    m_form->raise();
}

void tovinPrefs::SetFocus()
{
    if (!m_form)
        return;
    m_form->activateWindow();
    m_form->setFocus();
}

void tovinPrefs::Unload()
{
    m_ctx.trap(tail("Form_Unload"), [&] {
        m_prefsLoaded = false;
        m_lifecycle.writePrefsPosition();
        DestroyToolTip();
        m_positionTimer->setEnabled(false);
        m_theme->themeTimer()->setEnabled(false);
        releaseWindows();
    });
}

void tovinPrefs::releaseWindows()
{
    // The window may go from inside one of its own events (Close) or while the program ends,
    // so it is deleted once control is back in the event loop, never here.
    platform::hideAndDeleteLater(m_popup);
    platform::hideAndDeleteLater(m_form);
}

} // namespace ambrel
