// The profile in the whole game: the page a new player sees, renaming and choosing an avatar, kept on
// restart.
#include <gtest/gtest.h>

#include "data/Data.h"
#include "data/PlayerData.h"
#include "engine/Image.h"
#include "support/TestGame.h"
#include "ui/Alert.h"

namespace {

const std::string kProfile = "Game/Windows/ProfileWindow/";
const std::string kMain = kProfile + "ProfileMainWindow/";

engine::Sprite PictureAt(TestGame& game, const std::string& path) {
    engine::GameObject* obj = game.Find(path);
    auto* image = obj ? obj->GetComponent<engine::Image>() : nullptr;
    return image ? image->sprite : engine::Sprite();
}

void OpenProfile(TestGame& game) {
    ASSERT_TRUE(game.Tap("Game/Windows/HomeWindow/Navigation/ProfileNav"));
    game.Advance(0.5);
}

TEST(ProfileInTheGame, ANewPlayerSeesTheDefaultsWhicheverWayThePageIsOpened) {
    for (const char* way :
         {"Game/Windows/HomeWindow/Navigation/ProfileNav", "Game/Windows/HomeWindow/Header/AvatarButton"}) {
        SCOPED_TRACE(way);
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
    ASSERT_TRUE(game.Type(field, "ab"));
    ASSERT_TRUE(game.Tap(kProfile + "NameEditWindow/Card/SaveButton"));
    EXPECT_EQ(Alert::Instance->_alertionText->text(), "Please enter 3 to 11 characters!");
    EXPECT_TRUE(game.Shown(kProfile + "NameEditWindow"));
    ASSERT_TRUE(game.Type(field, "Ace"));
    ASSERT_TRUE(game.Tap(kProfile + "NameEditWindow/Card/SaveButton"));
    game.Advance(0.5);
    EXPECT_TRUE(game.Shown(kMain));
    EXPECT_EQ(game.Text(kMain + "Hero/Nickname"), "Ace");

    ASSERT_TRUE(game.Tap(kMain + "Hero/AvatarButton"));
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap(kProfile + "AvatarSelectWindow/Avatars/Content/Avatar4"));
    game.Advance(0.5);
    EXPECT_TRUE(game.Shown(kMain));
    EXPECT_EQ(PictureAt(game, kMain + "Hero/AvatarButton/Avatar"), Data::Config.Avatars[4]);
    EXPECT_EQ(PictureAt(game, "Game/Windows/HomeWindow/Header/AvatarButton/Avatar"), Data::Config.Avatars[4]);

    game.Restart();
    OpenProfile(game);
    EXPECT_EQ(game.Text(kMain + "Hero/Nickname"), "Ace");
    EXPECT_EQ(PictureAt(game, kMain + "Hero/AvatarButton/Avatar"), Data::Config.Avatars[4]);
    ASSERT_TRUE(game.Tap(kMain + "Hero/AvatarButton"));
    game.Advance(0.5);
    EXPECT_TRUE(game.Shown(kProfile + "AvatarSelectWindow/Avatars/Content/Avatar4/Selected"));
}

}  // namespace
