#pragma once

#include "commands/LiveWidget.h"
#include "commands/PrefsWindow.h"
#include "prefs/Binding.h"
#include "prefs/PrefsPlacement.h"
#include "prefs/PrefsResizing.h"
#include "prefs/PrefsTabStrip.h"
#include "prefs/pages/PrefsPage.h"
#include "state/SettingsRecord.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QColor;
class QFont;
class QLabel;
class QMenu;
class QAction;
class QPushButton;
class QWidget;

namespace platform {
class Timer;
}
namespace support {
class PlainToolTips;
class ToolTips;
} // namespace support

namespace ambrel {

class Context;
class EventHooks;
class Lifecycle;
class PrefsForm;
class FontsPage;
class AboutPage;
class PrefsTheme;

// The preferences window: eight tabs that edit every setting. Starred controls act on the
// live widget at once; Save copies the others into the settings, writes the file and
// applies everything to the widget; Close unloads the window without undoing anything.
// The window holds the tab strip, one page per tab (which owns that tab's controls), the
// button row, corner resizing, the themes and the window's place. Places and sizes are in
// twips.
class tovinPrefs final : public PrefsWindow {
public:
    // The window acts on the live widget and follows the menu's links only through the two
    // seams; the lifecycle actions load, unload and place it.
    tovinPrefs(Context& ctx, LiveWidget& widget, MenuLinks& links, Lifecycle& lifecycle,
        std::function<void()> adjustMainControls);
    ~tovinPrefs() override;

    // PrefsWindow
    void Load() override;
    void refill() override;
    bool IsVisible() const override;
    int WindowState() const override;
    void setWindowState(int state) override;
    // The window's place and its outer size in twips.
    double Left() const override { return m_placement.Left(); }
    double Top() const override { return m_placement.Top(); }
    void setLeft(double twips) override { m_placement.setLeft(twips); }
    void setTop(double twips) override { m_placement.setTop(twips); }
    double Width() const override { return m_placement.Width(); }
    double Height() const override { return m_placement.Height(); }
    void setWidth(double twips) { m_placement.setWidth(twips); }
    void setHeight(double twips) { m_placement.setHeight(twips); }
    void Show() override;
    void SetFocus() override;
    void Unload() override;

    QWidget* window() const;
    bool prefsLoaded() const { return m_prefsLoaded; }
    bool prefsResizingEnabled() const { return m_prefsResizingEnabled; }
    int prefsFormHeight() const { return m_prefsFormHeight; }
    int iconImageSize() const { return m_iconImageSize; }
    platform::Timer* positionTimer() const { return m_positionTimer.get(); }

    // The binding table: every setting-bearing control and every other step of the load,
    // in the load's order.
    const std::vector<Binding>& bindings() const { return m_bindings; }

    // The load's steps.
    void populatePrefsComboBoxes();
    void adjustPrefsControls();
    void setframeHeights();
    void positionPrefsFramesButtons();
    void showLastTab();
    void loadPrefsAboutText();
    void setPrefsTooltips();
    // The tooltips of the pages' controls; empty when off.
    void setControlTooltips(bool on);
    void adjustPrefsTheme();
    void DestroyToolTip();

    // The colour themes.
    PrefsTheme& theme() const { return *m_theme; }
    platform::Timer* themeTimer() const;
    // The balloon tooltips of the frames and of two controls.
    support::ToolTips& toolTips() const { return *m_toolTips; }

    // Applies a font to every text-bearing control: name and size only when given (an empty
    // name, a size of 0 leave them), italic always, and the colour to all but the buttons.
    void changeFormFont(const QString& name, double size, bool italic, const QColor& colour);

    // Corner resizing, switched on the About tab: the window keeps its design proportion and
    // every control is moved, sized and given a font size in proportion to the layout
    // recorded when it was switched on.
    void chkEnableResizing_Click();
    void SaveSizes();
    void ResizeControls();
    void loadHigherResImages();
    using ControlPosition = PrefsResizing::ControlPosition;
    const std::vector<ControlPosition>& controlPositions() const { return m_resizingRecord.positions(); }

    // The three buttons.
    void btnSave_Click();
    void btnCancel_Click();
    void btnHelp_Click();

    // The tabs in the strip's order: general, config, fonts, sounds, position, development,
    // window, about.
    using Tab = PrefsTabStrip::Tab;
    std::array<Tab, 8>& tabs() { return m_strip.tabs(); }
    Tab* tab(const QString& key) { return m_strip.tab(key); }
    // Switches to a tab and stores it as the one to open next time.
    void picButtonMouseUpEvent(Tab& tab);
    // Shows a tab, with the button row under it and the window's height fitted to it.
    void showTab(Tab& tab);

    // The window's right-click menu, which Shift+F10 and the Menu key open too.
    QMenu* prefsMnuPopmenu() const { return m_popup.get(); }
    QAction* mnuAbout = nullptr;
    QAction* mnuCoffee = nullptr;
    QAction* mnuSupport = nullptr;
    QMenu* mnuButton = nullptr;
    QAction* mnuLight = nullptr;
    QAction* mnuDark = nullptr;
    QAction* mnuAuto = nullptr;
    QAction* mnuClosePreferences = nullptr;

    // The text the project-file box shows while debug mode is off.
    static QString exampleEditorPath();

private:
    // The design size of Help, Save and Close, in twips.
    static constexpr int kButtonWidth = 1320;
    static constexpr int kButtonHeight = 360;
    void buildWindow();
    void buildPages();
    void buildButtonsAndMenu();
    void bindControls();
    void connectHandlers();
    void connectBindings();
    void copyControlsToSettings();
    bool writeSavedKeys();
    void resetControlsToDesign();
    void releaseWindows();
    void enableSave();

    void Form_Resize();
    // Makes the window as high as the shown tab needs, its frame as known now included.
    void fitHeightToTab();
    void snapWidth();
    void popupMenu();
    // Shift+F10 and the Menu key: the menu opens at the focused control.
    void popupMenuAtFocus();
    void applyFormFont();
    void coverScrollBar();
    void showScrollBarCover();
    void setIconImages(const QString& shade);
    void hookBalloons();
    // A balloon on the control while the mouse moves over it, when its setting allows:
    // "enableBalloonTooltips" (balloonGate) or else "enableTooltips".
    void hookBalloon(QWidget* control, bool balloonGate, const QString& title, const QString& text);
    void placeButtonRow(const QWidget* frame);
    // Sizes the button row's captions, the note and the corner-resizing box to their text.
    void fitToText();
    // The least width, in pixels, the button row needs.
    int buttonRowWidth() const;
    // Makes every frame as high as its controls need, never lower than its design height.
    void fitFrameHeights();
    int naturalFrameHeight(Tab& t) const;
    // Makes the shown frame lower where the window would not fit the screen's work area.
    void fitFrameToRoom(Tab& t);
    // Fits the window anew to the font its controls have now.
    void relayOut();
    // The corner resizing's height factor against the layout recorded when it was switched
    // on; 1 while it is off.
    double resizeFactorY() const;

    int toPixelsX(double twips) const;
    int toPixelsY(double twips) const;
    double toTwipsX(double pixels) const;
    double toTwipsY(double pixels) const;

    Context& m_ctx;
    LiveWidget& m_widget;
    MenuLinks& m_links;
    Lifecycle& m_lifecycle;
    std::function<void()> m_adjustMainControls;
    std::unique_ptr<PrefsForm> m_form;
    std::unique_ptr<EventHooks> m_hooks;
    std::unique_ptr<QMenu> m_popup;
    std::unique_ptr<platform::Timer> m_positionTimer;
    std::unique_ptr<PrefsTheme> m_theme;
    std::unique_ptr<support::ToolTips> m_toolTips;
    PrefsTabStrip m_strip;
    PageHost m_pageHost;
    // The window's place and size on the screen.
    PrefsPlacement m_placement;
    // The pages, in the strip's order; the fonts and about pages also by name, for what
    // the window asks of them alone.
    std::vector<std::unique_ptr<PrefsPage>> m_pages;
    FontsPage* m_fontsPage = nullptr;
    AboutPage* m_aboutPage = nullptr;
    // The window's own controls: the button row and the corner-resizing box.
    QPushButton* btnHelp = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnCancel = nullptr;
    QLabel* lblAsterix = nullptr;
    QCheckBox* chkEnableResizing = nullptr;
    std::unique_ptr<support::PlainToolTips> m_plainToolTips;

    bool m_prefsLoaded = false;
    bool m_prefsResizingEnabled = false;
    int m_prefsFormHeight = 0;
    // The fixed width, in twips: the design's, or more where the font's text needs it.
    double m_windowWidth = 9090;
    int m_iconImageSize = 600;
    // The setting-bearing controls, in the load's order.
    std::vector<Binding> m_bindings;
    // Set while the controls are filled from the settings.
    bool m_filling = false;
    // A rejected stored value has been reported.
    bool m_rejectionReported = false;
    // The window's first appearance on the screen is watched for its frame.
    bool m_resizing = false;
    // The load has laid the window out; a font chosen after that lays it out anew.
    bool m_laidOut = false;
    PrefsResizing m_resizingRecord;
};

} // namespace ambrel
