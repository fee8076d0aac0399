// The insides of the eight tabs: each tab's controls in a grid inside its inner frame, a
// label column on the left and the controls beside it, with a quieter line of explanation
// under a control where its meaning is not obvious.
#include "prefs/tovinPrefs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace ambrel {
namespace {

// A grid for a tab's inner frame: label column, control column.
class Grid {
public:
    explicit Grid(QFrame* inner)
        : m_parent(inner)
        , m_grid(new QGridLayout(inner))
    {
        // The grid belongs to the inner frame from here on, so the Grid object can be a
        // short-lived local while its layout lives on; a widget takes only one layout, so each
        // inner frame is given one Grid.
        m_grid->setContentsMargins(12, 10, 12, 10);
        m_grid->setHorizontalSpacing(10);
        m_grid->setVerticalSpacing(8);
        // Only the control column stretches, so the label column stays as wide as its widest label
        // and every spare pixel of width goes to the controls.
        m_grid->setColumnStretch(1, 1);
    }

    // Does not advance m_row: the label shares its row with the control added next, which is why
    // add and addWithButton call this before placing their control.
    QLabel* label(const QString& text)
    {
        auto* label = new QLabel(text, m_parent);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The alignment is given to the layout as well as to the label, so the label hugs the
        // control column even when the label column is wider than its text.
        m_grid->addWidget(label, m_row, 0, Qt::AlignRight | Qt::AlignVCenter);
        return label;
    }

    // A control in the control column, with a label beside it when there is one. A control
    // that cannot grow sits at the column's left edge, so the column keeps the room.
    template <typename Control>
    Control* add(Control* control, const QString& labelText = {}, QLabel** labelOut = nullptr)
    {
        // An empty text adds no label, leaving column 0 of that row empty, as for the check boxes.
        if (!labelText.isEmpty()) {
            QLabel* l = label(labelText);
            // The buddy lets the label's mnemonic, if its text has one, move the focus to the
            // control.
            l->setBuddy(control);
            if (labelOut)
                *labelOut = l;
        }
        // Only Expanding and MinimumExpanding carry ExpandFlag: a QLineEdit or QSlider, Expanding
        // by default, fills the column, while a QCheckBox, QComboBox or QPushButton keeps its hint
        // width at the left. The policy is read once, here, so a policy set after add does not
        // move the control.
        const bool grows = control->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag;
        if (grows)
            m_grid->addWidget(control, m_row++, 1);
        else
            m_grid->addWidget(control, m_row++, 1, Qt::AlignLeft);
        return control;
    }

    // A control and a small button beside it.
    QLineEdit* addWithButton(QLineEdit* box, QPushButton* button, const QString& labelText, QLabel** labelOut)
    {
        // The label is made even when labelOut is null; the caller only loses its pointer.
        QLabel* l = label(labelText);
        l->setBuddy(box);
        if (labelOut)
            *labelOut = l;
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        // Stretch 1 on the box and none on the button: the button keeps its width and the box
        // takes the rest of the column.
        row->addWidget(box, 1);
        row->addWidget(button);
        m_grid->addLayout(row, m_row++, 1);
        return box;
    }

    // A quieter line of explanation under the row above, wrapped to the column.
    QLabel* note(const QString& text, bool wholeWidth = false)
    {
        auto* note = new QLabel(text, m_parent);
        note->setWordWrap(true);
        // PlaceholderText gives the note the palette's muted text colour rather than a fixed one,
        // so it follows the style's light or dark palette.
        note->setForegroundRole(QPalette::PlaceholderText);
        note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // With wholeWidth the note spans both columns from the left edge; otherwise it starts
        // under the control, not under the label.
        if (wholeWidth)
            m_grid->addWidget(note, m_row++, 0, 1, 2);
        else
            m_grid->addWidget(note, m_row++, 1);
        return note;
    }

    // The rows end here: what is left of the height stays below them, and the control
    // column takes what is left of the width, so the label column is only as wide as its
    // longest label.
    void stretch()
    {
        // The spacer sits in the row after the last control, and with row stretch 1 there it soaks
        // up the spare height, so the rows keep their natural heights at the top instead of
        // spreading apart.
        m_grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding), m_row, 1);
        m_grid->setRowStretch(m_row, 1);
    }
    // The frame every control is created in, so each control is owned by the tab's inner frame and
    // is destroyed with it.
    QWidget* parent() const { return m_parent; }

private:
    // Not owned: the frame is the tab's, and Qt's parent ownership keeps the layout and the
    // widgets alive after the Grid is gone.
    QFrame* m_parent;
    QGridLayout* m_grid;
    // The next free row; each placing call except label moves it on by one.
    int m_row = 0;
};

QComboBox* list(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    // The box widens to its longest item, and since a combo box has no ExpandFlag add places it at
    // the left of the column at that width.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

QSlider* slider(QWidget* parent, int minimum, int maximum)
{
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setRange(minimum, maximum);
    // Ticks every 6 units below the groove; with the range 5 to 220 that is about 36 ticks.
    s->setTickInterval(6);
    s->setTickPosition(QSlider::TicksBelow);
    // Set after setRange so it is clamped to the new range: for Opacity, 20 to 100, 100 is the
    // top; set before it, the default range 0 to 99 would have clamped it to 99.
    s->setValue(100);
    return s;
}

QLineEdit* field(QWidget* parent, int maxWidth = 0)
{
    auto* box = new QLineEdit(parent);
    // A maxWidth of zero or less leaves the box uncapped, so it fills the column; a cap such as 80
    // keeps a short number field short.
    if (maxWidth > 0)
        box->setMaximumWidth(maxWidth);
    return box;
}

} // namespace

void tovinPrefs::buildPages()
{
    // Each page builds into its own tab's frame, which must already exist: tab(key) is
    // dereferenced without a check.
    buildGeneralPage();
    buildConfigPage();
    buildFontsPage();
    buildSoundsPage();
    buildPositionPage();
    buildDevelopmentPage();
    buildWindowPage();
    buildAboutPage();
}

void tovinPrefs::buildGeneralPage()
{
    // Controls are parented to the inner frame through g.parent(), the same frame the grid lays
    // out.
    Grid g(tab(QStringLiteral("general"))->inner);
    chkGenStartup = g.add(new QCheckBox(QStringLiteral("Run this widget at Login *"), g.parent()));
    chkGenStartup->setObjectName(QStringLiteral("chkGenStartup"));
    g.note(QStringLiteral("Starts Ambrel by itself each time you log in to your desktop."))
        ->setObjectName(QStringLiteral("lblGenStartupNote"));
    chkGaugeFunctions = g.add(new QCheckBox(QStringLiteral("Double Click Enabled *"), g.parent()));
    chkGaugeFunctions->setObjectName(QStringLiteral("chkGaugeFunctions"));
    g.note(QStringLiteral("The double-click runs the command chosen on the Development tab."))
        ->setObjectName(QStringLiteral("lblGaugeFunctionsNote"));
    g.stretch();
}

void tovinPrefs::buildConfigPage()
{
    Grid g(tab(QStringLiteral("config"))->inner);
    chkEnableTooltips = g.add(new QCheckBox(QStringLiteral("Enable Tooltips on all Controls"), g.parent()));
    chkEnableTooltips->setObjectName(QStringLiteral("chkEnableTooltips"));
    chkEnableBalloonTooltips
        = g.add(new QCheckBox(QStringLiteral("Enable Balloon Tooltips on all Controls *"), g.parent()));
    chkEnableBalloonTooltips->setObjectName(QStringLiteral("chkEnableBalloonTooltips"));
    chkShowTaskbar = g.add(new QCheckBox(QStringLiteral("Show Widget in Taskbar"), g.parent()));
    chkShowTaskbar->setObjectName(QStringLiteral("chkShowTaskbar"));
    // A slider has ExpandFlag, so it spans the control column beside its label.
    sliGaugeSize = g.add(slider(g.parent(), 5, 220), QStringLiteral("Gauge Size :"));
    sliGaugeSize->setObjectName(QStringLiteral("sliGaugeSize"));
    lblGaugeSizeNote
        = g.note(QStringLiteral("Adjust to a percentage of the original size. You can also use Ctrl+Mousewheel."));
    lblGaugeSizeNote->setObjectName(QStringLiteral("lblGaugeSizeNote"));
    // The tooltip repeats the note's text.
    lblGaugeSizeNote->setToolTip(lblGaugeSizeNote->text());
    // lblWheelDirection is only filled by this call, so it must come before the tooltip is set on
    // it below.
    cmbScrollWheelDirection = g.add(list(g.parent()), QStringLiteral("Mouse Wheel Resize :"), &lblWheelDirection);
    cmbScrollWheelDirection->setObjectName(QStringLiteral("cmbScrollWheelDirection"));
    lblWheelDirection->setToolTip(
        QStringLiteral("To change the direction of the mouse scroll wheel when resiziing the globe gauge."));
    g.note(QStringLiteral("The direction of the wheel, with Ctrl held, that makes the face larger."))
        ->setObjectName(QStringLiteral("lblScrollWheelDirectionNote"));
    g.stretch();
}

void tovinPrefs::buildFontsPage()
{
    Grid g(tab(QStringLiteral("fonts"))->inner);
    txtPrefsFont = g.add(field(g.parent()), QStringLiteral("Config Window Font:"));
    txtPrefsFont->setObjectName(QStringLiteral("txtPrefsFont"));
    txtPrefsFont->setReadOnly(true);
    txtPrefsFontSize = g.add(field(g.parent(), 80), QStringLiteral("Font Size :"));
    txtPrefsFontSize->setObjectName(QStringLiteral("txtPrefsFontSize"));
    txtPrefsFontSize->setReadOnly(true);
    // Added without a label, the button sits alone in the control column under the size field.
    btnPrefsFont = g.add(new QPushButton(QStringLiteral("Font"), g.parent()));
    btnPrefsFont->setObjectName(QStringLiteral("btnPrefsFont"));
    // Set after add, this changes only how the button sizes; its left alignment was decided in
    // add.
    btnPrefsFont->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    g.note(QStringLiteral("The font of this window only: the widget itself shows no text. "
                          "A small font of about 8 points fits the controls best."))
        ->setObjectName(QStringLiteral("lblPrefsFontNote"));
    // The field and its label still take a grid row, but while hidden the layout gives them no
    // room.
    txtPrefsFontCurrentSize = g.add(field(g.parent(), 80), QStringLiteral("Current font"), &lblCurrentFontsTab);
    txtPrefsFontCurrentSize->setReadOnly(true);
    txtPrefsFontCurrentSize->hide();
    lblCurrentFontsTab->hide();
    g.stretch();
}

void tovinPrefs::buildSoundsPage()
{
    Grid g(tab(QStringLiteral("sounds"))->inner);
    chkEnableSounds = g.add(new QCheckBox(QStringLiteral("Enable Sounds for the Animations "), g.parent()));
    chkEnableSounds->setObjectName(QStringLiteral("chkEnableSounds"));
    g.note(QStringLiteral("The short sounds of locking, of switching the functions on and of the one-page help."))
        ->setObjectName(QStringLiteral("lblEnableSoundsNote"));
    g.stretch();
}

void tovinPrefs::buildPositionPage()
{
    Grid g(tab(QStringLiteral("position"))->inner);
    // A combo box with no ExpandFlag, placed at the column's left at its content width.
    cmbAspectHidden = g.add(list(g.parent()), QStringLiteral("Aspect Ratio Hidden Mode :"));
    cmbAspectHidden->setObjectName(QStringLiteral("cmbAspectHidden"));
    lblPositionWarning
        = g.note(QStringLiteral("Tablets only. Don't fiddle with this unless you really know what you are doing."));
    lblPositionWarning->setObjectName(QStringLiteral("lblPositionWarning"));
    cmbWidgetPosition = g.add(list(g.parent()), QStringLiteral("Widget Position by Percent:"));
    cmbWidgetPosition->setObjectName(QStringLiteral("cmbWidgetPosition"));
    cmbWidgetLandscape = g.add(list(g.parent()), QStringLiteral("Widget Locked in Landscape:"));
    cmbWidgetLandscape->setObjectName(QStringLiteral("cmbWidgetLandscape"));
    // Capped at 120 pixels so the coordinate boxes stay short; as a QLineEdit it is still
    // Expanding, so add gives it no alignment.
    txtLandscapeHoffset = g.add(field(g.parent(), 120), QStringLiteral("Landscape Left X pos :"));
    txtLandscapeHoffset->setObjectName(QStringLiteral("txtLandscapeHoffset"));
    txtLandscapeVoffset = g.add(field(g.parent(), 120), QStringLiteral("Landscape Top Y pos :"));
    txtLandscapeVoffset->setObjectName(QStringLiteral("txtLandscapeVoffset"));
    cmbWidgetPortrait = g.add(list(g.parent()), QStringLiteral("Widget Locked in Portrait:"));
    cmbWidgetPortrait->setObjectName(QStringLiteral("cmbWidgetPortrait"));
    txtPortraitHoffset = g.add(field(g.parent(), 120), QStringLiteral("Portrait Left X pos :"));
    txtPortraitHoffset->setObjectName(QStringLiteral("txtPortraitHoffset"));
    txtPortraitYoffset = g.add(field(g.parent(), 120), QStringLiteral("Portrait Top Y pos :"));
    txtPortraitYoffset->setObjectName(QStringLiteral("txtPortraitYoffset"));
    // A check box with no label text, so its own caption stands in the control column.
    chkPreventDragging = g.add(new QCheckBox(QStringLiteral("Widget Position Locked. *"), g.parent()));
    chkPreventDragging->setObjectName(QStringLiteral("chkPreventDragging"));
    g.note(QStringLiteral("Locked, the widget stays where it is; its place fills the fields of the "
                          "screen's orientation."))
        ->setObjectName(QStringLiteral("lblPreventDraggingNote"));
    g.stretch();
}

void tovinPrefs::buildDevelopmentPage()
{
    Grid g(tab(QStringLiteral("development"))->inner);
    cmbDebug = g.add(list(g.parent()), QStringLiteral("Debug :"));
    cmbDebug->setObjectName(QStringLiteral("cmbDebug"));
    txtDblClickCommand = g.add(field(g.parent()), QStringLiteral("DblClick Command :"));
    txtDblClickCommand->setObjectName(QStringLiteral("txtDblClickCommand"));
    g.note(QStringLiteral("Run on a double-click of the face, e.g. a program's path and its arguments."))
        ->setObjectName(QStringLiteral("lblDblClickCommandNote"));
    // Made here rather than in addWithButton so the caller keeps the pointer and can name it
    // before the row is built.
    btnOpenFile = new QPushButton(QStringLiteral("..."), g.parent());
    btnOpenFile->setObjectName(QStringLiteral("btnOpenFile"));
    // nullptr: the Open File label is not kept.
    txtOpenFile = g.addWithButton(field(g.parent()), btnOpenFile, QStringLiteral("Open File :"), nullptr);
    txtOpenFile->setObjectName(QStringLiteral("txtOpenFile"));
    g.note(QStringLiteral("Opened on a Shift + double-click of the face."))
        ->setObjectName(QStringLiteral("lblOpenFileNote"));
    btnDefaultEditor = new QPushButton(QStringLiteral("..."), g.parent());
    btnDefaultEditor->setObjectName(QStringLiteral("btnDefaultEditor"));
    txtDefaultEditor
        = g.addWithButton(field(g.parent()), btnDefaultEditor, QStringLiteral("Default Editor :"), &lblDefaultEditor);
    txtDefaultEditor->setObjectName(QStringLiteral("txtDefaultEditor"));
    lblDefaultEditorNote = g.note(QStringLiteral("The widget's own project file, opened for editing from the "
                                                 "menu while debug mode is on."));
    lblDefaultEditorNote->setObjectName(QStringLiteral("lblDefaultEditorNote"));
    // Both browse buttons get the same fixed width so the two boxes beside them end at the same x.
    for (QPushButton* b : { btnOpenFile, btnDefaultEditor })
        b->setFixedWidth(32);
    fraDefaultEditor = new QFrame(g.parent());
    // Expanding, so add places the frame across the whole column and the wrapped label inside it
    // gets the full width.
    fraDefaultEditor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Mouse tracking on the frame and the label means move events reach them without a button
    // held, not only while dragging.
    fraDefaultEditor->setMouseTracking(true);
    auto* link = new QVBoxLayout(fraDefaultEditor);
    // Only a top margin, to set the line apart from the editor row above.
    link->setContentsMargins(0, 6, 0, 0);
    lblGitHub = new QLabel(QStringLiteral("The source code of this widget is on GitHub. "
                                          "Double-click here to visit it."),
        fraDefaultEditor);
    lblGitHub->setWordWrap(true);
    lblGitHub->setMouseTracking(true);
    lblGitHub->setCursor(Qt::PointingHandCursor);
    lblGitHub->setToolTip(QStringLiteral("Double Click to visit github"));
    link->addWidget(lblGitHub);
    // Added without a label, so the link text lines up with the controls.
    g.add(fraDefaultEditor);
    g.stretch();
}

void tovinPrefs::buildWindowPage()
{
    Grid g(tab(QStringLiteral("window"))->inner);
    cmbWindowLevel = g.add(list(g.parent()), QStringLiteral("Window Level :"));
    cmbWindowLevel->setObjectName(QStringLiteral("cmbWindowLevel"));
    chkIgnoreMouse = g.add(new QCheckBox(QStringLiteral("Ignore Mouse *"), g.parent()));
    chkIgnoreMouse->setObjectName(QStringLiteral("chkIgnoreMouse"));
    g.note(QStringLiteral("The face then neither drags nor resizes; the right-click menu still opens."))
        ->setObjectName(QStringLiteral("lblIgnoreMouseNote"));
    sliOpacity = g.add(slider(g.parent(), 20, 100), QStringLiteral("Opacity:"));
    sliOpacity->setObjectName(QStringLiteral("sliOpacity"));
    chkWidgetHidden = g.add(new QCheckBox(QStringLiteral("Hiding Widget *"), g.parent()));
    chkWidgetHidden->setObjectName(QStringLiteral("chkWidgetHidden"));
    cmbHidingTime = g.add(list(g.parent()), QStringLiteral("Hiding :"));
    cmbHidingTime->setObjectName(QStringLiteral("cmbHidingTime"));
    g.note(QStringLiteral("How long the widget stays hidden; \"ambrel unhide\" in a terminal brings it back sooner."))
        ->setObjectName(QStringLiteral("lblHidingTimeNote"));
    g.stretch();
}

// About: no inner frame; the version, the text and four buttons.
void tovinPrefs::buildAboutPage()
{
    // The About tab has no inner frame, so its layout goes straight on the group box and no Grid
    // is used.
    QGroupBox* about = tab(QStringLiteral("about"))->frame;
    auto* column = new QVBoxLayout(about);
    column->setContentsMargins(14, 18, 14, 12);
    column->setSpacing(8);
    auto* version = new QHBoxLayout;
    // No spacing, so the title, the three numbers and the two dots read as one string.
    version->setSpacing(0);
    auto* title = new QLabel(QStringLiteral("Ambrel version "), about);
    lblMajorVersion = new QLabel(about);
    lblMinorVersion = new QLabel(about);
    lblRevisionNum = new QLabel(about);
    version->addWidget(title);
    version->addWidget(lblMajorVersion);
    version->addWidget(new QLabel(QStringLiteral("."), about));
    version->addWidget(lblMinorVersion);
    version->addWidget(new QLabel(QStringLiteral("."), about));
    version->addWidget(lblRevisionNum);
    // The trailing stretch keeps the version at the left instead of spreading its parts across the
    // row.
    version->addStretch(1);
    column->addLayout(version);
    txtAboutText = new QPlainTextEdit(about);
    txtAboutText->setReadOnly(true);
    txtAboutText->setMouseTracking(true);
    // The scroll bar is present whatever the text's length, so the text's width and the bar's
    // place stay the same.
    txtAboutText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtAboutText->setContextMenuPolicy(Qt::NoContextMenu);
    // Stretch 1: the text takes all the height left over by the version and the button row.
    column->addWidget(txtAboutText, 1);
    auto* buttons = new QHBoxLayout;
    // The ampersands give each button an Alt mnemonic on the letter after them.
    btnAboutDebugInfo = new QPushButton(QStringLiteral("Debug &Info."), about);
    btnDonate = new QPushButton(QStringLiteral("&Donate"), about);
    btnFacebook = new QPushButton(QStringLiteral("&Facebook"), about);
    btnUpdate = new QPushButton(QStringLiteral("&Update"), about);
    // Four buttons with no stretch between them, so the layout shares the row's width among them.
    for (QPushButton* b : { btnAboutDebugInfo, btnDonate, btnFacebook, btnUpdate })
        buttons->addWidget(b);
    column->addLayout(buttons);
    // The narrow cover over the text's scroll bar, shown while the mouse is elsewhere.
    fraScrollbarCover = new QFrame(about);
    // Filling its background lets the frame paint over what lies beneath it; it is in no layout,
    // so nothing here places it, and made last among the frame's children it stacks above them.
    fraScrollbarCover->setAutoFillBackground(true);
    fraScrollbarCover->setMouseTracking(true);
}

} // namespace ambrel
