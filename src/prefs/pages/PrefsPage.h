#pragma once

#include "prefs/Binding.h"

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace ambrel {

class Context;
class LiveWidget;

// What a page may use of the window it sits in: the program's context, the live widget it
// acts on, and three calls back into the window.
struct PageHost {
    Context& ctx;
    LiveWidget& widget;
    // A control changed: Save is enabled.
    std::function<void()> enableSave;
    // The window's right-click menu, at the mouse.
    std::function<void()> popupMenu;
};

// One tab of the preferences window. A page builds its controls into its tab's frame, with
// a row of the binding table for each setting-bearing one (the control, its setting, its
// kind, the load step that fills it and its change handler), fills its drop-down lists and
// sets or clears its controls' tooltips. The controls are its own: the window
// reaches them only through what a page offers.
class PrefsPage {
public:
    explicit PrefsPage(PageHost& host)
        : m_host(host)
    {
    }
    virtual ~PrefsPage() = default;
    PrefsPage(const PrefsPage&) = delete;
    PrefsPage& operator=(const PrefsPage&) = delete;

    // Builds the controls into the frame (the tab's inner frame, or its group box).
    virtual void build(QWidget* frame) = 0;
    // Fills the drop-down lists, selecting nothing.
    virtual void populateLists() { }
    // The page's rows of the binding table, made as it was built.
    const std::vector<Binding>& bindings() const { return m_rows; }
    // Sets the controls' tooltips, or clears them when off.
    virtual void setTooltips(bool on) { (void)on; }

protected:
    // Adds a row to the binding table: a setting-bearing control, or a step of the load.
    void bind(Binding row) { m_rows.push_back(std::move(row)); }
    // Runs a handler; an error it raises is reported as the window's procedure's.
    void trap(const char* procedure, const std::function<void()>& body) const;
    PageHost& m_host;

private:
    std::vector<Binding> m_rows;
};

// Gives a control its program name as its object name, by which tests and assistive
// tools find it, and returns it.
template <typename Control>
Control* named(Control* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// Sets a tooltip, or clears it when off.
void setTip(QWidget* control, bool on, const QString& text);

// A check box's state as a setting keeps it.
inline QString onOff(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace ambrel
