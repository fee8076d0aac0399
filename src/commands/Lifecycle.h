#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace ambrel {

class Context;
class PrefsWindow;
struct Windows;

// The actions that bring the widget up at its place, close it for good, reload it, and
// open the preferences window at a sensible place, with the widget window's key handling
// and the two link actions shared by the menu and the preferences window.
class Lifecycle {
public:
    Lifecycle(Context& ctx, Windows& windows, std::function<void()> mainRoutine);

    // Places the widget window at the stored position and shows it.
    void makeVisibleFormElements();
    // Stores the widget's position, unloads every window and ends the program.
    void Form_Unload();
    // The end of a second copy started to ask for the unhide: it stores its place only if the
    // running widget has not stored a newer one since this copy read it.
    void unhideCopyUnload();
    // Unloads every window; ends the program afterwards when asked to.
    void unloadAllForms(bool endProgram);
    // Unloads every window and runs the start-up sequence again.
    void reloadWidget();

    // Makes the preferences window, unloaded; the program sets it.
    std::function<std::unique_ptr<PrefsWindow>()> makePrefsWindow;
    // The preferences window, loaded (hidden) first if it is not; nullptr when the program
    // has none.
    PrefsWindow* loadPrefsWindow();
    // Unloads the preferences window (its own unload runs) and lets go of it.
    void unloadPrefsWindow();

    void makeProgramPreferencesAvailable();
    void readPrefsPosition();
    void writePrefsPosition();

    // A key pressed on the widget window: any modifier arms the Shift + double-click,
    // F5 reloads.
    void getkeypress(int keyCode, int shift);

    void mnuCoffee_ClickEvent();
    void mnuSupport_ClickEvent();

private:
    Context& m_ctx;
    Windows& m_windows;
    std::function<void()> m_mainRoutine;
};

// Asks the question with Yes and No and opens the web address on Yes.
void confirmAndOpen(Context& ctx, const QString& question, const char* address, const QString& tail);

} // namespace ambrel
