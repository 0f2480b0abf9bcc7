/*
 * Builds a full-screen window with a header and a scrolling list, fills the list with generated
 * rows and animates opening and closing. Awake does all the building and leaves the window
 * inactive; Open and Close then only switch it and trigger clips. Rows come from one template and
 * are filled by looking up its children by name, so those names tie the two methods together. The
 * row data follows from the row number alone, so every run shows the same list.
 */
#include "scene/DemoListWindow.h"

#include <cstdio>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "scene/Look.h"
#include "scene/WidgetFactory.h"

using namespace engine;

namespace {
constexpr float kRowWidth = 1080 - 2 * Look::Margin;
constexpr float kRowGap = 16;
}  // namespace

// Positions count from the row's centre, hence the half widths. The stripe's centre lies 14 from
// the left edge and it is 12 wide, so it covers 8 to 20. The child names Stripe, Icon, Name,
// Rarity and Price are looked up by FillRows; renaming one here breaks it there.
GameObject* DemoListWindow::MakeRow(GameObject* parent) {
    GameObject* row = WidgetFactory::Panel(parent, "Row", {0, 0}, {kRowWidth, Look::RowHeight}, Look::Surface,
                                           Look::Corner);
    WidgetFactory::Object(row, "Stripe", {-kRowWidth / 2 + 14, 0}, {12, Look::RowHeight - 40})
        ->AddComponent<Image>(Look::Rarity[0])
        ->cornerRadius = 6;
    WidgetFactory::Object(row, "Icon", {-kRowWidth / 2 + 110, 0}, {112, 112})
        ->AddComponent<Image>(Sprite::FromPath("sprites/demo/gem.svg"));
    WidgetFactory::Text(row, "Name", {-40, -24}, {440, 56}, "", Look::Body, Look::Text, true, HAlign::Left);
    WidgetFactory::Text(row, "Rarity", {-40, 32}, {440, 40}, "", Look::Small, Look::TextSecondary, false,
                        HAlign::Left);
    WidgetFactory::Text(row, "Price", {kRowWidth / 2 - 160, 0}, {260, 56}, "", Look::Body, Look::Accent, true,
                        HAlign::Right);
    return row;
}

void DemoListWindow::Awake() {
    GameObject* window = gameObject();
    window->blocksInput = true;
    window->AddComponent<Image>(Look::Background);
    // The window's centre is the origin and its top is y = -960, so this 200 high header spans
    // -960 to -760.
    GameObject* header = WidgetFactory::Object(window, "Header", {0, -960 + 100}, {1080, 200});
    header->AddComponent<Image>(Look::Surface);
    WidgetFactory::Text(header, "Title", {-120, 0}, {744, 120}, "100 rows", Look::Title, Look::Text, true,
                        HAlign::Left);
    WidgetFactory::Button(header, "CloseButton", {1080 / 2 - Look::Margin - 130, 0}, {260, Look::Touch}, "Close",
                          false, [this] { Close(); });

    // Runs from one margin below the header to one margin above the window's bottom edge at 960.
    GameObject* listObject = WidgetFactory::Object(window, "List", {0, 100}, {1080, 1720 - 2 * Look::Margin});
    _list = listObject->AddComponent<ScrollView>();
    // Needs _list, so it comes after the scroll view is made.
    FillRows();

    _animator = window->AddComponent<Animator>();
    AnimationClip open;
    open.name = "Open";
    open.duration = 0.25f;
    open.tracks = {AnimationTrack::Fade(0, 1, 0, 0.25f), AnimationTrack::Slide({0, 40}, {0, 0}, 0, 0.25f, Ease::OutQuad)};
    AnimationClip close;
    close.name = "Close";
    close.duration = 0.2f;
    close.tracks = {AnimationTrack::Fade(1, 0, 0, 0.2f), AnimationTrack::Slide({0, 0}, {0, 40}, 0, 0.2f, Ease::InOutQuad)};
    // Close only triggers this clip, so taking the window off the screen depends on this flag.
    close.hideAtEnd = true;
    _animator->AddClip(open);
    _animator->AddClip(close);
    // Open sets no trigger; the opening animation relies on this clip starting when the window
    // becomes active.
    _animator->entryClip = "Open";
    window->SetActive(false);
}

void DemoListWindow::FillRows() {
    GameObject* content = _list->content();
    // Old rows go first, so a second call replaces the list instead of stacking another hundred on
    // top.
    content->DestroyChildren();
    // The content's origin is its centre. Going up half its height and down half a row and one gap
    // puts the first row's upper edge one gap below the top.
    const float top = -content->Size().y / 2 + Look::RowHeight / 2 + Look::Gap;
    for (int i = 0; i < kRows; ++i) {
        GameObject* row = MakeRow(content);
        row->name = "Row" + std::to_string(i + 1);
        row->SetLocalPosition(0, top + i * (Look::RowHeight + kRowGap));
        // Scatters the rarities without a random source and stays within 0 to 7, the indexes used
        // for both Look tables. Rows 0 to 4 give 0, 7, 6, 6 and 5.
        const int rarity = (i * 7 + i / 3) % 8;
        row->Find("Stripe")->GetComponent<Image>()->color = Look::Rarity[rarity];
        row->Find("Icon")->GetComponent<Image>()->color = Look::Rarity[rarity];
        row->Find("Name")->GetComponent<Label>()->SetText("Row " + std::to_string(i + 1));
        row->Find("Rarity")->GetComponent<Label>()->SetText(Look::RarityName[rarity]);
        char price[32];
        // For i = 3 the remainder is 11 and the rarity 6, so the price is 0.5 + 11 * 1.25 * 7 =
        // 96.75. It cannot exceed 990.50, which fits the buffer easily.
        std::snprintf(price, sizeof price, "%.2f $", 0.5 + (i * 37 % 100) * 1.25 * (rarity + 1));
        row->Find("Price")->GetComponent<Label>()->SetText(price);
    }
}

// Scrolls back before activating, so the previous position is not seen for a moment.
void DemoListWindow::Open() {
    _list->ScrollToStart();
    gameObject()->SetActive(true);
}

// The window stays active while the clip runs; it is not gone when this returns.
void DemoListWindow::Close() { _animator->SetTrigger("Close"); }
