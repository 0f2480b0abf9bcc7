/*
 * Builds the collection window and hands its widgets to a CollectionBook component on the same
 * root, which does the work at run time. The summary band stays in view while two pages share the
 * space below it: the list of cases, shown first, and one case's skins, built hidden. The rows and
 * cells are not made here; the book receives the two functions that make them, together with the
 * scroll contents they belong in. Button listeners hold the book as a plain pointer, which works
 * because the buttons and the book hang on the same window.
 */
#include "scene/CollectionLayout.h"

#include "cases/CollectionBook.h"
#include "cases/CollectionCaseViewer.h"
#include "cases/CollectionSkinViewer.h"
#include "engine/ScrollView.h"
#include "scene/kit/Kit.h"
#include "ui/windows/CollectionWindow.h"

using engine::GameObject;
using kit::Box;

namespace {

constexpr float kTop = theme::HeaderHeight;
constexpr float kText = 36;  // the smallest text a player must read
constexpr float kSummaryHeight = 176;
// Both pages start here, below the top bar and the summary band, so a change to either height
// moves and resizes the two pages together.
constexpr float kPageTop = kTop + kSummaryHeight + theme::Gap;
constexpr float kPageHeight = kit::CanvasHeight - kPageTop;
constexpr float kRowHeight = 176, kRowPitch = kRowHeight + theme::Gap;
constexpr int kColumns = 2;
constexpr float kCellWidth = kit::ColumnWidth(kColumns);  // 480
constexpr float kCellHeight = 520, kStageHeight = 248;

// Makes an empty label that shrinks to fit its box. The limit passed on is kText as a share of the
// label's own size, so it stands for the same 36 whatever size is asked for; a label already at
// kText gets 1 and has no room to shrink.
engine::Label* Line(GameObject* parent, const std::string& name, Box box, float size, engine::Color color,
                    bool bold, engine::HAlign align = engine::HAlign::Center) {
    engine::Label* label = kit::MakeLabel(parent, name, box, "", size, color, bold, align);
    label->richText = false;  // names come from the catalogue, shown as they stand
    return kit::ShrinkToFit(label, kText / size);
}

// One case in the list: a tappable row with its picture, name, completion and bar.
GameObject* MakeCaseRow(GameObject* rows) {
    // The row comes with its button and background image already on it, which is why the corner
    // radius is set on the component found there and not on a new panel.
    engine::Button* button = kit::MakeListRow(rows, kit::ContentWidth, kRowHeight, kRowPitch, theme::Surface);
    GameObject* row = button->gameObject();
    row->GetComponent<engine::Image>()->cornerRadius = 28;
    // The viewer sits on the row itself and is given its widgets below, so code that receives the
    // returned row can reach them all through this component.
    auto* view = row->AddComponent<CollectionCaseViewer>();
    kit::MakePanel(row, "Stage", {16, 16, 192, 144}, theme::BackgroundDeep, 20);
    view->_picture = kit::MakeImage(row, "Picture", {24, 20, 176, 136}, {});
    view->_name = Line(row, "Name", {232, 20, kit::ContentWidth - 232 - 200, 72}, theme::Body, theme::Text,
                       true, engine::HAlign::Left);
    view->_count = Line(row, "Count", {kit::ContentWidth - 216, 20, 184, 72}, theme::Body, theme::Accent,
                        true, engine::HAlign::Right);
    view->_bar = kit::MakeValueBar(row, "Bar", {232, 112, kit::ContentWidth - 264, 32}, theme::Accent);
    engine::Image* done =
        kit::MakePanel(row, "Complete", {kit::ContentWidth - 264 - 64, 104, 48, 48}, theme::Gain, 24);
    kit::MakeLabel(done->gameObject(), "Mark", {0, 0, 48, 48}, "\u2713", kText, theme::Text, true);
    view->_complete = done->gameObject();
    // Hidden until the viewer's case turns out to be complete; a new row must not carry the tick
    // before it has been given a case.
    view->_complete->SetActive(false);
    return row;
}

// One skin on a case's page, in the grid by its index.
GameObject* MakeSkinCell(GameObject* grid) {
    // The child count before the cell is added is the new cell's index: the third cell gets 2 and
    // opens the second row of the grid. Cells therefore have to be added in order, and removing
    // one from the middle would make the next cell take a place already in use.
    const int index = grid->ChildCount();
    const Box box = kit::GridCell(index, kColumns, kCellWidth, kCellHeight, theme::Gap);
    engine::Image* frame = kit::MakeSkinTile(grid, "Skin" + std::to_string(index), box, kStageHeight);
    GameObject* cell = frame->gameObject();
    auto* view = cell->AddComponent<CollectionSkinViewer>();
    // The cell keeps a pointer to the shared rarity table and no copy, so the table has to outlive
    // every cell.
    view->_look = &theme::Rarities();
    view->_frame = frame;
    view->_picture = kit::MakeImage(cell, "Picture", {24, 20, kCellWidth - 48, kStageHeight - 16}, {});
    const float w = kCellWidth - 32;
    // The text lines are stacked by hand under the picture: 272, 320, 364, 412 and 456, the last
    // ending at 500 inside the cell's 520. A change to kStageHeight or to one line's height means
    // moving the lines below it too.
    view->_weaponName = Line(cell, "WeaponName", {16, 272, w, 48}, theme::Body, theme::Text, true);
    view->_skinName = Line(cell, "SkinName", {16, 320, w, 44}, kText, theme::TextSecondary, false);
    view->_rarityName = Line(cell, "RarityName", {16, 364, w, 44}, kText, theme::Text, true);
    view->_owned = Line(cell, "Owned", {16, 412, w, 44}, kText, theme::Text, true);
    view->_ownedColor = theme::Gain;
    view->_missingColor = theme::TextSecondary;
    view->_bestWear = Line(cell, "BestWear", {16, 456, w, 44}, kText, theme::TextSecondary, false);
    return cell;
}

}  // namespace

// Builds everything once and returns the book, through which the caller can reach the finished
// window. Every widget pointer the book holds is set before the return.
CollectionBook* BuildCollectionArea(SceneContext& ctx) {
    auto* window = ctx.MakeAreaWindow<CollectionWindow>("CollectionWindow", "Collection", theme::Screen);
    GameObject* root = window->gameObject();
    auto* book = root->AddComponent<CollectionBook>();
    book->_window = window;
    // Back leads where the book was opened from: a case's screen or the profile.
    if (GameObject* back = root->Find("TopBar/BackButton")) {
        // Listeners already on the button are dropped first, otherwise a tap would run them as
        // well as the book's own Back().
        auto* button = back->GetComponent<engine::Button>();
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([book] { book->Back(); });
    }

    GameObject* summary =
        kit::MakePanel(root, "Summary",
                       {theme::Margin, kTop + theme::Gap, kit::ContentWidth, kSummaryHeight - theme::Gap},
                       theme::Surface, 32)
            ->gameObject();
    // Room on the right for the filter, a full touch target inside the band.
    constexpr float kFilterWidth = 320;
    // The width left of the filter: 32 of padding at each side of the card, the button and a gap
    // are taken off. The total and its bar both use it, so neither runs under the button.
    const float figures = kit::ContentWidth - 64 - kFilterWidth - theme::Gap;
    book->_total =
        Line(summary, "Total", {32, 8, figures, 80}, theme::Heading, theme::Text, true, engine::HAlign::Left);
    book->_totalBar = kit::MakeValueBar(summary, "Bar", {32, 100, figures, 32}, theme::Accent);
    engine::Button* filter =
        kit::MakeButton(summary, "MissingOnlyButton",
                        {kit::ContentWidth - 4 - kFilterWidth, 4, kFilterWidth, theme::TouchMin},
                        "Missing only", kit::ButtonStyle::Secondary, theme::Body);
    book->_filterCaption = kit::CaptionOf(filter);
    filter->onClick.AddListener([book] { book->ToggleMissingOnly(); });

    GameObject* list = kit::MakeObject(root, "List", {0, kPageTop, kit::CanvasWidth, kPageHeight});
    book->_listPage = list;
    auto* listScroll =
        kit::MakeObject(list, "Cases", {theme::Margin, 0, kit::ContentWidth, kPageHeight - theme::Gap})
            ->AddComponent<engine::ScrollView>();
    book->_listScroll = listScroll;
    book->_caseRows = listScroll->content();
    // Handed over as a function, so the book can make rows as it needs them, with _caseRows as
    // their parent.
    book->_caseRowTemplate = MakeCaseRow;

    GameObject* page = kit::MakeObject(root, "CasePage", {0, kPageTop, kit::CanvasWidth, kPageHeight});
    book->_casePage = page;
    engine::Button* all = kit::MakeButton(page, "AllCasesButton", {theme::Margin, 0, 320, theme::TouchMin},
                                          "\u25C2 All cases", kit::ButtonStyle::Secondary, theme::Body);
    all->onClick.AddListener([book] { book->ShowList(); });
    const float titleX = theme::Margin + 320 + theme::Gap;
    book->_caseTitle =
        Line(page, "Title", {titleX, 0, kit::ContentWidth - 320 - theme::Gap - 200, theme::TouchMin},
             theme::Heading, theme::Text, true, engine::HAlign::Left);
    book->_caseCount = Line(page, "Count", {kit::CanvasWidth - theme::Margin - 200, 0, 200, theme::TouchMin},
                            theme::Heading, theme::Accent, true, engine::HAlign::Right);
    // Positions here are relative to the page, not to the window, so the grid starts just below
    // the row of the button and title.
    const float gridTop = theme::TouchMin + theme::Gap;
    auto* skinScroll =
        kit::MakeObject(page, "Skins",
                        {theme::Margin, gridTop, kit::ContentWidth, kPageHeight - gridTop - theme::Gap})
            ->AddComponent<engine::ScrollView>();
    book->_skinScroll = skinScroll;
    book->_skinCells = skinScroll->content();
    book->_skinCellTemplate = MakeSkinCell;
    // Lies over the top of the skin grid, for when the filter leaves no cells to show. Line()
    // makes labels empty, so its fixed text is set afterwards.
    engine::Label* nothing =
        Line(page, "NothingMissing", {theme::Margin, gridTop + 96, kit::ContentWidth, 72}, theme::Body,
             theme::TextSecondary, false);
    nothing->SetText("Every skin of this case received");
    book->_nothingMissing = nothing->gameObject();
    book->_nothingMissing->SetActive(false);
    // Hidden last, leaving the list as the page the window first shows.
    page->SetActive(false);
    return book;
}
