/*
 * Builds the inventory area: a list of owned skins with search, chips, sort tabs and a bulk sale,
 * and a details card for one skin. The layout creates widgets and stores them, with a few
 * callbacks, in the Inventory component, which holds the state; taps go to Inventory or BulkSale,
 * and they drive the widgets through those pointers. Rows are pulled by index: Inventory announces
 * a count through ShowRows, and ListRows asks for each visible skin. The home window must be built
 * first, since this code uses ctx.homeWindow and ctx.AddNavButton. Most handlers hold references
 * or raw pointers, so the Inventory must outlive the widgets that call it.
 */
#include "scene/InventoryLayout.h"

#include <string>

#include "data/Data.h"
#include "data/GameManager.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/InputField.h"
#include "engine/ScrollView.h"
#include "scene/ListRows.h"
#include "scene/kit/Kit.h"
#include "scene/kit/SkinFilterBar.h"
#include "trade/BulkSale.h"
#include "trade/Inventory.h"
#include "trade/InventoryViewer.h"
#include "ui/UIManager.h"
#include "ui/windows/InventoryMainWindow.h"
#include "ui/windows/InventoryWindow.h"

using engine::GameObject;
using kit::Box;

namespace {

constexpr float kTop = theme::HeaderHeight;  // the area below the top bar
constexpr float kAreaHeight = kit::CanvasHeight - kTop;
constexpr float kSearchTop = 24;
// Leaves room for the search field, two rows of chips and three gaps. It has to agree with the
// height BuildSkinFilterBar really takes, or the tabs would overlap the chips. Like the other tops
// below, it counts from the area under the top bar, not from the canvas.
constexpr float kTabTop = kSearchTop + kit::kSkinSearchHeight + 2 * kit::kSkinChipHeight + 3 * theme::Gap;
constexpr float kListTop = kTabTop + theme::TouchMin + theme::Gap;
// The count and value of what is shown and the bulk sale, between the tabs and the rows.
constexpr float kToolsTop = kListTop, kToolsHeight = theme::TouchMin;
constexpr float kRowsTop = kToolsTop + kToolsHeight + theme::Gap;
constexpr float kLegible = 36.0f / theme::Body;  // the tools' texts shrink no further than this
// Pitch is the distance from one row's top to the next, so rows lie 16 apart: row 3 starts at 600
// and ends at 784.
constexpr float kRowHeight = 184, kRowPitch = 200;
// The details card has no search or chips above it: it starts under its back button, so Sell stays in view.
constexpr float kDetailsTop = kSearchTop + theme::TouchMin + theme::Gap;

// Indexed by the integer value of WeaponQuality, so the order here and in kWearShortNames must
// follow that enum.
const char* const kWearNames[kQualityCount] = {"Battle-Scarred", "Well-Worn", "Field-Tested", "Minimal Wear",
                                               "Factory New"};

// The usual short forms, for the list rows; the details card gives the whole name.
const char* const kWearShortNames[kQualityCount] = {"BS", "WW", "FT", "MW", "FN"};

const char* WearName(WeaponQuality quality, bool shortForm = false) {
    // A value outside the table gives an empty text instead of reading past the array.
    const int index = static_cast<int>(quality);
    if (index < 0 || index >= kQualityCount) return "";
    return shortForm ? kWearShortNames[index] : kWearNames[index];
}

// One row: the view bound to its skin, on a single object; the list keeps only the rows in view (ListRows)
// and gives a row its widgets when it is first bound.
GameObject* MakeRow(GameObject* parent) {
    engine::Button* button =
        kit::MakeListRow(parent, kit::ContentWidth, kRowHeight, kRowPitch, theme::Surface);
    // The viewer sits on the same object as its button, because the list's bind callback finds it
    // with GetComponent on the row. Its skin image is still unset, which is how that callback
    // recognises a row without widgets.
    button->gameObject()->AddComponent<InventoryViewer>()->button = button;
    return button->gameObject();
}

// Picture, rarity colour and name, names, wear and price of a row, shown at once.
void MakeRowWidgets(InventoryViewer& viewer) {
    // Runs once per row object, not once per skin: the widgets stay on the row and are refilled
    // whenever it is bound to another index.
    GameObject* row = viewer.gameObject();
    engine::Image* stripe = kit::MakePanel(row, "Stripe", {0, 16, 10, kRowHeight - 32}, theme::Edge, 5);
    viewer.skin = kit::MakeImage(row, "Skin", {30, 12, 213, 160}, {});
    viewer.weaponName = kit::ShrinkToFit(kit::MakeLabel(row, "WeaponName", {264, 18, 470, 56}, "",
                                                        theme::Body, theme::Text, true, engine::HAlign::Left),
                                         0.7f);
    viewer.skinName = kit::ShrinkToFit(kit::MakeLabel(row, "SkinName", {264, 74, 470, 48}, "", theme::Small,
                                                      theme::TextSecondary, false, engine::HAlign::Left));
    viewer.rarity = kit::MakeImage(row, "Rarity", {264, 128, 48, 36}, {});
    engine::Label* grade =
        kit::ShrinkToFit(kit::MakeLabel(row, "Grade", {322, 124, 412, 44}, "", theme::Small,
                                        theme::TextSecondary, false, engine::HAlign::Left));
    viewer.price =
        kit::ShrinkToFit(kit::MakeLabel(row, "Price", {740, 0, 220, kRowHeight}, "", theme::Heading,
                                        theme::Accent, true, engine::HAlign::Right));
    // Stripe and grade have no field in the viewer, so this hook captures them and colours them
    // itself. It reads ws and its Weapon without a check, so it may only be called once the viewer
    // has a skin.
    viewer.OnSkinShown = [stripe, grade](InventoryViewer& shown) {
        const WeaponRarity rarity = shown.ws->Weapon->Rarity;
        const engine::Color color = theme::RarityColor(rarity);
        stripe->color = color;
        grade->color = color;
        // The escaped bytes are a UTF-8 middle dot, so a Field-Tested skin reads as its rarity
        // name, the dot and "FT".
        grade->SetText(theme::RarityName(rarity) + "  \xC2\xB7  " + WearName(shown.ws->WeaponQuality, true));
    };
    viewer.ShowSkin();
}

// The search field and the rarity chips over the sort tabs; every change refilters the list.
void BuildFilter(Inventory& inventory, GameObject* panel, engine::ScrollView* viewport) {
    // The chosen chips are kept in the inventory's filter, not in the bar, which asks isChosen for
    // them. Each change also scrolls back to the start, because the old offset may lie beyond the
    // end of a shorter result.
    kit::BuildSkinFilterBar(
        panel, theme::Margin, kSearchTop, kit::ContentWidth,
        {.onQuery =
             [&inventory, viewport](const std::string& text) {
                 inventory.Search(text);
                 viewport->ScrollToStart();
             },
         .onChip =
             [&inventory, viewport](WeaponRarity rarity) {
                 inventory.ToggleRarity(rarity);
                 viewport->ScrollToStart();
             },
         .isChosen = [&inventory](WeaponRarity rarity) { return inventory.Filter().IsChosen(rarity); }});
}

// Both tables are indexed by the value of BulkSale::Tick; a new tick needs an entry in each, in
// the enum's order, and a longer loop in BuildTools.
const char* const kTickNames[3] = {"TickStatTrak", "TickRarest", "TickBestDrop"};
const char* const kTickWhat[3] = {"StatTrak skins", "Immortal skins", "your best drop"};

// A tick of the bulk sale: filled in the accent and captioned with a check mark while ticked in.
void ShowTick(BulkSale::Tick kind, engine::Button* tick, bool ticked) {
    // For the first tick the caption switches between "Keep StatTrak skins" and the check mark
    // followed by "Sell StatTrak skins too". The text turns dark on the accent fill so that it
    // stays readable.
    const int i = static_cast<int>(kind);
    auto* face = tick->gameObject()->GetComponent<engine::Image>();
    engine::Label* caption = kit::CaptionOf(tick);
    if (face) face->color = ticked ? theme::Accent : theme::SurfaceRaised;
    if (!caption) return;
    caption->color = ticked ? theme::Background : theme::Text;
    caption->SetText(ticked ? std::string("\xE2\x9C\x93 Sell ") + kTickWhat[i] + " too"
                            : std::string("Keep ") + kTickWhat[i]);
}

// The count and value line and the way into the bulk sale, over the rows; the sale's card over the list.
void BuildTools(Inventory& inventory, GameObject* panel) {
    inventory.summary =
        kit::ShrinkToFit(kit::MakeLabel(panel, "Summary", {theme::Margin, kToolsTop, 600, kToolsHeight}, "",
                                        theme::Body, theme::TextSecondary, true, engine::HAlign::Left),
                         kLegible);
    engine::Button* open = kit::MakeButton(
        panel, "BulkSaleButton", {theme::Margin + kit::ContentWidth - 360, kToolsTop, 360, kToolsHeight},
        "Sell in bulk", kit::ButtonStyle::Secondary);

    // The card's height is fixed while its contents are stacked with y below, so adding a control
    // means raising kCardHeight too.
    constexpr float kCardTop = 120, kCardHeight = 1432, kInside = kit::ContentWidth - 2 * theme::Margin;
    GameObject* veil = kit::MakePanel(panel, "BulkSale", {0, 0, kit::CanvasWidth, kAreaHeight},
                                      theme::WithAlpha(theme::Background, 235))
                           ->gameObject();
    // The veil covers the whole list panel and takes the input, so rows and tabs behind the open
    // card can't be tapped.
    veil->blocksInput = true;
    auto* sale = veil->AddComponent<BulkSale>();
    sale->inventory = &inventory;
    // The component lives on the very object it shows and hides.
    sale->panel = veil;
    GameObject* card = kit::MakePanel(veil, "Card", {theme::Margin, kCardTop, kit::ContentWidth, kCardHeight},
                                      theme::Surface, 32)
                           ->gameObject();
    kit::MakeLabel(card, "Title", {theme::Margin, 32, kInside, 80}, "Sell all shown below", theme::Heading,
                   theme::Text, true);
    float y = 136;
    sale->lower = kit::MakeButton(card, "Lower", {theme::Margin, y, 160, theme::TouchMin}, "\xE2\x88\x92",
                                  kit::ButtonStyle::Secondary, theme::Title);
    // The threshold fills the space between the two step buttons: 368 is twice a 160 wide button
    // plus a 24 gap.
    sale->threshold =
        kit::MakeLabel(card, "Threshold", {theme::Margin + 184, y, kInside - 368, theme::TouchMin}, "",
                       theme::Title, theme::Accent, true);
    sale->higher = kit::MakeButton(card, "Higher", {theme::Margin + kInside - 160, y, 160, theme::TouchMin},
                                   "+", kit::ButtonStyle::Secondary, theme::Title);
    sale->lower->onClick.AddListener([sale] { sale->Step(-1); });
    sale->higher->onClick.AddListener([sale] { sale->Step(1); });
    y += theme::TouchMin + theme::GroupGap;
    kit::MakeLabel(card, "Kept", {theme::Margin, y, kInside, 56},
                   "Kept unless you tick them in:", theme::Body, theme::TextSecondary, false,
                   engine::HAlign::Left);
    y += 56 + theme::Gap;
    for (int i = 0; i < 3; ++i) {
        engine::Button* tick =
            kit::MakeButton(card, kTickNames[i], {theme::Margin, y, kInside, theme::TouchMin}, "",
                            kit::ButtonStyle::Secondary);
        // Copied into a constant so that each handler keeps its own kind after the loop has moved
        // on.
        const auto kind = static_cast<BulkSale::Tick>(i);
        tick->onClick.AddListener([sale, kind] { sale->Toggle(kind); });
        sale->ticks[static_cast<std::size_t>(i)] = tick;
        y += theme::TouchMin + theme::Gap;
    }
    // The sale decides when a tick changes; how it looks stays here in the layout.
    sale->ShowTick = ShowTick;
    y += theme::Gap;
    sale->preview = kit::ShrinkToFit(
        kit::MakeLabel(card, "Preview", {theme::Margin, y, kInside, 80}, "", theme::Body, theme::Text, true),
        kLegible);
    y += 80 + theme::Gap;
    // Created without a caption; the label is handed over as sellCaption so that the sale can
    // write it.
    sale->sellButton =
        kit::MakeButton(card, "SellAllButton", {theme::Margin, y, kInside, theme::ActionHeight}, "",
                        kit::ButtonStyle::Primary, theme::Body);
    sale->sellCaption = kit::ShrinkToFit(kit::CaptionOf(sale->sellButton), kLegible);
    sale->sellButton->onClick.AddListener([sale] { sale->Sell(); });
    y += theme::ActionHeight + theme::Gap;
    engine::Button* cancel =
        kit::MakeButton(card, "CancelButton", {theme::Margin, y, kInside, theme::TouchMin}, "Cancel",
                        kit::ButtonStyle::Secondary);
    cancel->cancel = true;
    cancel->onClick.AddListener([sale] { sale->Close(); });
    // Hidden only after everything is wired; the button over the rows opens it.
    veil->SetActive(false);
    open->onClick.AddListener([sale] { sale->Open(); });
}

// Carries the scroll view out to BuildInventoryArea, which rewinds it whenever the window opens.
struct ListParts {
    engine::ScrollView* scroll = nullptr;
};

// Builds the list page from back to front: rows, filter, tabs and the two empty-state messages,
// then the bulk sale over them all.
ListParts BuildList(SceneContext& ctx, Inventory& inventory, GameObject* area) {
    GameObject* panel = kit::MakeObject(area, "List", {0, 0, kit::CanvasWidth, kAreaHeight});
    inventory.inventoryPanel = panel;

    auto* viewport =
        kit::MakeObject(panel, "Rows", {theme::Margin, kRowsTop, kit::ContentWidth, kAreaHeight - kRowsTop})
            ->AddComponent<engine::ScrollView>();
    inventory.parent = viewport->content();
    inventory.rowTemplate = MakeRow;
    auto* rows = viewport->gameObject()->AddComponent<ListRows>(
        viewport, kRowHeight, kRowPitch, MakeRow, [&inventory](GameObject* row, std::size_t index) {
            auto* viewer = row->GetComponent<InventoryViewer>();
            const auto& skins = inventory.ShownSkins();
            // An index past the end of the shown skins leaves the row as it was instead of reading
            // outside the vector.
            if (!viewer || index >= skins.size()) return;
            // An unset skin image marks a fresh row. The widgets must exist before
            // InitializeWeapon hands over a skin to show.
            if (!viewer->skin) MakeRowWidgets(*viewer);
            // A reused row still carries the handlers of the skin it showed before; without this,
            // one tap could open the details of both.
            viewer->button->onClick.RemoveAllListeners();
            // The handler reads viewer->ws at tap time, so it opens whatever skin the row holds at
            // that moment.
            viewer->InitializeWeapon(skins[index], [&inventory, viewer] { inventory.ShowInfo(viewer->ws); });
        });
    // Show binds the visible rows at once, and binding reads ShownSkins, so the inventory must
    // have its shown list up to date before it calls this.
    inventory.ShowRows = [rows](std::size_t count) { rows->Show(count); };

    BuildFilter(inventory, panel, viewport);

    const char* const captions[3] = {"Rarity", "Wear", "Price"};
    const float tabWidth = kit::ColumnWidth(3);
    for (int i = 0; i < 3; ++i) {
        const Box box{theme::Margin + i * (tabWidth + theme::Gap), kTabTop, tabWidth, theme::TouchMin};
        engine::Button* tab = kit::MakeButton(panel, std::string("SortBy") + captions[i], box, captions[i],
                                              kit::ButtonStyle::Secondary);
        // Marker and TapSort share the index i, so the captions' order is also the order of the
        // sort keys: 0 Rarity, 1 Wear, 2 Price.
        inventory.lines[static_cast<std::size_t>(i)] =
            kit::MakePanel(tab->gameObject(), "Marker", {48, box.h - 14, box.w - 96, 8}, theme::Accent, 4)
                ->gameObject();
        tab->onClick.AddListener([&inventory, i, viewport] {
            inventory.TapSort(i);
            viewport->ScrollToStart();
        });
    }

    // Two messages share the rows' place: this one for a player without skins, NoMatch below for a
    // search or chips that leave nothing. Both start hidden, and the inventory gets a pointer to
    // each.
    GameObject* empty = kit::MakePanel(panel, "EmptyWarning",
                                       {theme::Margin, kRowsTop, kit::ContentWidth, 640}, theme::Surface, 32)
                            ->gameObject();
    kit::MakeImage(empty, "Icon", {(kit::ContentWidth - 192) / 2, 64, 192, 192},
                   engine::Sprite::FromPath("sprites/ui/nav_inventory.svg"));
    kit::MakeLabel(empty, "Title", {48, 280, kit::ContentWidth - 96, 80}, "No skins yet", theme::Heading,
                   theme::Text, true);
    engine::Label* hint = kit::MakeLabel(empty, "Hint", {72, 360, kit::ContentWidth - 144, 100},
                                         "Open a case and keep your drop: it waits for you here.",
                                         theme::Small, theme::TextSecondary);
    hint->wrap = true;
    // Copied out of ctx so that the handler doesn't depend on the context still existing when the
    // button is tapped. The home window must already be set here.
    WindowBase* home = ctx.homeWindow;
    kit::MakeButton(empty, "OpenCasesButton", {(kit::ContentWidth - 480) / 2, 480, 480, theme::TouchMin},
                    "Open a case")
        ->onClick.AddListener([home] {
            if (UIManager::Instance) UIManager::Instance->ChangeWindow(home);
        });
    empty->SetActive(false);
    inventory.emptyWarning = empty;

    engine::Label* noMatch =
        kit::MakeLabel(panel, "NoMatch", {theme::Margin, kRowsTop + 48, kit::ContentWidth, 160},
                       "No skin matches the search and chips.", theme::Body, theme::TextSecondary);
    noMatch->wrap = true;
    noMatch->gameObject()->SetActive(false);
    inventory.noMatch = noMatch->gameObject();
    BuildTools(inventory, panel);  // last: the sale's card lies over the whole list
    return {viewport};
}

// Lays the details over the same area as the list, as a second page in the same window. The
// widgets go to the inventory, which fills them for the skin passed to ShowInfo; Back returns
// through HideInfo.
void BuildDetails(Inventory& inventory, GameObject* area) {
    GameObject* panel = kit::MakeObject(area, "Details", {0, 0, kit::CanvasWidth, kAreaHeight});
    inventory.infoPanel = panel;
    kit::MakeButton(panel, "BackButton", {theme::Margin, 24, 264, theme::TouchMin}, "Back",
                    kit::ButtonStyle::Secondary)
        ->onClick.AddListener([&inventory] { inventory.HideInfo(); });

    const float cardHeight = 1180;
    GameObject* card =
        kit::MakePanel(panel, "Card", {theme::Margin, kDetailsTop, kit::ContentWidth, cardHeight},
                       theme::Surface, 32)
            ->gameObject();
    engine::Image* edge =
        kit::MakePanel(card, "RarityEdge", {32, 0, kit::ContentWidth - 64, 10}, theme::Edge, 5);
    // Same box as the skin and created before it, so the glow lies behind the picture.
    engine::Image* glow = kit::MakeImage(card, "Glow", {92, 80, 800, 520}, {});
    glow->gameObject()->SetAlpha(0.75f);
    inventory.skin = kit::MakeImage(card, "Skin", {92, 80, 800, 520}, {});
    inventory.rarity = kit::MakeImage(card, "Rarity", {32, 40, 64, 48}, {});
    engine::Label* rarityName = kit::MakeLabel(card, "RarityName", {108, 36, 520, 56}, "", theme::Small,
                                               theme::Text, true, engine::HAlign::Left);
    inventory.collection =
        kit::MakeImage(card, "Collection", {kit::ContentWidth - 32 - 128, 32, 128, 128}, {});
    inventory.title = kit::ShrinkToFit(
        kit::MakeLabel(card, "Title", {32, 630, kit::ContentWidth - 64, 220}, "", 56, theme::Text, true));
    kit::MakePanel(card, "Divider", {32, 876, kit::ContentWidth - 64, 2}, theme::Edge);
    inventory.description = kit::MakeLabel(card, "Description", {48, 904, 540, 160}, "", theme::Body,
                                           theme::TextSecondary, false, engine::HAlign::Left);
    inventory.price =
        kit::ShrinkToFit(kit::MakeLabel(card, "Price", {560, 904, kit::ContentWidth - 560 - 48, 160}, "", 80,
                                        theme::Accent, true, engine::HAlign::Right));
    // The counterpart of a row's OnSkinShown: it updates the parts the inventory has no field for.
    // The skin passed in must have its Weapon set, since the rarity that picks the colour, the
    // name and the glow comes from there.
    inventory.OnInfoShown = [edge, glow, rarityName](const WeaponSave& shown) {
        const WeaponRarity rarity = shown.Weapon->Rarity;
        edge->color = theme::RarityColor(rarity);
        rarityName->color = theme::RarityColor(rarity);
        rarityName->SetText(theme::RarityName(rarity));
        glow->sprite = RarityLook::PictureOf(Data::Config.Glows, rarity);
    };

    // Placed 32 below the card and outside it, so its top moves with cardHeight. Unlike Back, it
    // gets no click handler here.
    inventory.sellButton = kit::MakeButton(
        panel, "SellButton",
        {theme::Margin, kDetailsTop + cardHeight + 32, kit::ContentWidth, theme::ActionHeight}, "Sell",
        kit::ButtonStyle::Primary, theme::Heading);
    panel->SetActive(false);
}

}  // namespace

void BuildInventoryArea(SceneContext& ctx, GameManager& gameManager) {
    auto* window = ctx.MakeAreaWindow<InventoryWindow>("InventoryWindow", "Inventory", theme::Screen);
    GameObject* root = window->gameObject();
    // Below the top bar, so that its back button stays reachable.
    auto* main = kit::MakeWindow<InventoryMainWindow>(root, "InventoryMainWindow",
                                                      {0, kTop, kit::CanvasWidth, kAreaHeight});
    window->Subwindows = {main};

    auto* inventory = root->AddComponent<Inventory>();
    // Held by reference, so the game manager must outlive the inventory.
    inventory->OnBulkSold = [&gameManager] { gameManager.Save(); };
    const ListParts list = BuildList(ctx, *inventory, main->gameObject());
    BuildDetails(*inventory, main->gameObject());

    engine::ScrollView* scroll = list.scroll;
    // Every opening starts from the same state: the details are closed first, then the list is
    // refreshed, and last the scroll returns to the top, so that a skin viewed earlier doesn't
    // reappear.
    kit::OnOpen(root, [inventory, scroll] {
        inventory->HideInfo();
        inventory->ShowInventory();
        scroll->ScrollToStart();
    });
    // AddNavButton is set by BuildHomeWindow; calling it while still empty would throw. The
    // caption also picks the place: "Inventory" comes first in the bar's fixed order.
    ctx.AddNavButton("InventoryNav", "sprites/ui/nav_inventory.svg", "Inventory", [window] {
        if (UIManager::Instance) UIManager::Instance->ChangeWindow(window);
    });
}
