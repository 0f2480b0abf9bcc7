// Building the draw list: what is shown, in which order, with which alpha, clipping and culling.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"

using namespace engine;

namespace {

// The pointers refer into the list's own commands, so they must not be used after the list is
// rebuilt or destroyed.
std::vector<const DrawImage*> Images(const DrawList& list) {
    std::vector<const DrawImage*> images;
    for (const auto& c : list.commands)
        if (auto* i = std::get_if<DrawImage>(&c)) images.push_back(i);
    return images;
}

TEST(DrawList, ShownObjectsDrawInTreeOrderWithTheirWorldRects) {
    Engine engine;
    auto* window = GameObject::Create("Window", engine.Root());
    window->SetSize(1000, 1000);
    window->SetLocalPosition(0, 100);
    window->AddComponent<Image>(Color{1, 0, 0, 255});
    auto* icon = GameObject::Create("Icon", window);
    icon->SetSize(100, 50);
    icon->SetLocalPosition(-200, 300);
    icon->AddComponent<Image>(Color{2, 0, 0, 255});
    auto* hidden = GameObject::Create("Hidden", window);
    hidden->SetSize(10, 10);
    hidden->AddComponent<Image>(Color{3, 0, 0, 255});
    hidden->SetActive(false);
    GameObject::Create("Top", engine.Root())->AddComponent<Image>(Color{4, 0, 0, 255});

    DrawList list;
    engine.BuildDrawList(list);
    const auto images = Images(list);
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[0]->tint.r, 1);
    // Positions are centres measured from the parent's centre, y grows downwards, and the root's
    // centre is (540, 960). The window's centre is (540, 1060), and taking off half its size gives
    // (40, 560).
    EXPECT_EQ(images[0]->rect, (RectF{40, 560, 1000, 1000}));
    EXPECT_EQ(images[1]->tint.r, 2);
    // The icon's centre is (540 - 200, 1060 + 300) = (340, 1360); minus half of 100 by 50 this is
    // (290, 1335).
    EXPECT_EQ(images[1]->rect, (RectF{290, 1335, 100, 50}));
    EXPECT_EQ(images[2]->tint.r, 4);
}

TEST(DrawList, GroupAlphaMultipliesDownTheTreeAndScaleCarriesChildren) {
    Engine engine;
    auto* panel = GameObject::Create("Panel", engine.Root());
    panel->SetAlpha(0.5f);
    panel->SetScale(2);
    auto* child = GameObject::Create("Child", panel);
    child->SetAlpha(0.5f);
    child->SetSize(100, 100);
    child->SetLocalPosition(100, 0);
    child->AddComponent<Image>(Color{255, 255, 255, 200});
    auto* label = child->AddComponent<Label>();
    label->SetMarkup("AK<size=30> Skin</size>");
    label->fontSize = 40;
    GameObject::Create("Gone", panel)->AddComponent<Image>()->gameObject()->SetAlpha(0);

    DrawList list;
    engine.BuildDrawList(list);
    ASSERT_EQ(list.commands.size(), 2u);  // the fully transparent one is skipped
    const auto& image = std::get<DrawImage>(list.commands[0]);
    EXPECT_EQ(image.tint.a, 50);  // 200 x 0.5 x 0.5
    // The panel's scale of 2 doubles both the child's offset and its size: the centre is 540 + 200
    // = 740, the width 200, so the left edge is at 640 and the top at 960 - 100 = 860.
    EXPECT_EQ(image.rect, (RectF{640, 860, 200, 200}));
    const auto& text = std::get<DrawText>(list.commands[1]);
    ASSERT_EQ(text.lines.size(), 1u);
    ASSERT_EQ(text.lines[0].runs.size(), 2u);
    // The first run uses the label's size, 40 x 2 = 80; the tagged run has its own, 30 x 2 = 60.
    EXPECT_EQ(text.lines[0].runs[0].size, 80);  // sizes scale with the object
    EXPECT_EQ(text.lines[0].runs[1].size, 60);
}

TEST(DrawList, ImageFillAmountIsClamped) {
    Engine engine;
    auto* image = GameObject::Create("Chance", engine.Root())->AddComponent<Image>();
    image->fillMethod = FillMethod::Radial360;
    struct Case {
        float set, stored;
    };
    // NaN needs its own case because its comparisons with 0 and 1 are all false, so a plain clamp
    // would let it through.
    for (const Case c : {Case{0.4f, 0.4f}, Case{-1, 0}, Case{1.5f, 1}, Case{NAN, 0}}) {
        image->SetFillAmount(c.set);
        EXPECT_EQ(image->fillAmount(), c.stored) << c.set;
    }
    image->SetFillAmount(0.25f);
    DrawList list;
    engine.BuildDrawList(list);
    EXPECT_EQ(std::get<DrawImage>(list.commands[0]).fillAmount, 0.25f);
    EXPECT_EQ(std::get<DrawImage>(list.commands[0]).fill, FillMethod::Radial360);
}

TEST(DrawList, AScrollViewClipsAndEmitsOnlyTheRowsInView) {
    Engine engine;
    auto* viewport = GameObject::Create("List", engine.Root());
    viewport->SetSize(800, 1200);
    auto* view = viewport->AddComponent<ScrollView>();
    view->scrollbar = false;  // only the rows are counted here
    for (int i = 0; i < 10000; ++i) {
        auto* row = GameObject::Create("Row", view->content());
        row->SetSize(800, 100);
        // Row 0 has its centre at -550 and its top edge at -600, exactly the top of the 1200 high
        // viewport. The rows then follow without gaps, 1,000,000 in all.
        row->SetLocalPosition(0, -550 + 100.0f * i);
        row->AddComponent<Image>(Color{static_cast<std::uint8_t>(i % 256), 0, 0, 255});
    }
    // 0 lines up with the row edges, 123456 and 50 cut a row at both ends, and 998800 is the far
    // end: 1,000,000 minus the viewport's 1200.
    for (float offset : {0.0f, 123456.0f, 998800.0f, 50.0f}) {
        view->SetScrollOffset({0, offset});
        DrawList list;
        engine.BuildDrawList(list);
        ASSERT_TRUE(std::holds_alternative<PushClip>(list.commands.front()));
        // Centred at (540, 960), the 800 by 1200 viewport starts at (140, 360) and ends at y =
        // 1560, the two limits checked for each row below.
        EXPECT_EQ(std::get<PushClip>(list.commands.front()).rect, (RectF{140, 360, 800, 1200}));
        ASSERT_TRUE(std::holds_alternative<PopClip>(list.commands.back()));
        const auto images = Images(list);
        // 12 rows fill the viewport, 13 when one is cut at each edge.
        EXPECT_GE(images.size(), 12u) << offset;
        EXPECT_LE(images.size(), 13u) << offset;
        for (const auto* image : images) {
            // Strict comparisons: a row that merely touches the edge of the viewport has nothing
            // to show and must not be emitted.
            EXPECT_GT(image->rect.y + image->rect.h, 360) << offset;
            EXPECT_LT(image->rect.y, 1560) << offset;
        }
    }
}

TEST(DrawList, RowsOutOfOrderAreStillCulledCorrectly) {
    Engine engine;
    auto* viewport = GameObject::Create("List", engine.Root());
    viewport->SetSize(800, 300);
    auto* view = viewport->AddComponent<ScrollView>();
    // The first row lies outside the view, so culling that assumes sorted rows and stops at the
    // first one past the edge would lose the two visible ones.
    for (float y : {900.0f, 0.0f, -2000.0f, 100.0f}) {
        auto* row = GameObject::Create("Row", view->content());
        row->SetSize(800, 100);
        row->SetLocalY(y);
        // Negative positions are mapped to 0, since converting a negative float to an unsigned
        // byte is undefined.
        row->AddComponent<Image>(Color{static_cast<std::uint8_t>(y > 0 ? y / 100 : 0), 0, 0, 255});
    }
    DrawList list;
    engine.BuildDrawList(list);
    // The viewport spans -150 to 150 around its centre. The row at 0 covers -50 to 50 and the one
    // at 100 covers 50 to 150, so both fit.
    EXPECT_EQ(Images(list).size(), 2u);  // the rows at 0 and 100
}

TEST(DrawList, BuildingAgainReusesTheList) {
    Engine engine;
    GameObject::Create("A", engine.Root())->AddComponent<Label>("x");
    DrawList list;
    engine.BuildDrawList(list);
    // The second build has to replace the commands of the first; if it appended to them, the
    // single label would be counted twice.
    engine.BuildDrawList(list);
    EXPECT_EQ(list.commands.size(), 1u);
}

}  // namespace
