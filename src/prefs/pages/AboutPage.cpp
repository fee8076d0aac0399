#include "prefs/pages/AboutPage.h"

#include "commands/LiveWidget.h"
#include "platform/MessageBoxes.h"
#include "prefs/EventHooks.h"
#include "state/Context.h"
#include "support/TextFiles.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace ambrel {

AboutPage::AboutPage(PageHost& host, MenuLinks& links)
    : PrefsPage(host)
    , m_links(links)
    , m_hooks(std::make_unique<EventHooks>())
{
}

AboutPage::~AboutPage() = default;

// No inner frame: the version, the text and four buttons in one column.
void AboutPage::build(QWidget* frame)
{
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(14, 18, 14, 12);
    column->setSpacing(8);
    buildVersion(frame, column);
    txtAboutText = named(new QPlainTextEdit(frame), "txtAboutText");
    txtAboutText->setReadOnly(true);
    txtAboutText->setMouseTracking(true);
    txtAboutText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtAboutText->setContextMenuPolicy(Qt::NoContextMenu);
    column->addWidget(txtAboutText, 1);
    buildButtons(frame, column);
    // The narrow cover over the text's scroll bar, shown while the mouse is elsewhere.
    fraScrollbarCover = named(new QFrame(frame), "fraScrollbarCover");
    fraScrollbarCover->setAutoFillBackground(true);
    fraScrollbarCover->setMouseTracking(true);
    connectControls(frame);
}

// The version is one line, read whole by a screen reader; the three numbers are kept in
// labels of their own, never shown, from which the load writes the line.
void AboutPage::buildVersion(QWidget* frame, QBoxLayout* column)
{
    lblMajorVersion = named(new QLabel(frame), "lblMajorVersion");
    lblMinorVersion = named(new QLabel(frame), "lblMinorVersion");
    lblRevisionNum = named(new QLabel(frame), "lblRevisionNum");
    for (QLabel* number : { lblMajorVersion, lblMinorVersion, lblRevisionNum })
        number->hide();
    lblDotDot = named(new QLabel(QStringLiteral("Ambrel version"), frame), "lblDotDot");
    column->addWidget(lblDotDot);
}

void AboutPage::buildButtons(QWidget* frame, QBoxLayout* column)
{
    auto* buttons = new QHBoxLayout;
    btnAboutDebugInfo = named(new QPushButton(QStringLiteral("Debug &Info."), frame), "btnAboutDebugInfo");
    btnDonate = named(new QPushButton(QStringLiteral("&Donate"), frame), "btnDonate");
    btnFacebook = named(new QPushButton(QStringLiteral("&Facebook"), frame), "btnFacebook");
    btnUpdate = named(new QPushButton(QStringLiteral("&Update"), frame), "btnUpdate");
    for (QPushButton* b : { btnAboutDebugInfo, btnDonate, btnFacebook, btnUpdate })
        buttons->addWidget(b);
    column->addLayout(buttons);
}

void AboutPage::connectControls(QWidget* frame)
{
    QObject::connect(btnAboutDebugInfo, &QPushButton::clicked, btnAboutDebugInfo, [this] {
        m_host.ctx.trap(QStringLiteral("btnAboutDebugInfo_Click of form tovinPrefs"), [&] {
            m_host.ctx.services.messageBoxes.show({ QStringLiteral("The debug mode is not yet enabled."), {},
                platform::MessageIcon::None, platform::MessageButtons::Ok });
        });
    });
    QObject::connect(
        btnDonate, &QPushButton::clicked, btnDonate, [this] { trap("btnDonate_Click", [&] { m_links.donate(); }); });
    QObject::connect(btnFacebook, &QPushButton::clicked, btnFacebook,
        [this] { trap("btnFacebook_Click", [&] { m_links.facebook(); }); });
    QObject::connect(
        btnUpdate, &QPushButton::clicked, btnUpdate, [this] { trap("btnUpdate_Click", [&] { m_links.latest(); }); });

    // The About text never shows its own edit menu, only the window's.
    m_hooks->on(txtAboutText->viewport(), QEvent::MouseButtonPress, [this](QEvent* event) {
        if (static_cast<QMouseEvent*>(event)->button() != Qt::RightButton)
            return false;
        m_host.popupMenu();
        return true;
    });
    // Read-only, the text shows no caret, so while it holds the focus a plain frame of the
    // same width, in the text colour, takes the place of its sunken one.
    m_hooks->on(txtAboutText, QEvent::FocusIn, [this](QEvent*) {
        const int width = txtAboutText->frameWidth();
        txtAboutText->setFrameStyle(QFrame::Box | QFrame::Plain);
        txtAboutText->setLineWidth(width);
        return false;
    });
    m_hooks->on(txtAboutText, QEvent::FocusOut, [this](QEvent*) {
        txtAboutText->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        return false;
    });
    // The scroll-bar cover: shown while the mouse is elsewhere in the About frame, gone
    // while it is over the text.
    auto showIt = [this](QEvent*) {
        showCover();
        return false;
    };
    auto hideIt = [this](QEvent*) {
        fraScrollbarCover->hide();
        return false;
    };
    m_hooks->on(frame, QEvent::MouseMove, showIt);
    m_hooks->on(txtAboutText->viewport(), QEvent::MouseMove, hideIt);
    m_hooks->on(txtAboutText, QEvent::Enter, hideIt);
    m_hooks->on(fraScrollbarCover, QEvent::MouseMove, hideIt);
    m_hooks->on(fraScrollbarCover, QEvent::Enter, hideIt);
}

void AboutPage::setTooltips(bool on)
{
    setTip(btnFacebook, on, QStringLiteral("This will link you to the our Steampunk/Dieselpunk program users Group."));
    setTip(btnAboutDebugInfo, on, QStringLiteral("This gives access to the debugging tool"));
    setTip(btnDonate, on,
        QStringLiteral("Buy me a Kofi! This button opens a browser window and connects to Kofi donation page"));
    setTip(btnUpdate, on,
        QStringLiteral("Here you can visit the update location where you can download new versions of the "
                       "programs."));
}

void AboutPage::loadText(const QString& path)
{
    lblMajorVersion->setText(QString::number(AMBREL_VERSION_MAJOR));
    lblMinorVersion->setText(QString::number(AMBREL_VERSION_MINOR));
    lblRevisionNum->setText(QString::number(AMBREL_VERSION_REVISION));
    lblDotDot->setText(QStringLiteral("Ambrel version %1.%2.%3")
                           .arg(lblMajorVersion->text(), lblMinorVersion->text(), lblRevisionNum->text()));
    support::LoadFileToTB(*txtAboutText, path, false);
}

void AboutPage::coverScrollBar(int minimumWidth)
{
    QScrollBar* bar = txtAboutText->verticalScrollBar();
    txtAboutText->parentWidget()->layout()->activate();
    const QRect text = txtAboutText->geometry();
    const int width = std::max(bar->sizeHint().width() + 4, minimumWidth);
    fraScrollbarCover->setGeometry(text.right() - width + 1, text.top() + 1, width - 1, text.height() - 2);
    fraScrollbarCover->raise();
}

void AboutPage::showCover()
{
    fraScrollbarCover->show();
}

} // namespace ambrel
