/*
 * Builds the contract window in three layers: the picked skins with their buttons, the scrolling
 * list of eligible skins, and a result panel that covers both. Contract holds the logic and calls
 * back into the widgets through functions set here, while GameManager is given the counters, the
 * hints and the confirm button. A tap on a list row goes to Contract::SelectSkin; in the other
 * direction Contract asks for a number of rows through ShowRows, and each row in view is then
 * bound to its skin. The picks must be built before the list, which needs their container.
 */
#include "scene/ContractLayout.h"

#include <string>

#include "data/Data.h"
#include "data/GameManager.h"
#include "data/NumberText.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/ScrollView.h"
#include "scene/ListRows.h"
#include "scene/kit/Kit.h"
#include "scene/kit/RowStack.h"
#include "trade/Contract.h"
#include "trade/ContractViewers.h"
#include "ui/RarityLook.h"
#include "ui/UIManager.h"
#include "ui/windows/ContractWindow.h"

using engine::AnimationClip;
using engine::AnimationTrack;
using engine::GameObject;
using kit::Box;

namespace {

constexpr float kTop = theme::HeaderHeight;
constexpr float kWidth = kit::ContentWidth;

// The selected area: its counter over two rows of five tiles.
constexpr float kPicksTop = kTop + theme::Gap, kPicksHeader = 72;
// Five tiles of 174 and four gaps of 16 make 934, which has to fit the card's width less 24 on
// each side.
constexpr int kTileColumns = 5;
constexpr float kTileGap = 16;
constexpr float kTileWidth = 174;  // whole units: five and their gaps fill the card's inside
constexpr float kTileHeight = 248;
// Under the ten places, a strip for the hint of an empty contract: it never lies over the places.
constexpr float kHintHeight = 96;
// Comes to 712: the header 72, two rows of tiles with their gap 512, then the hint's 96 with 16
// above and below it.
constexpr float kPicksHeight = kPicksHeader + 2 * kTileHeight + kTileGap + 16 + kHintHeight + 16;

// Each top is worked out from the part above it, so a taller picks card pushes the buttons and the
// list down, and the list, which ends at the bottom margin, gets shorter.
constexpr float kButtonsTop = kPicksTop + kPicksHeight + theme::Gap;
// The eligible area: its counter over a scrolling list of rows.
constexpr float kEligibleTop = kButtonsTop + theme::TouchMin + theme::Gap;
constexpr float kListTop = kEligibleTop + 64;
constexpr float kListHeight = kit::CanvasHeight - theme::Margin - kListTop;
constexpr float kRowHeight = theme::RowMin, kRowPitch = theme::RowMin + 16;

// Plays `clip` from its start every time obj is shown.
void PlayOnShow(GameObject* obj, AnimationClip clip) {
    auto* animator = obj->AddComponent<engine::Animator>();
    // The name has to be read before the next line moves the clip away; after the move its name
    // can no longer be relied on.
    animator->entryClip = clip.name;
    animator->AddClip(std::move(clip));
}

void Tint(engine::Image* image, WeaponRarity rarity) { image->color = theme::RarityColor(rarity); }

// A selected skin: picture, names and the rarity's colour bar, small enough for ten in view.
GameObject* MakeTile(GameObject* parent) {
    // Made at 0, 0 because the RowStack on the tiles' container sets the place of each tile.
    engine::Image* background = kit::MakePanel(parent, "Row" + std::to_string(parent->ChildCount()),
                                               {0, 0, kTileWidth, kTileHeight}, theme::SurfaceRaised, 16);
    GameObject* tile = background->gameObject();
    auto* button = tile->AddComponent<engine::Button>();
    button->SetTargetGraphic(background);
    auto* viewer = tile->AddComponent<ContractViewers>();
    viewer->button = button;
    engine::Image* bar = kit::MakePanel(tile, "Rarity", {12, 0, kTileWidth - 24, 8}, theme::Edge, 4);
    viewer->skin = kit::MakeImage(tile, "Skin", {8, 20, kTileWidth - 16, 96}, {});
    viewer->rarityIcon = kit::MakeImage(tile, "RarityIcon", {8, 16, 36, 36}, {});
    // A tile is narrow: each name on one line, cut with an ellipsis (the list below names the skin whole).
    viewer->weaponName = kit::ShrinkToFit(kit::MakeLabel(tile, "WeaponName", {6, 126, kTileWidth - 12, 56},
                                                         "", theme::Small, theme::Text, true));
    viewer->skinName = kit::ShrinkToFit(kit::MakeLabel(tile, "SkinName", {6, 182, kTileWidth - 12, 56}, "",
                                                       theme::Small, theme::TextSecondary));
    // The viewer has no field for the colour bar, so the callback carries it. It reads the bound
    // skin, so it must run only once `ws` is set.
    viewer->OnBound = [bar](ContractViewers& bound) { Tint(bar, bound.ws->Weapon->Rarity); };
    return tile;
}

// An eligible skin: as an inventory row, with the rarity named and the price the skin is worth. The list
// keeps only the rows in view (ListRows), and a row gets its widgets when first bound (MakeRowWidgets).
GameObject* MakeRow(GameObject* parent) {
    // A new row has just its button and viewer. The viewer's empty `skin` is what later tells
    // MakeRowWidgets that the rest is still to be made.
    engine::Button* button = kit::MakeListRow(parent, kWidth, kRowHeight, kRowPitch, theme::Surface);
    button->gameObject()->AddComponent<ContractViewers>()->button = button;
    return button->gameObject();
}

void MakeRowWidgets(GameObject* row) {
    auto* viewer = row->GetComponent<ContractViewers>();
    // A row is bound again each time it comes to stand for another skin; with `skin` already set
    // its widgets exist, and making them again would stack a second set on top.
    if (!viewer || viewer->skin) return;
    const kit::SkinRowParts parts = kit::MakeSkinRowParts(row, 30, 496);
    engine::Image* stripe = parts.stripe;
    engine::Label* rarityName = parts.rarityName;
    viewer->skin = parts.picture;
    viewer->weaponName = parts.weaponName;
    viewer->skinName = parts.skinName;
    viewer->rarityIcon = parts.rarityIcon;
    engine::Label* price = kit::MakeLabel(row, "Price", {744, 0, 216, kRowHeight}, "", theme::Body,
                                          theme::Accent, true, engine::HAlign::Right);
    // The stripe, rarity name and price are not fields of the viewer, so they are refreshed here
    // on each binding. Without this a reused row would keep the colours and price of its former
    // skin.
    viewer->OnBound = [stripe, rarityName, price](ContractViewers& bound) {
        const WeaponRarity rarity = bound.ws->Weapon->Rarity;
        Tint(stripe, rarity);
        rarityName->color = theme::RarityColor(rarity);
        rarityName->SetText(theme::RarityName(rarity));
        price->SetText(NumberText::Money(bound.ws->Price));
    };
    viewer->ShowSkin();
}

// A hint on its own rounded card, so it reads clearly over what lies behind it.
engine::Label* MakeHint(GameObject* parent, const std::string& name, Box box, const std::string& text) {
    GameObject* card = kit::MakePanel(parent, name, box, theme::SurfaceRaised, 24)->gameObject();
    auto* hint = card->AddComponent<engine::Label>(text);
    hint->fontSize = theme::Small;
    hint->color = theme::Text;
    hint->wrap = true;
    return hint;
}

// Builds the upper half: the card with its ten places, the tiles' container, the hint and the two
// buttons. It also sets contract.selectedScroll, which BuildList reads.
void BuildPicks(Contract& contract, GameManager& gameManager, GameObject* root) {
    GameObject* card =
        kit::MakePanel(root, "Picks", {theme::Margin, kPicksTop, kWidth, kPicksHeight}, theme::Surface, 32)
            ->gameObject();
    gameManager._selected = kit::MakeLabel(card, "Selected", {32, 8, kWidth - 64, kPicksHeader - 8}, "",
                                           theme::Small, theme::Accent, true, engine::HAlign::Left);
    // The ten places of the contract, under the tiles that fill them.
    for (int i = 0; i < Contract::CONTRACT_SIZE; ++i) {
        // The cell is worked out from the grid's own corner and then moved into the card. Place 8
        // has i = 7, third column of the second row: x = 24 + 2 * 190 = 404 and y = 72 + 264 =
        // 336.
        kit::Box box = kit::GridCell(i, kTileColumns, kTileWidth, kTileHeight, kTileGap);
        box.x += 24;
        box.y += kPicksHeader;
        GameObject* slot =
            kit::MakePanel(card, "Slot" + std::to_string(i), box, theme::BackgroundDeep, 16)->gameObject();
        kit::MakeLabel(slot, "Number", {0, 0, kTileWidth, kTileHeight}, std::to_string(i + 1), theme::Heading,
                       theme::Edge, true);
    }
    // Uses the same corner, tile size, columns and gap as the places above, so each tile covers
    // its place exactly; change one and the other must follow. It is added after the places so
    // that the tiles lie in front of them.
    GameObject* tiles =
        kit::MakeObject(card, "Tiles", {24, kPicksHeader, kWidth - 48, 2 * kTileHeight + kTileGap});
    tiles->AddComponent<RowStack>(kTileColumns, engine::Vec2{kTileWidth, kTileHeight}, kTileGap);
    contract.selectedScroll = tiles;
    gameManager._notSelected = MakeHint(
        card, "NotSelected", {24, kPicksHeader + 2 * kTileHeight + kTileGap + 16, kWidth - 48, kHintHeight},
        "Pick ten skins of one rarity below: they become one skin of the next rarity.");

    engine::Button* clear =
        kit::MakeButton(root, "ClearAllButton", {theme::Margin, kButtonsTop, 360, theme::TouchMin},
                        "Clear all", kit::ButtonStyle::Secondary);
    clear->onClick.AddListener([&contract] { contract.ClearAllSelected(); });
    engine::Button* confirm = kit::MakeButton(
        root, "ConfirmButton",
        {theme::Margin + 360 + theme::Gap, kButtonsTop, kWidth - 360 - theme::Gap, theme::TouchMin},
        "Sign contract", kit::ButtonStyle::Primary, theme::Heading);
    confirm->onClick.AddListener([&contract] { contract.ConfirmContract(); });
    // Nothing is picked at first, so the button starts locked; GameManager gets the pointer
    // through which it can be unlocked.
    confirm->interactable = false;
    gameManager._confirmContract = confirm;
}

void BuildList(Contract& contract, GameManager& gameManager, GameObject* root) {
    gameManager._eligible =
        kit::MakeLabel(root, "Eligible", {theme::Margin + 32, kEligibleTop, kWidth - 64, 64}, "",
                       theme::Small, theme::TextSecondary, true, engine::HAlign::Left);
    auto* viewport = kit::MakeObject(root, "EligibleRows", {theme::Margin, kListTop, kWidth, kListHeight})
                         ->AddComponent<engine::ScrollView>();
    contract.eligibleScroll = viewport->content();
    // One function serves both containers and tells them apart by the parent: the picks' container
    // gets a tile, any other parent a row. The container is copied into the function at this
    // moment, so selectedScroll must already be set, or every pick would be made as a row.
    contract.rowTemplate = [tiles = contract.selectedScroll](GameObject* parent) {
        return parent == tiles ? MakeTile(parent) : MakeRow(parent);
    };
    // The second function binds a row to the skin at `index` in the contract's current list. It
    // runs whenever ListRows gives a row a new index, so it has to replace everything left from
    // the previous skin.
    auto* rows = viewport->gameObject()->AddComponent<ListRows>(
        viewport, kRowHeight, kRowPitch, MakeRow, [&contract](GameObject* row, std::size_t index) {
            auto* viewer = row->GetComponent<ContractViewers>();
            const auto& skins = contract.EligibleShown();
            // The index may lie past the end if the list has become shorter since the rows were
            // counted; the row is then left as it was.
            if (!viewer || index >= skins.size()) return;
            // The widgets come first, so that the viewer has its labels and its OnBound in place
            // when InitializeWeapon hands it the skin.
            MakeRowWidgets(row);
            // The same row serves many skins in turn; a listener left from an earlier one would
            // still fire on a tap and pick that skin too.
            viewer->button->onClick.RemoveAllListeners();
            // The tap holds on to the skin itself and not its index, so it selects what the row
            // was bound to even if the list has changed order or length since.
            const WeaponSavePtr skin = skins[index];
            viewer->InitializeWeapon(skin, [&contract, skin] { contract.SelectSkin(skin); });
        });
    // Contract knows only this function and not the list's widget; it passes the number of skins,
    // and the rows then fetch them through EligibleShown().
    contract.ShowRows = [rows](std::size_t count) { rows->Show(count); };
    gameManager._noEligible =
        MakeHint(root, "NoEligible", {theme::Margin + 48, kListTop + 48, kWidth - 96, 200},
                 GameManager::kNothingToTrade);
}

// Builds the panel shown after signing, hidden until Contract brings it up through viewPanel. It
// is built last, so it lies in front of the picks and the list.
void BuildResult(Contract& contract, GameObject* root) {
    GameObject* panel = kit::MakePanel(root, "Result", kit::FullCanvas, theme::Background)->gameObject();
    // Over the whole window: the selection it leaves behind must not be touched before the screen restarts.
    panel->blocksInput = true;
    contract.viewPanel = panel;
    kit::MakeLabel(panel, "Heading", {theme::Margin, 120, kWidth, 80}, "Contract signed", theme::Heading,
                   theme::TextSecondary, true);
    GameObject* card =
        kit::MakePanel(panel, "Card", {theme::Margin, 240, kWidth, 1300}, theme::Surface, 32)->gameObject();
    engine::Image* edge = kit::MakePanel(card, "RarityEdge", {32, 0, kWidth - 64, 10}, theme::Edge, 5);
    engine::Image* glow = kit::MakeImage(card, "Glow", {92, 100, 800, 540}, {});
    // Equal to the value at which the bloom's fade ends, so the glow has the same strength with or
    // without the animation.
    glow->gameObject()->SetAlpha(0.8f);
    contract.weapon = kit::MakeImage(card, "Skin", {92, 100, 800, 540}, {});
    // The reward moment: the rarity's glow blooms behind the new skin, which pops in.
    AnimationClip bloom{"Bloom", 0.6f, {}, {}, false};
    bloom.tracks.push_back(AnimationTrack::ScaleTo(0.3f, 1.0f, 0, 0.5f, engine::Ease::OutCubic));
    bloom.tracks.push_back(AnimationTrack::Fade(0, 0.8f, 0, 0.3f));
    PlayOnShow(glow->gameObject(), bloom);
    AnimationClip pop{"Pop", 0.45f, {}, {}, false};
    pop.tracks.push_back(AnimationTrack::ScaleTo(0.6f, 1.0f, 0, 0.35f, engine::Ease::OutCubic));
    pop.tracks.push_back(AnimationTrack::Fade(0, 1, 0, 0.2f));
    PlayOnShow(contract.weapon->gameObject(), pop);
    contract.rarity = kit::MakeImage(card, "Rarity", {32, 40, 64, 64}, {});
    engine::Label* rarityName = kit::MakeLabel(card, "RarityName", {108, 40, 520, 64}, "", theme::Small,
                                               theme::Text, true, engine::HAlign::Left);
    contract.collection = kit::MakeImage(card, "Collection", {kWidth - 32 - 128, 32, 128, 128}, {});
    contract.title = kit::MakeLabel(card, "Title", {32, 680, kWidth - 64, 220}, "", 56, theme::Text, true);
    kit::MakePanel(card, "Divider", {32, 930, kWidth - 64, 2}, theme::Edge);
    contract.description = kit::MakeLabel(card, "Description", {48, 970, 540, 180}, "", theme::Body,
                                          theme::TextSecondary, false, engine::HAlign::Left);
    contract.price = kit::MakeLabel(card, "Price", {560, 970, kWidth - 560 - 48, 180}, "", 80, theme::Accent,
                                    true, engine::HAlign::Right);

    const kit::ButtonPair answers =
        kit::MakeButtonPair(panel, kit::FootRow, theme::Gap, {"KeepButton", "Keep"},
                            {"SellButton", "Sell", kit::ButtonStyle::Secondary});
    answers.left->onClick.AddListener([&contract] { contract.CloseResult(); });
    // No listener is added here: Contract keeps the button and decides what it does for the skin
    // received.
    contract.sellButton = answers.right;

    // Colours the parts that Contract has no fields for. The glow's picture is looked up by rarity
    // in the configuration, so it changes with each result.
    contract.OnResultShown = [edge, glow, rarityName](const WeaponSave& received) {
        const WeaponRarity rarity = received.Weapon->Rarity;
        Tint(edge, rarity);
        rarityName->color = theme::RarityColor(rarity);
        rarityName->SetText(theme::RarityName(rarity));
        glow->sprite = RarityLook::PictureOf(Data::Config.Glows, rarity);
    };
    panel->SetActive(false);
}

}  // namespace

// The listeners made here hold references to the Contract component, which lives on the window's
// root just as their buttons do. GameManager is filled with pointers to widgets of this window, so
// the window has to stay alive while it uses them.
void BuildContractArea(SceneContext& ctx, GameManager& gameManager) {
    auto* window = ctx.MakeAreaWindow<ContractWindow>("ContractWindow", "Contract", theme::Background);
    GameObject* root = window->gameObject();

    auto* contract = root->AddComponent<Contract>();
    BuildPicks(*contract, gameManager, root);
    BuildList(*contract, gameManager, root);
    BuildResult(*contract, root);

    // Each opening starts from the selection: a result panel left from the last visit is hidden
    // first, then the skins are shown afresh.
    kit::OnOpen(root, [contract] {
        contract->viewPanel->SetActive(false);
        contract->ShowContractItems();
    });
    ctx.AddNavButton("ContractNav", "sprites/ui/nav_contract.svg", "Contract", [window] {
        // Looked up at the tap and not while building, so the manager may be created after this
        // area; a tap without one does nothing.
        if (UIManager::Instance) UIManager::Instance->ChangeWindow(window);
    });
}
