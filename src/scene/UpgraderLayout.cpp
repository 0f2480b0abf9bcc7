/*
 * Builds the upgrader screen and wires its widgets to one Upgrader component, which is the
 * controller behind every button here. BuildUpgraderArea creates the window and the controller,
 * then the two skin slots, the chance circle, the history strip and the picker window. Clicking a
 * slot sets the shared PickerState, asks the Upgrader to list skins and rewinds the list; ListRows
 * then binds visible rows to the skins the Upgrader shows, and clicking a row passes its skin back
 * through ChoosePicked. The Upgrader also receives builder functions for slot views, history cells
 * and picker rows, so their looks stay in this layout.
 */
#include "scene/UpgraderLayout.h"

#include <memory>
#include <string>

#include "data/Data.h"
#include "data/NumberText.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/ScrollView.h"
#include "scene/ListRows.h"
#include "scene/kit/Kit.h"
#include "scene/kit/SkinFilterBar.h"
#include "trade/GameHistoryCellView.h"
#include "trade/InventoryViewer.h"
#include "trade/Upgrader.h"
#include "trade/UpgraderOdds.h"
#include "trade/UpgraderWeaponViewer.h"
#include "ui/RarityLook.h"
#include "ui/UIManager.h"
#include "ui/windows/UpgraderWindow.h"
#include "ui/windows/WeaponSelectionWindow.h"

using engine::AnimationClip;
using engine::AnimationTrack;
using engine::GameObject;
using kit::Box;

namespace {

// The screen's vertical positions chain from here: slots at 176 + 24 = 200, circle at 200 + 440 +
// 48 = 688, button at 688 + 600 + 48 = 1336. Changing one height moves everything below it.
constexpr float kTop = theme::HeaderHeight;

// The two slots, side by side.
constexpr float kSlotTop = kTop + theme::Gap, kSlotHeight = 440;
constexpr float kSlotWidth = kit::ColumnWidth(2);
// The chance circle and its arrow share one square box, so the arrow turns about the circle's centre.
constexpr float kCircleSize = 600, kCircleTop = kSlotTop + kSlotHeight + theme::GroupGap;
constexpr float kUpgradeTop = kCircleTop + kCircleSize + theme::GroupGap;
constexpr float kHistoryTop = kUpgradeTop + theme::ActionHeight + theme::GroupGap;
constexpr float kCell = 84, kCellGap = 12;

// The picker: a card of rows over the upgrader.
constexpr float kPickerTop = kTop, kPickerHeight = kit::CanvasHeight - kTop - theme::Margin;
// Title, then the search and chips with the price tab beside the chips' rows, then the rows.
constexpr float kFilterTop = 160;
// Leaves room for the search field, two rows of chips and three gaps. A third row of chips would
// run into the price button unless this grows too.
constexpr float kPriceTabTop =
    kFilterTop + kit::kSkinSearchHeight + 2 * kit::kSkinChipHeight + 3 * theme::Gap;
constexpr float kListTop = kPriceTabTop + theme::TouchMin + theme::Gap;
// The pitch is the distance between the tops of neighbouring rows: 160 + 16 = 176, which leaves 16
// between them. MakePickerRow and ListRows must be given the same pair.
constexpr float kRowHeight = theme::RowMin, kRowPitch = theme::RowMin + 16;

// The picture is loaded on the first call and kept for the program's run. The four ring images of
// the circle share it, so their outlines match.
const engine::Sprite& Ring() {
    static const engine::Sprite ring = engine::Sprite::FromPath("sprites/ui/upgrader_ring.svg");
    return ring;
}

// What the picker lists; the rows of targets show the chance each would give.
struct PickerState {
    // False while choosing the base skin, true while choosing a target. The slot buttons write it
    // and the rows read it whenever they show a skin.
    bool targets = false;
};

// One row of the picker: an inventory row with the price, and the chance for a target. The list keeps only
// the rows in view (ListRows), and a row gets its widgets when first bound (MakePickerRowWidgets).
GameObject* MakePickerRow(GameObject* parent) {
    engine::Button* button =
        kit::MakeListRow(parent, kit::ContentWidth - 48, kRowHeight, kRowPitch, theme::SurfaceRaised);
    // The viewer is attached at once, with its button, because binding finds it by GetComponent.
    // Its picture and labels stay unset until MakePickerRowWidgets runs.
    button->gameObject()->AddComponent<InventoryViewer>()->button = button;
    return button->gameObject();
}

// Fills a bare row with its widgets and tells the viewer how to colour them. The state is held by
// shared pointer because the callback made here lives on after the layout code has returned.
void MakePickerRowWidgets(GameObject* row, Upgrader* upgrader, const std::shared_ptr<PickerState>& state) {
    auto* viewer = row->GetComponent<InventoryViewer>();
    // A set picture means that the row is already built. Rows are bound again and again, so
    // without this check each binding would stack another set of labels on the row.
    if (!viewer || viewer->skin) return;
    const kit::SkinRowParts parts = kit::MakeSkinRowParts(row, 26, 440);
    engine::Image* stripe = parts.stripe;
    engine::Label* rarityName = parts.rarityName;
    viewer->skin = parts.picture;
    viewer->weaponName = parts.weaponName;
    viewer->skinName = parts.skinName;
    viewer->rarity = parts.rarityIcon;
    viewer->price = kit::MakeLabel(row, "Price", {680, 16, 240, 64}, "", theme::Body, theme::Accent, true,
                                   engine::HAlign::Right);
    engine::Label* chance = kit::MakeLabel(row, "Chance", {680, 84, 240, 56}, "", theme::Small, theme::Text,
                                           true, engine::HAlign::Right);
    // Runs for each skin the row shows, so everything that depends on the skin has to be set here,
    // or a reused row would keep the look of its previous skin. It reads shown.ws, which must be
    // set by then.
    viewer->OnSkinShown = [stripe, rarityName, chance, upgrader, state](InventoryViewer& shown) {
        const WeaponRarity rarity = shown.ws->Weapon->Rarity;
        stripe->color = theme::RarityColor(rarity);
        rarityName->color = theme::RarityColor(rarity);
        rarityName->SetText(theme::RarityName(rarity));
        // Both conditions matter: the flag says that targets are being listed, and the base must
        // exist because its price is read next. The chance is computed from the base's current
        // price each time, so rows follow a changed base once they are shown again.
        const bool target = state->targets && upgrader->_baseWeapon;
        chance->SetText(
            target ? NumberText::Format(UpgraderOdds::Chance(upgrader->_baseWeapon->Price, shown.ws->Price)) +
                         "%"
                   : "");
    };
    viewer->ShowSkin();
}

// The view of a chosen skin, filling its slot.
GameObject* MakeSlotView(GameObject* parent) {
    // The view is sized from its parent, so the slot must already have its final size when this is
    // called.
    const engine::Vec2 size = parent->Size();
    GameObject* view = kit::MakeObject(parent, "View", {0, 0, size.x, size.y});
    auto* viewer = view->AddComponent<UpgraderWeaponViewer>();
    engine::Image* glow = kit::MakeImage(view, "Glow", {20, 0, size.x - 40, 190}, {});
    glow->gameObject()->SetAlpha(0.7f);
    viewer->_weaponIcon = kit::MakeImage(view, "Skin", {20, 0, size.x - 40, 190}, {});
    viewer->_weaponName =
        kit::MakeLabel(view, "WeaponName", {16, 190, size.x - 32, 52}, "", theme::Body, theme::Text, true);
    viewer->_skinName =
        kit::MakeLabel(view, "SkinName", {16, 240, size.x - 32, 42}, "", theme::Small, theme::TextSecondary);
    engine::Label* rarityName =
        kit::MakeLabel(view, "RarityName", {16, 280, size.x - 32, 40}, "", theme::Small, theme::Text, true);
    // The lowest label: it ends at 318 + 56 = 374, just inside the slot's 440 - 64 = 376. Any
    // taller text above needs a taller slot.
    viewer->_skinPrice =
        kit::MakeLabel(view, "Price", {16, 318, size.x - 32, 56}, "", theme::Heading, theme::Accent, true);
    // Colours and glow depend on the rarity, so they are set when a skin is shown, not when the
    // view is built. The captured widgets are children of the view that holds this callback.
    viewer->OnShown = [glow, rarityName](const WeaponSave& shown) {
        const WeaponRarity rarity = shown.Weapon->Rarity;
        glow->sprite = RarityLook::PictureOf(Data::Config.Glows, rarity);
        rarityName->color = theme::RarityColor(rarity);
        rarityName->SetText(theme::RarityName(rarity));
    };
    return view;
}

GameObject* MakeHistoryCell(GameObject* parent) {
    // Read before the new cell is added, so it counts only the existing cells: the first cell gets
    // 0 and the next 1. Other children in the parent would shift the cells.
    const int index = parent->ChildCount();
    // Positions are measured from the parent's centre, so half the width is taken off to reach the
    // left edge. Cell 0 is centred 42 from that edge and cell 1 at 96 + 42 = 138.
    const float x = -parent->Size().x * 0.5f + index * (kCell + kCellGap) + kCell * 0.5f;
    engine::Image* background = kit::MakePanel(parent, "Cell" + std::to_string(index), {0, 0, kCell, kCell},
                                               theme::SurfaceRaised, 16);
    GameObject* cell = background->gameObject();
    cell->SetLocalPosition(x, 0);
    auto* view = cell->AddComponent<GameHistoryCellView>();
    view->_gameStatus =
        kit::MakeLabel(cell, "Status", {0, 0, kCell, kCell}, "", theme::Body, theme::Text, true);
    // Any status other than Win is coloured as a loss.
    view->OnShown = [background](GameStatus status) {
        background->color = status == GameStatus::Win ? theme::Gain : theme::Loss;
    };
    return cell;
}

// What MakeSlot hands back for wiring. The pointers refer to objects in the scene tree and do not
// own them.
struct Slot {
    engine::Button* open = nullptr;
    GameObject* parent = nullptr;
    GameObject* noneMark = nullptr;
    engine::Button* clear = nullptr;
};

// Builds one slot as a large button, so a click on the card itself opens the picker. It attaches
// no listeners: BuildUpgraderArea does that, since the two slots act differently.
Slot MakeSlot(GameObject* root, const std::string& name, float x, const std::string& title,
              const std::string& prompt) {
    Slot slot;
    slot.open =
        kit::MakeButton(root, name, {x, kSlotTop, kSlotWidth, kSlotHeight}, "", kit::ButtonStyle::Secondary);
    GameObject* card = slot.open->gameObject();
    // The card carries its own title and prompt, so the button's built-in caption is hidden.
    kit::CaptionOf(slot.open)->gameObject()->SetActive(false);
    kit::MakeLabel(card, "Title", {28, 12, kSlotWidth - 200, 64}, title, theme::Small, theme::TextSecondary,
                   true, engine::HAlign::Left);
    // The plus and the prompt sit under one object, so a single switch hides or shows both.
    slot.noneMark = kit::MakeObject(card, "NoneMark", {0, 80, kSlotWidth, kSlotHeight - 80});
    kit::MakeImage(slot.noneMark, "Plus", {(kSlotWidth - 128) / 2, 70, 128, 128},
                   engine::Sprite::FromPath("sprites/ui/plus.svg"))
        ->color = theme::TextSecondary;
    kit::MakeLabel(slot.noneMark, "Prompt", {16, 220, kSlotWidth - 32, 56}, prompt, theme::Small, theme::Text,
                   true);
    // An empty holder for the view that MakeSlotView builds. It starts 64 down, which keeps the
    // skin's picture below the start of the card's title line.
    slot.parent = kit::MakeObject(card, "Slot", {0, 64, kSlotWidth, kSlotHeight - 64});
    // The touch area is 144 square although the icon is only 48, centred by an inset of 48 on each
    // side. The title ends at the card's width minus 172, so it stops 28 short of this button.
    slot.clear = kit::MakeButton(card, "Clear", {kSlotWidth - 144, 0, 144, 144}, "", kit::ButtonStyle::Ghost);
    kit::MakeImage(slot.clear->gameObject(), "Icon", {48, 48, 48, 48},
                   engine::Sprite::FromPath("sprites/ui/close.svg"));
    // Starts hidden, as there is no skin to clear until one is chosen.
    slot.clear->gameObject()->SetActive(false);
    return slot;
}

// A one-shot clip of 0.3 seconds that starts from the accent colour, which is the arc's colour
// before a result.
AnimationClip TintClip(const std::string& name, engine::Color to) {
    AnimationClip clip{name, 0.3f, {}, {}, false};
    clip.tracks.push_back(AnimationTrack::Tint(theme::Accent, to, 0, 0.3f));
    return clip;
}

// Stacks every layer of the circle in one square and stores on the Upgrader the ones it has to
// drive. The box is centred across the canvas.
void BuildCircle(Upgrader& upgrader, GameObject* root) {
    const Box box{(kit::CanvasWidth - kCircleSize) / 2, kCircleTop, kCircleSize, kCircleSize};
    GameObject* circle = kit::MakeObject(root, "Circle", box);
    const Box inside{0, 0, kCircleSize, kCircleSize};
    // The ring glows while the arrow turns and bursts out on a win.
    engine::Image* inArrows = kit::MakeImage(circle, "InArrows", inside, Ring());
    inArrows->color = theme::WithAlpha(theme::Accent, 110);
    // Fully transparent until its clip plays, so the ring is not seen before the first spin.
    inArrows->gameObject()->SetAlpha(0);
    AnimationClip spinning{"Arrows", Upgrader::SPIN_DURATION, {}, {}, false};
    spinning.tracks.push_back(AnimationTrack::Fade(0, 1, 0, 0.4f));
    spinning.tracks.push_back(AnimationTrack::ScaleTo(1.0f, 1.08f, 0, 0.4f));
    // The fade-out fills the last 0.8 seconds of the spin. With the fade-in taking the first 0.4,
    // SPIN_DURATION must stay at 1.2 seconds or more, or the two fades would overlap.
    spinning.tracks.push_back(AnimationTrack::Fade(1, 0, Upgrader::SPIN_DURATION - 0.8f, 0.8f));
    auto* inAnimator = inArrows->gameObject()->AddComponent<engine::Animator>();
    inAnimator->AddClip(spinning);
    upgrader._inArrows = inArrows->gameObject();

    engine::Image* outArrows = kit::MakeImage(circle, "OutArrows", inside, Ring());
    outArrows->color = theme::Gain;
    outArrows->gameObject()->SetAlpha(0);
    // Carries the same clip name as the spinning ring, but belongs to another Animator, so the two
    // do not clash.
    AnimationClip burst{"Arrows", 0.9f, {}, {}, false};
    burst.tracks.push_back(AnimationTrack::Fade(1, 0, 0, 0.9f));
    burst.tracks.push_back(AnimationTrack::ScaleTo(1.0f, 1.35f, 0, 0.9f, engine::Ease::OutCubic));
    outArrows->gameObject()->AddComponent<engine::Animator>()->AddClip(burst);
    upgrader._outArrows = outArrows->gameObject();

    engine::Image* track = kit::MakeImage(circle, "Track", inside, Ring());
    track->color = theme::Edge;
    // The filled arc starts where the arrow starts (the top) and runs clockwise: the winning zone.
    upgrader._chanceCircle = kit::MakeImage(circle, "Chance", inside, Ring());
    upgrader._chanceCircle->color = theme::Accent;
    upgrader._chanceCircle->fillMethod = engine::FillMethod::Radial360;
    // Starts with no arc, in line with the 0% written in the middle.
    upgrader._chanceCircle->SetFillAmount(0);
    auto* animator = upgrader._chanceCircle->gameObject()->AddComponent<engine::Animator>();
    animator->AddClip(TintClip("Win", theme::Gain));
    animator->AddClip(TintClip("Lose", theme::Loss));
    // Tints from accent to accent, so playing it puts the arc back to its starting colour after a
    // win or a loss has changed it.
    AnimationClip reset{"Default", 0.2f, {}, {}, false};
    reset.tracks.push_back(AnimationTrack::Tint(theme::Accent, theme::Accent, 0, 0.2f));
    animator->AddClip(reset);

    upgrader._arrow =
        kit::MakeImage(circle, "Arrow", inside, engine::Sprite::FromPath("sprites/ui/upgrader_arrow.svg"))
            ->gameObject();
    // Inset by 100 on both sides, which leaves 400 of width for the number inside the ring.
    upgrader._chanceText = kit::MakeLabel(circle, "ChanceText", {100, 200, kCircleSize - 200, 140}, "0%", 112,
                                          theme::Text, true);
    upgrader._chanceType = kit::MakeLabel(circle, "ChanceType", {100, 340, kCircleSize - 200, 56}, "",
                                          theme::Small, theme::TextSecondary, true);
}

void BuildHistory(Upgrader& upgrader, GameObject* root) {
    kit::MakeLabel(root, "HistoryTitle", {theme::Margin, kHistoryTop, kit::ContentWidth, 56}, "Last games",
                   theme::Small, theme::TextSecondary, true, engine::HAlign::Left);
    // Shares its box with the notice below, which stands in for the cells while there are none.
    // The strip must contain nothing but cells, since MakeHistoryCell counts its children.
    upgrader._historyParent =
        kit::MakeObject(root, "History", {theme::Margin, kHistoryTop + 72, kit::ContentWidth, kCell});
    upgrader.historyCellTemplate = MakeHistoryCell;
    upgrader._noOnePlayedWarning =
        kit::MakeLabel(root, "NoOnePlayed", {theme::Margin, kHistoryTop + 72, kit::ContentWidth, kCell},
                       "No upgrades yet: your results will show here.", theme::Small, theme::TextSecondary,
                       false, engine::HAlign::Left);
}

// The skin picker on top of the upgrader; returns its title, which the opening controls set.
engine::Label* BuildPicker(SceneContext& ctx, Upgrader& upgrader, std::shared_ptr<PickerState> state,
                           engine::ScrollView*& scroll) {
    // The picker is a window of its own under ctx.windows, not a child of the upgrader's window,
    // and covers the full canvas.
    auto* window =
        kit::MakeWindow<WeaponSelectionWindow>(ctx.windows, "WeaponSelectionWindow", kit::FullCanvas);
    upgrader._selectionWindow = window;
    GameObject* root = window->gameObject();
    kit::MakePanel(root, "Veil", kit::FullCanvas, theme::WithAlpha(theme::Background, 230));
    GameObject* card =
        kit::MakePanel(root, "Card", {theme::Margin, kPickerTop, kit::ContentWidth, kPickerHeight},
                       theme::Surface, 32)
            ->gameObject();
    engine::Label* title = kit::MakeLabel(card, "Title", {40, 24, kit::ContentWidth - 240, 120}, "",
                                          theme::Heading, theme::Text, true, engine::HAlign::Left);
    engine::Button* close = kit::MakeButton(card, "CloseButton", {kit::ContentWidth - 168, 16, 144, 144}, "",
                                            kit::ButtonStyle::Ghost);
    kit::MakeImage(close->gameObject(), "Icon", {40, 40, 64, 64},
                   engine::Sprite::FromPath("sprites/ui/close.svg"));
    close->onClick.AddListener([&upgrader] { upgrader.ClosePicker(); });

    // Must be assigned before the callbacks below are made: they copy the pointer as it is at that
    // moment. The caller's own handlers use it through the reference parameter.
    scroll =
        kit::MakeObject(card, "Rows", {24, kListTop, kit::ContentWidth - 48, kPickerHeight - kListTop - 24})
            ->AddComponent<engine::ScrollView>();
    upgrader._parent = scroll->content();
    // The callbacks run long after this function returns, so they copy a plain pointer to the
    // component. The Upgrader therefore has to live as long as the picker.
    Upgrader* owner = &upgrader;
    // Nearly the card's width: four chips a row must hold "Exceedingly Rare" at the reading size.
    kit::BuildSkinFilterBar(
        card, 12, kFilterTop, kit::ContentWidth - 24,
        {.onQuery =
             [owner, scroll](const std::string& text) {
                 owner->PickerSearch(text);
                 scroll->ScrollToStart();
             },
         .onChip =
             [owner, scroll](WeaponRarity rarity) {
                 owner->PickerToggleRarity(rarity);
                 scroll->ScrollToStart();
             },
         .isChosen = [owner](WeaponRarity rarity) { return owner->PickerFilter().IsChosen(rarity); },
         .face = theme::SurfaceRaised});
    const float tabTop = kPriceTabTop;
    engine::Button* byPrice = kit::MakeButton(card, "SortByPrice", {24, tabTop, 420, theme::TouchMin},
                                              "Price", kit::ButtonStyle::Secondary);
    engine::Label* order =
        kit::MakeLabel(card, "PriceOrder", {468, tabTop, kit::ContentWidth - 48 - 468, theme::TouchMin}, "",
                       theme::Body, theme::TextSecondary, false, engine::HAlign::Left);
    // The label is chosen after sorting, because the sort call may change the order: a positive
    // PickerPriceOrder reads as cheapest first. The list then goes back to its start, where the
    // new order begins.
    byPrice->onClick.AddListener([owner, scroll, order] {
        owner->PickerSortByPrice();
        order->SetText(owner->PickerPriceOrder() > 0 ? "Cheapest first" : "Dearest first");
        scroll->ScrollToStart();
    });
    owner->OnPickerFilled = [order] { order->SetText(""); };
    upgrader.pickerRowTemplate = MakePickerRow;
    auto* rows = scroll->gameObject()->AddComponent<ListRows>(
        scroll, kRowHeight, kRowPitch, MakePickerRow, [owner, state](GameObject* row, std::size_t index) {
            // Binds one visible row to one skin. The index is checked against the list as it is
            // now, so a row beyond the end of a shortened list is left alone.
            auto* viewer = row->GetComponent<InventoryViewer>();
            const auto& skins = owner->PickerShown();
            if (!viewer || index >= skins.size()) return;
            MakePickerRowWidgets(row, owner, state);
            // A row is reused for different skins while scrolling. Without this, listeners from
            // earlier skins would remain and one click could choose several.
            viewer->button->onClick.RemoveAllListeners();
            // The click holds the skin itself, not its index, so it still picks the skin on the
            // row if the list has been filtered or sorted since.
            const WeaponSavePtr skin = skins[index];
            viewer->InitializeWeapon(skin, [owner, skin] { owner->ChoosePicked(skin); });
        });
    // The Upgrader passes only a count; the rows fetch the skins themselves through PickerShown
    // while binding. The filtered list must therefore be up to date before ShowRows is called.
    owner->ShowRows = [rows](std::size_t count) { rows->Show(count); };
    upgrader._emptyWarning =
        kit::MakeLabel(card, "EmptyWarning", {64, kListTop + 80, kit::ContentWidth - 128, 240},
                       "No skin can be upgraded yet: a base is priced above 0.5 $ and below 300 $.",
                       theme::Body, theme::TextSecondary);
    // Wrapping is needed because the sentence is too long for one line of the card.
    upgrader._emptyWarning->wrap = true;
    upgrader._emptyWarning->gameObject()->SetActive(false);
    return title;
}

}  // namespace

void BuildUpgraderArea(SceneContext& ctx) {
    auto* window = ctx.MakeAreaWindow<UpgraderWindow>("UpgraderWindow", "Upgrader", theme::Background);
    GameObject* root = window->gameObject();

    // On an object that is always shown: the spin and its ending run to their end wherever the player is.
    auto* upgrader = GameObject::Create("UpgraderController", ctx.canvas)->AddComponent<Upgrader>();
    // Both slots come from the same builder and differ only in position and texts. The fields are
    // then copied to the Upgrader one by one, base and target kept apart.
    const Slot base = MakeSlot(root, "BaseSlot", theme::Margin, "Your skin", "Choose a skin to risk");
    const Slot target =
        MakeSlot(root, "TargetSlot", theme::Margin + kSlotWidth + theme::Gap, "Target", "Choose a target");
    upgrader->_baseParent = base.parent;
    upgrader->_noneMarkBase = base.noneMark;
    upgrader->_clearBase = base.clear;
    upgrader->_targetParent = target.parent;
    upgrader->_noneMarkTarget = target.noneMark;
    upgrader->_clearTarget = target.clear;
    upgrader->slotTemplate = MakeSlotView;
    // The two clear buttons do different things: this one goes through ResetSelected, the target's
    // through ResetTarget.
    base.clear->onClick.AddListener([upgrader] { upgrader->ResetSelected(); });
    target.clear->onClick.AddListener([upgrader] { upgrader->ResetTarget(); });

    BuildCircle(*upgrader, root);
    upgrader->_upgradeButton = kit::MakeButton(
        root, "UpgradeButton", {theme::Margin, kUpgradeTop, kit::ContentWidth, theme::ActionHeight},
        "Upgrade", kit::ButtonStyle::Primary, theme::Heading);
    upgrader->_upgradeButton->onClick.AddListener([upgrader] { upgrader->StartGame(); });
    // Disabled from the start, because no skins have been chosen when the screen is built.
    upgrader->_upgradeButton->interactable = false;
    BuildHistory(*upgrader, root);

    // One state object is shared by the two slot buttons and the picker's rows, and lives as long
    // as any of their callbacks holds it.
    auto state = std::make_shared<PickerState>();
    engine::ScrollView* scroll = nullptr;
    // Has to run before the slot handlers are attached, since it supplies both the title and the
    // scroll view they capture.
    engine::Label* pickerTitle = BuildPicker(ctx, *upgrader, state, scroll);
    base.open->onClick.AddListener([upgrader, state, pickerTitle, scroll] {
        // The mode is set before the list is filled, because rows read it while they are being
        // shown. In the other order, rows could still show chances from the last target choice.
        state->targets = false;
        pickerTitle->SetText("Choose a skin to risk");
        upgrader->ShowAvailableForUpgrade();
        scroll->ScrollToStart();
        if (UIManager::Instance) UIManager::Instance->OpenOnTop(upgrader->_selectionWindow);
    });
    target.open->onClick.AddListener([upgrader, state, pickerTitle, scroll] {
        // Set before ShowAvailableTarget for the same reason: rows bound during that call need the
        // flag to show their chance.
        state->targets = true;
        pickerTitle->SetText("Choose a target");
        scroll->ScrollToStart();
        upgrader->ShowAvailableTarget();
    });

    // Locked while a game runs: the pickers, the clear buttons and the way out.
    upgrader->_anyButtons = {base.open, target.open, base.clear, target.clear};
    // The back button comes from the area window's top bar, so it is looked up by path and simply
    // left out if it is not there.
    if (GameObject* back = root->Find("TopBar/BackButton"))
        upgrader->_anyButtons.push_back(back->GetComponent<engine::Button>());

    // Tied to the window's opening, not run here, so the game is set up only after every widget
    // above has been wired.
    kit::OnOpen(root, [upgrader] { upgrader->InitGame(); });
    // The handler keeps the window's pointer but looks up the UIManager at the click, so a missing
    // manager makes the button do nothing.
    ctx.AddNavButton("UpgraderNav", "sprites/ui/nav_upgrader.svg", "Upgrader", [window] {
        if (UIManager::Instance) UIManager::Instance->ChangeWindow(window);
    });
}
