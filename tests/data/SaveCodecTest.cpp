// The save file's JSON: member order, the new player's values, float round trips, money offers, CompareTo.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <random>

#include "data/CatalogueFixture.h"
#include "data/DateText.h"
#include "data/SaveCodec.h"
#include "progression/CatalogueKinds.h"
#include "shop/ShopBlock.h"

namespace {

using Ordered = nlohmann::ordered_json;

// Lists the keys of one object, one level deep, in the order they stand in the text. That works
// because ordered_json keeps insertion order; the plain json type would sort keys, and
// {"b":1,"a":2} would give a, b instead of b, a.
std::vector<std::string> Names(const Ordered& object) {
    std::vector<std::string> names;
    for (auto it = object.begin(); it != object.end(); ++it) names.push_back(it.key());
    return names;
}

// Compared as a whole vector, so an added, dropped, renamed or moved member fails the test. The
// strings are the format itself, ComletedAchieves included: that is the key the codec writes and
// reads, and changing it here means changing it for existing files.
const std::vector<std::string> kSaveMembers = {"IsOperationUnlocked",
                                               "IsOperationComplete",
                                               "IsCurrentNotified",
                                               "BattlepassLevel",
                                               "BPProgress",
                                               "Weapons",
                                               "CollectorWeapons",
                                               "AchieveProgress",
                                               "ComletedAchieves",
                                               "NotifiedAchieves",
                                               "BestDrop",
                                               "Money",
                                               "Exp",
                                               "CasinoProfit",
                                               "TotalOpened",
                                               "AvatarIndex",
                                               "Level",
                                               "Nickname",
                                               "FirstIn",
                                               "BackgroundId",
                                               "MusicId",
                                               "RewardedLockedTime",
                                               "UpgraderHistory",
                                               "ShopBlocks",
                                               "OffersLockedTime",
                                               "LastOffersDay"};
// The members of an owned skin. The catalogue record comes first under Weapon, and Id and
// CollectionName stand both here and inside that record.
const std::vector<std::string> kWeaponSaveMembers = {"Weapon",    "Id",    "CollectionName", "IsStatTrack",
                                                     "SkinFloat", "Price", "WeaponQuality"};
// The members of the nested catalogue record. PriceInterval is an object of its own, whose
// MinPrice and MaxPrice are outside what Names compares.
const std::vector<std::string> kWeaponMembers = {"WeaponName",     "SkinName",      "SkinSprite",
                                                 "Rarity",         "PriceInterval", "Id",
                                                 "CollectionName", "CollectionIcon"};

// Gives each test a small catalogue loaded into Data's static lists, from which the helpers take
// real skins.
class SaveCodecTest : public CatalogueFixture {
protected:
    // The base class goes first, then the catalogue is written, then Data is initialised from it.
    // Owned and FirstId read Data's lists, so they can be used only after this has run.
    void SetUp() override {
        CatalogueFixture::SetUp();
        WriteSmallCatalogue();
        Data::Initialize(CatalogueKinds());
    }

    // Builds an owned skin around a catalogue weapon. The float, the StatTrak flag and the quality
    // all differ from the defaults of 0, false and 0, so a member lost on the way through the text
    // would change the result.
    static WeaponSavePtr Owned(const std::string& id, float price) {
        auto skin = std::make_shared<WeaponSave>(Data::WeaponsById.at(id));
        skin->Price = price;
        skin->SkinFloat = 0.25f;
        skin->IsStatTrack = true;
        skin->WeaponQuality = WeaponQuality::FieldTested;
        return skin;
    }
    static std::string FirstId() { return Data::AllWeapons.front()->Id; }
};

// Checks the layout of the text first, then its values, then that reading and writing it again
// gives the same text.
TEST_F(SaveCodecTest, NewPlayerIsWrittenCompactInMemberOrderAndReadsBackTheSame) {
    const Save fresh;
    const std::string text = SaveCodec::ToText(fresh);
    // Both searches scan the whole text, strings included, so they hold only as long as no default
    // value contains a newline or a colon followed by a space.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find(": "), std::string::npos);
    ASSERT_EQ(text.front(), '{');  // no byte-order mark before it

    // Parsed with the ordered type, since Names could not see the written order otherwise.
    const auto json = Ordered::parse(text);
    EXPECT_EQ(Names(json), kSaveMembers);
    // JSON numbers are compared by value here, so 100 matches whether the text says 100 or 100.0.
    EXPECT_EQ(json["Money"], 100);
    EXPECT_EQ(json["BattlepassLevel"], 1);
    // One record for each of the small catalogue's 15 battlepass levels.
    ASSERT_EQ(json["BPProgress"].size(), 15u);
    // Equality of ordered objects depends on the order of their members too, so this also fixes
    // the order First, Second, Third inside each record.
    for (const auto& progress : json["BPProgress"])
        EXPECT_EQ(progress,
                  Ordered::parse(R"({"FirstProgress":0.0,"SecondProgress":0.0,"ThirdProgress":0.0})"));
    EXPECT_EQ(json["AvatarIndex"], -1);
    EXPECT_EQ(json["Nickname"], "PLAYER");
    // Three entries for the small catalogue's three achievements. Levels start at 1, not 0, which
    // is also the lowest level that SaveFile::Load keeps.
    EXPECT_EQ(json["AchieveProgress"], Ordered::parse("[1,1,1]"));
    EXPECT_EQ(json["ComletedAchieves"], Ordered::parse("[false,false,false]"));
    // A new player's best drop is a whole record with an empty Id, not null and not left out, so
    // the nested orders can be checked on it.
    EXPECT_EQ(json["BestDrop"]["Id"], "");
    EXPECT_EQ(Names(json["BestDrop"]), kWeaponSaveMembers);
    EXPECT_EQ(Names(json["BestDrop"]["Weapon"]), kWeaponMembers);
    EXPECT_EQ(json["FirstIn"], true);
    EXPECT_EQ(json["RewardedLockedTime"], DateText::NeverText());
    EXPECT_EQ(json["LastOffersDay"], DateText::NeverText());

    // Read back and written again, member by member the same.
    const Save read = SaveCodec::FromText(text, "save.json");
    // Comparing texts covers the members without an equality operator on Save. Since this save
    // holds only defaults, a reader that ignored its input would pass as well; the full save in
    // the next test rules that out.
    EXPECT_EQ(SaveCodec::ToText(read), text);
    EXPECT_EQ(read.Money, 100);
    EXPECT_EQ(read.BPProgress.size(), 15u);
    EXPECT_TRUE(read.BestDrop->Id.empty());
}

// Fills many members with values other than the defaults, so that a member skipped by the writer
// or the reader shows up in the second text.
TEST_F(SaveCodecTest, AFullSaveKeepsEveryMemberAndNestedOrder) {
    Save save;
    save.IsOperationUnlocked = true;
    save.BattlepassLevel = 4;
    // Relies on a new Save already holding its 15 records; only the fourth is changed, so a shift
    // by one position would be noticed.
    save.BPProgress[3] = {1.5f, 2, 100.25f};
    save.Weapons = {Owned(FirstId(), 3.21f), Owned(Data::AllWeapons[2]->Id, 150)};
    // The best drop and the second owned skin are one object at this point. JSON has no
    // references, so the record is written twice and comes back as two objects, which is checked
    // after the load.
    save.BestDrop = save.Weapons[1];
    save.CollectorWeapons = {FirstId()};
    save.AchieveProgress = {1, 3, 2};
    save.NotifiedAchieves = {true, false, true};
    save.Exp = 1234.5f;
    save.Nickname = "Zoë \"quoted\"";
    save.UpgraderHistory = {GameStatus::Win, GameStatus::Lose};
    // These supply the Id and RewardType of the saved offers below. ClaimType is not among the
    // saved offer members, so it does not reach the file.
    ShopOffer money{0, RewardType::Money, ClaimType::Free}, skin{1, RewardType::Skin, ClaimType::Ad};
    auto block = std::make_shared<ShopBlockSave>();
    block->ShopBlockId = 0;
    // Value is text for both kinds of offer: an amount for the money offer, a skin's id for the
    // skin offer. Only the skin offer carries a Weapon; the other passes nullptr.
    block->OffersValues = {
        std::make_shared<OfferSave>(money.Id, money.RewardType, "73", nullptr),
        std::make_shared<OfferSave>(skin.Id, skin.RewardType, FirstId(), Owned(FirstId(), 80))};
    // Only the first offer is claimed, so both states pass through the file.
    block->OffersValues[0]->IsClaimed = true;
    block->OffersValues[0]->ClaimTime = "2026-12-23 09:30:00";
    save.ShopBlocks = {block};
    save.LastOffersDay = "2026-12-23 09:00:00";

    const std::string text = SaveCodec::ToText(save);
    const auto json = Ordered::parse(text);
    EXPECT_EQ(Names(json), kSaveMembers);
    EXPECT_EQ(Names(json["Weapons"][0]), kWeaponSaveMembers);
    EXPECT_EQ(Names(json["Weapons"][0]["Weapon"]), kWeaponMembers);
    // A sprite is saved as its path, a plain string, not as an object.
    EXPECT_EQ(json["Weapons"][0]["Weapon"]["SkinSprite"], Data::AllWeapons.front()->SkinSprite.Path());
    EXPECT_EQ(Names(json["ShopBlocks"][0]), (std::vector<std::string>{"ShopBlockId", "OffersValues"}));
    // The money offer has no skin, so its Weapon member is left out.
    EXPECT_EQ(Names(json["ShopBlocks"][0]["OffersValues"][0]),
              (std::vector<std::string>{"Id", "RewardType", "Value", "IsClaimed", "ClaimTime"}));
    EXPECT_EQ(Names(json["ShopBlocks"][0]["OffersValues"][1]),
              (std::vector<std::string>{"Id", "RewardType", "Value", "Weapon", "IsClaimed", "ClaimTime"}));

    const Save read = SaveCodec::FromText(text, "save.json");
    EXPECT_EQ(SaveCodec::ToText(read), text);
    // Asserted, not expected: the lines below index the list and would read past its end if it
    // were shorter.
    ASSERT_EQ(read.Weapons.size(), 2u);
    // After a load the best drop is its own record, and owned skins hold copies of the catalogue skin.
    EXPECT_NE(read.BestDrop, read.Weapons[1]);
    EXPECT_EQ(read.BestDrop->Price, 150);
    EXPECT_NE(read.Weapons[0]->Weapon, Data::AllWeapons.front());
    EXPECT_EQ(read.Weapons[0]->Weapon->SkinName, Data::AllWeapons.front()->SkinName);
    EXPECT_EQ(read.Nickname, "Zoë \"quoted\"");
    EXPECT_EQ(read.ShopBlocks[0]->OffersValues[0]->Weapon, nullptr);
    EXPECT_EQ(read.ShopBlocks[0]->OffersValues[1]->Weapon->Price, 80);
}

// Compares bit patterns before and after, for chosen edge values and for a spread of random ones.
TEST_F(SaveCodecTest, FloatsReadBackToTheSameBits) {
    // The list holds both ends of the range, the smallest normal and the smallest subnormal float,
    // and fractions with no exact binary form. 16777217 is 2^24 + 1, which a float cannot hold, so
    // it is stored as 16777216.
    std::vector<float> values = {0.1f,     1e-7f, 123456.7f, FLT_MAX,     -FLT_MAX, FLT_MIN, FLT_TRUE_MIN,
                                 1.0f / 3, 100,   0,         16777217.0f, 99.99f,   2.675f};
    // A fixed seed makes each run test the same numbers, so a failure can be repeated.
    std::mt19937 random(3);
    for (int i = 0; i < 5000; ++i) {
        // Drawing bits instead of a number from a range spreads the values over all exponents,
        // tiny and huge alike. Patterns for infinity and NaN, about one in 256, are dropped below
        // because JSON has no number for them.
        const auto bits = static_cast<std::uint32_t>(random());
        const float value = std::bit_cast<float>(bits);
        if (std::isfinite(value)) values.push_back(value);
    }
    // Every value in one file, three to a battlepass record.
    Save save;
    // The default records go first, so that record i holds values 3i to 3i + 2. The codec keeps
    // whatever count it is given; fitting the list to the catalogue happens in SaveFile::Load.
    save.BPProgress.clear();
    // std::min repeats the last value when the count is no multiple of three. With 14 values the
    // last round has i = 12 and takes the values at 12, 13 and 13.
    for (std::size_t i = 0; i < values.size(); i += 3)
        save.BPProgress.push_back({values[i], values[std::min(i + 1, values.size() - 1)],
                                   values[std::min(i + 2, values.size() - 1)]});
    const Save read = SaveCodec::FromText(SaveCodec::ToText(save), "save.json");
    ASSERT_EQ(read.BPProgress.size(), save.BPProgress.size());
    // Bits are stricter than ==, which would accept -0 for 0.
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    for (std::size_t i = 0; i < save.BPProgress.size(); ++i) {
        EXPECT_EQ(bits(read.BPProgress[i].FirstProgress), bits(save.BPProgress[i].FirstProgress)) << i;
        EXPECT_EQ(bits(read.BPProgress[i].SecondProgress), bits(save.BPProgress[i].SecondProgress)) << i;
        EXPECT_EQ(bits(read.BPProgress[i].ThirdProgress), bits(save.BPProgress[i].ThirdProgress)) << i;
    }
    // The shortest text, not the widened double's digits.
    save.Money = 0.1f;
    // Widened to double, 0.1f is 0.10000000149..., which also begins with 0.1. The comma in the
    // searched text marks the end of the number and so excludes the longer form.
    EXPECT_NE(SaveCodec::ToText(save).find("\"Money\":0.1,"), std::string::npos);
}

// Nicknames are free text, so whatever is typed must give a file that can be read again, even if
// the text itself has to change.
TEST_F(SaveCodecTest, TypedTextsSurviveTheRoundTrip) {
    // std::string instead of const char* because one case contains a zero byte, where a C string
    // would end; its length of 8 is given for the same reason. In the last case E2 82 is the start
    // of a three-byte character cut short, and each of the two bytes becomes one U+FFFD, written
    // EF BF BD.
    const struct {
        std::string typed, read;
    } cases[] = {
        {"Zoë", "Zoë"},
        {"tab\there\nline", "tab\there\nline"},
        {"quote\" back\\slash /", "quote\" back\\slash /"},
        {"\U0001F3AF target", "\U0001F3AF target"},
        {std::string("nul\0byte", 8), std::string("nul\0byte", 8)},
        {"\x01\x1f", "\x01\x1f"},
        {"bad \xff byte", "bad \xef\xbf\xbd byte"},  // not UTF-8: replaced, never a broken file
        {"cut \xe2\x82", "cut \xef\xbf\xbd\xef\xbf\xbd"},
    };
    for (const auto& c : cases) {
        Save save;
        save.Nickname = c.typed;
        const std::string text = SaveCodec::ToText(save);
        // nlohmann's parser judges the text independently of the codec's own reader, so an error
        // shared by writer and reader would still be noticed.
        EXPECT_NO_THROW(Ordered::parse(text)) << text;
        EXPECT_EQ(SaveCodec::FromText(text, "save.json").Nickname, c.read);
    }
    // Escapes another writer may use.
    const Save escaped = SaveCodec::FromText(R"({"Nickname":"\u00e9\ud83c\udfaf\/"})", "save.json");
    EXPECT_EQ(escaped.Nickname, "é\U0001F3AF/");
    // Half a pair names no character. The reader refuses it, whereas the writer replaces bad
    // bytes: typed text is repaired on the way out, a file with broken text is rejected.
    EXPECT_THROW(SaveCodec::FromText(R"({"Nickname":"\ud83c"})", "save.json"), engine::DataError);
}

TEST_F(SaveCodecTest, EveryByteOfALongTextIsLookedAtWhereverItStands) {
    // Texts are passed over several bytes at a time: each kind of byte that needs a closer look, at every
    // place within such a step.
    const struct {
        std::string written, read;  // read empty: the text is refused
    } kinds[] = {
        {"\\\"", "\""},   {"\\\\", "\\"}, {"\\n", "\n"}, {"\xC3\xA9", "\xC3\xA9"},
        {"\x7f", "\x7f"}, {"\x1f", ""},   {"\xff", ""},  {"\t", ""},
    };
    for (const auto& kind : kinds)
        for (std::size_t before = 0; before < 17; ++before) {
            // The run of a's moves the byte under test through 17 successive places, and the 20
            // z's keep it away from the end of the string, so the reader must also carry on
            // correctly after it.
            const std::string plain = std::string(before, 'a') + "%" + kind.written + std::string(20, 'z');
            const std::string text = "{\"Nickname\":\"" + plain + "\"}";
            // For the escape \n and two a's in front, the file holds aa%\nzzz... and the name read
            // is aa%, a real newline and the z's.
            const std::string expected = std::string(before, 'a') + "%" + kind.read + std::string(20, 'z');
            if (kind.read.empty())
                EXPECT_THROW(SaveCodec::FromText(text, "save.json"), engine::DataError) << plain;
            else
                EXPECT_EQ(SaveCodec::FromText(text, "save.json").Nickname, expected) << plain;
        }
}

// An offer without a skin can appear in a file in two ways, and both must lead to the same state
// in memory.
TEST_F(SaveCodecTest, AMoneyOffersWeaponReadsBackTheSameWrittenAsDefaultsOrLeftOut) {
    const std::string left_out =
        R"({"ShopBlocks":[{"ShopBlockId":0,"OffersValues":[{"Id":2,"RewardType":0,"Value":"55","IsClaimed":false,"ClaimTime":"0001-01-01 00:00:00"}]}]})";
    const std::string as_defaults =
        R"({"ShopBlocks":[{"ShopBlockId":0,"OffersValues":[{"Id":2,"RewardType":0,"Value":"55","Weapon":{"Weapon":{"WeaponName":"","SkinName":"","SkinSprite":"","Rarity":0,"PriceInterval":{"MinPrice":0,"MaxPrice":0},"Id":"","CollectionName":"","CollectionIcon":""},"Id":"","CollectionName":"","IsStatTrack":false,"SkinFloat":0,"Price":0,"WeaponQuality":0},"IsClaimed":false,"ClaimTime":"0001-01-01 00:00:00"}]}]})";
    const Save a = SaveCodec::FromText(left_out, "save.json");
    const Save b = SaveCodec::FromText(as_defaults, "save.json");
    ASSERT_EQ(a.ShopBlocks.size(), 1u);
    EXPECT_EQ(a.ShopBlocks[0]->OffersValues[0]->Weapon, nullptr);
    // A Weapon made up of defaults counts as no weapon, so the pointer is null just as if the
    // member were absent. The next write then leaves the member out, which is why the two texts
    // agree at the end.
    EXPECT_EQ(b.ShopBlocks[0]->OffersValues[0]->Weapon, nullptr);
    EXPECT_EQ(b.ShopBlocks[0]->OffersValues[0]->Value, "55");
    EXPECT_EQ(SaveCodec::ToText(a), SaveCodec::ToText(b));
}

TEST_F(SaveCodecTest, MissingMembersTakeTheNewPlayersValues) {
    // An empty object is valid input: each member falls back to its default, and comparing the
    // texts checks them together.
    const Save empty = SaveCodec::FromText("{}", "save.json");
    EXPECT_EQ(SaveCodec::ToText(empty), SaveCodec::ToText(Save()));

    const Save partial =
        SaveCodec::FromText(R"({"Money":5.5,"Weapons":[{"Id":"x","Price":2}],"Level":3})", "f");
    EXPECT_EQ(partial.Money, 5.5f);
    EXPECT_EQ(partial.Level, 3);
    EXPECT_EQ(partial.Nickname, "PLAYER");
    // An absent list keeps the default's 15 records and does not become empty.
    EXPECT_EQ(partial.BPProgress.size(), 15u);
    ASSERT_EQ(partial.Weapons.size(), 1u);
    EXPECT_EQ(partial.Weapons[0]->Price, 2);
    ASSERT_NE(partial.Weapons[0]->Weapon, nullptr);  // a skin without its record still has one
    EXPECT_EQ(partial.Weapons[0]->Weapon->Rarity, WeaponRarity::Common);
}

// Pins down two things about skin records in one file: equal ones are shared, and one with missing
// members is filled from defaults, not from the record read before it.
TEST_F(SaveCodecTest, EqualSkinRecordsOfOneFileAreOneRecordAndAPartialOneTakesNothingFromTheLast) {
    const std::string full =
        R"({"WeaponName":"Rifle","SkinName":"Blue","SkinSprite":"sprites/skins/a.svg","Rarity":3,)"
        R"("PriceInterval":{"MinPrice":1,"MaxPrice":2},"Id":"r","CollectionName":"C","CollectionIcon":"i.svg"})";
    // The partial record stands between full ones. The full one after it must still find the
    // shared record, and the partial one must not take over SkinName Blue or Rarity 3 from its
    // neighbour.
    const Save save =
        SaveCodec::FromText(R"({"Weapons":[{"Weapon":)" + full + R"(,"Price":1},{"Weapon":)" + full +
                                R"(,"Price":2},{"Weapon":{"WeaponName":"Rifle","Id":"r"}},{"Weapon":)" +
                                full + R"(}],"BestDrop":{"Weapon":)" + full + "}}",
                            "save.json");
    ASSERT_EQ(save.Weapons.size(), 4u);
    // These compare pointers, so they test for one shared object, not for equal contents. A change
    // made through one of these skins would therefore be seen by the others.
    EXPECT_EQ(save.Weapons[0]->Weapon, save.Weapons[1]->Weapon);
    EXPECT_EQ(save.Weapons[0]->Weapon, save.Weapons[3]->Weapon);
    EXPECT_EQ(save.Weapons[0]->Weapon, save.BestDrop->Weapon);
    // Price belongs to the owned skin, not to the shared record, so the first two keep their own
    // prices of 1 and 2.
    EXPECT_EQ(save.Weapons[1]->Price, 2);
    const Weapon& partial = *save.Weapons[2]->Weapon;
    EXPECT_NE(save.Weapons[2]->Weapon, save.Weapons[0]->Weapon);
    // The expected record has only the two members that the text gives; the rest stay at their
    // defaults.
    EXPECT_TRUE(partial.SameRecord([] {
        Weapon expected;
        expected.WeaponName = "Rifle";
        expected.Id = "r";
        return expected;
    }()));
    EXPECT_EQ(save.Weapons[0]->Weapon->SkinSprite.Path(), "sprites/skins/a.svg");
    EXPECT_EQ(save.Weapons[0]->Weapon->PriceInterval.MaxPrice, 2);
}

// A number out of range does not make the file unreadable: the reader takes the nearest limit and
// reports the change as a Mend.
TEST_F(SaveCodecTest, NumbersOutsideTheirRangeAreHeldToTheNearestValidValueAndNamed) {
    // The limits here are those of the member's type. TotalOpened may come out as -2147483648,
    // while SaveFile::Load raises a negative count to 0 afterwards. Paths use zero-based indexes,
    // and a very long number is cut in the report, its first digits followed by three dots.
    const struct {
        const char* text;
        const char* path;
        const char* from;
        const char* to;
    } cases[] = {
        {R"({"TotalOpened":3000000000})", "TotalOpened", "3000000000", "2147483647"},
        {R"({"TotalOpened":-99999999999999999999999})", "TotalOpened", "-9999999999...", "-2147483648"},
        {R"({"Weapons":[{"Weapon":{"Rarity":9}}]})", "Weapons[0].Weapon.Rarity", "9", "7"},
        {R"({"Weapons":[{},{"WeaponQuality":-1}]})", "Weapons[1].WeaponQuality", "-1", "0"},
        {R"({"UpgraderHistory":[1,3]})", "UpgraderHistory[1]", "3", "2"},
        {R"({"ShopBlocks":[{"OffersValues":[{"RewardType":-2147483648}]}]})",
         "ShopBlocks[0].OffersValues[0].RewardType", "-2147483648", "0"},
        {R"({"Money":1e39})", "Money", "1e39", "3.4E+38"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<JsonCursor::Mend> mends;
        // The save itself is dropped; this test is about the list passed as the third argument.
        SaveCodec::FromText(c.text, "save.json", &mends);
        // Exactly one entry, so valid neighbours, such as the 1 in [1,3], are not reported.
        ASSERT_EQ(mends.size(), 1u);
        EXPECT_EQ(mends[0].path, c.path);
        EXPECT_EQ(mends[0].from, c.from);
        EXPECT_EQ(mends[0].to, c.to);
    }
}

TEST_F(SaveCodecTest, WrongTypesAndUnknownValuesNameTheMember) {
    // Each message is a required beginning, not the whole text, so the cases without a position
    // accept any detail after it. One byte-order mark is skipped and not counted: when a second
    // one follows, the error is placed at column 1.
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"", "save.json: not valid JSON"},
        {R"({"Money":100,)", "save.json: not valid JSON"},
        {"[1,2]", "save.json: (root): expected an object"},
        {R"({"Money":"lots"})", "save.json: Money: expected a number"},
        {R"({"BattlepassLevel":1.5})", "save.json: BattlepassLevel: expected a whole number"},
        {R"({"ComletedAchieves":[true,1]})", "save.json: ComletedAchieves[1]: expected true or false"},
        {R"({"BestDrop":7})", "save.json: BestDrop: expected an object"},
        {"{\"Nickname\":\"\xff\"}", "save.json: not valid JSON"},  // a byte that is no UTF-8
        {R"({"Money":1} trailing)", "save.json: not valid JSON"},
        // Bytes from the file are named escaped, so the message is always valid UTF-8.
        {"\xEF{}", "save.json: not valid JSON (line 1, column 1: unexpected '\\xEF')"},
        {"\xEF\xBB\xBF[1]", "save.json: (root): expected an object"},  // the mark is passed over
        {"\xEF\xBB\xBF\xEF\xBB\xBF{}", "save.json: not valid JSON (line 1, column 1: unexpected '\\xEF')"},
        {"{\"Unknown\":" + std::string(100000, '['), "save.json: not valid JSON"},  // far too deep for a save
    };
    for (const auto& c : cases) {
        try {
            SaveCodec::FromText(c.text, "save.json");
            // Reached only if the text was accepted. Cutting it to 80 characters keeps the case
            // with 100000 brackets from flooding the output.
            ADD_FAILURE() << "accepted " << c.text.substr(0, 80);
        } catch (const engine::DataError& error) {
            // rfind with position 0 can match only at the very start, so this is a starts-with
            // test.
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u)
                << c.text.substr(0, 80) << " -> " << error.what();
        }
    }
}

TEST(WeaponSaveCompareTo, OrdersByRarityThenPriceWithEqualPricesEqual) {
    // Each skin gets a Weapon record of its own, so the two sides of a comparison share nothing.
    const auto make = [](float price, WeaponRarity rarity) {
        auto weapon = std::make_shared<Weapon>();
        weapon->Rarity = rarity;
        WeaponSave skin(weapon);
        skin.Price = price;
        return skin;
    };
    using R = WeaponRarity;
    // The rows add up to this rule: equal prices give 0 at once; otherwise the rarer skin is
    // greater; with equal rarity the dearer one is. So 5 Legendary beats 10 Rare, while 7 Immortal
    // and 7 Common tie.
    const struct {
        float ap;
        R ar;
        float bp;
        R br;
        int expected;
    } cases[] = {
        {10, R::Rare, 5, R::Rare, 1},        // dearer, same rarity
        {10, R::Legendary, 5, R::Rare, 1},   // dearer and rarer
        {5, R::Legendary, 10, R::Rare, 1},   // rarer but cheaper
        {5, R::Rare, 10, R::Rare, -1},       // cheaper, same rarity
        {5, R::Rare, 10, R::Legendary, -1},  // cheaper and commoner
        {10, R::Rare, 5, R::Legendary, -1},  // dearer but commoner
        {7, R::Rare, 7, R::Legendary, 0},    // equal prices are equal whatever the rarities
        {7, R::Immortal, 7, R::Common, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(make(c.ap, c.ar).CompareTo(make(c.bp, c.br)), c.expected)
            << c.ap << "/" << int(c.ar) << " vs " << c.bp << "/" << int(c.br);
}

}  // namespace
