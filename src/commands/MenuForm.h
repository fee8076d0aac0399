#pragma once

#include <QPoint>
#include <QString>
#include <memory>

class QAction;
class QMenu;

namespace ambrel {

class Context;
class Lifecycle;
struct Windows;

// The right-click menu of the widget and what each entry does. Entries that change a
// setting apply it to the live widget and write the key at once.
class MenuForm {
public:
    MenuForm(Context& ctx, Windows& windows, Lifecycle& lifecycle);
    ~MenuForm();

    // Pops the menu up at the mouse.
    void popup();
    // Pops the menu up at a point of the screen with its first entry chosen, as a menu
    // opened from the keyboard is.
    void popupAt(QPoint at);
    void Unload();

    QMenu* mnuMainMenu() const { return m_mnuMainMenu.get(); }

    QAction* mnuAbout = nullptr;
    QAction* mnuProgramPreferences = nullptr;
    QAction* mnuCoffee = nullptr;
    QAction* mnuHelpSplash = nullptr;
    QMenu* mnuOnline = nullptr;
    QAction* mnuWidgets = nullptr;
    QAction* mnuLatest = nullptr;
    QAction* mnuSupport = nullptr;
    QAction* mnuFacebook = nullptr;
    QAction* mnuHelpHTM = nullptr;
    QAction* mnuAppFolder = nullptr;
    QAction* menuRestart = nullptr;
    QAction* mnuEditWidget = nullptr;
    QAction* mnuSwitchOff = nullptr;
    QAction* mnuTurnFunctionsOn = nullptr;
    QAction* mnuLockWidget = nullptr;
    QAction* mnuHideWidget = nullptr;
    QAction* mnuQuit = nullptr;

    // The handlers, also reachable from the preferences window's About tab where named so.
    void mnuAbout_Click();
    void mnuHelpSplash_Click();
    void mnuWidgets_Click();
    void mnuLatest_Click();
    void mnuFacebook_Click();
    void mnuHelpHTM_Click();
    void mnuAppFolder_Click();
    void mnuEditWidget_Click();
    void mnuSwitchOff_Click();
    void mnuTurnFunctionsOn_Click();
    void mnuLockWidget_Click();
    void mnuHideWidget_Click();

private:
    void setFunctions(bool on);
    void openWithMessages(
        const QString& path, bool exists, const QString& failed, const QString& missingStart, const QString& tail);

    Context& m_ctx;
    Windows& m_windows;
    Lifecycle& m_lifecycle;
    std::unique_ptr<QMenu> m_mnuMainMenu;
};

// Opens the help page in the browser, or says that it is missing from the help folder.
void openHelpPage(Context& ctx, const QString& handlerTail);

} // namespace ambrel
