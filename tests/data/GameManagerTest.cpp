// Start-up: the order of the steps, the header labels, the unreadable-save alert and the writes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/CatalogueFixture.h"
#include "data/GameManager.h"
#include "data/SaveCodec.h"
#include "engine/Engine.h"
#include "progression/CatalogueKinds.h"

namespace {

namespace fs = std::filesystem;

// Boots a GameManager inside a real engine on a small catalogue and a temporary data folder, then
// drives it with frames, events and pause, resume and quit notices. Its hooks are recorders:
// start-up steps append to calls, and messages collect in alerts. A test that needs an existing
// save writes the file before Boot, since the save is loaded by the time Boot returns. Saves go
// out on a writer's thread, so tests call WaitForWrites after a pause or resume before they read
// the file, and a failure is told on a later frame.
engine::InputEvent Notice(engine::InputEvent::Type type) {
    engine::InputEvent event;
    event.type = type;
    return event;
}

class GameManagerTest : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        WriteSmallCatalogue();
    }

    GameManager::Hooks MakeHooks() {
        GameManager::Hooks hooks;
        hooks.catalogueKinds = CatalogueKinds();
        hooks.dataFolder = _data.Path();
        // A fixed clock makes the names of set-aside saves predictable: this moment gives
        // save.unreadable-20261223-120000.json. Parse's result is dereferenced at once, so the
        // text must stay a valid date.
        hooks.now = [] { return *DateText::Parse("2026-12-23 12:00:00"); };
        hooks.initializeAds = [this] { calls += "ads;"; };
        hooks.showAlert = [this](const std::string& text) { alerts.push_back(text); };
        hooks.skinSelected = &skinSelected;
        hooks.marketDataInitialize = [this] { calls += "market;"; };
        hooks.battlepassHomeInit = [this] { calls += "battlepass;"; };
        hooks.achievementsNotify = [this] { calls += "achievements;"; };
        return hooks;
    }

    template <class T>
    T* Widget(const std::string& name) {
        return engine::GameObject::Create(name, engine.Root())->AddComponent<T>();
    }

    // Builds the start-up object, then the widgets, as the scene does, and runs the first frame.
    GameManager* Boot() {
        auto* manager =
            engine::GameObject::Create("Managers", engine.Root())->AddComponent<GameManager>(MakeHooks());
        // These pointers must all be set before the frame at the end, which is the first to fill
        // the labels and images. A widget that start-up begins to use has to be added here too.
        manager->_homeMoney = Widget<engine::Label>("HomeMoney");
        manager->_moneyTexts = {Widget<engine::Label>("MoneyA"), Widget<engine::Label>("MoneyB")};
        manager->_avatar = Widget<engine::Image>("Avatar");
        manager->_profileAvatar = Widget<engine::Image>("ProfileAvatar");
        manager->_rank = Widget<engine::Image>("Rank");
        manager->_profileRank = Widget<engine::Image>("ProfileRank");
        manager->_background = Widget<engine::Image>("Background");
        manager->_eligible = Widget<engine::Label>("Eligible");
        manager->_selected = Widget<engine::Label>("Selected");
        manager->_notSelected = Widget<engine::Label>("NotSelected");
        manager->_noEligible = Widget<engine::Label>("NoEligible");
        manager->_confirmContract = Widget<engine::Button>("Confirm");
        engine.RunFrames(1);
        return manager;
    }

    fs::path SavePath() const { return _data.Path() / "save.json"; }
    std::string ReadSave() const {
        std::ifstream in(SavePath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    engine::Event<> skinSelected;  // stands in for the contract's event; outlives the engine
    engine::Engine engine;
    std::string calls;
    std::vector<std::string> alerts;

private:
    TempFolder _data;
};

TEST_F(GameManagerTest, AFirstStartShowsTheNewPlayer) {
    GameManager* manager = Boot();
    // One string records both order and number: a step that ran early, twice or not at all would
    // change it.
    EXPECT_EQ(calls, "ads;market;battlepass;achievements;");
    EXPECT_EQ(engine.TargetFrameRate(), 60);
    EXPECT_EQ(manager->SavePath(), SavePath());
    EXPECT_EQ(manager->_homeMoney->text(), "100 $");
    EXPECT_EQ(manager->_moneyTexts[1]->text(), "Balance: 100 $");
    EXPECT_EQ(manager->_avatar->sprite, Data::Config.DefaultAvatar);
    EXPECT_EQ(manager->_profileAvatar->sprite, Data::Config.DefaultAvatar);
    EXPECT_EQ(manager->_rank->sprite, Data::Config.RankIcons[0]);
    EXPECT_EQ(manager->_profileRank->sprite, Data::Config.RankIcons[0]);
    EXPECT_EQ(manager->_background->sprite, Data::Config.Backgrounds[0]);
    EXPECT_EQ(Data::EligibleCounter, 0);
    EXPECT_EQ(Data::SelectedCounter, 0);
    ASSERT_NE(Data::BPCurrentLevel, nullptr);
    EXPECT_EQ(Data::BPCurrentLevel->Id, 0);
    EXPECT_TRUE(alerts.empty());
    EXPECT_FALSE(fs::exists(SavePath()));  // nothing is written before a pause or quit
}

TEST_F(GameManagerTest, HeaderFollowsMoneyAndAvatar) {
    GameManager* manager = Boot();
    // The amounts are rounded to cents on the exact float value. 0.125 is a true tie and goes to
    // the even 0.12; 99.995f is stored slightly above 99.995 and becomes 100; 1234567.8f is stored
    // as 1234567.75, since floats of that size lie 0.125 apart.
    const struct {
        float money;
        const char* text;
    } cases[] = {{0.125f, "0.12"},
                 {30.5f, "30.5"},
                 {0.1f, "0.1"},
                 {99.995f, "100"},
                 {1234567.8f, "1\u2009234\u2009567.75"}};
    for (const auto& c : cases) {
        PlayerData::SetMoney(c.money);
        EXPECT_EQ(manager->_homeMoney->text(), std::string(c.text) + " $");
        EXPECT_EQ(manager->_moneyTexts[0]->text(), std::string("Balance: ") + c.text + " $");
    }
    PlayerData::Save.AvatarIndex = 3;
    // AvatarIndex is a plain field, so writing it raises nothing; InvokeAll is what makes the
    // header read it again.
    PlayerData::InvokeAll();
    EXPECT_EQ(manager->_avatar->sprite, Data::Config.Avatars[3]);
    EXPECT_EQ(manager->_profileAvatar->sprite, Data::Config.Avatars[3]);
}

TEST_F(GameManagerTest, ContractLabelsFollowTheCounters) {
    GameManager* manager = Boot();
    // The manager has to be the one subscriber, or Invoke below would test nothing.
    ASSERT_EQ(skinSelected.Count(), 1);
    // Zero selected shows the not-selected label, zero eligible shows the empty-list label, and of
    // these rows only the one with ten selected enables the button. The empty list has three
    // texts: 0 eligible with 0 selected says there is nothing to trade, with 4 that the rarity has
    // run out, and with 10 that the contract can be signed.
    const struct {
        int eligible, selected;
        bool notSelected, noEligible, confirm;
        std::string emptyList;  // what the empty list says, when it is shown
    } cases[] = {{0, 0, true, true, false, GameManager::kNothingToTrade},
                 {12, 0, true, false, false, ""},
                 {3, 9, false, false, false, ""},
                 {0, 4, false, true, false, "No more skins of this rarity to pick."},
                 {0, 10, false, true, true, "Ten picked: sign the contract, or tap a pick to put it back."}};
    for (const auto& c : cases) {
        Data::EligibleCounter = c.eligible;
        Data::SelectedCounter = c.selected;
        skinSelected.Invoke();
        EXPECT_EQ(manager->_eligible->text(), "Eligible for Exchange:" + std::to_string(c.eligible));
        EXPECT_EQ(manager->_selected->text(), "Selected for Exchange:" + std::to_string(c.selected) + "/10");
        EXPECT_EQ(manager->_notSelected->gameObject()->activeSelf(), c.notSelected);
        EXPECT_EQ(manager->_noEligible->gameObject()->activeSelf(), c.noEligible);
        if (c.noEligible) {
            EXPECT_EQ(manager->_noEligible->text(), c.emptyList);
        }
        EXPECT_EQ(manager->_confirmContract->interactable, c.confirm);
    }
}

TEST_F(GameManagerTest, AFreedStartUpObjectLeavesNoHandlersBehind) {
    GameManager* manager = Boot();
    // A count of one first makes the zeros below mean that a handler was removed, not that it was
    // never there.
    ASSERT_EQ(PlayerData::OnMoneyChanged.Count(), 1);
    engine::GameObject::Destroy(manager->gameObject());
    // Destroy is followed by a frame before the counts are read, so the handlers must be gone by
    // the end of that frame.
    engine.RunFrames(1);
    EXPECT_EQ(PlayerData::OnMoneyChanged.Count(), 0);
    EXPECT_EQ(PlayerData::OnAvatarChanged.Count(), 0);
    EXPECT_EQ(skinSelected.Count(), 0);
    EXPECT_EQ(engine.OnQuit.Count(), 0);
    PlayerData::SetMoney(3);  // nothing reaches the freed object
}

TEST_F(GameManagerTest, PauseResumeAndQuitWriteTheSave) {
    GameManager* manager = Boot();
    // The quit waits for its write: the file is whole when the frame returns.
    engine.Frame(1.0 / 60, {Notice(engine::InputEvent::Type::Quit)});
    ASSERT_TRUE(fs::exists(SavePath()));
    EXPECT_EQ(ReadSave(), SaveCodec::ToText(Save()));  // the new player's record
    EXPECT_EQ(manager->Writer().Written(), 1);

    PlayerData::SetMoney(55.5f);
    PlayerData::WeaponsList.push_back(std::make_shared<WeaponSave>(Data::AllWeapons[0]));
    engine.Frame(1.0 / 60, {Notice(engine::InputEvent::Type::Pause)});
    // What changes after the pause's snapshot is not in its write.
    PlayerData::SetMoney(77);
    manager->WaitForWrites();
    const std::string paused = ReadSave();
    // The file holds 55.5 and not 77, which shows that the state was copied during the pause's
    // frame and not when the writer got to it.
    EXPECT_NE(paused.find("\"Money\":55.5"), std::string::npos);
    EXPECT_EQ(manager->Writer().Written(), 2);
    // Putting the money back makes the state equal to the last one written. The resume is then
    // counted under Unchanged, 1, and Written stays at 2.
    PlayerData::SetMoney(55.5f);
    // Nothing changed since: the resume leaves the file alone.
    engine.Frame(1.0 / 60, {Notice(engine::InputEvent::Type::Resume)});
    manager->WaitForWrites();
    EXPECT_EQ(ReadSave(), paused);
    EXPECT_EQ(manager->Writer().Written(), 2);
    EXPECT_EQ(manager->Writer().Unchanged(), 1);
    EXPECT_TRUE(alerts.empty());
}

TEST_F(GameManagerTest, AWriteThatFailsOnTheWritersThreadIsToldOnTheNextFrame) {
    GameManager* manager = Boot();
    engine.RunFrames(1);
    alerts.clear();
    // A folder where the save should be: the rename over it fails.
    fs::remove(SavePath());
    fs::create_directory(SavePath());
    // A folder with something in it can be neither replaced by a renamed file nor cleared by
    // fs::remove, so the write has to fail.
    fs::create_directory(SavePath() / "inside");
    PlayerData::SetMoney(12);
    engine.Frame(1.0 / 60, {Notice(engine::InputEvent::Type::Pause)});
    manager->WaitForWrites();
    EXPECT_TRUE(alerts.empty()) << "the message waits for the main thread";
    engine.RunFrames(1);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("Your progress could not be saved"), std::string::npos) << alerts[0];
    // Written counts successes alone: still 0 after the failed write, then 1 after the resume.
    EXPECT_EQ(manager->Writer().Written(), 0);
    // Once the way is clear again the same state is written: a failed write is not taken as done.
    fs::remove_all(SavePath());
    engine.Frame(1.0 / 60, {Notice(engine::InputEvent::Type::Resume)});
    manager->WaitForWrites();
    EXPECT_TRUE(fs::is_regular_file(SavePath()));
    EXPECT_EQ(manager->Writer().Written(), 1);
}

TEST_F(GameManagerTest, ASavedGameIsRestored) {
    // The values differ from a new player's, so a field that was not loaded would show up as its
    // default.
    Save saved;
    saved.Money = 12.34f;
    saved.AvatarIndex = 5;
    saved.BackgroundId = 2;
    saved.Level = 4;
    saved.BattlepassLevel = 3;
    saved.Weapons = {std::make_shared<WeaponSave>(std::string("a")),
                     std::make_shared<WeaponSave>(std::string("b"))};
    std::ofstream(SavePath(), std::ios::binary) << SaveCodec::ToText(saved);

    GameManager* manager = Boot();
    EXPECT_EQ(manager->_homeMoney->text(), "12.34 $");
    EXPECT_EQ(manager->_avatar->sprite, Data::Config.Avatars[5]);
    EXPECT_EQ(manager->_rank->sprite, Data::Config.RankIcons[4]);
    EXPECT_EQ(manager->_background->sprite, Data::Config.Backgrounds[2]);
    EXPECT_EQ(PlayerData::WeaponsList.size(), 2u);
    EXPECT_EQ(Data::EligibleCounter, 2);
    ASSERT_NE(Data::BPCurrentLevel, nullptr);
    // BattlepassLevel counts from one and the level Ids from zero, so 3 in the save is Id 2.
    EXPECT_EQ(Data::BPCurrentLevel->Id, 2);
}

TEST_F(GameManagerTest, AnUnreadableSaveIsKeptAndTheAlertComesOnTheFirstFrame) {
    std::ofstream(SavePath(), std::ios::binary) << "{\"Money\":";
    GameManager* manager = Boot();
    EXPECT_EQ(manager->_homeMoney->text(), "100 $");
    ASSERT_EQ(alerts.size(), 1u);
    const fs::path kept = SavePath().parent_path() / "save.unreadable-20261223-120000.json";
    EXPECT_NE(alerts[0].find(kept.filename().string()), std::string::npos) << alerts[0];
    EXPECT_TRUE(fs::exists(kept));
}

TEST_F(GameManagerTest, AMendedSaveKeepsItsRecordsAndThePlayerIsToldOnceOnTheFirstFrame) {
    // This JSON parses, so the save is mended value by value and not set aside: the level below
    // its range becomes 1, and both weapons stay although the first has a quality that is not
    // accepted.
    std::ofstream(SavePath(), std::ios::binary)
        << R"({"Money":250.5,"BattlepassLevel":-2147483648,"Weapons":[{"Price":3,"WeaponQuality":5},{"Price":4}]})";
    GameManager* manager = Boot();
    EXPECT_EQ(manager->_homeMoney->text(), "250.5 $");
    EXPECT_EQ(PlayerData::WeaponsList.size(), 2u);
    EXPECT_EQ(PlayerData::Save.BattlepassLevel, 1);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("WeaponQuality 5"), std::string::npos) << alerts[0];
    EXPECT_NE(alerts[0].find("BattlepassLevel -2147483648"), std::string::npos) << alerts[0];
    // A single entry in the folder shows that no unreadable copy was made of a save that could be
    // mended.
    EXPECT_EQ(std::distance(fs::directory_iterator(SavePath().parent_path()), fs::directory_iterator()), 1);
}

}  // namespace
