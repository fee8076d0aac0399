/*
 * Builds the Development tab: the debug list, the double-click command, two paths with "..."
 * pickers, and a GitHub link label in a frame of its own. connectControls hooks the pickers to
 * pickFile. It also gives the link label hover colours, a focus outline, and Enter and
 * double-click actions through event filters that m_hooks owns. A filter that returns true
 * consumes its event. bindControls ties the fields to the settings record, and cmbDebug_Click
 * switches the editor row between the stored path and an example.
 */
#include "prefs/pages/DevelopmentPage.h"

#include "commands/Lifecycle.h"
#include "platform/AccessibleRole.h"
#include "platform/MessageBoxes.h"
#include "prefs/EventHooks.h"
#include "prefs/pages/PageGrid.h"
#include "state/Context.h"
#include "support/ErrorReport.h"
#include "support/FileTests.h"
#include "support/TextFiles.h"
#include "support/WebAddresses.h"

#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ambrel {

DevelopmentPage::DevelopmentPage(PageHost& host)
    : PrefsPage(host)
    , m_hooks(std::make_unique<EventHooks>())
{
}

DevelopmentPage::~DevelopmentPage() = default;

// This is the text the editor box shows while debug mode is off.
QString DevelopmentPage::exampleEditorPath()
{
    return QStringLiteral("eg. /home/you/projects/ambrel/CMakeLists.txt");
}

void DevelopmentPage::build(QWidget* frame)
{
    Grid g(frame);
    cmbDebug = g.add(named(list(g.parent()), "cmbDebug"), QStringLiteral("Debug :"));
    txtDblClickCommand = g.add(named(field(g.parent()), "txtDblClickCommand"), QStringLiteral("DblClick Command :"));
    named(g.note(QStringLiteral("Run on a double-click of the face, e.g. a program's path and its arguments.")),
        "lblDblClickCommandNote");
    btnOpenFile = named(new QPushButton(QStringLiteral("..."), g.parent()), "btnOpenFile");
    // The nullptr asks for no caption label back; the editor row below keeps its label so
    // cmbDebug_Click can enable and disable it.
    txtOpenFile
        = g.addWithButton(named(field(g.parent()), "txtOpenFile"), btnOpenFile, QStringLiteral("Open File :"), nullptr);
    named(g.note(QStringLiteral("Opened on a Shift + double-click of the face.")), "lblOpenFileNote");
    btnDefaultEditor = named(new QPushButton(QStringLiteral("..."), g.parent()), "btnDefaultEditor");
    txtDefaultEditor = g.addWithButton(named(field(g.parent()), "txtDefaultEditor"), btnDefaultEditor,
        QStringLiteral("Default Editor :"), &lblDefaultEditor);
    named(lblDefaultEditor, "lblDefaultEditor");
    lblDefaultEditorNote = named(g.note(QStringLiteral("The widget's own project file, opened for editing from the "
                                                       "menu while debug mode is on.")),
        "lblDefaultEditorNote");
    // Both "..." buttons get a fixed width of 32 pixels, so they stay narrow beside their boxes.
    for (QPushButton* b : { btnOpenFile, btnDefaultEditor })
        b->setFixedWidth(32);
    // Their caption says nothing.
    btnOpenFile->setAccessibleName(QStringLiteral("Choose the file to open\u2026"));
    btnDefaultEditor->setAccessibleName(QStringLiteral("Choose the project file\u2026"));
    // The link frame must exist before the grid adds it on the next line.
    buildSourceLink(g.parent());
    g.add(fraDefaultEditor);
    g.stretch();
    connectControls();
    bindControls();
}

void DevelopmentPage::buildSourceLink(QWidget* parent)
{
    fraDefaultEditor = named(new QFrame(parent), "fraDefaultEditor");
    fraDefaultEditor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Mouse tracking lets the hover filters receive MouseMove with no button held.
    fraDefaultEditor->setMouseTracking(true);
    auto* link = new QVBoxLayout(fraDefaultEditor);
    link->setContentsMargins(0, 6, 0, 0);
    lblGitHub = named(new QLabel(QStringLiteral("The source code of this widget is on GitHub. "
                                                "Double-click here to visit it."),
                          fraDefaultEditor),
        "lblGitHub");
    lblGitHub->setWordWrap(true);
    lblGitHub->setMouseTracking(true);
    lblGitHub->setCursor(Qt::PointingHandCursor);
    lblGitHub->setToolTip(QStringLiteral("Double Click to visit github"));
    link->addWidget(lblGitHub);
}

void DevelopmentPage::connectControls()
{
    QObject::connect(
        btnOpenFile, &QPushButton::clicked, btnOpenFile, [this] { pickFile(txtOpenFile, "btnOpenFile_Click"); });
    QObject::connect(btnDefaultEditor, &QPushButton::clicked, btnDefaultEditor,
        [this] { pickFile(txtDefaultEditor, "btnDefaultEditor_Click"); });
    // The link label lights up under the mouse and is followed on a double-click.
    auto light = [this](QPalette::ColorRole role) {
        // Only WindowText changes, copied from the window's colour for the role.
        QPalette p = lblGitHub->palette();
        p.setColor(QPalette::WindowText, lblGitHub->window()->palette().color(role));
        lblGitHub->setPalette(p);
    };
    m_hooks->on(lblGitHub, QEvent::MouseMove, [light](QEvent*) {
        light(QPalette::Highlight);
        return false;
    });
    // Over the frame's margin, outside the label, the label gets back the ButtonText colour, so
    // moving the mouse off the label unlights it.
    m_hooks->on(fraDefaultEditor, QEvent::MouseMove, [light](QEvent*) {
        light(QPalette::ButtonText);
        return false;
    });
    // The double-click is consumed here and not passed on.
    m_hooks->on(lblGitHub, QEvent::MouseButtonDblClick, [this](QEvent*) {
        lblGitHub_DblClick();
        return true;
    });
    // The keyboard follows it with Enter, a screen reader with the link's press action; a
    // thin outline, in the room a margin keeps for it, shows where the focus is. (A style
    // sheet would draw it too, but would take the label out of the window's palette.)
    lblGitHub->setFocusPolicy(Qt::StrongFocus);
    // The unfocused label keeps a 1-pixel margin, the same as the box's line width, so the text
    // does not shift when the outline appears.
    auto outline = [this](bool focused) {
        lblGitHub->setFrameStyle(focused ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
        lblGitHub->setLineWidth(1);
        lblGitHub->setContentsMargins(focused ? QMargins() : QMargins(1, 1, 1, 1));
    };
    // The label starts unfocused, so the margin is in place before it is first drawn.
    outline(false);
    m_hooks->on(lblGitHub, QEvent::FocusIn, [outline](QEvent*) {
        outline(true);
        return false;
    });
    m_hooks->on(lblGitHub, QEvent::FocusOut, [outline](QEvent*) {
        outline(false);
        return false;
    });
    platform::setAccessibleLink(*lblGitHub);
    m_hooks->on(lblGitHub, QEvent::KeyPress, [this](QEvent* event) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Only Return and the keypad's Enter follow the link; every other key passes on, so Tab
        // and the rest still work.
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        lblGitHub_DblClick();
        return true;
    });
}

void DevelopmentPage::populateLists()
{
    fillList(cmbDebug, { "Debug OFF", "Debug ON" });
}

void DevelopmentPage::bindControls()
{
    using K = Binding::Kind;
    using R = SettingsRecord;
    // The lambda captures s by reference, so it reads the settings as they stand when it runs, not
    // as they were at bind time.
    const SettingsRecord& s = m_host.ctx.g.settings;
    bind({ K::List, cmbDebug, &R::debug, 5, [this] { cmbDebug_Click(); } });
    bind({ K::Text, txtDblClickCommand, &R::dblClickCommand, 6 });
    bind({ K::Text, txtOpenFile, &R::openFile, 6 });
    // While debug mode is off the box keeps the example the debug list has just put in,
    // and Save keeps the stored path.
    bind({ K::Text, txtDefaultEditor, &R::defaultEditor, 6, {},
        [this, &s] {
            // Index 0 is "Debug OFF", from the order in populateLists.
            if (cmbDebug->currentIndex() != 0)
                txtDefaultEditor->setText(s.defaultEditor);
        },
        [this] { return cmbDebug->currentIndex() == 0; } });
}

void DevelopmentPage::setTooltips(bool on)
{
    setTip(btnDefaultEditor, on,
        QStringLiteral("Click to select the widget's own project file for editing; you need the widget's source "
                       "code for this."));
    setTip(
        txtDblClickCommand, on, QStringLiteral("Enter a Linux command for the gauge to operate when double-clicked."));
    setTip(btnOpenFile, on,
        QStringLiteral("Click to select a particular file for the gauge to run or open when double-clicked."));
    setTip(
        txtOpenFile, on, QStringLiteral("Enter a particular file for the gauge to run or open when double-clicked."));
    setTip(cmbDebug, on, QStringLiteral("Choose to set debug mode."));
    // The path box keeps a tooltip of its own whatever the setting says.
    txtDefaultEditor->setToolTip(
        QStringLiteral("Enter the path of the widget's own project file. This works only when the source code "
                       "is unpacked on this computer and debug mode is on."));
}

void DevelopmentPage::cmbDebug_Click()
{
    trap("cmbDebug_Click", [&] {
        m_host.enableSave();
        // Any index other than 0 turns debug mode on.
        const bool on = cmbDebug->currentIndex() != 0;
        // Only the box's text changes here; the stored defaultEditor is left as it was.
        txtDefaultEditor->setText(on ? m_host.ctx.g.settings.defaultEditor : exampleEditorPath());
        // The box, its label, its button and its note are enabled or disabled together.
        for (QWidget* control : std::initializer_list<QWidget*> {
                 txtDefaultEditor, lblDefaultEditor, btnDefaultEditor, lblDefaultEditorNote })
            control->setEnabled(on);
    });
}

void DevelopmentPage::pickFile(QLineEdit* box, const char* handler)
{
    Context& ctx = m_host.ctx;
    QString chosen;
    // If the dialog throws, trap catches it and chosen stays empty, so the method returns just
    // below.
    trap(handler,
        [&] { chosen = support::selectFileTarget(ctx.services.fileDialogs, box->text(), ctx.services.programFolder); });
    // An empty result means nothing was chosen, and the box keeps its text.
    if (chosen.isEmpty())
        return;
    // The path goes into the box before the existence check, so it stays there even if the user
    // declines to create the file.
    box->setText(chosen);
    if (support::fFExists(chosen))
        return;
    trap(handler, [&] {
        const auto answer = ctx.services.messageBoxes.show(
            { QStringLiteral("The file doesn't currently exist, do you want me to create the chosen file, ")
                    + QStringLiteral("   -  are you sure?"),
                {}, platform::MessageIcon::None, platform::MessageButtons::YesNo });
        // Any answer but Yes leaves the file uncreated.
        if (answer != platform::MessageAnswer::Yes)
            return;
        // Opening a file that does not exist for writing creates it empty; QFile closes it when
        // the lambda ends.
        QFile file(chosen);
        // The thrown error reaches the trap and is reported under the handler's name.
        if (!file.open(QIODevice::WriteOnly))
            throw support::ProcedureError(support::ErrPathAccess, QStringLiteral("Path/File access error: ") + chosen);
    });
}

void DevelopmentPage::lblGitHub_DblClick()
{
    // The tail is built once and reports this handler under the window's name, as the other
    // handlers do.
    static const support::ProcedureTail tail("Form tovinPrefs");
    // The question, the source-code address and the report name all go to confirmAndOpen.
    confirmAndOpen(m_host.ctx,
        QStringLiteral("This option opens a browser window and take you straight to Github. Proceed?"),
        support::web::SourceCode, tail("lblGitHub_DblClick"));
}

} // namespace ambrel
