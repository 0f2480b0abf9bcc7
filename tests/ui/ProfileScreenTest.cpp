// The profile in the whole game: the page a new player sees, renaming and choosing an avatar, kept on
// restart.
#include <gtest/gtest.h>

#include "data/Data.h"
#include "data/PlayerData.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "support/TestGame.h"
#include "ui/Alert.h"
#include "ui/UIManager.h"

namespace {

// Plays the profile in a complete game, finding objects by scene path and acting through taps,
// typed text and queued keys. After an action that changes the page the tests let half a second of
// game time pass before they look at the result. Expected pictures come from Data::Config and the
// nickname is also compared with PlayerData::Save, so both the screen and the stored state are
// checked. A restart in the middle of one test shows what was really saved.
const std::string kProfile = "Game/Windows/ProfileWindow/";
const std::string kMain = kProfile + "ProfileMainWindow/";

// Gives an empty sprite when the object or its image is missing, so a wrong path shows up as a
// failed comparison instead of a crash.
engine::Sprite PictureAt(TestGame& game, const std::string& path) {
    engine::GameObject* obj = game.Find(path);
    auto* image = obj ? obj->GetComponent<engine::Image>() : nullptr;
    return image ? image->sprite : engine::Sprite();
}

void OpenProfile(TestGame& game) {
    // Needs the home window in front, as the button belongs to it. A failed ASSERT leaves only
    // this helper, so the calling test carries on.
    ASSERT_TRUE(game.Tap("Game/Windows/HomeWindow/Navigation/ProfileNav"));
    game.Advance(0.5);
}

TEST(ProfileInTheGame, ANewPlayerSeesTheDefaultsWhicheverWayThePageIsOpened) {
    for (const char* way :
         {"Game/Windows/HomeWindow/Navigation/ProfileNav", "Game/Windows/HomeWindow/Header/AvatarButton"}) {
        SCOPED_TRACE(way);
        // A new game for each way, so that the second one also starts from the home window.
        TestGame game;
        ASSERT_TRUE(game.Tap(way));
        game.Advance(0.5);
        EXPECT_TRUE(game.Shown(kMain));
        EXPECT_EQ(game.Text(kMain + "Hero/Nickname"), "PLAYER");
        EXPECT_EQ(game.Text(kMain + "OpenedCard/Value"), "TOTAL OPENED: 0");
        EXPECT_EQ(game.Text(kMain + "ValueCard/Value"), "INVENTORY VALUE: 0 $");
        EXPECT_TRUE(game.Shown(kMain + "BestDropCard/NoBestDrop"));
        EXPECT_FALSE(game.Shown(kMain + "BestDropCard/Skin"));
        EXPECT_EQ(PictureAt(game, kMain + "Hero/AvatarButton/Avatar"), Data::Config.DefaultAvatar);
    }
}

TEST(ProfileInTheGame, ANewNicknameAndAvatarAreShownAndKeptAcrossARestart) {
    TestGame game;
    OpenProfile(game);
    ASSERT_TRUE(game.Tap(kMain + "Hero/EditNameButton"));
    game.Advance(0.5);
    const std::string field = kProfile + "NameEditWindow/Card/FieldBox/Field";
    // Two characters, one below the minimum of 3.
    ASSERT_TRUE(game.Type(field, "ab"));
    ASSERT_TRUE(game.Tap(kProfile + "NameEditWindow/Card/SaveButton"));
    EXPECT_EQ(Alert::Instance->_alertionText->text(), "Please enter 3 to 11 characters!");
    EXPECT_TRUE(game.Shown(kProfile + "NameEditWindow"));
    // The editor still holds the refused "ab". The name must end up as "Ace", not "abAce", so
    // typing has to replace the old text.
    ASSERT_TRUE(game.Type(field, "Ace"));
    ASSERT_TRUE(game.Tap(kProfile + "NameEditWindow/Card/SaveButton"));
    game.Advance(0.5);
    EXPECT_TRUE(game.Shown(kMain));
    EXPECT_EQ(game.Text(kMain + "Hero/Nickname"), "Ace");

    ASSERT_TRUE(game.Tap(kMain + "Hero/AvatarButton"));
    game.Advance(0.5);
    // Avatar names count from 0, like the index into Data::Config.Avatars.
    ASSERT_TRUE(game.Tap(kProfile + "AvatarSelectWindow/Avatars/Content/Avatar4"));
    game.Advance(0.5);
    EXPECT_TRUE(game.Shown(kMain));
    EXPECT_EQ(PictureAt(game, kMain + "Hero/AvatarButton/Avatar"), Data::Config.Avatars[4]);
    // The home header is not in front now, yet its picture must already have followed the change.
    EXPECT_EQ(PictureAt(game, "Game/Windows/HomeWindow/Header/AvatarButton/Avatar"), Data::Config.Avatars[4]);

    game.Restart();
    OpenProfile(game);
    EXPECT_EQ(game.Text(kMain + "Hero/Nickname"), "Ace");
    EXPECT_EQ(PictureAt(game, kMain + "Hero/AvatarButton/Avatar"), Data::Config.Avatars[4]);
    ASSERT_TRUE(game.Tap(kMain + "Hero/AvatarButton"));
    game.Advance(0.5);
    EXPECT_TRUE(game.Shown(kProfile + "AvatarSelectWindow/Avatars/Content/Avatar4/Selected"));
}

// The name editor at the keyboard: the name in use shows faintly, Enter saves, Escape cancels (typing
// or not), and Escape on the main page goes home.
TEST(ProfileInTheGame, TheNameEditorTakesEnterToSaveAndEscapeToCancel) {
    TestGame game;
    OpenProfile(game);
    const std::string edit = kMain + "Hero/EditNameButton";
    const std::string field = kProfile + "NameEditWindow/Card/FieldBox/Field";
    const auto press = [&game](engine::InputEvent::Type key) {
        game.Engine().QueueInput(engine::InputEvent::Key(key));
        game.Advance(0.5);
    };
    // Sends the text as an input event and runs one frame, so it is in the field before the
    // deciding key arrives.
    const auto typeWithoutEnter = [&game](const std::string& text) {
        game.Engine().QueueInput(engine::InputEvent::Key(engine::InputEvent::Type::Text, text));
        game.Frames(1);
    };
    struct Row {
        const char* what;
        std::string typed;
        engine::InputEvent::Type key;
        bool focusedAtKey;
        std::string name;  // afterwards
        bool editorShown;
    };
    // The rows run in order in one game and build on each other: the first stores "Ace", which the
    // others must leave alone, and the second leaves the editor open for the third.
    const Row rows[] = {
        {"Enter saves", "Ace", engine::InputEvent::Type::Enter, true, "Ace", false},
        {"Enter with a short name keeps the editor", "ab", engine::InputEvent::Type::Enter, true, "Ace",
         true},
        {"Escape while typing cancels", "Zed", engine::InputEvent::Type::Escape, true, "Ace", false},
        {"Escape after typing cancels", "Zed", engine::InputEvent::Type::Escape, false, "Ace", false},
    };
    for (const Row& row : rows) {
        if (!game.Shown(kProfile + "NameEditWindow")) {
            ASSERT_TRUE(game.Tap(edit)) << row.what;
            game.Advance(0.5);
        }
        EXPECT_EQ(game.Text(field + "/Placeholder"), PlayerData::Save.Nickname) << row.what;
        if (!game.Find(field)->GetComponent<engine::InputField>()->IsFocused()) {
            ASSERT_TRUE(game.Tap(field));
        }
        // Clears what an earlier row left. After the refused "ab" the third row would otherwise
        // hold "abZed".
        game.Find(field)->GetComponent<engine::InputField>()->SetText("");
        typeWithoutEnter(row.typed);
        // Ends the typing first, so that Escape arrives while the field has no focus.
        if (!row.focusedAtKey) game.Find(field)->GetComponent<engine::InputField>()->EndEdit();
        press(row.key);
        EXPECT_EQ(PlayerData::Save.Nickname, row.name) << row.what;
        EXPECT_EQ(game.Shown(kProfile + "NameEditWindow"), row.editorShown) << row.what;
        EXPECT_EQ(game.Shown(kMain), !row.editorShown) << row.what;
    }
    // The last row closed the editor, so this Escape meets the main page.
    press(engine::InputEvent::Type::Escape);
    EXPECT_EQ(UIManager::Instance->GetCurrent(), UIManager::Instance->_homeWindow)
        << "Escape on a page goes home";
}

}  // namespace
