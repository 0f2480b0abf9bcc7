/*
 * Lays out the statistics page as one scrolling column and hands its widgets to the view.
 * BuildStatisticsPage puts a StatisticsView on the page, builds a fixed header, then moves a
 * running `y` down the scroll content, adding a heading and a card for each section. Bars, labels
 * and battle rows are created once, in fixed numbers, and stored on the view in index order. No
 * statistics are read here: filling the widgets is left to the view, so the order of the push_back
 * calls is part of what the two agree on.
 */
#include "scene/StatisticsLayout.h"

#include "data/StatSource.h"
#include "engine/ScrollView.h"
#include "scene/ChartKit.h"
#include "scene/kit/Forms.h"
#include "stats/StatisticsView.h"
#include "stats/StatsRecord.h"
#include "ui/ConfirmPanel.h"
#include "ui/UIManager.h"
#include "ui/WindowBase.h"

using engine::GameObject;

namespace {

// The case card is 8 * 64 + 2 * 24 = 560 high. Both its height and its number of bars come from
// kMostCases, so they stay in step.
constexpr float kRow = 64, kCardPad = 24, kMostCases = 8;

// Returns where the section's card starts, so the caller can feed the result back into its running
// position. The object's name carries the top as a whole number, which keeps headings distinct as
// long as no two share a position.
float Heading(GameObject* parent, float top, const std::string& text) {
    kit::MakeSectionHeading(parent, "Heading" + std::to_string(static_cast<int>(top)), 0, top,
                            kit::ContentWidth, text);
    return top + kit::SectionHeadingSpace;
}

// The height must already include kCardPad twice, because callers place their first row kCardPad
// below the card's top.
GameObject* Card(GameObject* parent, const std::string& name, float top, float height) {
    return kit::MakePanel(parent, name, {0, top, kit::ContentWidth, height}, theme::Surface, 32)
        ->gameObject();
}

}  // namespace

StatisticsView* BuildStatisticsPage(GameObject* page, WindowBase* mainPage, float height) {
    auto* view = page->AddComponent<StatisticsView>();
    kit::MakeButton(page, "BackButton", {theme::Margin, 24, 264, theme::TouchMin}, "Back",
                    kit::ButtonStyle::Secondary)
        ->onClick.AddListener([mainPage] {
            // The manager is looked up at the click, not while the page is built, so the layout
            // does not depend on which is created first.
            if (UIManager::Instance) UIManager::Instance->ChangeSubwindow(mainPage);
        });
    kit::MakeLabel(page, "Title", {theme::Margin + 296, 24, 400, theme::TouchMin}, "Statistics",
                   theme::Heading, theme::Text, true, engine::HAlign::Left);
    kit::MakeButton(page, "ResetButton", {kit::CanvasWidth - theme::Margin - 264, 24, 264, theme::TouchMin},
                    "Reset", kit::ButtonStyle::Ghost)
        ->onClick.AddListener([view] {
            // The history is gone for good: asked first.
            if (!ConfirmPanel::Instance) return view->ResetStatistics();
            // The reset is handed over as a callback and does not run here. Without a panel, the
            // check above resets at once.
            ConfirmPanel::Instance->Ask("Reset all statistics? The charts start again from nothing.", "Reset",
                                        [view] { view->ResetStatistics(); });
        });

    // 24 + 144 + 24 = 192: the charts begin one gap below the header buttons and take the rest, so
    // `height` must be larger than that.
    const float top = 24 + theme::TouchMin + theme::Gap;
    auto* scroll = kit::MakeObject(page, "Charts", {theme::Margin, top, kit::ContentWidth, height - top})
                       ->AddComponent<engine::ScrollView>();
    GameObject* content = scroll->content();

    // Each section repeats one pattern: heading, card at `y`, then `y` moves on by the card's
    // height plus GroupGap. The height is written out in both places, so change both or the next
    // section overlaps.
    float y = Heading(content, 0, "BALANCE OVER TIME");
    const chart::LineFrame balance =
        chart::MakeLineFrame(content, "BalanceCard", {0, y, kit::ContentWidth, 520}, theme::Accent);
    view->_balanceLine = balance.line;
    view->_balanceHigh = balance.high;
    view->_balanceLow = balance.low;
    view->_balanceSteps = balance.bottom;
    // Takes exactly the box of the balance card, so it can stand in for the chart without moving
    // anything below.
    GameObject* empty =
        kit::MakePanel(content, "Empty", {0, y, kit::ContentWidth, 520}, theme::Surface, 32)->gameObject();
    kit::MakeLabel(empty, "Text", {48, 0, kit::ContentWidth - 96, 520},
                   "Nothing recorded yet: open a case and play.", theme::Body, theme::TextSecondary)
        ->wrap = true;
    view->_empty = empty;
    y += 520 + theme::GroupGap;

    y = Heading(content, y, "DROPS BY RARITY");
    GameObject* rarities = Card(content, "RarityCard", y, kRarityCount * kRow + 2 * kCardPad);
    // The loop index is the rarity's numeric value, so _rarityBars[i] belongs to WeaponRarity i.
    // Names and colours are fixed here because they do not depend on the data.
    for (int i = 0; i < kRarityCount; ++i) {
        const auto rarity = static_cast<WeaponRarity>(i);
        auto bar = chart::MakeBarRow(rarities, "Rarity" + std::to_string(i),
                                     {kCardPad, kCardPad + i * kRow, kit::ContentWidth - 2 * kCardPad, kRow},
                                     theme::RarityColor(rarity));
        bar.name->SetText(theme::RarityName(rarity));
        bar.name->color = theme::RarityColor(rarity);
        view->_rarityBars.push_back(bar);
    }
    y += kRarityCount * kRow + 2 * kCardPad + theme::GroupGap;

    y = Heading(content, y, "OPENINGS PER CASE");
    GameObject* cases = Card(content, "CasesCard", y, kMostCases * kRow + 2 * kCardPad);
    // Unlike the rarity rows, these get no name here: which cases they stand for is not known to
    // the layout.
    for (int i = 0; i < kMostCases; ++i)
        view->_caseBars.push_back(chart::MakeBarRow(
            cases, "Case" + std::to_string(i),
            {kCardPad, kCardPad + i * kRow, kit::ContentWidth - 2 * kCardPad, kRow}, theme::Promo));
    y += kMostCases * kRow + 2 * kCardPad + theme::GroupGap;

    y = Heading(content, y, "MONEY WON AND LOST BY SOURCE");
    constexpr float kFlowRow = 112;
    GameObject* flows = Card(content, "FlowsCard", y, kStatSourceCount * kFlowRow + 2 * kCardPad);
    // Each row is split at 320: name and value on the left, bars over the remaining width.
    const float barX = 320, barWidth = kit::ContentWidth - 2 * kCardPad - barX;
    for (int i = 0; i < kStatSourceCount; ++i) {
        GameObject* row =
            kit::MakeObject(flows, "Source" + std::to_string(i),
                            {kCardPad, kCardPad + i * kFlowRow, kit::ContentWidth - 2 * kCardPad, kFlowRow});
        kit::MakeLabel(row, "Name", {0, 8, barX - theme::Gap, 48}, StatSourceName(static_cast<StatSource>(i)),
                       theme::Small, theme::Text, true, engine::HAlign::Left);
        StatisticsView::FlowBar bar;
        bar.value = kit::MakeLabel(row, "Value", {0, 56, barX - theme::Gap, 48}, "", theme::Small,
                                   theme::TextSecondary, false, engine::HAlign::Left);
        // Both bars share one left edge and one full width, so lengths drawn to the same scale
        // compare directly. They take 20 to 48 and 60 to 88 of the row's 112.
        bar.won = kit::MakeValueBar(row, "Won", {barX, 20, barWidth, 28}, theme::Gain);
        bar.lost = kit::MakeValueBar(row, "Lost", {barX, 60, barWidth, 28}, theme::Loss);
        view->_flowBars.push_back(bar);
    }
    y += kStatSourceCount * kFlowRow + 2 * kCardPad + theme::GroupGap;

    y = Heading(content, y, "TEN DEAREST DROPS");
    constexpr float kDropRow = 60;
    GameObject* dearest = Card(content, "DearestCard", y, 10 * kDropRow + 2 * kCardPad);
    // The count of ten also sits in the card's height, the step of `y` below and the heading's
    // text; change them together.
    for (int i = 0; i < 10; ++i)
        view->_dearest.push_back(
            kit::MakeLabel(dearest, "Drop" + std::to_string(i),
                           {kCardPad, kCardPad + i * kDropRow, kit::ContentWidth - 2 * kCardPad, kDropRow},
                           "", theme::Small, theme::Text, false, engine::HAlign::Left));
    y += 10 * kDropRow + 2 * kCardPad + theme::GroupGap;

    y = Heading(content, y, "LAST BATTLES");
    // Three lines a battle: the result and money, the cases, every player's total.
    constexpr float kBattleRow = 168, kLine = 52;
    // Cast to int so the loop compares and multiplies plain signed numbers.
    constexpr auto kBattles = static_cast<int>(StatsRecord::BATTLE_COUNT);
    GameObject* battles = Card(content, "BattlesCard", y, kBattles * kBattleRow + 2 * kCardPad);
    // Occupies the same box as the first battle's result line, so the two are not meant to be
    // visible together.
    view->_noBattles =
        kit::MakeLabel(battles, "NoBattles", {kCardPad, kCardPad, kit::ContentWidth - 2 * kCardPad, kLine},
                       "No battle yet", 36, theme::TextSecondary, false, engine::HAlign::Left);
    for (int i = 0; i < kBattles; ++i) {
        GameObject* row = kit::MakeObject(
            battles, "Battle" + std::to_string(i),
            {kCardPad, kCardPad + i * kBattleRow, kit::ContentWidth - 2 * kCardPad, kBattleRow});
        // The index picks one of three lines at 0, 52 and 104. The last ends at 156 of the row's
        // 168, which leaves 12 between battles.
        const auto line = [row](const std::string& name, int index, bool bold, engine::Color color) {
            return kit::ShrinkToFit(
                kit::MakeLabel(row, name, {0, index * kLine, kit::ContentWidth - 2 * kCardPad, kLine}, "", 36,
                               color, bold, engine::HAlign::Left),
                1.0f);
        };
        StatisticsView::BattleLine battle;
        battle.root = row;
        battle.result = line("Result", 0, true, theme::Text);
        battle.cases = line("Cases", 1, false, theme::TextSecondary);
        battle.totals = line("Totals", 2, false, theme::TextSecondary);
        view->_battles.push_back(battle);
    }
    return view;
}
