// The profile: nickname length in UTF-16 code units, the main page's statistics, the avatar choice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Data.h"
#include "data/PlayerData.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "ui/Alert.h"
#include "ui/Profile.h"
#include "ui/UIManager.h"
#include "ui/windows/AvatarSelectWindow.h"
#include "ui/windows/HomeWindow.h"
#include "ui/windows/NameEditWindow.h"
#include "ui/windows/ProfileMainWindow.h"
#include "ui/windows/ProfileWindow.h"

using engine::GameObject;

namespace {

// Wires a Profile by hand to bare windows, labels and an alert, then calls its methods directly
// and reads the widgets and PlayerData afterwards. SetNickname takes the text of the input field
// and either stores it and returns to the main page, or raises the alert and leaves the editor
// open. ProfileInit fills the main page from the save, and AvatarsInit builds the avatar choices
// from a template. Save data and configuration are static, so the fixture resets them before and
// after a test.
const std::string kTooShortOrLong = "Please enter 3 to 11 characters!";

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        // Three avatars make 0 to 2 the valid indices. The file names count from 1, so index 1 is
        // avatar_02.
        for (int i = 1; i <= 3; ++i)
            Data::Config.Avatars.push_back(
                engine::Sprite::FromPath("sprites/avatars/avatar_0" + std::to_string(i) + ".svg"));
        Data::Config.DefaultAvatar = engine::Sprite::FromPath("sprites/avatars/default.svg");

        GameObject* windows = GameObject::Create("Windows", engine.Root());
        GameObject::Create("Home", windows)->AddComponent<HomeWindow>();
        area = GameObject::Create("ProfileWindow", windows)->AddComponent<ProfileWindow>();
        main = GameObject::Create("Main", area->gameObject())->AddComponent<ProfileMainWindow>();
        avatars = GameObject::Create("Avatars", area->gameObject())->AddComponent<AvatarSelectWindow>();
        nameEdit = GameObject::Create("NameEdit", area->gameObject())->AddComponent<NameEditWindow>();
        area->Subwindows = {main, avatars, nameEdit};
        // The area starts closed, as a window not yet visited. ChangeWindow at the end of the
        // setup opens it.
        area->gameObject()->SetActive(false);
        GameObject::Create("UIManager", engine.Root())->AddComponent<UIManager>();

        GameObject* messages = GameObject::Create("Messages", engine.Root());
        alert = messages->AddComponent<Alert>();
        alert->_alertionPanel = GameObject::Create("AlertPanel", messages);
        alert->_alertionText =
            GameObject::Create("Text", alert->_alertionPanel)->AddComponent<engine::Label>();
        // Hidden at first, so that a visible panel later means an alert was raised.
        alert->_alertionPanel->SetActive(false);

        GameObject* page = main->gameObject();
        profile = page->AddComponent<Profile>();
        profile->_nickname = Label(page, "Nickname");
        profile->_totalOpened = Label(page, "TotalOpened");
        profile->_inventoryPrice = Label(page, "InventoryValue");
        profile->_bestDropPrice = Label(page, "BestDropPrice");
        profile->_bestDrop = GameObject::Create("BestDrop", page)->AddComponent<engine::Image>();
        profile->_zeroOpenedWarning = GameObject::Create("NoBestDrop", page);
        profile->_setField =
            GameObject::Create("Field", nameEdit->gameObject())->AddComponent<engine::InputField>();
        profile->_mainWindow = main;
        profile->_parent = GameObject::Create("Choices", avatars->gameObject());
        // Makes one avatar choice under the given parent. AvatarsInit fills it in, and the tests
        // look up its children as "Picture" and "Selected", so these names must stay. The mark
        // starts hidden and is shown only on the avatar in use.
        profile->_avatarTemplate = [](GameObject* parent) {
            GameObject* choice = GameObject::Create("Choice", parent);
            choice->AddComponent<engine::Button>();
            GameObject::Create("Picture", choice)->AddComponent<engine::Image>();
            GameObject* mark = GameObject::Create("Selected", choice);
            mark->SetActive(false);
            return choice;
        };
        engine.RunFrames(1);
        UIManager::Instance->ChangeWindow(area);
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        PlayerData::Reset();
        Data::Reset();
    }
    static engine::Label* Label(GameObject* parent, const std::string& name) {
        return GameObject::Create(name, parent)->AddComponent<engine::Label>();
    }
    // Reads the window's own flag and ignores its parents. That tells the subwindows apart, since
    // the area around them is already open.
    static bool Shown(WindowBase* window) { return window->gameObject()->activeSelf(); }
    void OpenNameEditor() { UIManager::Instance->ChangeSubwindow(nameEdit); }
    bool AlertShown() const { return alert->_alertionPanel->activeSelf(); }

    // Adds a skin to the inventory and its weapon to the catalogue. The id comes from the name, so
    // a second call with the same name replaces the catalogue entry but still adds another skin to
    // the inventory.
    WeaponSavePtr Owned(float price, const std::string& weaponName = "Viper") {
        auto weapon = std::make_shared<Weapon>();
        weapon->WeaponName = weaponName;
        weapon->Id = "id-" + weaponName;
        weapon->SkinSprite = engine::Sprite::FromPath("sprites/skins/" + weaponName + ".svg");
        Data::WeaponsById[weapon->Id] = weapon;
        auto skin = std::make_shared<WeaponSave>(weapon);
        skin->Price = price;
        PlayerData::WeaponsList.push_back(skin);
        return skin;
    }

    engine::Engine engine;
    ProfileWindow* area = nullptr;
    ProfileMainWindow* main = nullptr;
    AvatarSelectWindow* avatars = nullptr;
    NameEditWindow* nameEdit = nullptr;
    Alert* alert = nullptr;
    Profile* profile = nullptr;
};

TEST(ProfileNicknameLength, CountsUtf16CodeUnitsOfUtf8Text) {
    struct Case {
        const char* text;
        int units;
    };
    // A character beyond the basic plane takes two units, so "a" with one emoji is 1 + 2 = 3, and
    // six emoji are 12, the first length over the nickname limit of 11. Invalid bytes still count,
    // so broken text never comes out as empty.
    const Case cases[] = {
        {"", 0},
        {"ab", 2},
        {"   ", 3},
        {"\xC3\xA9\xC3\xA9\xC3\xA9", 3},  // "ééé": two bytes each, one unit each
        {"\xE6\x97\xA5\xE6\x9C\xAC", 2},  // two CJK characters: three bytes each, one unit each
        {"\xF0\x9F\x98\x80", 2},          // one emoji beyond the basic plane: a surrogate pair
        {"a\xF0\x9F\x98\x80", 3},
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
         12},
        {"\xFF\xFE", 2},      // bytes that are no UTF-8 count one each
        {"\xF0\x9F\x98", 3},  // a cut-off sequence: each byte alone
    };
    for (const Case& c : cases) EXPECT_EQ(Profile::Utf16Length(c.text), c.units) << '"' << c.text << '"';
}

TEST_F(ProfileTest, NicknamesOutsideThreeToElevenCodeUnitsAreRefusedAndTheEditorStaysOpen) {
    struct Case {
        const char* typed;
        bool accepted;
    };
    // Lengths 3 and 11 are the accepted edges, 2 and 12 the refused ones. The rows with control or
    // invisible characters are all within the limits ("abc" with a tab and "def" is 7), so it is
    // the character that gets them refused. Some literals are split because a hex escape takes in
    // following hex digits: "\x80" directly before "a" would be read as one longer escape.
    const Case cases[] = {
        {"ab", false},
        {"abc", true},
        {"abcdefghijk", true},
        {"abcdefghijkl", false},
        {"   ", true},                       // blanks count, nothing is trimmed
        {"\xC3\xA9\xC3\xA9\xC3\xA9", true},  // "ééé" is 3
        {"\xF0\x9F\x98\x80"
         "a",
         true},  // an emoji and a letter are 3
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
         false},                // six emoji are 12, though six characters
        {"<size=9e9>A", true},  // markup in a name is just text
        {"</size>abc", true},
        // Control and invisible format characters make a name read otherwise than it is stored.
        {"abc\tdef", false},
        {"ab\ncd", false},
        {"abc\x7F", false},
        {"abc\xC2\x85", false},      // next line (C1 control)
        {"abc\xE2\x80\x8B", false},  // zero-width space
        {"abc\xE2\x80\x8D", false},  // zero-width joiner
        {"abc\xE2\x80\x8F", false},  // right-to-left mark
        {"\xE2\x80\xAE"
         "abc",
         false},  // right-to-left override
        {"\xE2\x80\xAA"
         "abc",
         false},  // left-to-right embedding
        {"\xE2\x81\xA6"
         "abc\xE2\x81\xA9",
         false},                     // isolate and its end
        {"abc\xE2\x81\xA0", false},  // word joiner
        {"\xEF\xBB\xBF"
         "abc",
         false},                                     // zero-width no-break space
        {"abc\xC2\xAD", false},                      // soft hyphen
        {"abc\xF3\xA0\x80\x81", false},              // language tag
        {"abc\xE2\x80\xA8", false},                  // line separator
        {"abc\xFF", false},                          // not UTF-8
        {"Jos\xC3\xA9\xCC\x81", true},               // a combining accent is visible
        {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", true},  // right-to-left letters themselves are fine
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // An accepted name from the row before would otherwise still be stored, and a refused row
        // could not show that the name was left alone.
        PlayerData::Save.Nickname = "PLAYER";
        // A refused row leaves the alert up, which would make the next accepted row fail.
        alert->_alertionPanel->SetActive(false);
        OpenNameEditor();
        profile->_setField->SetText(c.typed);

        profile->SetNickname();

        if (c.accepted) {
            EXPECT_EQ(PlayerData::Save.Nickname, c.typed);
            // Were markup interpreted, "<size=9e9>A" would read as "A" in a huge size. Comparing
            // the plain text and the size of each run rules out both effects. That name is exactly
            // 11 units, so its length is no obstacle.
            EXPECT_EQ(profile->_nickname->PlainText(), c.typed);
            for (const auto& line : profile->_nickname->Lines())
                for (const auto& run : line.runs) EXPECT_EQ(run.size, profile->_nickname->fontSize);
            EXPECT_FALSE(AlertShown());
            EXPECT_TRUE(Shown(main));
            EXPECT_FALSE(Shown(nameEdit));
        } else {
            EXPECT_EQ(PlayerData::Save.Nickname, "PLAYER");
            EXPECT_TRUE(AlertShown());
            // The same message covers forbidden characters, even when the length is right.
            EXPECT_EQ(alert->_alertionText->text(), kTooShortOrLong);
            EXPECT_TRUE(Shown(nameEdit));
            EXPECT_FALSE(Shown(main));
        }
    }
}

TEST_F(ProfileTest, ASavedNameTheEditorWouldRefuseIsKeptAsItIsAndShownLiterally) {
    // Each name breaks an editor rule: the first is 20 units long, the second begins with a
    // right-to-left override, the third has a line break and the last is a single unit. The
    // override stands in its own literal because the "d" after it is a hex digit.
    for (const char* saved : {"<size=200>BIG</size>",
                              "\xE2\x80\xAE"
                              "desrever",
                              "a\nb", "x"}) {
        SCOPED_TRACE(saved);
        // Written straight into the save, which bypasses the check in SetNickname. ProfileInit
        // must neither correct the name nor replace it with the default.
        PlayerData::Save.Nickname = saved;
        profile->ProfileInit();
        EXPECT_EQ(PlayerData::Save.Nickname, saved);
        EXPECT_EQ(profile->_nickname->PlainText(), saved);
        for (const auto& line : profile->_nickname->Lines())
            for (const auto& run : line.runs) EXPECT_EQ(run.size, profile->_nickname->fontSize);
    }
}

TEST_F(ProfileTest, ANewPlayersPageShowsTheDefaultsAndTheWarningInsteadOfABestDrop) {
    // A marker text: without a best drop, ProfileInit must leave the price label untouched, not
    // write a zero price.
    profile->_bestDropPrice->SetText("unchanged");
    profile->ProfileInit();
    EXPECT_EQ(profile->_nickname->text(), "PLAYER");
    EXPECT_EQ(profile->_totalOpened->text(), "TOTAL OPENED: 0");
    EXPECT_EQ(profile->_inventoryPrice->text(), "INVENTORY VALUE: 0 $");
    EXPECT_FALSE(profile->_bestDrop->gameObject()->activeSelf());
    EXPECT_TRUE(profile->_zeroOpenedWarning->activeSelf());
    EXPECT_EQ(profile->_bestDropPrice->text(), "unchanged");
}

TEST_F(ProfileTest, TheInventoryValueIsTheFloatSumRoundedToTwoDecimals) {
    struct Case {
        std::vector<float> prices;
        const char* shown;
    };
    // Trailing zeros are dropped, so 0.30 reads 0.3 and 2000.00 reads 2000. The sum 12.5 + 0.125
    // is exactly 12.625 in binary, a true tie, and rounding half up would show 12.63 instead.
    const Case cases[] = {
        {{0.1f, 0.1f, 0.1f}, "INVENTORY VALUE: 0.3 $"},  // the float sum is 0.3000000119
        {{12.5f, 0.125f}, "INVENTORY VALUE: 12.62 $"},   // a tie goes to the even neighbour
        {{1999.99f, 0.01f}, "INVENTORY VALUE: 2000 $"},
    };
    for (const Case& c : cases) {
        // Without this the rows would add up: the second would start from the first one's 0.3.
        PlayerData::WeaponsList.clear();
        for (float price : c.prices) Owned(price);
        profile->ProfileInit();
        EXPECT_EQ(profile->_inventoryPrice->text(), c.shown);
    }
}

TEST_F(ProfileTest, TheBestDropIsShownWithItsPriceEvenAfterItWasSold) {
    PlayerData::Save.TotalOpened = 42;
    const WeaponSavePtr best = Owned(250.5f, "Kestrel");
    // A separate copy, so emptying the inventory on the next line does not touch the best drop.
    // The catalogue still knows the weapon, which is where the picture is found.
    PlayerData::Save.BestDrop = std::make_shared<WeaponSave>(*best);
    PlayerData::WeaponsList.clear();  // sold since

    // ProfileInit writes the name of the best drop to stderr. The capture lets the test require
    // exactly that one line and nothing more.
    testing::internal::CaptureStderr();
    profile->ProfileInit();
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(profile->_totalOpened->text(), "TOTAL OPENED: 42");
    EXPECT_TRUE(profile->_bestDrop->gameObject()->activeSelf());
    EXPECT_FALSE(profile->_zeroOpenedWarning->activeSelf());
    EXPECT_EQ(profile->_bestDrop->sprite.Path(), "sprites/skins/Kestrel.svg");
    EXPECT_EQ(profile->_bestDropPrice->text(), "250.5 $");
    EXPECT_EQ(log, "Kestrel\n");
}

TEST_F(ProfileTest, ABestDropTheCatalogueNoLongerKnowsKeepsItsPriceWithoutAPicture) {
    const WeaponSavePtr best = Owned(3, "Retired");
    PlayerData::Save.BestDrop = std::make_shared<WeaponSave>(*best);
    // Only the picture depends on the catalogue. The price is stored in the saved skin and must
    // still be shown.
    Data::WeaponsById.clear();
    testing::internal::CaptureStderr();
    profile->ProfileInit();
    // The text is dropped, but the call is needed: it ends the capture, and GoogleTest allows only
    // one stderr capture at a time.
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(profile->_bestDrop->sprite.IsEmpty());
    EXPECT_EQ(profile->_bestDropPrice->text(), "3 $");
}

TEST_F(ProfileTest, ChoosingAnAvatarStoresItAnnouncesItAndReturnsToTheMainPage) {
    int avatarEvents = 0;
    const auto kept = PlayerData::OnAvatarChanged.Subscribe([&] { ++avatarEvents; });
    UIManager::Instance->ChangeSubwindow(avatars);
    profile->AvatarsInit();
    profile->AvatarsInit();  // rebuilt whole, not added to
    // One choice per configured avatar. Two builds without clearing would leave 6.
    ASSERT_EQ(profile->_parent->ChildCount(), 3);
    EXPECT_EQ(profile->_parent->GetChild(1)->Find("Picture")->GetComponent<engine::Image>()->sprite.Path(),
              "sprites/avatars/avatar_02.svg");

    // Clicking the button, instead of calling SetAvatar, also checks that the third choice carries
    // its own index 2.
    ASSERT_TRUE(profile->_parent->GetChild(2)->GetComponent<engine::Button>()->Click());

    EXPECT_EQ(PlayerData::Save.AvatarIndex, 2);
    EXPECT_EQ(avatarEvents, 1);
    EXPECT_TRUE(Shown(main));
    EXPECT_FALSE(Shown(avatars));
    // The marks are set while the list is built, so it is built again before they are read.
    profile->AvatarsInit();
    EXPECT_TRUE(profile->_parent->GetChild(2)->Find("Selected")->activeSelf());
    EXPECT_FALSE(profile->_parent->GetChild(0)->Find("Selected")->activeSelf());
}

TEST_F(ProfileTest, NoIndexOutsideTheAvatarsLeadsBackToTheDefaultAvatar) {
    // Starts from a valid choice, so that a refused index can be told from a fall back to some
    // default.
    profile->SetAvatar(1);
    // The nearest values on either side of the valid range 0 to 2. Both must leave the stored
    // index at 1.
    for (int index : {-1, 3}) {
        profile->SetAvatar(index);
        EXPECT_EQ(PlayerData::Save.AvatarIndex, 1);
    }
}

}  // namespace
