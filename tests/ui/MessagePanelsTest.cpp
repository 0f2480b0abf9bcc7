// The alert and notification panels as the scene builds them: texts, sounds, self-hiding, input.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/Data.h"
#include "data/PlayerData.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/services/FakeDevice.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/RecordingAudio.h"
#include "scene/MessagesLayout.h"
#include "ui/Alert.h"
#include "ui/AudioManager.h"
#include "ui/UIManager.h"

using engine::GameObject;
using engine::RecordingAudio;
using engine::SoundClip;

namespace {

// Builds the real message panels over a full-screen game button and drives them through the static
// calls of Alert. Panel state is read from the panel objects, while sounds are read from a
// recording output that BuildMessagePanels hands to the AudioManager. Time moves only when a test
// advances the engine, which makes the hiding times and the animation's sound repeatable. Alert,
// AudioManager and UIManager are reached through static Instance pointers, and the last test
// checks that these are cleared with their engine and set again by the next one.
class MessagePanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        Data::Config.AlertSound = SoundClip::FromPath("sounds/alert.wav");
        Data::Config.NotificationSound = SoundClip::FromPath("sounds/notification.wav");
        Data::Config.UniversalButtons = {"tick", "click"};
        ctx.canvas = GameObject::Create("Game", engine.Root());
        // A full-screen button standing for the game under the panels.
        GameObject* game = GameObject::Create("Windows", ctx.canvas);
        game->SetSize(1080, 1920);
        gameButton = game->AddComponent<engine::Button>();
        gameButton->onClick.AddListener([this] { ++gameTaps; });
        ctx.messages = GameObject::Create("Messages", ctx.canvas);
        ctx.messages->SetSize(1080, 1920);  // the canvas, as the scene lays it out
        // The canvas and messages objects must be in the context by now, since the panels are
        // built from it. Alert::Instance is read further down and exists only after this call.
        BuildMessagePanels(ctx);
        engine.RunFrames(1);
        // Drops whatever the first frame recorded, so that the tests count only their own sounds.
        audio.ClearCalls();
        alertPanel = Alert::Instance->_alertionPanel;
        notificationPanel = Alert::Instance->_notificationPanel;
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        PlayerData::Reset();
        Data::Reset();
    }
    // Matches both the operation and the clip path, so other calls on the output and other clips
    // do not count.
    int SoundsOf(const std::string& path) const {
        int n = 0;
        for (const auto& call : audio.Calls())
            n += call.op == RecordingAudio::Op::PlaySound && call.clip.Path() == path;
        return n;
    }

    engine::Engine engine;
    RecordingAudio audio;
    engine::FakeDevice device{std::filesystem::temp_directory_path()};
    engine::LocalAdNetwork ads{nullptr};
    // Order of declaration matters from here up: services is built from audio, device and ads, and
    // ctx below from engine and services. Members are initialised in the order they are declared.
    engine::Services services{
        .audio = audio, .device = device, .ads = ads, .localAds = &ads, .deployment = {}};
    SceneContext ctx{engine, services};
    engine::Button* gameButton = nullptr;
    int gameTaps = 0;
    GameObject* alertPanel = nullptr;
    GameObject* notificationPanel = nullptr;
};

TEST_F(MessagePanelsTest, BothPanelsStartHiddenAndTheSoundPlayerUsesTheServicesOutput) {
    EXPECT_FALSE(alertPanel->activeSelf());
    EXPECT_FALSE(notificationPanel->activeSelf());
    ASSERT_NE(AudioManager::Instance, nullptr);
    // Compares addresses: the player must use this very recorder, or the sound counts in the other
    // tests would stay at zero.
    EXPECT_EQ(AudioManager::Instance->_audioSource, &audio);
}

TEST_F(MessagePanelsTest, AnAlertShowsItsTextWithTheAlertSound) {
    Alert::Show("Not enough money!");
    EXPECT_TRUE(alertPanel->activeSelf());
    EXPECT_EQ(Alert::Instance->_alertionText->text(), "Not enough money!");
    EXPECT_EQ(SoundsOf("sounds/alert.wav"), 1);
}

TEST_F(MessagePanelsTest, WithSoundOffTheAlertShowsSilently) {
    PlayerData::SoundState = false;
    Alert::Show("SMT WRONG!");
    EXPECT_TRUE(alertPanel->activeSelf());
    // The whole call list has to be empty, which is stricter than counting alert sounds: with
    // sound off nothing reaches the output.
    EXPECT_TRUE(audio.Calls().empty());
}

// The sound of a second alert follows the repeat rule: it plays again only when the alert clip is
// one that may repeat, or when another sound came between the two.
TEST_F(MessagePanelsTest, TwoAlertsInARowShowTheSecondTextAndRepeatTheSoundByTheRule) {
    struct Case {
        const char* what;
        bool alertMayRepeat;
        bool soundBetween;
        int alertSounds;
    };
    for (const Case c : {Case{"plain repeat", false, false, 1}, Case{"listed clip", true, false, 2},
                         Case{"another sound between", false, true, 2}}) {
        SCOPED_TRACE(c.what);
        // Set afresh for each row, because the "listed clip" row adds an entry that would
        // otherwise still be there for the row after it.
        Data::Config.UniversalButtons = {"tick", "click"};
        // The list holds bare clip names: "alert" stands for sounds/alert.wav, without folder or
        // extension.
        if (c.alertMayRepeat) Data::Config.UniversalButtons.push_back("alert");
        // Forgets the alert that ended the previous row. Otherwise the first alert of the third
        // row would count as a repeat and stay silent, giving 1 sound instead of 2.
        AudioManager::Instance->_lastPlayedSound = {};
        audio.ClearCalls();
        Alert::Show("Please enter the correct amount!");
        if (c.soundBetween) AudioManager::Instance->PlaySound(SoundClip::FromPath("sounds/click.wav"));
        Alert::Show("Min bet is 10 $");
        EXPECT_EQ(Alert::Instance->_alertionText->text(), "Min bet is 10 $");
        EXPECT_TRUE(alertPanel->activeSelf());
        EXPECT_EQ(SoundsOf("sounds/alert.wav"), c.alertSounds);
    }
}

TEST_F(MessagePanelsTest, EachPanelHidesItselfAboutTwoSecondsAfterItIsShown) {
    for (const bool isAlert : {true, false}) {
        SCOPED_TRACE(isAlert ? "alert" : "notification");
        GameObject* panel = isAlert ? alertPanel : notificationPanel;
        if (isAlert)
            Alert::Show("Please try again later!");
        else
            Alert::ShowNotification("Achievement unlocked!", {});
        // The checks at 1.9 s and 2.4 s enclose the end of the display time without tying the test
        // to an exact frame.
        engine.Advance(1.9);
        EXPECT_TRUE(panel->activeSelf());
        engine.Advance(0.5);
        EXPECT_FALSE(panel->activeSelf());
        engine.Advance(3);  // and stays hidden
        EXPECT_FALSE(panel->activeSelf());
    }
}

TEST_F(MessagePanelsTest, AnAlertShownAgainGetsItsWholeTimeFromTheStart) {
    Alert::Show("Please check the internet connection!");
    engine.Advance(1.5);
    Alert::Show("Please try again later!");
    engine.Advance(1.5);  // 3 s after the first: the first alone would be gone
    EXPECT_TRUE(alertPanel->activeSelf());
    // Being active is not enough: the second call must also bring the panel back to full opacity,
    // not leave it partly faded by the first showing.
    EXPECT_NEAR(alertPanel->Alpha(), 1.0f, 1e-4);
    // Now 4 s after the first call and 2.5 s after the second, so the restarted time has run out
    // as well.
    engine.Advance(1);
    EXPECT_FALSE(alertPanel->activeSelf());
}

TEST_F(MessagePanelsTest, ANotificationShowsTextAndIconAndItsAnimationPlaysTheSound) {
    const auto icon = engine::Sprite::FromPath("sprites/ui/notify_achievement.svg");
    Alert::ShowNotification("Achievement unlocked!", icon);
    EXPECT_TRUE(notificationPanel->activeSelf());
    EXPECT_EQ(Alert::Instance->_notificationText->text(), "Achievement unlocked!");
    EXPECT_EQ(Alert::Instance->_notificationIcon->sprite, icon);
    EXPECT_EQ(SoundsOf("sounds/notification.wav"), 0);  // not from the call itself
    // The sound belongs to the panel's animation, which needs a frame to run before it can play
    // it.
    engine.RunFrames(1);
    EXPECT_EQ(SoundsOf("sounds/notification.wav"), 1);
    // Long enough for the panel to run its course and hide. The count must stay at 1, so neither
    // the rest of the animation nor the hiding plays the clip again.
    engine.Advance(3);
    EXPECT_EQ(SoundsOf("sounds/notification.wav"), 1);
    EXPECT_EQ(SoundsOf("sounds/alert.wav"), 0);
}

TEST_F(MessagePanelsTest, ANoticeTakesNoTapsTheGameBelowGetsThem) {
    Alert::Show("Please, select weapon");
    Alert::ShowMessage("Your progress could not be saved: could not write save.json");
    Alert::ShowNotification("Level 2 passed!", {});
    engine.Advance(0.5);
    // Expected total, raised once per panel, so each tap must reach the game button exactly once.
    int taps = 0;
    for (GameObject* panel : {alertPanel, Alert::Instance->_messagePanel, notificationPanel}) {
        // A hidden panel could not block a tap anyway, and the checks below would then prove
        // nothing.
        ASSERT_TRUE(panel->ActiveInHierarchy()) << panel->name;
        const engine::Vec2 centre = panel->WorldPosition();
        EXPECT_EQ(engine.Input().TopmostAt(centre.x, centre.y), gameButton->gameObject()) << panel->name;
        engine.QueueTap(centre.x, centre.y);
        engine.RunFrames(1);
        EXPECT_EQ(gameTaps, ++taps) << panel->name;
    }
}

}  // namespace

namespace {

// Several games may run one after another in one process (the app's own tests do): the controllers
// of a freed scene must not stay registered, or the next game would talk to freed objects.
TEST(ShellInstances, AFreedSceneLeavesNoControllerRegistered) {
    {
        // The inner block destroys this engine and its scene with it. The pointers are checked
        // before and after, so the later nulls cannot come from controllers that never registered.
        engine::Engine first;
        GameObject* managers = GameObject::Create("Managers", first.Root());
        managers->AddComponent<UIManager>();
        managers->AddComponent<Alert>();
        managers->AddComponent<AudioManager>();
        ASSERT_NE(UIManager::Instance, nullptr);
        ASSERT_NE(Alert::Instance, nullptr);
        ASSERT_NE(AudioManager::Instance, nullptr);
    }
    EXPECT_EQ(UIManager::Instance, nullptr);
    EXPECT_EQ(Alert::Instance, nullptr);
    EXPECT_EQ(AudioManager::Instance, nullptr);

    engine::Engine second;
    engine::RecordingAudio audio;
    auto* player = GameObject::Create("Audio", second.Root())->AddComponent<AudioManager>();
    player->_audioSource = &audio;
    // This alert is given no panel or text, so the sound is what shows that the call reached the
    // new controllers.
    auto* alert = GameObject::Create("Alert", second.Root())->AddComponent<Alert>();
    EXPECT_EQ(AudioManager::Instance, player);
    EXPECT_EQ(Alert::Instance, alert);
    Data::Config.AlertSound = SoundClip::FromPath("sounds/alert.wav");
    Alert::Show("SMT WRONG!");
    EXPECT_EQ(audio.CallTexts(), std::vector<std::string>{"PlaySound sounds/alert.wav"});
    // There is no fixture here to clean up, and the alert sound set above would stay in the shared
    // configuration for later tests.
    Data::Reset();
}

}  // namespace
