#pragma once

#include "prefs/pages/PrefsPage.h"

class QCheckBox;

namespace ambrel {

// Sounds: the animations' sounds on or off.
class SoundsPage final : public PrefsPage {
public:
    using PrefsPage::PrefsPage;
    void build(QWidget* frame) override;
    void setTooltips(bool on) override;

private:
    // The page's rows of the binding table.
    void bindControls();
    QCheckBox* chkEnableSounds = nullptr;
};

} // namespace ambrel
