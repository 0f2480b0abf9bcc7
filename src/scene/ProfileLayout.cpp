/*
 * Builds the profile window and its four pages, which share one area below the top bar and replace
 * each other through ToSubwindow. The Profile component receives the labels, pictures and input
 * field it works with; BestDropLook fills the few that Profile is not given. The windows are
 * created first because the pages' buttons capture pointers to them, and the name page is built
 * before the main page, which needs its input field. Opening the window runs ProfileInit and then
 * BestDropLook::Refresh, and the statistics page refreshes when it opens.
 */
#include "scene/ProfileLayout.h"

#include <string>

#include "cases/CollectionBook.h"
#include "data/Collected.h"
#include "data/Data.h"
#include "data/PlayerData.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/InputField.h"
#include "engine/ScrollView.h"
#include "scene/StatisticsLayout.h"
#include "scene/kit/Forms.h"
#include "scene/kit/Kit.h"
#include "stats/StatisticsView.h"
#include "ui/Profile.h"
#include "ui/UIManager.h"
#include "ui/windows/AvatarSelectWindow.h"
#include "ui/windows/NameEditWindow.h"
#include "ui/windows/ProfileMainWindow.h"
#include "ui/windows/ProfileStatsWindow.h"
#include "ui/windows/ProfileWindow.h"

using engine::GameObject;
using kit::Box;

namespace {

constexpr float kTop = theme::HeaderHeight;
constexpr float kAreaHeight = kit::CanvasHeight - kTop;
constexpr float kAvatar = 384;
constexpr int kAvatarColumns = 3;
constexpr float kChoice = kit::ColumnWidth(kAvatarColumns, kit::ContentWidth, theme::GroupGap);
// Room to type a name the rule refuses, so the player reads why instead of hitting a silent wall.
constexpr int kFieldLimit = 24;

// Without a UIManager a tap that leads here does nothing; the instance is looked up at each call,
// so the pages can be built before it exists.
void ToSubwindow(WindowBase* target) {
    if (UIManager::Instance) UIManager::Instance->ChangeSubwindow(target);
}

// A statistic: an icon and one line of text on a card.
engine::Label* MakeStatCard(GameObject* parent, const std::string& name, float top, const std::string& icon) {
    // The function returns only the text label. It is a direct child of this card, which
    // BuildMainPage relies on when it reaches the collection card through Parent(). The plate's
    // corner of 56 is half its 112, which makes it a circle.
    GameObject* card =
        kit::MakePanel(parent, name, {theme::Margin, top, kit::ContentWidth, 176}, theme::Surface, 32)
            ->gameObject();
    kit::MakePanel(card, "IconPlate", {32, 32, 112, 112}, theme::SurfaceRaised, 56);
    kit::MakeImage(card, "Icon", {48, 48, 80, 80}, engine::Sprite::FromPath(icon));
    return kit::ShrinkToFit(kit::MakeLabel(card, "Value", {176, 0, kit::ContentWidth - 208, 176}, "",
                                           theme::Heading, theme::Text, true, engine::HAlign::Left));
}

// The best drop card's own touches beyond what the controller fills: its rarity glow and its name.
struct BestDropLook {
    engine::Image* glow;
    engine::Label* name;
    engine::Label* collection;  // the collection card's count, the "Complete Collection" progress

    void Refresh() const {
        // Set ahead of the early return below, so the count stays current even when there is no
        // drop. With 12 collected out of 300 weapons it reads "COLLECTION: 12 / 300".
        collection->SetText("COLLECTION: " + std::to_string(Collected::Count()) + " / " +
                            std::to_string(Data::AllWeapons.size()));
        const WeaponSavePtr& best = PlayerData::Save.BestDrop;
        // A missing object and one with an empty Id both count as no drop. The glow and name are
        // then hidden and keep their old content. Past this check the drop's Weapon has to be set,
        // since it is read directly.
        const bool any = best && !best->Id.empty();
        glow->gameObject()->SetActive(any);
        name->gameObject()->SetActive(any);
        if (!any) return;
        glow->sprite = RarityLook::PictureOf(Data::Config.Glows, best->Weapon->Rarity);
        name->SetText(best->Weapon->WeaponName + " | " + best->Weapon->SkinName);
    }
};

BestDropLook BuildMainPage(SceneContext& ctx, Profile& profile, GameObject* page, WindowBase* avatars,
                           WindowBase* nameEdit) {
    GameObject* hero =
        kit::MakePanel(page, "Hero", {theme::Margin, 32, kit::ContentWidth, 480}, theme::Surface, 40)
            ->gameObject();

    engine::Button* avatarButton =
        kit::MakeButton(hero, "AvatarButton", {48, 48, kAvatar, kAvatar}, "", kit::ButtonStyle::Ghost);
    GameObject* avatar = avatarButton->gameObject();
    kit::MakePanel(avatar, "Ring", {0, 0, kAvatar, kAvatar}, theme::Accent, kAvatar / 2);
    // Inset by 10 on each side, it leaves a ring 10 wide. Its corner shrinks by the same 10: 192 -
    // 10 = 182 is half of 364, so the inner shape stays a circle too.
    kit::MakePanel(avatar, "Inner", {10, 10, kAvatar - 20, kAvatar - 20}, theme::BackgroundDeep,
                   kAvatar / 2 - 10);
    ctx.profileAvatar = kit::MakeImage(avatar, "Avatar", {24, 24, kAvatar - 48, kAvatar - 48}, {});
    GameObject* chip =
        kit::MakePanel(avatar, "Change", {(kAvatar - 200) / 2, kAvatar - 64, 200, 56}, theme::Accent, 28)
            ->gameObject();
    kit::MakeLabel(chip, "Label", {0, 0, 200, 56}, "Change", theme::Small, theme::Background, true);
    // The page is switched first and the choices are prepared after it, on each tap. profile is
    // captured by reference; it sits on the window that contains this button, so it has to stay
    // there as long as the button does.
    avatarButton->onClick.AddListener([&profile, avatars] {
        ToSubwindow(avatars);
        profile.AvatarsInit();
    });

    // The column right of the avatar: it starts 48 + 384 + 40 = 472 from the card's left edge and
    // ends 40 short of its right edge.
    const float right = 48 + kAvatar + 40, rightWidth = kit::ContentWidth - right - 40;
    profile._nickname =
        kit::ShrinkToFit(kit::MakeLabel(hero, "Nickname", {right, 64, rightWidth, 96}, "", theme::Title,
                                        theme::Text, true, engine::HAlign::Left),
                         0.5f);
    // Room to the right of the badge for the rank name, which the rank bar fills.
    ctx.profileRank = kit::MakeImage(hero, "Rank", {right, 168, 128, 128}, {});
    ctx.profileRankName = kit::MakeLabel(hero, "RankName", {right + 144, 168, rightWidth - 144, 128}, "",
                                         theme::Small, theme::TextSecondary, true, engine::HAlign::Left);
    engine::Button* edit = kit::MakeButton(hero, "EditNameButton", {right, 312, rightWidth, theme::TouchMin},
                                           "Edit name", kit::ButtonStyle::Secondary);
    // Copied into the listener when the page is built, so BuildNamePage must already have set
    // _setField; otherwise the button would keep an unset pointer.
    engine::InputField* field = profile._setField;
    edit->onClick.AddListener([field, nameEdit] {
        // Empty and focused: with no select-all, a prefilled name would have to be erased key by key;
        // the name in use shows faintly instead.
        field->SetText("");
        field->placeholder()->SetText(PlayerData::Save.Nickname);
        ToSubwindow(nameEdit);
        field->GetEngine().Input().SetFocus(field);
    });

    kit::MakeSectionHeading(page, "StatsHeading", theme::Margin, 544, kit::ContentWidth, "STATISTICS");
    profile._totalOpened = MakeStatCard(page, "OpenedCard", 608, "sprites/ui/nav_cases.svg");
    profile._inventoryPrice = MakeStatCard(page, "ValueCard", 808, "sprites/ui/coin.svg");

    // The collection book, tappable as a whole card.
    engine::Label* collection = MakeStatCard(page, "CollectionCard", 1008, "sprites/ui/star.svg");
    // The floor is a ratio to the label's own size, so 36 over Heading lets a long count shrink to
    // 36 units and no smaller.
    collection->minFitScale = 36 / theme::Heading;
    GameObject* collectionCard = collection->gameObject()->Parent();
    auto* openBook = collectionCard->AddComponent<engine::Button>();
    openBook->SetTargetGraphic(collectionCard->GetComponent<engine::Image>());
    // The window is looked up on the object that carries Profile, which works because
    // BuildProfileArea puts both on the same root; separated, the lookup would find no
    // ProfileWindow. Without a CollectionBook the tap does nothing.
    openBook->onClick.AddListener([window = profile.gameObject()] {
        if (CollectionBook::Instance)
            CollectionBook::Instance->OpenBook(window->GetComponent<ProfileWindow>());
    });
    kit::MakeLabel(collectionCard, "More", {kit::ContentWidth - 96, 0, 64, 176}, "\u25B8", theme::Heading,
                   theme::Accent, true);

    kit::MakeSectionHeading(page, "BestDropHeading", theme::Margin, 1208, kit::ContentWidth, "BEST DROP");
    constexpr float kBestHeight = kAreaHeight - 1272 - theme::Gap;
    // Stops the build if a change to the canvas or header leaves the last card too short. The
    // price label ends at 340 + 96 = 436, so 440 just holds it.
    static_assert(kBestHeight >= 440);
    GameObject* best =
        kit::MakePanel(page, "BestDropCard", {theme::Margin, 1272, kit::ContentWidth, kBestHeight},
                       theme::Surface, 32)
            ->gameObject();
    // The rarity's glow behind the picture, filled when the page opens (see BestDropLook).
    engine::Image* glow = kit::MakeImage(best, "Glow", {160, 16, kit::ContentWidth - 320, 264}, {});
    glow->gameObject()->SetAlpha(0.8f);
    profile._bestDrop = kit::MakeImage(best, "Skin", {200, 16, kit::ContentWidth - 400, 264}, {});
    engine::Label* bestName = kit::ShrinkToFit(kit::MakeLabel(
        best, "Name", {48, 280, kit::ContentWidth - 96, 64}, "", theme::Body, theme::Text, true));
    profile._bestDropPrice = kit::ShrinkToFit(kit::MakeLabel(
        best, "Price", {48, 340, kit::ContentWidth - 96, 96}, "", theme::Title, theme::Accent, true));
    // Covers the whole card with the message for a player without a drop. This object is handed to
    // Profile, while the glow and name are hidden by BestDropLook, so a change to the empty state
    // has to consider both.
    GameObject* none = kit::MakeObject(best, "NoBestDrop", {0, 0, kit::ContentWidth, kBestHeight});
    kit::MakeImage(none, "Icon", {(kit::ContentWidth - 144) / 2, 40, 144, 144},
                   engine::Sprite::FromPath("sprites/ui/star.svg"));
    kit::MakeLabel(none, "Title", {48, 208, kit::ContentWidth - 96, 72}, "No drop yet", theme::Heading,
                   theme::Text, true);
    kit::MakeLabel(none, "Hint", {48, 288, kit::ContentWidth - 96, 56},
                   "Open a case: your best drop will shine here.", theme::Small, theme::TextSecondary);
    profile._zeroOpenedWarning = none;
    // The order has to follow BestDropLook's fields: the last two are both labels, and swapping
    // them would still compile.
    return {glow, bestName, collection};
}

// Given to Profile as the maker of one choice in the avatar grid. The cell comes from the number
// of children already there, so the grid may hold nothing but choices. Only the outer object is
// returned, so the picture and the check can be reached only as its children; keep that in mind
// before renaming or reordering them.
GameObject* MakeAvatarChoice(GameObject* parent) {
    const int index = parent->ChildCount();
    const Box box = kit::GridCell(index, kAvatarColumns, kChoice, kChoice, theme::GroupGap);
    engine::Image* frame =
        kit::MakePanel(parent, "Avatar" + std::to_string(index), box, theme::Edge, kChoice / 2);
    GameObject* choice = frame->gameObject();
    auto* button = choice->AddComponent<engine::Button>();
    button->SetTargetGraphic(frame);
    kit::MakePanel(choice, "Inner", {10, 10, kChoice - 20, kChoice - 20}, theme::BackgroundDeep,
                   kChoice / 2 - 10);
    kit::MakeImage(choice, "Picture", {22, 22, kChoice - 44, kChoice - 44}, {});
    // The avatar in use wears a gold check on its rim.
    GameObject* selected =
        kit::MakePanel(choice, "Selected", {kChoice - 96, kChoice - 96, 88, 88}, theme::Accent, 44)
            ->gameObject();
    kit::MakeImage(selected, "Check", {16, 16, 56, 56}, engine::Sprite::FromPath("sprites/ui/check.svg"));
    selected->SetActive(false);
    return choice;
}

void BuildAvatarPage(Profile& profile, GameObject* page, WindowBase* mainPage) {
    engine::Button* back = kit::MakeButton(page, "BackButton", {theme::Margin, 24, 264, theme::TouchMin},
                                           "Back", kit::ButtonStyle::Secondary);
    back->onClick.AddListener([mainPage] { ToSubwindow(mainPage); });
    back->cancel = true;
    kit::MakeLabel(page, "Title", {theme::Margin + 296, 24, kit::ContentWidth - 296, theme::TouchMin},
                   "Choose your avatar", theme::Heading, theme::Text, true, engine::HAlign::Left);
    auto* grid = kit::MakeObject(page, "Avatars",
                                 {theme::Margin, 216, kit::ContentWidth, kAreaHeight - 216 - theme::Margin})
                     ->AddComponent<engine::ScrollView>();
    profile._parent = grid->content();
    profile._avatarTemplate = MakeAvatarChoice;
}

void BuildNamePage(Profile& profile, GameObject* page, WindowBase* mainPage) {
    GameObject* card =
        kit::MakePanel(page, "Card", {theme::Margin, 120, kit::ContentWidth, 760}, theme::Surface, 40)
            ->gameObject();
    kit::MakeLabel(card, "Title", {48, 48, kit::ContentWidth - 96, 80}, "Your nickname", theme::Heading,
                   theme::Text, true, engine::HAlign::Left);
    kit::MakeLabel(card, "Hint", {48, 136, kit::ContentWidth - 96, 56},
                   "3 to 11 characters; spaces count too.", theme::Small, theme::TextSecondary, false,
                   engine::HAlign::Left);
    engine::InputField* field =
        kit::MakeInputField(card, "FieldBox", "Field", {48, 232, kit::ContentWidth - 96, 176}, "Nickname",
                            {.textSize = theme::Title, .bold = true, .face = theme::BackgroundDeep});
    field->characterLimit = kFieldLimit;
    field->placeholder()->richText = false;  // it shows the name in use, as typed
    field->placeholder()->fit = engine::TextFit::Ellipsis;
    field->textLabel()->fit = engine::TextFit::Ellipsis;  // while typing it scrolls to the caret instead
    profile._setField = field;

    const kit::ButtonPair answers =
        kit::MakeButtonPair(card, {48, 520, kit::ContentWidth - 96, theme::ActionHeight}, theme::Gap,
                            {"SaveButton", "Save"}, {"CancelButton", "Cancel", kit::ButtonStyle::Secondary});
    // Save and Enter both go to SetNickname, so a name is handled the same way whichever is used.
    // Neither switches the page here, unlike Cancel and Escape, which return to the main page
    // without calling it.
    answers.left->onClick.AddListener([&profile] { profile.SetNickname(); });
    engine::Button* cancel = answers.right;
    cancel->onClick.AddListener([mainPage] { ToSubwindow(mainPage); });
    cancel->cancel = true;
    // Enter saves and Escape cancels while typing, as the two buttons do.
    field->onSubmit.AddListener([&profile](const std::string&) { profile.SetNickname(); });
    field->onCancel.AddListener([mainPage] { ToSubwindow(mainPage); });
}

}  // namespace

void BuildProfileArea(SceneContext& ctx) {
    auto* window = ctx.MakeAreaWindow<ProfileWindow>("ProfileWindow", "Profile", theme::Screen);
    GameObject* root = window->gameObject();
    // Below the top bar, so that its back button stays reachable.
    const Box area{0, kTop, kit::CanvasWidth, kAreaHeight};
    auto* mainPage = kit::MakeWindow<ProfileMainWindow>(root, "ProfileMainWindow", area);
    auto* avatars = kit::MakeWindow<AvatarSelectWindow>(root, "AvatarSelectWindow", area);
    auto* nameEdit = kit::MakeWindow<NameEditWindow>(root, "NameEditWindow", area);
    auto* statsPage = kit::MakeWindow<ProfileStatsWindow>(root, "ProfileStatsWindow", area);
    window->Subwindows = {mainPage, avatars, nameEdit, statsPage};

    auto* profile = root->AddComponent<Profile>();
    profile->_mainWindow = mainPage;
    BuildNamePage(*profile, nameEdit->gameObject(), mainPage);
    BuildAvatarPage(*profile, avatars->gameObject(), mainPage);
    const BestDropLook bestDrop = BuildMainPage(ctx, *profile, mainPage->gameObject(), avatars, nameEdit);
    StatisticsView* stats = BuildStatisticsPage(statsPage->gameObject(), mainPage, kAreaHeight);
    kit::OnOpen(statsPage->gameObject(), [stats] { stats->Refresh(); });
    // Added here because it needs the statistics page. It sits at the right end of the STATISTICS
    // heading's row, from y 528 to 600, just above the first card at 608.
    kit::MakeButton(mainPage->gameObject(), "StatisticsButton",
                    {kit::CanvasWidth - theme::Margin - 360, 528, 360, 72}, "Charts \u25B8",
                    kit::ButtonStyle::Secondary, theme::Small)
        ->onClick.AddListener([statsPage] { ToSubwindow(statsPage); });

    // bestDrop is copied into the listener, because the local is gone once this function returns;
    // the copy holds only pointers to objects inside the window.
    kit::OnOpen(root, [profile, bestDrop] {
        profile->ProfileInit();
        bestDrop.Refresh();
    });
    ctx.AddNavButton("ProfileNav", "sprites/ui/nav_profile.svg", "Profile", [window] {
        if (UIManager::Instance) UIManager::Instance->ChangeWindow(window);
    });
}
