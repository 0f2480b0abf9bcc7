// The contract: eligibility and contract order, selecting and un-selecting with the held-back skins at ten,
// clearing, the trade with its odds, result panel, sale and experience, and the rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "data/NumberText.h"
#include "engine/Random.h"
#include "trade/ContractFixture.h"

namespace {

using Skins = std::vector<WeaponSavePtr>;

// Joins the parts in the order given, so an expected list can be written as the rarity groups from
// top to bottom.
Skins Concat(std::initializer_list<Skins> parts) {
    Skins all;
    for (const Skins& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Adds a log of the selection event to the shared fixture, so a test can check how often the event
// was raised and what the counters held at that moment, not just their final values.
class ContractTest : public ContractFixture {
protected:
    void SetUp() override {
        ContractFixture::SetUp();
        // The handler reads the counters while the event is being raised, so the screen must
        // update both before raising it; otherwise the log would hold old values.
        selectionKept = Contract::OnSkinSelected.Subscribe(
            [this] { seen.emplace_back(Data::EligibleCounter, Data::SelectedCounter); });
    }
    // Taps in the order given, which becomes the order of selection. The skins must share one
    // rarity, because the first tap takes the others off the list.
    void SelectAll(const Skins& skins) {
        for (const auto& skin : skins) TapEligible(skin);
    }
    // Ten Rare skins of Alpha selected from a fresh screen; returns them.
    Skins TenSelected(const std::string& caseName = "Alpha", WeaponRarity rarity = WeaponRarity::Rare) {
        Skins ten = Own(caseName, rarity, 10);
        // The list is rebuilt after the skins are added, so that they have rows to tap. Skins
        // owned earlier stay owned and may be listed too until the first tap.
        contract->ShowContractItems();
        SelectAll(ten);
        return ten;
    }

    std::vector<std::pair<int, int>> seen;  // (eligible, selected) each time the event was raised
    // Declared after seen and therefore destroyed before it, so the handler's subscription ends
    // while the log still exists.
    engine::Subscription selectionKept;
};

// The skins are acquired in mixed order, so the expected list can only come from sorting. The two
// Rare ones come from different cases and must keep the order in which they were acquired.
TEST_F(ContractTest, OnlySkinsBelowAncientAreEligibleHighestRarityFirstTiesInAcquisitionOrder) {
    const Skins rare1 = Own("Alpha", WeaponRarity::Rare);
    const Skins ancient = Own("Alpha", WeaponRarity::Ancient);
    const Skins common = Own("Beta", WeaponRarity::Common);
    const Skins legendary = Own("Beta", WeaponRarity::Legendary);
    const Skins rare2 = Own("Beta", WeaponRarity::Rare);
    const Skins mythically = Own("Alpha", WeaponRarity::Mythically);
    const Skins uncommon = Own("Alpha", WeaponRarity::Uncommon);
    // The rarities above Ancient exist only outside the small cases: owned copies of their own records.
    for (WeaponRarity rarer : {WeaponRarity::ExceedinglyRare, WeaponRarity::Immortal}) {
        // The record is copied before its rarity is changed, so the catalogue's own Ancient record
        // stays as it was.
        auto record = std::make_shared<Weapon>(*ancient.front()->Weapon);
        record->Rarity = rarer;
        PlayerData::WeaponsList.push_back(std::make_shared<WeaponSave>(record));
    }

    contract->ShowContractItems();

    EXPECT_EQ(EligibleShown(), Concat({legendary, mythically, rare1, rare2, uncommon, common}));
    EXPECT_EQ(contract->eligibleSkins, EligibleShown());
    EXPECT_TRUE(SelectedShown().empty());
    // Nine skins are owned; the Ancient one and the two rarer ones are left out, which gives 6.
    // Comparing the whole log also proves that showing the screen raises the event exactly once.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{6, 0}}));
}

TEST_F(ContractTest, TheFirstSelectionDropsEveryOtherRarityAndSetsTheCounters) {
    const Skins mythically = Own("Alpha", WeaponRarity::Mythically, 3);
    Own("Beta", WeaponRarity::Rare, 2);
    Own("Beta", WeaponRarity::Legendary);
    contract->ShowContractItems();
    // Drops the entry made by showing the screen, so the log below holds the tap's event alone.
    seen.clear();

    TapEligible(mythically[1]);

    EXPECT_EQ(EligibleShown(), (Skins{mythically[0], mythically[2]}));
    EXPECT_EQ(contract->eligibleSkins, EligibleShown());
    EXPECT_EQ(SelectedShown(), (Skins{mythically[1]}));
    EXPECT_EQ(contract->selectedSkins, (Skins{mythically[1]}));
    // Of six skins the tap removes the two Rare, the Legendary and the tapped one, leaving 2
    // eligible and 1 selected, reported in a single event.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{2, 1}}));

    // A later selection removes only its own row.
    TapEligible(mythically[0]);
    EXPECT_EQ(EligibleShown(), (Skins{mythically[2]}));
    // Selected skins are listed in the order they were tapped, not in the order they are owned.
    EXPECT_EQ(SelectedShown(), (Skins{mythically[1], mythically[0]}));
    EXPECT_EQ(seen.back(), std::make_pair(1, 2));
}

TEST_F(ContractTest, AtTenTheAreaEmptiesAndUnselectingBringsBackTheHeldBackSkinsThenItself) {
    const Skins rare = Own("Alpha", WeaponRarity::Rare, 13);
    Own("Beta", WeaponRarity::Common, 2);
    contract->ShowContractItems();
    const Skins picked(rare.begin(), rare.begin() + 10);
    SelectAll(picked);

    EXPECT_TRUE(EligibleShown().empty());
    EXPECT_EQ(seen.back(), std::make_pair(0, 10));
    // With ten selected, the rows and the counter say 0 while eligibleSkins still holds the three
    // left over. The two lists differ in this state, so code that needs the visible skins must not
    // read eligibleSkins.
    EXPECT_EQ(contract->eligibleSkins, (Skins{rare[10], rare[11], rare[12]}));  // held back

    TapSelected(rare[3]);

    // The held-back skins return first and the un-selected one is added at the end, without
    // sorting: 3 + 1 = 4 eligible and 9 selected.
    EXPECT_EQ(EligibleShown(), (Skins{rare[10], rare[11], rare[12], rare[3]}));
    EXPECT_EQ(contract->eligibleSkins, EligibleShown());
    EXPECT_EQ(seen.back(), std::make_pair(4, 9));
    Skins stillPicked = picked;
    stillPicked.erase(stillPicked.begin() + 3);
    EXPECT_EQ(SelectedShown(), stillPicked);
    EXPECT_EQ(contract->selectedSkins, stillPicked);

    // Below nine the skin simply goes back to the end.
    TapSelected(rare[0]);
    EXPECT_EQ(EligibleShown(), (Skins{rare[10], rare[11], rare[12], rare[3], rare[0]}));
    EXPECT_EQ(seen.back(), std::make_pair(5, 8));
}

TEST_F(ContractTest, AfterClearingAllAnotherRarityHoldsBackOnlyItsOwnSkins) {
    const Skins rare = Own("Alpha", WeaponRarity::Rare, 11);
    const Skins common = Own("Beta", WeaponRarity::Common, 12);
    contract->ShowContractItems();
    SelectAll(Skins(rare.begin(), rare.begin() + 10));

    contract->ClearAllSelected();
    // Everything owned returns in contract order, 11 + 12 = 23, including the eleventh Rare skin
    // that was held back at ten.
    EXPECT_EQ(EligibleShown(), Concat({rare, common}));
    EXPECT_TRUE(SelectedShown().empty());
    EXPECT_TRUE(contract->selectedSkins.empty());
    EXPECT_EQ(seen.back(), std::make_pair(23, 0));

    SelectAll(Skins(common.begin(), common.begin() + 10));
    TapSelected(common[9]);
    // Two of the twelve Common skins were held back, and the un-selected one makes three. A Rare
    // skin here would mean that the earlier selection's held-back skins had not been dropped.
    EXPECT_EQ(EligibleShown(), (Skins{common[10], common[11], common[9]}));
    EXPECT_EQ(seen.back(), std::make_pair(3, 9));
}

TEST_F(ContractTest, UnselectingTheOnlySelectedSkinRestoresEveryRarityInContractOrder) {
    const Skins common = Own("Beta", WeaponRarity::Common, 2);
    const Skins legendary = Own("Alpha", WeaponRarity::Legendary);
    const Skins rare = Own("Alpha", WeaponRarity::Rare, 3);
    contract->ShowContractItems();
    TapEligible(rare[1]);
    ASSERT_EQ(EligibleShown(), (Skins{rare[0], rare[2]}));

    TapSelected(rare[1]);

    // With nothing selected any more, the list is rebuilt in contract order instead of having the
    // skin added at its end: rare[1] is back between its neighbours and the other rarities return,
    // 1 + 3 + 2 = 6.
    EXPECT_EQ(EligibleShown(), Concat({legendary, rare, common}));
    EXPECT_EQ(contract->eligibleSkins, EligibleShown());
    EXPECT_TRUE(SelectedShown().empty());
    EXPECT_EQ(seen.back(), std::make_pair(6, 0));
}

TEST_F(ContractTest, TheTradeTakesTheTenAndGivesOneSkinOfTheNextRarityKeptUntilSold) {
    // An Ancient skin is not eligible, so it must come through the trade untouched, and it stays
    // first because the received skin is added at the end.
    const Skins other = Own("Beta", WeaponRarity::Ancient);
    const Skins ten = TenSelected();
    PlayerData::SetMoney(100);
    const float expBefore = PlayerData::Exp();
    // Cleared after the selecting, whose taps make sounds and raise events of their own, so what
    // is recorded from here on comes from the trade.
    audio.ClearCalls();
    seen.clear();

    contract->ConfirmContract();

    // One Ancient and ten Rare skins, less the ten, plus the one received: 1 + 10 - 10 + 1 = 2.
    ASSERT_EQ(PlayerData::WeaponsList.size(), 2u);
    EXPECT_EQ(PlayerData::WeaponsList.front(), other.front());
    const WeaponSavePtr received = PlayerData::WeaponsList.back();
    for (const auto& traded : ten)
        EXPECT_EQ(std::count(PlayerData::WeaponsList.begin(), PlayerData::WeaponsList.end(), traded), 0);
    EXPECT_EQ(received->Weapon->Rarity, WeaponRarity::Mythically);
    EXPECT_EQ(received->CollectionName, "Alpha Collection");
    EXPECT_FLOAT_EQ(PlayerData::Money(), 100);
    EXPECT_EQ(PlayerData::Save.CollectorWeapons, (std::vector<std::string>{received->Weapon->Id}));
    EXPECT_EQ(PlayerData::Save.BestDrop, received);  // made as a drop
    EXPECT_TRUE(contract->selectedSkins.empty());
    EXPECT_TRUE(seen.empty());  // the trade leaves the counters as they were
    EXPECT_EQ(Data::SelectedCounter, 10);

    // The result panel.
    EXPECT_TRUE(contract->viewPanel->activeSelf());
    EXPECT_EQ(contract->title->text(), received->Weapon->WeaponName + " | " + received->Weapon->SkinName +
                                           "\n<size=45>Alpha Collection</size>");
    EXPECT_EQ(contract->description->text(), "Quality: " + QualityName(received->WeaponQuality) +
                                                 " \nFloat: " + NumberText::Format(received->SkinFloat));
    EXPECT_EQ(contract->price->text(), NumberText::Format(received->Price) + "$");
    EXPECT_EQ(contract->weapon->sprite, received->Weapon->SkinSprite);
    // Rarities index the icons from 0 for Common, so the Mythically result uses 3, and the same
    // number appears in the sound's file name. The row test below uses 1 for Uncommon.
    EXPECT_EQ(contract->rarity->sprite, Data::Config.RarityIcons[3]);
    EXPECT_EQ(contract->collection->sprite, Data::CollectionsSprites["Alpha Collection"]);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"sounds/rarity_3.wav"}));
    const float gained = PlayerData::Exp() - expBefore;
    // The experience is a random whole amount, so a single trade can only be held to its range;
    // the test with 2000 trades checks that both ends occur.
    EXPECT_GE(gained, 30);
    EXPECT_LE(gained, 39);

    // A second press of the still-enabled confirm button finds nothing selected.
    contract->ConfirmContract();
    // The trade emptied selectedSkins, so the second call has no ten to take and gives no second
    // result.
    EXPECT_EQ(PlayerData::WeaponsList.size(), 2u);

    // Selling pays the full price once and starts the screen afresh.
    ASSERT_TRUE(contract->sellButton->Click());
    EXPECT_FLOAT_EQ(PlayerData::Money(), 100 + received->Price);
    EXPECT_EQ(PlayerData::WeaponsList, other);
    EXPECT_FALSE(contract->viewPanel->activeSelf());
    // The Ancient skin is the one left and it is not eligible, so the fresh screen reports 0 and
    // 0.
    EXPECT_EQ(seen.back(), std::make_pair(0, 0));
    // The result of this click is not checked, since what matters is that the balance does not
    // change again.
    contract->sellButton->Click();
    EXPECT_FLOAT_EQ(PlayerData::Money(), 100 + received->Price);
}

TEST_F(ContractTest, EachTradeReplacesTheSaleOfTheLastResult) {
    TenSelected();
    contract->ConfirmContract();
    const WeaponSavePtr first = PlayerData::WeaponsList.back();
    // The first result is kept, so its sale must no longer be on offer once the second trade is
    // made.
    contract->CloseResult();
    TenSelected("Beta");
    contract->ConfirmContract();
    const WeaponSavePtr second = PlayerData::WeaponsList.back();
    // From a balance of zero, the money after the click is exactly what was sold. If the first
    // sale were still attached, the balance would be both prices together and the first skin would
    // be gone.
    PlayerData::SetMoney(0);

    contract->sellButton->Click();

    EXPECT_FLOAT_EQ(PlayerData::Money(), second->Price);
    EXPECT_EQ(std::count(PlayerData::WeaponsList.begin(), PlayerData::WeaponsList.end(), first), 1);
}

// Nine skins of Alpha and one of Beta: every Ancient entry of both cases is as likely as any other, so
// the lone Beta skin gives Beta as much weight as Alpha's nine.
TEST_F(ContractTest, EveryCandidateOfTheInvolvedCasesIsEquallyLikely) {
    // A fixed seed makes the draws the same on each run, so the tolerance below cannot fail by
    // chance now and then.
    engine::Random::Shared().Seed(2026);
    constexpr int kTrades = 2000;
    std::map<std::string, int> counts;
    // Both start outside the possible range, so the first trade replaces them.
    int minExp = 1000, maxExp = -1;
    for (int t = 0; t < kTrades; ++t) {
        // Removes the last trade's result, so that the one skin left after each trade is the one
        // just received.
        PlayerData::WeaponsList.clear();
        const Skins ten =
            Concat({Own("Alpha", WeaponRarity::Legendary, 9), Own("Beta", WeaponRarity::Legendary)});
        contract->ShowContractItems();
        SelectAll(ten);
        const float before = PlayerData::Exp();
        contract->ConfirmContract();
        ASSERT_EQ(PlayerData::WeaponsList.size(), 1u);
        counts[PlayerData::WeaponsList.front()->Weapon->WeaponName] += 1;
        const int gained = static_cast<int>(PlayerData::Exp() - before);
        minExp = std::min(minExp, gained);
        maxExp = std::max(maxExp, gained);
        contract->CloseResult();
    }
    // The first number in a name is the rarity's index, 5 for Ancient, and the second tells the
    // two entries of that rarity apart.
    const std::vector<std::string> ancient = {"Alpha 5 0", "Alpha 5 1", "Beta 5 0", "Beta 5 1"};
    // Checked before the loop because a name outside this list would add a fifth entry to the map,
    // which the loop would not notice.
    ASSERT_EQ(counts.size(), ancient.size());
    // The tolerance of 80 is about four sigma. Weighting by the number of skins would give about
    // 900 for each Alpha entry and 100 for each Beta one, far outside it.
    for (const auto& name : ancient) {
        // 500 expected, sigma about 19.
        EXPECT_NEAR(counts[name], kTrades / 4, 80) << name;
    }
    // Both ends of 30 to 39 are reached and nothing beyond them.
    EXPECT_EQ(minExp, 30);
    EXPECT_EQ(maxExp, 39);
}

TEST_F(ContractTest, WithoutACandidateOfTheNextRarityNothingChanges) {
    // A reference, so the erase changes the case that the contract draws from. With its Ancient
    // entries gone, ten Legendary skins of Alpha have no possible result.
    auto& weapons = CaseNamed("Alpha")->Weapons;
    weapons.erase(std::remove_if(weapons.begin(), weapons.end(),
                                 [](const WeaponPtr& w) { return w->Rarity == WeaponRarity::Ancient; }),
                  weapons.end());
    const Skins ten = TenSelected("Alpha", WeaponRarity::Legendary);
    const Skins owned = PlayerData::WeaponsList;
    PlayerData::SetMoney(50);
    audio.ClearCalls();

    contract->ConfirmContract();

    EXPECT_EQ(PlayerData::WeaponsList, owned);
    // The selection is kept along with the skins, so the player is left with the same ten still
    // chosen.
    EXPECT_EQ(contract->selectedSkins, ten);
    EXPECT_FLOAT_EQ(PlayerData::Exp(), 0);
    EXPECT_FLOAT_EQ(PlayerData::Money(), 50);
    EXPECT_TRUE(PlayerData::Save.CollectorWeapons.empty());
    EXPECT_FALSE(contract->viewPanel->activeSelf());
    EXPECT_TRUE(Sounds().empty());
}

struct CandidateCase {
    const char* name;
    std::vector<std::string> collections;  // of the selected skins, in order of selection
    std::vector<std::string> expected;     // the candidates' weapon names, in order
};
// GoogleTest calls this to print the parameter in its messages, so a case shows its name instead
// of raw bytes.
void PrintTo(const CandidateCase& c, std::ostream* os) { *os << c.name; }

class ContractCandidatesTest : public ContractFixture, public ::testing::WithParamInterface<CandidateCase> {};

TEST_P(ContractCandidatesTest, CasesInOrderOfFirstAppearanceEachOnce) {
    Skins skins;
    for (const auto& collection : GetParam().collections) {
        if (collection == "Alpha" || collection == "Beta") {
            // Each entry owns a new skin, so a repeated collection means several skins of one
            // case, as in a real selection.
            skins.push_back(Own(collection, WeaponRarity::Rare).front());
        } else {
            // A skin of a collection the catalogue no longer has, as an old save may hold.
            auto record = std::make_shared<Weapon>(*CaseNamed("Alpha")->Weapons[4]);
            // The collection name is changed on the save, not on the weapon record, so the case
            // must be looked up by the save's name.
            auto lost = std::make_shared<WeaponSave>(record);
            lost->CollectionName = collection;
            skins.push_back(lost);
        }
    }
    std::vector<std::string> names;
    // Candidates needs just the list of skins, so no screen is opened here. Three Alpha skins
    // still give Alpha's two Mythically entries once, and an unknown collection is passed over
    // without stopping the ones after it.
    for (const auto& candidate : Contract::Candidates(skins)) names.push_back(candidate->WeaponName);
    EXPECT_EQ(names, GetParam().expected);
}

// The lambda makes each case's name part of the test's name, so the names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Contract, ContractCandidatesTest,
    ::testing::Values(
        CandidateCase{"OneCollection", {"Alpha", "Alpha", "Alpha"}, {"Alpha 3 0", "Alpha 3 1"}},
        CandidateCase{
            "BetaFirst", {"Beta", "Alpha", "Beta"}, {"Beta 3 0", "Beta 3 1", "Alpha 3 0", "Alpha 3 1"}},
        CandidateCase{"UnknownCollection", {"Gone Collection", "Alpha"}, {"Alpha 3 0", "Alpha 3 1"}},
        CandidateCase{"NoneKnown", {"Gone Collection"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// weaponName is the text the row should show, not the name in the catalogue: the same weapon is
// used in both cases and the flag alone changes the text.
struct RowCase {
    const char* name;
    bool statTrak;
    const char* weaponName;
};
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class ContractRowTest : public ContractFixture, public ::testing::WithParamInterface<RowCase> {};

TEST_P(ContractRowTest, ShowsTheSkinAndClicksThenPlaysTheClick) {
    WeaponSavePtr skin = Own("Beta", WeaponRarity::Uncommon).front();
    // Set before the screen is shown, because the rows take their texts from the skin when they
    // are built.
    skin->IsStatTrack = GetParam().statTrak;
    contract->ShowContractItems();
    ASSERT_EQ(contract->EligibleRows().size(), 1u);
    ContractViewers* row = contract->EligibleRows().front();

    EXPECT_EQ(row->weaponName->text(), GetParam().weaponName);
    EXPECT_EQ(row->skinName->text(), "Skin 0");
    EXPECT_EQ(row->rarityIcon->sprite, Data::Config.RarityIcons[1]);
    EXPECT_EQ(row->skin->sprite, skin->Weapon->SkinSprite);

    // Cleared just before the tap, so exactly one click sound must come from it.
    audio.ClearCalls();
    TapEligible(skin);
    EXPECT_EQ(contract->selectedSkins, (Skins{skin}));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"sounds/click.wav"}));
}

// The StatTrak mark stands directly before the weapon's name, with no space between the closing
// tag and the name, and the comparison is exact.
INSTANTIATE_TEST_SUITE_P(Contract, ContractRowTest,
                         ::testing::Values(RowCase{"Plain", false, "Beta 1 0"},
                                           RowCase{"StatTrakWithoutABlank", true,
                                                   "<size=36>StatTrak</size>Beta 1 0"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
