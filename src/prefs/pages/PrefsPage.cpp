/*
 * Runs a page's handlers under the program's error trap, named as the preferences window's
 * procedures, and sets or clears a control's tooltip.
 */
#include "prefs/pages/PrefsPage.h"

#include "state/Context.h"
#include "support/ErrorReport.h"

#include <QWidget>

namespace ambrel {

void PrefsPage::trap(const char* procedure, const std::function<void()>& body) const
{
    static const support::ProcedureTail tail("Form tovinPrefs");
    m_host.ctx.trap(tail(procedure), body);
}

void setTip(QWidget* control, bool on, const QString& text)
{
    control->setToolTip(on ? text : QString());
}

} // namespace ambrel
