#include "scene/InventoryLayout.h"

#include <string>

#include "data/Data.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/InputField.h"
#include "engine/ScrollView.h"
#include "scene/UiKit.h"
#include "scene/ViewportFill.h"
#include "trade/Inventory.h"
#include "trade/InventoryViewer.h"
#include "ui/UIManager.h"
#include "ui/windows/InventoryMainWindow.h"
#include "ui/windows/InventoryWindow.h"

using engine::GameObject;
using ui::Box;

namespace {

constexpr float kTop = theme::HeaderHeight;  // the area below the top bar
constexpr float kAreaHeight = 1920 - kTop;
constexpr float kSearchTop = 24, kSearchHeight = 128;
constexpr float kChipTop = kSearchTop + kSearchHeight + theme::Gap, kChipHeight = 88;
constexpr int kChipColumns = 4;
constexpr float kTabTop = kChipTop + 2 * kChipHeight + 2 * theme::Gap;
constexpr float kListTop = kTabTop + theme::TouchMin + theme::Gap;
constexpr float kRowHeight = 184, kRowPitch = 200;
// The details card has no search or chips above it: it starts under its back button, so Sell stays in view.
constexpr float kDetailsTop = kSearchTop + theme::TouchMin + theme::Gap;
constexpr float kRowWidth = 1080 - 2 * theme::Margin;

const char* const kWearNames[kQualityCount] = {"Battle-Scarred", "Well-Worn", "Field-Tested", "Minimal Wear",
                                               "Factory New"};

// The usual short forms, for the list rows; the details card gives the whole name.
const char* const kWearShortNames[kQualityCount] = {"BS", "WW", "FT", "MW", "FN"};

const char* WearName(WeaponQuality quality, bool shortForm = false) {
    const int index = static_cast<int>(quality);
    if (index < 0 || index >= kQualityCount) return "";
    return shortForm ? kWearShortNames[index] : kWearNames[index];
}

// One row: the view bound to its skin, on a single object. Ten thousand of them are built on every sort,
// so the widgets inside a row are only made when it first comes near the viewport (ViewportFill).
GameObject* MakeRow(GameObject* parent) {
    engine::Button* button = ui::MakeListRow(parent, kRowWidth, kRowHeight, kRowPitch, theme::Surface);
    button->gameObject()->AddComponent<InventoryViewer>()->button = button;
    return button->gameObject();
}

// Picture, rarity colour and name, names, wear and price of a row, shown at once.
void MakeRowWidgets(InventoryViewer& viewer) {
    GameObject* row = viewer.gameObject();
    engine::Image* stripe = ui::MakePanel(row, "Stripe", {0, 16, 10, kRowHeight - 32}, theme::Edge, 5);
    viewer.skin = ui::MakeImage(row, "Skin", {30, 12, 213, 160}, {});
    viewer.weaponName = ui::ShrinkToFit(ui::MakeLabel(row, "WeaponName", {264, 18, 470, 56}, "", theme::Body,
                                                      theme::Text, true, engine::HAlign::Left),
                                        0.7f);
    viewer.skinName = ui::ShrinkToFit(ui::MakeLabel(row, "SkinName", {264, 74, 470, 48}, "", theme::Small,
                                                    theme::TextSecondary, false, engine::HAlign::Left));
    viewer.rarity = ui::MakeImage(row, "Rarity", {264, 128, 48, 36}, {});
    engine::Label* grade = ui::ShrinkToFit(ui::MakeLabel(row, "Grade", {322, 124, 412, 44}, "", theme::Small,
                                                         theme::TextSecondary, false, engine::HAlign::Left));
    viewer.price = ui::ShrinkToFit(ui::MakeLabel(row, "Price", {740, 0, 220, kRowHeight}, "", theme::Heading,
                                                 theme::Accent, true, engine::HAlign::Right));
    viewer.OnSkinShown = [stripe, grade](InventoryViewer& shown) {
        const WeaponRarity rarity = shown.ws->Weapon->Rarity;
        const engine::Color color = theme::RarityColor(rarity);
        stripe->color = color;
        grade->color = color;
        grade->SetText(theme::RarityName(rarity) + "  \xC2\xB7  " + WearName(shown.ws->WeaponQuality, true));
    };
    viewer.ShowSkin();
}

// A chip's look follows its state: filled in the rarity's colour while chosen.
void ShowChip(engine::Image* face, engine::Label* caption, WeaponRarity rarity, bool chosen) {
    face->color = chosen ? theme::RarityColor(rarity) : theme::Surface;
    caption->color = chosen ? theme::Background : theme::RarityColor(rarity);
}

// The search field and the rarity chips over the sort tabs; every change refilters the list.
void BuildFilter(Inventory& inventory, GameObject* panel, engine::ScrollView* viewport) {
    GameObject* box = ui::MakePanel(panel, "SearchBox", {theme::Margin, kSearchTop, kRowWidth, kSearchHeight},
                                    theme::Surface, 28)
                          ->gameObject();
    ui::MakePanel(box, "Underline", {28, kSearchHeight - 20, kRowWidth - 56, 4}, theme::Accent, 2);
    auto* field = ui::MakeObject(box, "Search", {28, 0, kRowWidth - 56, kSearchHeight})
                      ->AddComponent<engine::InputField>();
    field->characterLimit = 40;
    field->textLabel()->fontSize = theme::Body;
    field->textLabel()->hAlign = engine::HAlign::Left;
    field->placeholder()->SetText("Search weapon or skin");
    field->placeholder()->fontSize = theme::Body;
    field->placeholder()->color = theme::TextDisabled;
    field->placeholder()->hAlign = engine::HAlign::Left;
    field->onValueChanged.AddListener([&inventory, viewport](const std::string& text) {
        inventory.Search(text);
        viewport->ScrollToStart();
    });

    GameObject* chips =
        ui::MakeObject(panel, "Chips", {theme::Margin, kChipTop, kRowWidth, 2 * kChipHeight + theme::Gap});
    const float chipWidth = (kRowWidth - (kChipColumns - 1) * theme::Gap) / kChipColumns;
    for (int i = 0; i < kRarityCount; ++i) {
        const auto rarity = static_cast<WeaponRarity>(i);
        engine::Button* chip =
            ui::MakeButton(chips, "Chip" + std::to_string(i),
                           ui::GridCell(i, kChipColumns, chipWidth, kChipHeight, theme::Gap),
                           theme::RarityName(rarity), ui::ButtonStyle::Secondary, theme::Small);
        auto* face = chip->gameObject()->GetComponent<engine::Image>();
        engine::Label* caption = ui::CaptionOf(chip);
        caption->wrap = true;  // "Exceedingly Rare" takes two lines at the reading size
        caption->bold = false;
        ShowChip(face, caption, rarity, false);
        chip->onClick.AddListener([&inventory, viewport, face, caption, rarity] {
            inventory.ToggleRarity(rarity);
            ShowChip(face, caption, rarity, inventory.Filter().IsChosen(rarity));
            viewport->ScrollToStart();
        });
    }
}

struct ListParts {
    engine::ScrollView* scroll = nullptr;
};

ListParts BuildList(SceneContext& ctx, Inventory& inventory, GameObject* area) {
    GameObject* panel = ui::MakeObject(area, "List", {0, 0, 1080, kAreaHeight});
    inventory.inventoryPanel = panel;

    auto* viewport =
        ui::MakeObject(panel, "Rows", {theme::Margin, kListTop, kRowWidth, kAreaHeight - kListTop})
            ->AddComponent<engine::ScrollView>();
    inventory.parent = viewport->content();
    inventory.rowTemplate = MakeRow;
    viewport->gameObject()->AddComponent<ViewportFill>(viewport, [](GameObject* row) {
        auto* viewer = row->GetComponent<InventoryViewer>();
        if (viewer && !viewer->skin) MakeRowWidgets(*viewer);
    });

    BuildFilter(inventory, panel, viewport);

    const char* const captions[3] = {"Rarity", "Wear", "Price"};
    void (Inventory::*const sorts[3])() = {&Inventory::SortByRarity, &Inventory::SortByQuality,
                                           &Inventory::SortByPrice};
    const float tabWidth = (kRowWidth - 2 * theme::Gap) / 3;
    for (int i = 0; i < 3; ++i) {
        const Box box{theme::Margin + i * (tabWidth + theme::Gap), kTabTop, tabWidth, theme::TouchMin};
        engine::Button* tab = ui::MakeButton(panel, std::string("SortBy") + captions[i], box, captions[i],
                                             ui::ButtonStyle::Secondary);
        inventory.lines[static_cast<std::size_t>(i)] =
            ui::MakePanel(tab->gameObject(), "Marker", {48, box.h - 14, box.w - 96, 8}, theme::Accent, 4)
                ->gameObject();
        auto sort = sorts[i];
        tab->onClick.AddListener([&inventory, sort, viewport] {
            (inventory.*sort)();
            viewport->ScrollToStart();
        });
    }

    GameObject* empty =
        ui::MakePanel(panel, "EmptyWarning", {theme::Margin, kListTop, kRowWidth, 640}, theme::Surface, 32)
            ->gameObject();
    ui::MakeImage(empty, "Icon", {(kRowWidth - 192) / 2, 64, 192, 192},
                  engine::Sprite::FromPath("sprites/ui/nav_inventory.svg"));
    ui::MakeLabel(empty, "Title", {48, 280, kRowWidth - 96, 80}, "No skins yet", theme::Heading, theme::Text,
                  true);
    engine::Label* hint = ui::MakeLabel(empty, "Hint", {72, 360, kRowWidth - 144, 100},
                                        "Open a case and keep your drop: it waits for you here.",
                                        theme::Small, theme::TextSecondary);
    hint->wrap = true;
    WindowBase* home = ctx.homeWindow;
    ui::MakeButton(empty, "OpenCasesButton", {(kRowWidth - 480) / 2, 480, 480, theme::TouchMin},
                   "Open a case")
        ->onClick.AddListener([home] {
            if (UIManager::Instance) UIManager::Instance->ChangeWindow(home);
        });
    empty->SetActive(false);
    inventory.emptyWarning = empty;

    engine::Label* noMatch =
        ui::MakeLabel(panel, "NoMatch", {theme::Margin, kListTop + 48, kRowWidth, 160},
                      "No skin matches the search and chips.", theme::Body, theme::TextSecondary);
    noMatch->wrap = true;
    noMatch->gameObject()->SetActive(false);
    inventory.noMatch = noMatch->gameObject();
    return {viewport};
}

void BuildDetails(Inventory& inventory, GameObject* area) {
    GameObject* panel = ui::MakeObject(area, "Details", {0, 0, 1080, kAreaHeight});
    inventory.infoPanel = panel;
    ui::MakeButton(panel, "BackButton", {theme::Margin, 24, 264, theme::TouchMin}, "Back",
                   ui::ButtonStyle::Secondary)
        ->onClick.AddListener([&inventory] { inventory.HideInfo(); });

    const float cardHeight = 1180;
    GameObject* card =
        ui::MakePanel(panel, "Card", {theme::Margin, kDetailsTop, kRowWidth, cardHeight}, theme::Surface, 32)
            ->gameObject();
    engine::Image* edge = ui::MakePanel(card, "RarityEdge", {32, 0, kRowWidth - 64, 10}, theme::Edge, 5);
    engine::Image* glow = ui::MakeImage(card, "Glow", {92, 80, 800, 520}, {});
    glow->gameObject()->SetAlpha(0.75f);
    inventory.skin = ui::MakeImage(card, "Skin", {92, 80, 800, 520}, {});
    inventory.rarity = ui::MakeImage(card, "Rarity", {32, 40, 64, 48}, {});
    engine::Label* rarityName = ui::MakeLabel(card, "RarityName", {108, 36, 520, 56}, "", theme::Small,
                                              theme::Text, true, engine::HAlign::Left);
    inventory.collection = ui::MakeImage(card, "Collection", {kRowWidth - 32 - 128, 32, 128, 128}, {});
    inventory.title = ui::ShrinkToFit(
        ui::MakeLabel(card, "Title", {32, 630, kRowWidth - 64, 220}, "", 56, theme::Text, true));
    ui::MakePanel(card, "Divider", {32, 876, kRowWidth - 64, 2}, theme::Edge);
    inventory.description = ui::MakeLabel(card, "Description", {48, 904, 540, 160}, "", theme::Body,
                                          theme::TextSecondary, false, engine::HAlign::Left);
    inventory.price = ui::ShrinkToFit(ui::MakeLabel(card, "Price", {560, 904, kRowWidth - 560 - 48, 160}, "",
                                                    80, theme::Accent, true, engine::HAlign::Right));
    inventory.OnInfoShown = [edge, glow, rarityName](const WeaponSave& shown) {
        const WeaponRarity rarity = shown.Weapon->Rarity;
        edge->color = theme::RarityColor(rarity);
        rarityName->color = theme::RarityColor(rarity);
        rarityName->SetText(theme::RarityName(rarity));
        glow->sprite = RarityLook::PictureOf(Data::Config.Glows, rarity);
    };

    inventory.sellButton =
        ui::MakeButton(panel, "SellButton", {theme::Margin, kDetailsTop + cardHeight + 32, kRowWidth, 176},
                       "Sell", ui::ButtonStyle::Primary, theme::Heading);
    panel->SetActive(false);
}

}  // namespace

void BuildInventoryArea(SceneContext& ctx) {
    auto* window = ctx.MakeAreaWindow<InventoryWindow>("InventoryWindow", "Inventory", theme::Screen);
    GameObject* root = window->gameObject();
    // Below the top bar, so that its back button stays reachable.
    auto* main =
        ui::MakeWindow<InventoryMainWindow>(root, "InventoryMainWindow", {0, kTop, 1080, kAreaHeight});
    window->Subwindows = {main};

    auto* inventory = root->AddComponent<Inventory>();
    const ListParts list = BuildList(ctx, *inventory, main->gameObject());
    BuildDetails(*inventory, main->gameObject());

    engine::ScrollView* scroll = list.scroll;
    ui::OnOpen(root, [inventory, scroll] {
        inventory->HideInfo();
        inventory->ShowInventory();
        scroll->ScrollToStart();
    });
    ctx.AddNavButton("InventoryNav", "sprites/ui/nav_inventory.svg", "Inventory", [window] {
        if (UIManager::Instance) UIManager::Instance->ChangeWindow(window);
    });
}
