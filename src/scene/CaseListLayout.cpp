/*
 * Builds the case list of the home screen: a row of three tabs and a scrolling grid below it. Each
 * tab calls its Show method on CasesPanel, which receives the tabs' underlines, the scroll view,
 * its content and a function that makes one tile. No tile is made while building; MakeCaseTile
 * adds an empty one to the list when called, and its MenuCaseViewer holds the picture, name and
 * price to fill in. The handlers keep a pointer to the panel, so it must outlive the tabs.
 */
#include "scene/CaseListLayout.h"

#include "cases/CasesPanel.h"
#include "cases/MenuCaseViewer.h"
#include "engine/ScrollView.h"
#include "scene/kit/Kit.h"

using engine::GameObject;
using kit::Box;

namespace {

constexpr int kColumns = 3;
constexpr float kTabHeight = theme::TouchMin;
constexpr float kTileWidth = kit::ColumnWidth(kColumns);  // 312
constexpr float kTileHeight = 404;
// With a tile width of 312 the picture is 280 wide and, at three quarters of that, 210 high. It
// ends at 226, just above the name at 236.
constexpr float kPicture = kTileWidth - 32;

// `over` laid on `base` at `share`, as one opaque colour (translucent rounded pills show their seams).
engine::Color Blend(engine::Color base, engine::Color over, float share) {
    auto mix = [share](std::uint8_t a, std::uint8_t b) {
        // The bytes widen to int, so the difference may be negative, and the added 0.5 rounds to
        // the nearest value: 100 towards 200 at 0.16 gives 116. `share` must stay within 0 to 1
        // for the result to fit a byte.
        return static_cast<std::uint8_t>(a + (b - a) * share + 0.5f);
    };
    return {mix(base.r, over.r), mix(base.g, over.g), mix(base.b, over.b), 255};
}

// One tab button with its gold underline (the underline is what marks the tab shown).
GameObject* MakeTab(GameObject* parent, const std::string& name, Box box, const std::string& caption,
                    std::function<void()> onClick) {
    engine::Button* tab =
        kit::MakeButton(parent, name, box, caption, kit::ButtonStyle::Secondary, theme::Heading);
    tab->onClick.AddListener(std::move(onClick));
    // Spans the middle 60 percent of the tab and is 8 high, ending 6 above its lower edge.
    GameObject* line = kit::MakePanel(tab->gameObject(), "Line", {box.w * 0.2f, box.h - 14, box.w * 0.6f, 8},
                                      theme::Accent, 4)
                           ->gameObject();
    line->SetActive(false);
    // Returns the underline and not the tab, since that is the part switched on and off.
    return line;
}

// A case tile, placed in the grid by its index among the list's tiles.
GameObject* MakeCaseTile(GameObject* list) {
    // Counted before the new tile is attached, so the first tile gets index 0. The list may hold
    // nothing but tiles, or the grid would have holes.
    const int index = list->ChildCount();
    kit::Box box = kit::GridCell(index, kColumns, kTileWidth, kTileHeight, theme::Gap);
    box.x += theme::Margin;
    engine::Image* card = kit::MakePanel(list, "CaseTile" + std::to_string(index), box, theme::Edge, 28);
    GameObject* tile = card->gameObject();
    auto* button = tile->AddComponent<engine::Button>();
    button->SetTargetGraphic(card);
    // Inset by 2 on all sides, it leaves the edge-coloured card visible as a thin border. The
    // corner radius drops from 28 to 26 to keep that border even.
    kit::MakePanel(tile, "Face", {2, 2, kTileWidth - 4, kTileHeight - 4}, theme::Surface, 26);
    kit::MakePanel(tile, "Stage", {16, 16, kPicture, kPicture * 0.75f}, theme::BackgroundDeep, 20);
    auto* view = tile->AddComponent<MenuCaseViewer>();
    view->menuCaseImage = kit::MakeImage(tile, "Picture", {16, 16, kPicture, kPicture * 0.75f}, {});
    view->menuCaseName =
        kit::MakeLabel(tile, "Name", {12, 236, kTileWidth - 24, 76}, "", theme::Small, theme::Text, true);
    view->menuCaseName->wrap = true;
    engine::Image* pill = kit::MakePanel(tile, "PricePill", {48, 320, kTileWidth - 96, 60},
                                         Blend(theme::Surface, theme::Accent, 0.16f), 30);
    view->menuCasePrice =
        kit::ShrinkToFit(kit::MakeLabel(pill->gameObject(), "Price", {0, 0, kTileWidth - 96, 60}, "",
                                        theme::Small, theme::Accent, true),
                         28.0f / theme::Small);
    return tile;
}

}  // namespace

void BuildCaseList(SceneContext& ctx, CasesPanel& panel) {
    GameObject* area = ctx.homeContent;
    const engine::Vec2 size = area->Size();
    const float tabWidth = kit::ColumnWidth(3);
    GameObject* tabs = kit::MakeObject(area, "CaseTabs", {0, theme::Gap, kit::CanvasWidth, kTabHeight});
    CasesPanel* cases = &panel;
    // The underlines are stored in the order of the tabs, Free, Paid, Battles, so a new tab
    // changes the positions of those after it.
    panel.menuLines = {
        MakeTab(tabs, "FreeTab", {theme::Margin, 0, tabWidth, kTabHeight}, "Free",
                [cases] { cases->ShowFreeCases(); }),
        MakeTab(tabs, "PaidTab", {theme::Margin + tabWidth + theme::Gap, 0, tabWidth, kTabHeight}, "Paid",
                [cases] { cases->ShowPaidCases(); }),
        MakeTab(tabs, "BattlesTab", {theme::Margin + 2 * (tabWidth + theme::Gap), 0, tabWidth, kTabHeight},
                "Battles", [cases] { cases->ShowBattles(); }),
    };

    // A gap, the tabs, another gap; the list takes whatever height the area has left, so the area
    // must be sized before this runs.
    const float top = theme::Gap + kTabHeight + theme::Gap;
    GameObject* viewport = kit::MakeObject(area, "CaseList", {0, top, kit::CanvasWidth, size.y - top});
    auto* scroll = viewport->AddComponent<engine::ScrollView>();
    panel.menuScroll = scroll;
    panel.menuCases = scroll->content();
    panel.menuCaseTemplate = MakeCaseTile;
}
