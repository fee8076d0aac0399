#pragma once

#include "prefs/pages/PrefsPage.h"

class QCheckBox;

namespace ambrel {

// General: starting at login and the double-click.
class GeneralPage final : public PrefsPage {
public:
    using PrefsPage::PrefsPage;
    void build(QWidget* frame) override;
    void setTooltips(bool on) override;

private:
    QCheckBox* chkGenStartup = nullptr;
    QCheckBox* chkGaugeFunctions = nullptr;
};

} // namespace ambrel
