// Input routing: taps to the topmost interactable button, blockers, scroll views, fields, sliders.
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"

using namespace engine;

namespace {

// Sends pointer, wheel, key and text events into an Engine and checks which button, list, field or
// slider reacts. The base fixture holds the engine and a record of clicks in order; derived
// fixtures add a scrolling list, key listeners or a text field. Pointer only queues, so several
// calls can share a frame, while Tap and Key also run one. Coordinates are canvas units on a 1080
// by 1920 canvas centred at 540, 960.
class InputRoutingTest : public ::testing::Test {
protected:
    // A button centred at (x, y) on the canvas that counts its clicks under `name`.
    Button* MakeButton(const std::string& name, GameObject* parent, float x, float y, float w = 200,
                       float h = 100) {
        auto* obj = GameObject::Create(name, parent);
        obj->SetSize(w, h);
        // Placed in world coordinates after parenting, so x and y mean the canvas whatever the
        // parent is, even for rows inside a scroll view.
        obj->SetWorldPosition({x, y});
        auto* button = obj->AddComponent<Button>();
        // The name is captured by copy because the listener outlives this call.
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    // Leaves the frame to the caller, which decides whether a press, its moves and the release are
    // handled together or in separate frames.
    void Pointer(InputEvent::Type type, float x, float y) {
        InputEvent e;
        e.type = type;
        e.x = x;
        e.y = y;
        engine.QueueInput(e);
    }
    void Tap(float x, float y) {
        engine.QueueTap(x, y);
        engine.RunFrames(1);
    }
    // Typed characters travel as a Text event with their string; for the other keys the text stays
    // empty.
    void Key(InputEvent::Type type, const std::string& text = "") {
        InputEvent e;
        e.type = type;
        e.text = text;
        engine.QueueInput(e);
        engine.RunFrames(1);
    }
    Engine engine;
    std::vector<std::string> clicks;
};

TEST_F(InputRoutingTest, TheTopmostInteractableButtonUnderThePointerTakesTheTap) {
    // Below covers x from 400 to 600 and Above from 450 to 650, so 520 hits both and 420 only the
    // first.
    MakeButton("Below", engine.Root(), 500, 500);
    MakeButton("Above", engine.Root(), 550, 500);  // later sibling: drawn on top
    Tap(520, 500);                                 // where both overlap
    Tap(420, 500);                                 // only Below
    Tap(900, 900);                                 // nothing
    EXPECT_EQ(clicks, (std::vector<std::string>{"Above", "Below"}));
}

TEST_F(InputRoutingTest, ChildrenAreAboveTheirParentAndHiddenOnesAreNotThere) {
    // The window covers the whole canvas and would take every tap if children did not come before
    // their parent.
    auto* window = MakeButton("Window", engine.Root(), 540, 960, 1080, 1920);
    auto* inner = MakeButton("Inner", window->gameObject(), 540, 960);
    Tap(540, 960);
    inner->gameObject()->SetActive(false);
    Tap(540, 960);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Inner", "Window"}));
}

TEST_F(InputRoutingTest, AShownBlockerSwallowsTapsAndWheelBelowIt) {
    MakeButton("Home", engine.Root(), 540, 960);
    auto* panel = GameObject::Create("Panel", engine.Root());
    // Left at the root's centre, the panel covers the whole canvas and so lies over Home.
    panel->SetSize(1080, 1920);
    panel->blocksInput = true;
    Tap(540, 960);
    EXPECT_TRUE(clicks.empty());
    // A child of the blocker is above it and still gets its tap.
    MakeButton("Close", panel, 540, 1500);
    Tap(540, 1500);
    panel->SetActive(false);
    Tap(540, 960);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Close", "Home"}));
}

TEST_F(InputRoutingTest, ANonInteractableButtonNeitherClicksNorPassesTheTapOn) {
    MakeButton("Below", engine.Root(), 540, 960);
    auto* locked = MakeButton("Locked", engine.Root(), 540, 960);
    // The locked button still counts as the thing under the pointer, so the tap ends there and
    // does not reach Below.
    locked->interactable = false;
    Tap(540, 960);
    EXPECT_TRUE(clicks.empty());
    locked->interactable = true;
    Tap(540, 960);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Locked"}));
}

TEST_F(InputRoutingTest, AClickNeedsTheReleaseOnTheSameButton) {
    MakeButton("A", engine.Root(), 300, 500);
    MakeButton("B", engine.Root(), 800, 500);
    Pointer(InputEvent::Type::PointerDown, 300, 500);
    Pointer(InputEvent::Type::PointerUp, 800, 500);
    engine.RunFrames(1);
    EXPECT_TRUE(clicks.empty());
    // A button hidden between press and release does not click either.
    auto* a = engine.Find("A");
    Pointer(InputEvent::Type::PointerDown, 300, 500);
    // This frame makes the press take hold before the button is hidden; the release then comes in
    // a later frame.
    engine.RunFrames(1);
    a->SetActive(false);
    Pointer(InputEvent::Type::PointerUp, 300, 500);
    engine.RunFrames(1);
    EXPECT_TRUE(clicks.empty());
}

class ScrollRoutingTest : public InputRoutingTest {
protected:
    void SetUp() override {
        auto* viewport = GameObject::Create("List", engine.Root());
        viewport->SetSize(800, 1000);  // canvas y 460..1460
        view = viewport->AddComponent<ScrollView>();
        // Row0 covers 460 to 560 and Row9 ends at 1460, so ten rows are in view and fifty make
        // 5000 units of content.
        for (int i = 0; i < 50; ++i)  // rows of 100, the first at the top of the viewport
            MakeButton("Row" + std::to_string(i), view->content(), 540, 510 + 100.0f * i, 800, 100);
    }
    ScrollView* view = nullptr;
};

TEST_F(ScrollRoutingTest, ADragThatStartsOnARowScrollsInsteadOfClicking) {
    Pointer(InputEvent::Type::PointerDown, 540, 1210);  // Row7
    Pointer(InputEvent::Type::PointerMove, 540, 1200);  // within the threshold: still a press
    // The whole way from 1210 to 910 counts, including the first 10 units that were still within
    // the threshold, hence an offset of exactly 300.
    Pointer(InputEvent::Type::PointerMove, 540, 910);   // 300 up
    Pointer(InputEvent::Type::PointerUp, 540, 910);
    engine.RunFrames(1);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(view->ScrollOffset().y, 300);
    // With the offset at 300, canvas y 1210 shows what first stood at 1510, inside Row10's 1460 to
    // 1560.
    Tap(540, 1210);  // now Row10 stands there
    EXPECT_EQ(clicks, (std::vector<std::string>{"Row10"}));
}

TEST_F(ScrollRoutingTest, ASmallWobbleStillClicks) {
    Pointer(InputEvent::Type::PointerDown, 540, 1210);
    // 15 units up and 5 across stay below the drag threshold, and 1195 is still on Row7, which
    // covers 1160 to 1260.
    Pointer(InputEvent::Type::PointerMove, 545, 1195);
    Pointer(InputEvent::Type::PointerUp, 545, 1195);
    engine.RunFrames(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Row7"}));
    EXPECT_EQ(view->ScrollOffset().y, 0);
}

TEST_F(ScrollRoutingTest, ScrollingStopsAtTheEndsOfTheContent) {
    InputEvent wheel;
    wheel.type = InputEvent::Type::Wheel;
    wheel.x = 540;
    wheel.y = 900;
    // One notch moves 100 units, so this asks for 10000 and is cut to the end of the range, 5000 -
    // 1000 = 4000.
    wheel.wheelY = -100;  // far down
    engine.QueueInput(wheel);
    engine.RunFrames(1);
    EXPECT_EQ(view->ScrollOffset().y, 4000);  // 5000 of rows in a 1000 viewport
    // Row49 is centred at 5410 in the unscrolled list, which puts it at 1410 once 4000 is scrolled
    // away.
    Tap(540, 1410);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Row49"}));
    wheel.wheelY = 100;
    engine.QueueInput(wheel);
    engine.RunFrames(1);
    EXPECT_EQ(view->ScrollOffset().y, 0);
    // The wheel over something outside the view does not scroll it.
    wheel.wheelY = -1;
    // Below the viewport's bottom edge at 1460.
    wheel.y = 1700;
    engine.QueueInput(wheel);
    engine.RunFrames(1);
    EXPECT_EQ(view->ScrollOffset().y, 0);
}

TEST_F(ScrollRoutingTest, RowsScrolledOutOfTheViewportCannotBeTapped) {
    // Row4 moves from 910 to 410, which is outside the viewport that begins at 460.
    view->SetScrollOffset({0, 500});  // Row0..Row4 above the viewport's top edge
    MakeButton("Behind", engine.Root(), 540, 400, 800, 100);
    // Created last, the button would otherwise win simply by being on top; under the list it gets
    // the tap only if the clipped row does not take it.
    engine.Root()->Find("Behind")->SetAsFirstSibling();  // drawn below the list
    Tap(540, 410);                                       // where Row4 would be drawn, above the viewport
    EXPECT_EQ(clicks, (std::vector<std::string>{"Behind"}));
}

TEST_F(ScrollRoutingTest, RemovingRowsPullsTheOffsetBackIntoRange) {
    view->SetScrollOffset({0, 4000});
    view->content()->DestroyChildren();
    engine.RunFrames(1);
    DrawList list;
    // The offset is read after a frame and a draw list have been made for the emptied content,
    // whose range is only 0.
    engine.BuildDrawList(list);
    EXPECT_EQ(view->ScrollOffset().y, 0);
}

TEST_F(ScrollRoutingTest, AFlungListGlidesOnSlowsAndStopsInsideItsContent) {
    Pointer(InputEvent::Type::PointerDown, 540, 1400);
    // The press gets a frame of its own, so the moves after it are spread evenly over time and
    // give a steady speed.
    engine.RunFrames(1);
    for (int i = 1; i <= 6; ++i) {  // 80 units a frame: 4800 units a second
        Pointer(InputEvent::Type::PointerMove, 540, 1400 - 80.0f * i);
        engine.RunFrames(1);
    }
    Pointer(InputEvent::Type::PointerUp, 540, 920);
    engine.RunFrames(1);
    const float letGo = view->ScrollOffset().y;
    // The six moves add up to 480; the frame of the release may already have glided further, so
    // this is a lower bound.
    EXPECT_GE(letGo, 480);
    EXPECT_TRUE(view->IsGliding());
    float last = letGo;
    // 180 frames are three seconds at sixty a second, by which time the glide must have ended
    // within the content.
    for (int frame = 0; frame < 180; ++frame) {
        engine.RunFrames(1);
        EXPECT_GE(view->ScrollOffset().y, last) << "a glide never turns back";
        last = view->ScrollOffset().y;
    }
    EXPECT_FALSE(view->IsGliding());
    EXPECT_GT(last, letGo + 500) << "let go at speed, the list glides on";
    EXPECT_LE(last, 4000);
    // Held still before the release: no glide.
    Pointer(InputEvent::Type::PointerDown, 540, 900);
    Pointer(InputEvent::Type::PointerMove, 540, 1100);
    engine.RunFrames(1);
    // A third of a second without movement uses up the drag's speed, so the release starts no
    // glide.
    engine.RunFrames(20);
    Pointer(InputEvent::Type::PointerUp, 540, 1100);
    engine.RunFrames(1);
    const float held = view->ScrollOffset().y;
    engine.RunFrames(30);
    EXPECT_EQ(view->ScrollOffset().y, held);
    // Both gestures began on rows, and neither may count as a click.
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollRoutingTest, AWheelNotchMovesOneRowAndThePagingKeysMoveByTheView) {
    InputEvent wheel = InputEvent::WheelAt(540, 900, -1);
    engine.QueueInput(wheel);
    engine.RunFrames(1);
    EXPECT_EQ(view->ScrollOffset().y, 100);
    struct Row {
        InputEvent::Type key;
        float offset;
    };
    // A page is the view less one row, so the row at the edge stays in sight.
    const Row rows[] = {{InputEvent::Type::PageDown, 1000}, {InputEvent::Type::PageDown, 1900},
                        {InputEvent::Type::End, 4000},      {InputEvent::Type::PageDown, 4000},
                        {InputEvent::Type::PageUp, 3100},   {InputEvent::Type::Home, 0}};
    // The rows build on each other, starting from the 100 left by the wheel. A page is 1000 - 100
    // = 900, giving 1000 and then 1900; PageDown at the end stays at 4000 and PageUp goes back to
    // 3100.
    for (const Row& row : rows) {
        Key(row.key);
        EXPECT_EQ(view->ScrollOffset().y, row.offset) << static_cast<int>(row.key);
    }
}

TEST_F(ScrollRoutingTest, TheScrollbarShowsWhileTheListMovesAndThenGoes) {
    // Counts drawn images at most 8 units wide. The fixture adds no images of its own, so a narrow
    // one can only be the scrollbar.
    const auto bars = [this] {
        DrawList list;
        engine.BuildDrawList(list);
        int count = 0;
        for (const auto& command : list.commands)
            if (const auto* image = std::get_if<DrawImage>(&command); image && image->rect.w <= 8) ++count;
        return count;
    };
    EXPECT_EQ(bars(), 0);
    Key(InputEvent::Type::PageDown);
    EXPECT_EQ(bars(), 1);
    // Time without movement is enough to take the bar away; the list keeps its offset.
    engine.Advance(1.5);
    EXPECT_EQ(bars(), 0);
    // Switched off, the bar stays away even in the frame in which the list moves.
    view->scrollbar = false;
    Key(InputEvent::Type::PageDown);
    EXPECT_EQ(bars(), 0);
}

// Adds a cancel button, an ordinary button and a text field, and records the keys that reach
// OnKey. Comparing that record with the clicks and the field's events shows who used a key.
class KeyRoutingTest : public InputRoutingTest {
protected:
    void SetUp() override {
        // The subscription is stored in a member so it lasts for the whole test.
        keysKept = engine.OnKey.Subscribe([this](InputEvent::Type key) { keys.push_back(key); });
        MakeButton("Back", engine.Root(), 200, 100)->cancel = true;
        MakeButton("Other", engine.Root(), 540, 960);
        auto* obj = GameObject::Create("Name", engine.Root());
        obj->SetSize(400, 100);
        obj->SetWorldPosition({540, 300});
        field = obj->AddComponent<InputField>();
        field->onSubmit.AddListener([this](const std::string& t) { submitted.push_back(t); });
        field->onCancel.AddListener([this] { ++cancelled; });
    }
    InputField* field = nullptr;
    std::vector<InputEvent::Type> keys;
    engine::Subscription keysKept;
    std::vector<std::string> submitted;
    int cancelled = 0;
};

TEST_F(KeyRoutingTest, EscapePressesTheCancelButtonOnTopOnlyWhenNothingCoversIt) {
    Key(InputEvent::Type::Escape);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Back"}));
    EXPECT_TRUE(keys.empty()) << "a key the routing used is not the game's";
    auto* cover = GameObject::Create("Cover", engine.Root());
    cover->SetSize(1080, 1920);
    cover->SetWorldPosition({540, 960});
    // From here Back is no longer on top, so Escape finds nothing to press and goes on to OnKey.
    cover->blocksInput = true;
    Key(InputEvent::Type::Escape);
    EXPECT_EQ(clicks.size(), 1u) << "a covered back button is not pressed";
    EXPECT_EQ(keys, (std::vector<InputEvent::Type>{InputEvent::Type::Escape}));
}

TEST_F(KeyRoutingTest, AFocusedFieldTakesEnterAsSubmitEscapeAsCancelAndSpaceAsItsBlank) {
    Tap(540, 300);
    ASSERT_TRUE(field->IsFocused());
    Key(InputEvent::Type::Text, "ab");
    // The Space key adds nothing to the field; the blank comes from the Text event after it. Were
    // both to count, the submitted text would end in two blanks.
    Key(InputEvent::Type::Space);
    Key(InputEvent::Type::Text, " ");
    Key(InputEvent::Type::Enter);
    EXPECT_EQ(submitted, (std::vector<std::string>{"ab "}));
    // Focus is taken again, because the Enter above ended the first edit.
    Tap(540, 300);
    Key(InputEvent::Type::Escape);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_TRUE(clicks.empty()) << "Escape in a field cancels the edit only";
    EXPECT_TRUE(keys.empty());
    // Unfocused, the same keys are the game's (Escape presses the back button first).
    Key(InputEvent::Type::Space);
    Key(InputEvent::Type::Enter);
    EXPECT_EQ(keys, (std::vector<InputEvent::Type>{InputEvent::Type::Space, InputEvent::Type::Enter}));
    // Enter without focus submits nothing, so the count is still that of the first edit.
    EXPECT_EQ(submitted.size(), 1u);
}

// Sets up one field that records each finished edit, and a button far from it that serves as the
// place to tap away.
class FieldRoutingTest : public InputRoutingTest {
protected:
    void SetUp() override {
        auto* obj = GameObject::Create("Stake", engine.Root());
        obj->SetSize(400, 100);
        obj->SetWorldPosition({540, 300});
        field = obj->AddComponent<InputField>();
        field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
        MakeButton("Elsewhere", engine.Root(), 540, 1500);
    }
    InputField* field = nullptr;
    std::vector<std::string> ended;
};

TEST_F(FieldRoutingTest, TypingGoesToTheFocusedFieldAndEnterEndsTheEdit) {
    Key(InputEvent::Type::Text, "lost");  // not focused yet
    Tap(540, 300);
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(field->textLabel()->showCaret);
    Key(InputEvent::Type::Text, "12x");
    Key(InputEvent::Type::Backspace);
    // In UTF-8 this letter takes two bytes; removing only the last would leave a broken byte
    // behind and the edit would not end as 12.
    Key(InputEvent::Type::Text, "é");
    Key(InputEvent::Type::Backspace);  // a whole two-byte character
    Key(InputEvent::Type::Enter);
    EXPECT_EQ(ended, (std::vector<std::string>{"12"}));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(field->textLabel()->showCaret);
    // The field is not empty, so its placeholder stays hidden after focus is gone.
    EXPECT_FALSE(field->placeholder()->gameObject()->activeSelf());
}

TEST_F(FieldRoutingTest, TappingElsewhereEndsTheEditBeforeThatTapActs) {
    std::vector<std::string> order;
    // Both listeners write into one list, which shows their order: a click handler that reads the
    // field must find the edit already finished.
    field->onEndEdit.AddListener([&](const std::string&) { order.push_back("end edit"); });
    engine.Find("Elsewhere")->GetComponent<Button>()->onClick.AddListener([&] { order.push_back("click"); });
    Tap(540, 300);
    Key(InputEvent::Type::Text, "5");
    Tap(540, 1500);
    EXPECT_EQ(order, (std::vector<std::string>{"end edit", "click"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"5"}));
}

TEST_F(FieldRoutingTest, LimitAndContentTypeFilterTypedCharacters) {
    struct Case {
        InputField::ContentType type;
        int limit;
        const char* typed;
        const char* kept;
    };
    // A limit of 0 means none. For decimals a minus counts only at the start and only the first
    // point is kept, so 1-2.3.4 becomes 12.34; other characters are dropped one by one, so 1e5, 7$
    // becomes 157.
    const Case cases[] = {
        {InputField::ContentType::Standard, 0, "Any <b>text</b>", "Any <b>text</b>"},
        {InputField::ContentType::Standard, 5, "abcdefgh", "abcde"},
        {InputField::ContentType::Standard, 3, "ééé é", "ééé"},  // the limit counts characters
        {InputField::ContentType::Standard, 0, "tab\there\n", "tabhere"},
        {InputField::ContentType::DecimalNumber, 0, "-12.5", "-12.5"},
        {InputField::ContentType::DecimalNumber, 0, "1-2.3.4", "12.34"},
        {InputField::ContentType::DecimalNumber, 0, "1e5, 7$", "157"},
        {InputField::ContentType::DecimalNumber, 4, "123456", "1234"},
    };
    for (const auto& c : cases) {
        field->contentType = c.type;
        field->characterLimit = c.limit;
        // Clears what the case before left; otherwise its characters would count towards this
        // limit and decide whether a minus or a point is accepted.
        field->SetText("");
        Tap(540, 300);
        Key(InputEvent::Type::Text, c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.typed;
        // Ends the edit, so the next case gains focus anew through its own tap.
        Key(InputEvent::Type::Enter);
    }
}

TEST_F(FieldRoutingTest, HidingAFocusedFieldDropsFocusAndKeepsTheText) {
    Tap(540, 300);
    Key(InputEvent::Type::Text, "42");
    // Hidden in the middle of an edit: the 42 typed so far stays, while the 9 sent afterwards has
    // no field to go to.
    field->gameObject()->SetActive(false);
    Key(InputEvent::Type::Text, "9");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(field->text(), "42");
    // The input side must let go of the field as well, or later text would still be sent to it.
    EXPECT_EQ(engine.Input().Focused(), nullptr);
}

// Needs no fixture: it sets values directly, then drags, and compares the full list of change
// events at the end.
TEST(Slider, ValueIsClampedOnEverySetAndFollowsADrag) {
    Engine engine;
    auto* obj = GameObject::Create("Volume", engine.Root());
    obj->SetSize(1000, 50);  // canvas x 40..1040
    auto* slider = obj->AddComponent<Slider>();
    auto* fill = GameObject::Create("Fill", obj)->AddComponent<Image>();
    slider->SetFillImage(fill);
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
    slider->SetRange(0, 100);
    struct Case {
        float set, stored;
    };
    // Values are held to 0..100, so -5 becomes 0 and 250 becomes 100. NaN fails every comparison
    // and needs its own handling; it is stored as 0.
    for (const Case c : {Case{50, 50}, Case{-5, 0}, Case{250, 100}, Case{NAN, 0}, Case{37.5f, 37.5f}}) {
        slider->SetValue(c.set);
        EXPECT_EQ(slider->value(), c.stored) << c.set;
        EXPECT_FLOAT_EQ(fill->fillAmount(), c.stored / 100) << c.set;
    }
    // The bounds are swapped to 10..40. The value 37.5 lies inside, so it stays and no change is
    // reported.
    slider->SetRange(40, 10);  // given the wrong way round
    EXPECT_EQ(slider->minValue(), 10);
    EXPECT_EQ(slider->value(), 37.5f);
    // Narrowing the range pulls 37.5 down to 1 and reports that as a change.
    slider->SetRange(0, 1);
    EXPECT_EQ(slider->value(), 1);
    InputEvent down;
    down.type = InputEvent::Type::PointerDown;
    // The slider starts at x 40 and is 1000 wide, so (290 - 40) / 1000 gives 0.25.
    down.x = 290;  // a quarter of the way
    down.y = 960;
    InputEvent up = down;
    up.type = InputEvent::Type::PointerUp;
    up.x = 5000;  // dragged past the end
    // Press and release share one frame, yet each sets the value: first 0.25, then 1 for the
    // release far beyond the right end.
    engine.Frame(1.0 / 60, {down, up});
    EXPECT_EQ(slider->value(), 1);
    // The five sets come first, then 1 from the narrowed range, then 0.25 and 1 from the drag.
    EXPECT_EQ(changes, (std::vector<float>{50, 0, 100, 0, 37.5f, 1, 0.25f, 1}));
}

}  // namespace
