// The catalogue: identity hashes, folder rules, duplicates, Howl and the failure rules of Data::Initialize.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/CatalogueFixture.h"
#include "data/CatalogueReader.h"
#include "data/Data.h"
#include "progression/CatalogueKinds.h"
#include "progression/CollectorAchievement.h"
#include "progression/FirstLevel.h"
#include "progression/GamblerAchievement.h"
#include "progression/LastLevel.h"
#include "progression/ToGlobalAchievement.h"
#include "shop/ShopBlock.h"

namespace {

// Compares addresses, not Ids, so two records with the same Id are told apart and a copy of a
// listed record would not count.
bool InAllWeapons(const Weapon* weapon) {
    return std::any_of(Data::AllWeapons.begin(), Data::AllWeapons.end(),
                       [&](const WeaponPtr& w) { return w.get() == weapon; });
}

// Checks the text form as well as the digest, since the hash serves as the key of a skin in the
// tables.
TEST(ComputeSha256Hash, IsLowercaseHexOfTheUtf8Bytes) {
    const struct {
        std::string text;
        std::string hash;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // UTF-8 bytes of "é" (c3 a9), not a code-page byte.
        {"\xc3\xa9", "4a99557e4033c3539de2eb65472017cad5f9557f7a0625a09f1c3f6e2ba69c4c"},
    };
    for (const auto& c : cases) {
        const auto hash = Data::ComputeSha256Hash(c.text);
        // A SHA-256 digest has 32 bytes, written as two hex digits each.
        EXPECT_EQ(hash.size(), 64u);
        EXPECT_TRUE(std::all_of(hash.begin(), hash.end(), [](char ch) {
            return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f');
        }));
        EXPECT_EQ(hash, c.hash) << c.text;
    }
}

class DataTest : public CatalogueFixture {};

TEST_F(DataTest, CasesFolderPrefixIsThePositionInLoadOrder) {
    WriteAsset("", "Config", ConfigAsset());
    // The file names fix the order; the authored Id of a "Cases" case is ignored.
    WriteAsset("Cases", "1_first", CaseAsset("Alpha", 77, {Skin("Rifle", "Blue", 2)}));
    // Own pictures are passed because the default path depends on weapon and skin alone, and these
    // three skins would otherwise share one picture key.
    WriteAsset("Cases", "2_second", CaseAsset("Beta", 77, {Skin("Rifle", "Blue", 2, 1, 2, "sprites/b.svg")}));
    WriteAsset("Cases", "3_third", CaseAsset("Gamma", 77, {Skin("Rifle", "Blue", 2, 1, 2, "sprites/c.svg")}));
    Data::Initialize(CatalogueKinds());

    const auto& cases = Data::CasesIn("Cases");
    // ASSERT leaves the test at once, so the indexing below cannot run past a shorter list.
    ASSERT_EQ(cases.size(), 3u);
    for (int position = 0; position < 3; ++position) {
        const auto& skin = *cases[position]->Weapons[0];
        // The hashed text is prefix, weapon and skin with nothing between them: "0RifleBlue",
        // "1RifleBlue", "2RifleBlue". With the authored Id 77 as prefix all three would have the
        // same hash.
        EXPECT_EQ(skin.Id, Data::ComputeSha256Hash(std::to_string(position) + "RifleBlue"));
        // The skin asset names no collection, so this value must have been taken from the case
        // during loading.
        EXPECT_EQ(skin.CollectionName, cases[position]->CollectionName);
    }
    EXPECT_EQ(Data::WeaponsById.size(), 3u + 1u);  // three case skins and Howl
}

TEST_F(DataTest, OtherFoldersPrefixIsTheCaseIdAndDuplicatesLetTheLaterWin) {
    WriteAsset("", "Config", ConfigAsset());
    // Both cases have Id -3 and the same weapon and skin, which forces one hash for two records.
    // Just the pictures differ.
    WriteAsset("NewCases", "a", CaseAsset("New A", -3, {Skin("Rifle", "Blue", 2, 1, 2, "sprites/na.svg")}));
    WriteAsset("NewCases", "b", CaseAsset("New B", -3, {Skin("Rifle", "Blue", 2, 1, 2, "sprites/nb.svg")}));
    WriteAsset("SpecialCases", "s", CaseAsset("Tollbrook", 9, {Skin("Knife", "Fade", 5)}));
    Data::Initialize(CatalogueKinds());

    const auto& first = Data::CasesIn("NewCases")[0]->Weapons[0];
    const auto& second = Data::CasesIn("NewCases")[1]->Weapons[0];
    // The case Id goes into the text with its sign, giving "-3RifleBlue".
    const std::string id = Data::ComputeSha256Hash("-3RifleBlue");
    EXPECT_EQ(first->Id, id);
    EXPECT_EQ(second->Id, id);
    // Both records stay listed; the maps keep the later one.
    EXPECT_TRUE(InAllWeapons(first.get()));
    EXPECT_TRUE(InAllWeapons(second.get()));
    // Shared pointers compare by address, so this shows which of the two records the map holds,
    // which their equal Ids could not.
    EXPECT_EQ(Data::WeaponsById.at(id), second);
    EXPECT_EQ(Data::WeaponsSprites.at(id), engine::Sprite::FromPath("sprites/nb.svg"));
    // The earlier picture still finds the earlier record: pictures are their own keys.
    EXPECT_EQ(Data::WeaponsBySprites.at(engine::Sprite::FromPath("sprites/na.svg")), first);
    // A folder other than "NewCases" follows the same rule: case Id 9 gives "9KnifeFade".
    EXPECT_EQ(Data::CasesIn("SpecialCases")[0]->Weapons[0]->Id, Data::ComputeSha256Hash("9KnifeFade"));
}

// The case tables are keyed by collection name, so two cases named Alpha compete for one entry.
// The one in "NewCases" wins because that folder is walked after "Cases".
TEST_F(DataTest, ALaterCaseOfTheSameCollectionReplacesTheEarlierInTheCaseTables) {
    WriteAsset("", "Config", ConfigAsset());
    WriteAsset("Cases", "a", CaseAsset("Alpha", 0, {Skin("Rifle", "Blue", 2)}));
    // The empty skin list leaves the single Rifle from the first case as the whole of AllWeapons;
    // Howl is not counted there.
    auto later = CaseAsset("Alpha", 4, json::array());
    later["CollectionIcon"] = "sprites/other.svg";
    WriteAsset("NewCases", "a", later);
    Data::Initialize(CatalogueKinds());
    // An error among the cases is recorded, not thrown, so the recorded text is printed to explain
    // a missing case.
    ASSERT_EQ(Data::CasesIn("NewCases").size(), 1u) << Data::CaseWalkError();

    // Comparing with get() checks that the dictionary refers to the listed case itself and not to
    // an equal one.
    EXPECT_EQ(Data::CasesDictionary.at("Alpha"), Data::CasesIn("NewCases")[0].get());
    EXPECT_EQ(Data::CollectionsSprites.at("Alpha"), engine::Sprite::FromPath("sprites/other.svg"));
    // The case without skins adds nothing else.
    EXPECT_EQ(Data::AllWeapons.size(), 1u);
}

TEST_F(DataTest, RecordsAreSharedNotCopied) {
    WriteSmallCatalogue();
    Data::Initialize(CatalogueKinds());
    // A non-const reference to the live case, since the test reorders its skins further down.
    Case& alpha = *Data::CasesDictionary.at("Alpha");
    for (const auto& skin : alpha.Weapons) {
        // Equality of pointers is the point here: a table that held copies would have equal fields
        // and still fail.
        EXPECT_EQ(Data::WeaponsById.at(skin->Id), skin);
        EXPECT_EQ(Data::WeaponsBySprites.at(skin->SkinSprite), skin);
        EXPECT_TRUE(InAllWeapons(skin.get()));
    }
    // Sorting a case reorders references, so the tables still name the same skins.
    std::reverse(alpha.Weapons.begin(), alpha.Weapons.end());
    // Alpha holds Blue then Red, so after the reversal the first entry is Red, and its Id must
    // still lead to Red. A table that stored positions would return Blue.
    EXPECT_EQ(Data::WeaponsById.at(alpha.Weapons[0]->Id)->SkinName, alpha.Weapons[0]->SkinName);
}

TEST_F(DataTest, HowlIsFoundByIdAndPictureButIsNoCaseSkin) {
    WriteSmallCatalogue();
    Data::Initialize(CatalogueKinds());
    const WeaponPtr& howl = Data::Config.Howl;
    // Howl belongs to no case, so its text has no prefix: "RifleHowl".
    EXPECT_EQ(howl->Id, Data::ComputeSha256Hash("RifleHowl"));
    EXPECT_EQ(Data::WeaponsById.at(howl->Id), howl);
    EXPECT_EQ(Data::WeaponsBySprites.at(howl->SkinSprite), howl);
    EXPECT_EQ(Data::WeaponsSprites.at(howl->Id), howl->SkinSprite);
    // Howl is entered in the lookup tables but left out of the list of case skins, so code that
    // walks AllWeapons does not meet it.
    EXPECT_FALSE(InAllWeapons(howl.get()));
    EXPECT_EQ(howl->CollectionName, "Alpha");
}

// Case skins may replace each other in the tables, but a key of Howl that is already taken makes
// Initialize throw. Each half sets up a clash on one key: first the picture, then the Id.
TEST_F(DataTest, HowlInsertsAreStrict) {
    // Howl's picture already belongs to a case skin.
    WriteAsset("", "Config", ConfigAsset());
    WriteAsset("Cases", "a",
               CaseAsset("Alpha", 0, {Skin("Pistol", "Red", 2, 1, 2, "sprites/skins/howl.svg")}));
    EXPECT_THROW(Data::Initialize(CatalogueKinds()), DataError);

    // Howl's Id already belongs to a case skin: "0Rifle" + "Howl" is the text of the first case's skin.
    Data::Reset();
    auto config = ConfigAsset();
    // With weapon "0Rifle" Howl hashes "0RifleHowl", the same text as position 0 plus "Rifle" plus
    // "Howl" in the case below.
    config["Howl"]["WeaponName"] = "0Rifle";
    WriteAsset("", "Config", config);
    // Reusing the name "a" overwrites the first half's file, and the new picture differs from
    // Howl's, so the Id is the one key left to clash.
    WriteAsset("Cases", "a", CaseAsset("Alpha", 0, {Skin("Rifle", "Howl", 2, 1, 2, "sprites/x.svg")}));
    EXPECT_THROW(Data::Initialize(CatalogueKinds()), DataError);
}

// Errors inside case assets do not leave Initialize. The walk ends at the first one, its text goes
// to CaseWalkError, and loading carries on with the later steps.
TEST_F(DataTest, AnErrorAmongTheCasesStopsTheWalkAndKeepsWhatWasBuilt) {
    WriteAsset("", "Config", ConfigAsset());
    WriteAsset("Cases", "1", CaseAsset("Alpha", 0, {Skin("Rifle", "Blue", 2)}));
    // The second skin has no picture: the first is taken in, the walk stops there.
    auto broken =
        CaseAsset("Beta", 0, {Skin("Pistol", "Red", 2, 1, 2, "sprites/p.svg"), Skin("Smg", "Grey", 3)});
    // Set after building, because Skin replaces an empty sprite argument with its default path.
    broken["Weapons"][1]["SkinSprite"] = "";
    WriteAsset("Cases", "2", broken);
    WriteAsset("Cases", "3", CaseAsset("Gamma", 0, {Skin("Knife", "Gold", 4)}));
    // A sound case in a later folder shows that the stop covers the whole walk, not just the
    // folder with the bad file.
    WriteAsset("NewCases", "n", CaseAsset("Delta", 1, {Skin("Shotgun", "Rust", 2)}));
    Data::Initialize(CatalogueKinds());

    EXPECT_TRUE(Data::CasesDictionary.count("Alpha"));
    // Beta is present although its second skin failed, so a case enters the dictionary before its
    // skins are finished.
    EXPECT_TRUE(Data::CasesDictionary.count("Beta"));
    EXPECT_FALSE(Data::CasesDictionary.count("Gamma"));
    EXPECT_FALSE(Data::CasesDictionary.count("Delta"));
    EXPECT_EQ(Data::AllWeapons.size(), 3u);  // Blue, Red and the pictureless Grey reached the list
    // The index counts from zero, so Weapons[1] is the second skin, Grey.
    EXPECT_NE(Data::CaseWalkError().find("Weapons[1].SkinSprite"), std::string::npos)
        << Data::CaseWalkError();
    // The rest of Initialize still ran.
    EXPECT_EQ(Data::WeaponsById.count(Data::Config.Howl->Id), 1u);

    // A malformed member stops it the same way and names the member.
    Data::Reset();
    // Data::Reset clears the loaded tables but not the disk; without this the broken Beta file
    // would stop the walk before the new one is reached.
    std::filesystem::remove_all(AssetRoot() / "data");
    WriteAsset("", "Config", ConfigAsset());
    auto wrong = CaseAsset("Gamma", 0, {Skin("Knife", "Gold", 4)});
    // A text where a number is expected fails while the member is read, a different route to the
    // same recorded error.
    wrong["Weapons"][0]["Rarity"] = "legendary";
    WriteAsset("Cases", "3", wrong);
    Data::Initialize(CatalogueKinds());
    EXPECT_NE(Data::CaseWalkError().find("Weapons[0].Rarity"), std::string::npos) << Data::CaseWalkError();
}

// Unlike a bad case, a bad configuration makes Initialize throw. An absent file gives
// engine::AssetError, a file with a member left out gives DataError.
TEST_F(DataTest, AMissingConfigurationFailsInitialize) {
    WriteAsset("Cases", "a", CaseAsset("Alpha", 0, {Skin("Rifle", "Blue", 2)}));
    EXPECT_THROW(Data::Initialize(CatalogueKinds()), engine::AssetError);
    auto config = ConfigAsset();
    config.erase("RanksMaxExp");
    WriteAsset("", "Config", config);
    try {
        Data::Initialize(CatalogueKinds());
        FAIL() << "expected an error";
    } catch (const DataError& error) {
        // The message has the form file, member, reason, which leads an author straight to the
        // spot.
        EXPECT_NE(std::string(error.what()).find("Config.json: RanksMaxExp: missing member"),
                  std::string::npos)
            << error.what();
    }
}

TEST_F(DataTest, AchievementsAndLevelsLoadAsTheirKinds) {
    WriteSmallCatalogue();
    WriteAsset("Achievements", "a3", Achievement(3, "ToGlobalAchievement", 2));
    Data::Initialize(CatalogueKinds());

    ASSERT_EQ(Data::Achievements.size(), 4u);
    // dynamic_cast gives null for any other class, so it proves that the Kind text chose the right
    // type. The assertions after it keep the test from using a null pointer.
    auto* collector = dynamic_cast<CollectorAchievement*>(Data::Achievements[0].get());
    ASSERT_NE(collector, nullptr);
    EXPECT_EQ(collector->Reward, engine::Sprite::FromPath("sprites/skins/howl.svg"));
    auto* gambler = dynamic_cast<GamblerAchievement*>(Data::Achievements[1].get());
    ASSERT_NE(gambler, nullptr);
    EXPECT_EQ(gambler->LevelsCount, 3);
    // Built with three levels, so the targets are 10 times 1, 2 and 3.
    EXPECT_EQ(gambler->LevelsTargets, (std::vector<std::int32_t>{10, 20, 30}));
    // The builder writes 0 for this kind, which is read as Money.
    EXPECT_EQ(gambler->RewardType, RewardType::Money);
    auto* rank = dynamic_cast<ToGlobalAchievement*>(Data::Achievements[3].get());
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->RewardsSkins.size(), 2u);

    ASSERT_EQ(Data::BattlepassLevels.size(), 15u);
    EXPECT_NE(dynamic_cast<FirstLevel*>(Data::BattlepassLevels[0].get()), nullptr);
    // Index 14 is the last of fifteen levels, so first and last together pin the order of loading.
    EXPECT_NE(dynamic_cast<LastLevel*>(Data::BattlepassLevels[14].get()), nullptr);
    EXPECT_EQ(Data::BattlepassLevels[14]->Id, 14);
    EXPECT_FLOAT_EQ(Data::BattlepassLevels[0]->ThirdTarget, 100.5f);
}

// Errors in achievements and levels are thrown, unlike those in cases. Each row builds an
// otherwise good asset and puts one fault into it.
TEST_F(DataTest, BadAchievementAndLevelAssetsNameTheFileAndMember) {
    const struct {
        std::string folder;
        nlohmann::json asset;
        std::string expected;
    } cases[] = {
        {"Achievements",
         [] {
             auto a = Achievement(0, "Wizard", 1);
             return a;
         }(),
         "bad.json: Kind: unknown"},
        {"Achievements",
         [] {
             auto a = Achievement(0, "GamblerAchievement", 3);
             // Removes the third of three amounts while LevelsCount stays 3, so the list is one
             // short.
             a["RewardsAmounts"].erase(2);
             return a;
         }(),
         "bad.json: RewardsAmounts: needs 3 elements"},
        {"Battlepass",
         [] {
             auto l = Level(0, "ZerothLevel");
             return l;
         }(),
         "bad.json: Kind: unknown"},
        {"Battlepass",
         [] {
             auto l = Level(0, "FirstLevel");
             l["FirstTarget"] = "five";
             return l;
         }(),
         "bad.json: FirstTarget: expected a number"},
    };
    for (const auto& c : cases) {
        Data::Reset();
        // Clears the previous row's bad.json, which may lie in the other folder and would raise
        // its own error first.
        std::filesystem::remove_all(AssetRoot() / "data");
        WriteAsset("", "Config", ConfigAsset());
        WriteAsset(c.folder, "bad", c.asset);
        try {
            Data::Initialize(CatalogueKinds());
            // ADD_FAILURE records the problem and lets the loop go on to the remaining rows, where
            // FAIL would end the test.
            ADD_FAILURE() << "expected an error for " << c.expected;
        } catch (const DataError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
}

// Blocks and links are read straight from their folders, so this test needs neither a
// configuration nor Data::Initialize.
TEST_F(DataTest, MarketBlocksAndLinksLoadAsAuthored) {
    WriteAsset("Market", "0",
               {{"Id", 0},
                {"Title", "Daily"},
                {"OfferTemplate", "DailyOfferView"},
                {"Offers", {{{"Id", 0}, {"RewardType", 1}, {"ClaimType", 2}}}}});
    WriteAsset("Links", "Links",
               {{"Links",
                 {{{"Name", "News"},
                   {"URL", "https://example.com/n"},
                   {"Icon", "sprites/ui/n.svg"},
                   {"Description", "Read"},
                   {"Reward", 50}}}}});
    const auto blocks = ShopBlock::LoadAll();
    ASSERT_EQ(blocks.size(), 1u);
    ASSERT_EQ(blocks[0].Offers.size(), 1u);
    // The authored numbers are enum values: RewardType 1 reads as Skin and ClaimType 2 as Ad.
    EXPECT_EQ(blocks[0].Offers[0].RewardType, RewardType::Skin);
    EXPECT_EQ(blocks[0].Offers[0].ClaimType, ClaimType::Ad);
    const auto links = CatalogueReader::LoadLinks();
    ASSERT_EQ(links.Links.size(), 1u);
    EXPECT_EQ(links.Links[0].URL, "https://example.com/n");
    EXPECT_EQ(links.Links[0].Reward, 50);

    // The good block from above is still on disk, so one bad file is enough to make the whole
    // LoadAll throw. The empty offer list leaves the template as the sole thing to reject.
    WriteAsset("Market", "1",
               {{"Id", 1}, {"Title", "Odd"}, {"OfferTemplate", "BannerView"}, {"Offers", json::array()}});
    try {
        ShopBlock::LoadAll();
        FAIL() << "expected an error";
    } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find("1.json: OfferTemplate: unknown offer view"),
                  std::string::npos)
            << error.what();
    }
}

// Weapon is a staging value inside the case, while Weapons holds shared records. AddWeapon moves
// the staged skin to the front, shifts the others back by one and leaves the staging value blank
// for the next entry.
TEST(CaseAddWeapon, PutsTheStagingSkinFirstAndClearsIt) {
    Case staged;
    staged.Weapons.push_back(std::make_shared<Weapon>());
    staged.Weapons[0]->WeaponName = "Old";
    staged.Weapon.WeaponName = "New";
    staged.AddWeapon();
    ASSERT_EQ(staged.Weapons.size(), 2u);
    EXPECT_EQ(staged.Weapons[0]->WeaponName, "New");
    EXPECT_EQ(staged.Weapons[1]->WeaponName, "Old");
    EXPECT_EQ(staged.Weapon.WeaponName, "");
}

}  // namespace
