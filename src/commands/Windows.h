#pragma once

#include "placement/FrmTimer.h"
#include "widget/cfMain.h"

#include <memory>

namespace ambrel {

class HelpSplash;
class MenuForm;
class PrefsWindow;

// Every window of the program. Each is made on first use and all are unloaded together.
struct Windows {
    Windows();
    ~Windows();
    Windows(Windows&&) noexcept;
    Windows& operator=(Windows&&) noexcept;

    std::unique_ptr<cfMain> widgetHost;
    std::unique_ptr<FrmTimer> frmTimer;
    std::unique_ptr<MenuForm> menuForm;
    std::unique_ptr<HelpSplash> helpForm;
    std::unique_ptr<PrefsWindow> tovinPrefs;
};

} // namespace ambrel
