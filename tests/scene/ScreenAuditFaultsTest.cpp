// The screen audit itself: each kind of fault a player would meet is named, and a sound screen passes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "support/ScreenAudit.h"

namespace {

using engine::GameObject;

// Takes the top left corner, as the audit's messages print it, and converts it to the centre that
// SetWorldPosition is given: x 48 with width 984 gives 540, y 1700 with height 176 gives 1788.
GameObject* Place(GameObject* parent, const std::string& name, float x, float y, float w, float h) {
    GameObject* obj = GameObject::Create(name, parent);
    obj->SetSize(w, h);
    obj->SetWorldPosition({x + w / 2, y + h / 2});
    return obj;
}

// The default size of 40 lies above the reading size of 36, so a case that leaves it out cannot
// raise the size fault by accident.
engine::Label* Text(GameObject* parent, const std::string& name, float x, float y, float w, float h,
                    const std::string& text, float size = 40) {
    auto* label = Place(parent, name, x, y, w, h)->AddComponent<engine::Label>(text);
    label->fontSize = size;
    return label;
}

// One small screen and the verdict it must get. The name becomes part of the test's name, so it
// has to be unique and hold only letters, digits or underscores.
struct Case {
    const char* name;
    std::function<void(GameObject*)> build;
    const char* fault;  // a piece of the one fault expected; "" for none
};

class ScreenAuditFaults : public ::testing::TestWithParam<Case> {};

TEST_P(ScreenAuditFaults, NamesWhatAPlayerWouldMeet) {
    engine::Engine engine;
    // The screen fills the canvas of 1080 by 1920, and its name opens the object paths in the
    // expected messages.
    GameObject* screen = Place(engine.Root(), "Screen", 0, 0, 1080, 1920);
    GetParam().build(screen);
    engine.RunFrames(1);
    ScreenAudit audit;
    const auto faults = audit.Check(engine);
    const std::string expected = GetParam().fault;
    if (expected.empty()) {
        // The message is evaluated only when the check fails, so front() is not reached on an
        // empty list.
        EXPECT_TRUE(faults.empty()) << faults.front();
        return;
    }
    // Exactly one fault is required: a flaw reported twice, or a second one nobody planned, fails
    // the case too. It also guards front() below.
    ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "none" : faults.front());
    EXPECT_NE(faults.front().find(expected), std::string::npos) << faults.front();
}

// Faulty screens stand beside similar ones that must pass, so the table fixes where a rule stops
// as well as where it starts.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ScreenAuditFaults,
    ::testing::Values(
        Case{"Sound",
             [](GameObject* s) {
                 Place(s, "Sell", 48, 1700, 984, 176)->AddComponent<engine::Button>();
                 Text(s, "Price", 48, 1500, 984, 80, "12.5 $");
             },
             ""},
        Case{"ControlBelowTheCanvas",
             [](GameObject* s) { Place(s, "Sell", 48, 1956, 984, 176)->AddComponent<engine::Button>(); },
             "Screen/Sell: control [48, 1956, 984, 176] lies outside the canvas"},
        Case{"ControlCoveredByAPanelThatTakesInput",
             [](GameObject* s) {
                 Place(s, "Open", 48, 1000, 984, 176)->AddComponent<engine::Button>();
                 // Covers y 400 to 1300 and so the button's centre at (540, 1088), but not the
                 // whole canvas.
                 Place(s, "Odds", 48, 400, 984, 900)->blocksInput = true;
             },
             "Screen/Open: control [48, 1000, 984, 176] is covered at its centre by Screen/Odds"},
        Case{"ControlUnderTheModalItBelongsUnder",
             [](GameObject* s) {
                 Place(s, "Open", 48, 1000, 984, 176)->AddComponent<engine::Button>();
                 // Also lies over the button's centre, yet it fills the whole canvas, and that
                 // must not count as a fault.
                 Place(s, "Modal", 0, 0, 1080, 1920)->blocksInput = true;
             },
             ""},
        Case{"TextWiderThanItsBox",
             [](GameObject* s) { Text(s, "Name", 48, 100, 200, 60, "Exceedingly Rare"); },
             "Screen/Name: text \"Exceedingly Rare\""},
        Case{"TextUnderTheReadingSize", [](GameObject* s) { Text(s, "Hint", 48, 100, 600, 60, "Tap", 28); },
             "is drawn at 28, under the reading size 36"},
        Case{"DecorationMayBeSmall",
             [](GameObject* s) { Text(s, "Mark", 48, 100, 600, 60, "Tap", 20)->decoration = true; }, ""},
        Case{"TextRunningUnderAButton",
             [](GameObject* s) {
                 // The box runs from x 48 to 748 and the button starts at 500, so the boxes
                 // overlap. Left alignment starts the text at 48, and it has to be long enough to
                 // pass 500. Size 36 is exactly the reading size and must raise no fault of its
                 // own.
                 auto* hint = Text(s, "Hint", 48, 100, 700, 60, "Skins worth at least this much", 36);
                 hint->hAlign = engine::HAlign::Left;
                 Place(s, "Value", 500, 80, 300, 100)->AddComponent<engine::Button>();
             },
             "Screen/Hint: text at"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
