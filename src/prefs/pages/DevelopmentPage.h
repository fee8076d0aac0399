#pragma once

#include "prefs/pages/PrefsPage.h"

#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ambrel {

class EventHooks;

// Development: debug mode, the double-click's command and file, the widget's own project
// file (shown only in debug mode) and the link to the source code.
class DevelopmentPage final : public PrefsPage {
public:
    explicit DevelopmentPage(PageHost& host);
    ~DevelopmentPage() override;

    void build(QWidget* frame) override;
    void populateLists() override;
    void setTooltips(bool on) override;

    // The text the project-file box shows while debug mode is off.
    static QString exampleEditorPath();

private:
    // The page's rows of the binding table.
    void bindControls();
    void buildSourceLink(QWidget* parent);
    void connectControls();
    void cmbDebug_Click();
    void pickFile(QLineEdit* box, const char* handler);
    void lblGitHub_DblClick();

    std::unique_ptr<EventHooks> m_hooks;
    QComboBox* cmbDebug = nullptr;
    QLineEdit* txtDblClickCommand = nullptr;
    QLineEdit* txtOpenFile = nullptr;
    QPushButton* btnOpenFile = nullptr;
    QLineEdit* txtDefaultEditor = nullptr;
    QPushButton* btnDefaultEditor = nullptr;
    QLabel* lblDefaultEditor = nullptr;
    QLabel* lblDefaultEditorNote = nullptr;
    QFrame* fraDefaultEditor = nullptr;
    QLabel* lblGitHub = nullptr;
};

} // namespace ambrel
