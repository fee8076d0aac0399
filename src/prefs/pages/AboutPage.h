#pragma once

#include "prefs/pages/PrefsPage.h"

#include <memory>

class QBoxLayout;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ambrel {

class EventHooks;
class MenuLinks;

// About: the version, the about text and four buttons. A narrow cover lies over the text's
// scroll bar while the mouse is elsewhere on the tab.
class AboutPage final : public PrefsPage {
public:
    AboutPage(PageHost& host, MenuLinks& links);
    ~AboutPage() override;

    void build(QWidget* frame) override;
    void setTooltips(bool on) override;

    // Shows the version and the text of the file.
    void loadText(const QString& path);
    // Lays the cover over the text's scroll bar, at least minimumWidth pixels wide.
    void coverScrollBar(int minimumWidth);
    // Shows the cover: the mouse is elsewhere in the window.
    void showCover();

private:
    void buildVersion(QWidget* frame, QBoxLayout* column);
    void buildButtons(QWidget* frame, QBoxLayout* column);
    void connectControls(QWidget* frame);

    MenuLinks& m_links;
    std::unique_ptr<EventHooks> m_hooks;
    QLabel* lblMajorVersion = nullptr;
    QLabel* lblMinorVersion = nullptr;
    QLabel* lblRevisionNum = nullptr;
    QLabel* lblDotDot = nullptr;
    QPlainTextEdit* txtAboutText = nullptr;
    QPushButton* btnAboutDebugInfo = nullptr;
    QPushButton* btnDonate = nullptr;
    QPushButton* btnFacebook = nullptr;
    QPushButton* btnUpdate = nullptr;
    QFrame* fraScrollbarCover = nullptr;
};

} // namespace ambrel
