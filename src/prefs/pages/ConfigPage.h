#pragma once

#include "prefs/pages/PrefsPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;

namespace ambrel {

// Config.: tooltips, the taskbar, the face's size and the wheel's direction.
class ConfigPage final : public PrefsPage {
public:
    using PrefsPage::PrefsPage;
    void build(QWidget* frame) override;
    void populateLists() override;
    void setTooltips(bool on) override;

private:
    // The page's rows of the binding table.
    void bindControls();
    void chkShowTaskbar_Click();
    void chkEnableBalloonTooltips_Click();
    void sliGaugeSize_Change();
    void cmbScrollWheelDirection_Click();

    QCheckBox* chkEnableTooltips = nullptr;
    QCheckBox* chkEnableBalloonTooltips = nullptr;
    QCheckBox* chkShowTaskbar = nullptr;
    QSlider* sliGaugeSize = nullptr;
    QLabel* lblGaugeSizeNote = nullptr;
    QComboBox* cmbScrollWheelDirection = nullptr;
    QLabel* lblWheelDirection = nullptr;
};

} // namespace ambrel
