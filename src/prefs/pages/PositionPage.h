#pragma once

#include "prefs/pages/PrefsPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace ambrel {

// Position: hiding in one orientation, placing by percent or at fixed places per
// orientation, and the lock, which fills the fields of the screen's orientation.
class PositionPage final : public PrefsPage {
public:
    using PrefsPage::PrefsPage;
    void build(QWidget* frame) override;
    void populateLists() override;
    void setTooltips(bool on) override;

private:
    // The page's rows of the binding table.
    void bindControls();
    void cmbAspectHidden_Click();
    void cmbWidgetPosition_Click();
    void chkPreventDragging_Click();
    // Puts the widget window's place into the position fields of the screen's orientation,
    // with tooltips that say where it was sampled when asked.
    void fillPositionFields(bool withTooltips);

    QComboBox* cmbAspectHidden = nullptr;
    QLabel* lblPositionWarning = nullptr;
    QComboBox* cmbWidgetPosition = nullptr;
    QComboBox* cmbWidgetLandscape = nullptr;
    QLineEdit* txtLandscapeHoffset = nullptr;
    QLineEdit* txtLandscapeVoffset = nullptr;
    QComboBox* cmbWidgetPortrait = nullptr;
    QLineEdit* txtPortraitHoffset = nullptr;
    QLineEdit* txtPortraitYoffset = nullptr;
    QCheckBox* chkPreventDragging = nullptr;
};

} // namespace ambrel
