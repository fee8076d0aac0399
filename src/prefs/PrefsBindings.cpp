// The pages of the window and the binding table they make up together: every
// setting-bearing control, one row each, in the load's order. A new setting with a control
// needs its row on its page and the control in the page's construction; resetting,
// filling, the change handlers and Save follow from the row.
#include "prefs/pages/AboutPage.h"
#include "prefs/pages/ConfigPage.h"
#include "prefs/pages/DevelopmentPage.h"
#include "prefs/pages/FontsPage.h"
#include "prefs/pages/GeneralPage.h"
#include "prefs/pages/PositionPage.h"
#include "prefs/pages/SoundsPage.h"
#include "prefs/pages/WindowPage.h"
#include "prefs/tovinPrefs.h"
#include "state/Context.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QSlider>
#include <algorithm>

namespace ambrel {

// The pages in the strip's order, each built into its tab's inner frame (the About tab,
// which has none, into its frame).
void tovinPrefs::buildPages()
{
    FontsPage::WindowFont font { [this](const QString& name, double size, bool italic, const QColor& colour) {
                                    changeFormFont(name, size, italic, colour);
                                },
        [this] { applyFormFont(); } };
    auto fonts = std::make_unique<FontsPage>(m_pageHost, std::move(font));
    auto about = std::make_unique<AboutPage>(m_pageHost, m_links);
    m_fontsPage = fonts.get();
    m_aboutPage = about.get();
    m_pages.clear();
    m_pages.push_back(std::make_unique<GeneralPage>(m_pageHost));
    m_pages.push_back(std::make_unique<ConfigPage>(m_pageHost));
    m_pages.push_back(std::move(fonts));
    m_pages.push_back(std::make_unique<SoundsPage>(m_pageHost));
    m_pages.push_back(std::make_unique<PositionPage>(m_pageHost));
    m_pages.push_back(std::make_unique<DevelopmentPage>(m_pageHost));
    m_pages.push_back(std::make_unique<WindowPage>(m_pageHost));
    m_pages.push_back(std::move(about));
    for (size_t i = 0; i < m_pages.size(); ++i) {
        const Tab& t = tabs()[i];
        m_pages[i]->build(t.inner ? static_cast<QWidget*>(t.inner) : t.frame);
    }
}

// The rows of every page, ordered by their load step. Rows of one step keep the order in
// which their pages give them here: the strip's order, except that the Window tab's rows
// come before the Position tab's, so its mouse box is filled before the lock at step 14.
void tovinPrefs::bindControls()
{
    const char* const order[]
        = { "general", "config", "fonts", "sounds", "development", "window", "position", "about" };
    m_bindings.clear();
    for (const char* key : order) {
        const auto index = static_cast<size_t>(tab(QString::fromLatin1(key)) - tabs().data());
        const std::vector<Binding>& rows = m_pages[index]->bindings();
        m_bindings.insert(m_bindings.end(), rows.begin(), rows.end());
    }
    std::stable_sort(
        m_bindings.begin(), m_bindings.end(), [](const Binding& a, const Binding& b) { return a.step < b.step; });
}

} // namespace ambrel
