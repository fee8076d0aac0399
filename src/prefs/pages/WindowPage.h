#pragma once

#include "prefs/pages/PrefsPage.h"

class QCheckBox;
class QComboBox;
class QSlider;

namespace ambrel {

// Window: the window level, ignoring the mouse, the opacity and hiding for a while.
class WindowPage final : public PrefsPage {
public:
    using PrefsPage::PrefsPage;
    void build(QWidget* frame) override;
    void populateLists() override;
    void setTooltips(bool on) override;

private:
    // The page's rows of the binding table.
    void bindControls();
    void chkIgnoreMouse_Click();
    void sliOpacity_Change();
    void chkWidgetHidden_Click();

    QComboBox* cmbWindowLevel = nullptr;
    QCheckBox* chkIgnoreMouse = nullptr;
    QSlider* sliOpacity = nullptr;
    QCheckBox* chkWidgetHidden = nullptr;
    QComboBox* cmbHidingTime = nullptr;
};

} // namespace ambrel
