// The binding core on its own: a control of each kind reset, filled from a setting's text,
// read back, and a value it cannot show refused with "Invalid property value" (380).
#include "prefs/Binding.h"

#include "fixtures/QtPrinters.h"
#include "support/ErrorReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <gtest/gtest.h>
#include <memory>

namespace {

using ambrel::Binding;
using K = Binding::Kind;

// One control of each kind with a bound setting; a fresh Controls per test keeps every case
// starting from the same widgets.
struct Controls {
    Controls()
    {
        // Three items give valid indexes 0 to 2, so "3" in ListPastTheEnd falls past the end and
        // must be refused.
        list.addItems({ "none", "landscape", "portrait" });
        // The range holds both the design value 100 and the sample 60, while "4" in SliderBelow
        // lies under its minimum of 5.
        slider.setRange(5, 220);
    }
    QCheckBox check;
    QComboBox list;
    QSlider slider;
    QLineEdit text;
    // A value each kind can show other than its design state.
    static QString shown(K kind)
    {
        // Check "2" is the greyed state and List "2" the third item; each differs from what reset
        // leaves (unchecked, -1, 100, empty), so filling it is a real change.
        return kind == K::Text ? QStringLiteral("x") : kind == K::Slider ? QStringLiteral("60") : QStringLiteral("2");
    }
    QWidget* of(K kind)
    {
        switch (kind) {
        case K::Check:
            return &check;
        case K::List:
            return &list;
        case K::Slider:
            return &slider;
        case K::Text:
            return &text;
        // Step has no control among these, so it falls through to nullptr.
        case K::Step:
            break;
        }
        return nullptr;
    }
};

struct FillCase {
    const char* name;
    K kind;
    const char* stored;
    const char* read; // nullptr: refused with 380
};

class BindingFill : public ::testing::TestWithParam<FillCase> { };

TEST_P(BindingFill, ShowsTheSettingAndGivesItBackOrRefusesIt)
{
    const FillCase& c = GetParam();
    Controls controls;
    const Binding row { c.kind, controls.of(c.kind) };
    // Reset first, so each case fills from the design state rather than from a constructor
    // default.
    ambrel::binding::reset(row);
    if (!c.read) {
        try {
            // A refused value must throw rather than be clamped; reaching ADD_FAILURE means fill
            // took it.
            ambrel::binding::fill(row, QString::fromLatin1(c.stored));
            ADD_FAILURE() << "accepted " << c.stored;
        } catch (const support::ProcedureError& e) {
            EXPECT_EQ(e.number(), 380);
        }
        return;
    }
    ambrel::binding::fill(row, QString::fromLatin1(c.stored));
    EXPECT_EQ(ambrel::binding::value(row), QString::fromLatin1(c.read));
}

// Check reads " 1abc" as 1 and "yes" as 0 but refuses "3"; Slider rounds "59.6" to 60; List
// refuses "1e300" rather than overflowing an index.
INSTANTIATE_TEST_SUITE_P(Kinds, BindingFill,
    ::testing::Values(FillCase { "CheckOn", K::Check, "1", "1" }, FillCase { "CheckOff", K::Check, "0", "0" },
        FillCase { "CheckGreyed", K::Check, "2", "2" }, FillCase { "CheckLeadingNumber", K::Check, " 1abc", "1" },
        FillCase { "CheckThree", K::Check, "3", nullptr }, FillCase { "CheckWord", K::Check, "yes", "0" },
        FillCase { "ListSecond", K::List, "1", "1" }, FillCase { "ListNone", K::List, "-1", "-1" },
        FillCase { "ListPastTheEnd", K::List, "3", nullptr }, FillCase { "ListHuge", K::List, "1e300", nullptr },
        FillCase { "SliderInside", K::Slider, "60", "60" }, FillCase { "SliderRounded", K::Slider, "59.6", "60" },
        FillCase { "SliderBelow", K::Slider, "4", nullptr }, FillCase { "TextAsItIs", K::Text, " a b ", " a b " }),
    [](const auto& info) { return std::string(info.param.name); });

// The design state: unchecked and two-state, nothing selected, 100, empty; and no handler runs.
TEST(Binding, ResetPutsEachKindInItsDesignStateSilently)
{
    Controls controls;
    int changes = 0;
    for (const K kind : { K::Check, K::List, K::Slider, K::Text }) {
        const Binding row { kind, controls.of(kind) };
        ambrel::binding::fill(row, Controls::shown(kind));
        // The handler is attached after the fill, so it can only be run by the resets that follow.
        ambrel::binding::onChange(row, [&] { ++changes; });
    }
    // Zeroed so that only changes caused by reset are counted.
    changes = 0;
    for (const K kind : { K::Check, K::List, K::Slider, K::Text })
        ambrel::binding::reset({ kind, controls.of(kind) });
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(controls.check.checkState(), Qt::Unchecked);
    EXPECT_FALSE(controls.check.isTristate());
    EXPECT_EQ(controls.list.currentIndex(), -1);
    EXPECT_EQ(controls.slider.value(), 100);
    EXPECT_TRUE(controls.text.text().isEmpty());
}

// A change made from code runs the handler as a user's change does, once a change.
TEST(Binding, EveryKindRunsItsHandlerOnAChange)
{
    Controls controls;
    for (const K kind : { K::Check, K::List, K::Slider, K::Text }) {
        SCOPED_TRACE(int(kind));
        const Binding row { kind, controls.of(kind) };
        ambrel::binding::reset(row);
        int changes = 0;
        ambrel::binding::onChange(row, [&] { ++changes; });
        ambrel::binding::fill(row, Controls::shown(kind));
        EXPECT_EQ(changes, 1);
        // The same value again is no change, so the count must stay at 1.
        ambrel::binding::fill(row, Controls::shown(kind));
        EXPECT_EQ(changes, 1);
    }
}

} // namespace
