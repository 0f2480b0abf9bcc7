/*
 * Builds the settings screen from top to bottom: a sound card, a play card and a scrolling grid of
 * backgrounds. Clicks mostly go to the Settings component, which is also handed the images and
 * caption labels that belong to each setting. Several captions are created empty, and the hook
 * that runs when the window opens calls Settings::Init, lists the backgrounds and writes the track
 * caption.
 */
#include "scene/SettingsLayout.h"

#include <cctype>
#include <string>

#include "data/Data.h"
#include "data/PlayerData.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/ScrollView.h"
#include "scene/kit/Forms.h"
#include "scene/kit/Kit.h"
#include "ui/AudioManager.h"
#include "ui/Settings.h"
#include "ui/UIManager.h"
#include "ui/windows/BackupsWindow.h"
#include "ui/windows/SettingsWindow.h"

using engine::GameObject;
using kit::Box;

namespace {

// A row's value button on the right, and a switch.
constexpr float kValueWidth = 300, kSwitchWidth = 192;
constexpr int kTileColumns = 5;
constexpr float kTileWidth = kit::ColumnWidth(kTileColumns);
// The float is multiplied by 16 and then divided by 9; as kTileWidth * (16 / 9) the integer
// division would give 1 and square tiles.
constexpr float kTileHeight = kTileWidth * 16 / 9;  // the backgrounds are portrait like the screen

// "music_harbour_lights" -> "Harbour Lights".
std::string TrackTitle(const engine::SoundClip& clip) {
    std::string name = AudioManager::ClipName(clip);
    if (name.rfind("music_", 0) == 0) name.erase(0, 6);
    bool wordStart = true;
    for (char& c : name) {
        if (c == '_') c = ' ';
        // toupper is undefined for most negative values, which a plain char can hold, hence the
        // cast to unsigned char.
        if (wordStart) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        wordStart = c == ' ';
    }
    return name;
}

std::string TrackCaption() {
    const auto& tracks = Data::Config.MusicList;
    if (tracks.empty()) return "No music";
    const int id = PlayerData::Save.MusicId;
    // An id outside the list shows the first track's title without a position.
    if (id < 0 || static_cast<std::size_t>(id) >= tracks.size()) return TrackTitle(tracks.front());
    // Ids count from 0 and the caption from 1: id 2 in a list of 5 reads "(3 of 5)".
    return TrackTitle(tracks[static_cast<std::size_t>(id)]) + "  (" + std::to_string(id + 1) + " of " +
           std::to_string(tracks.size()) + ")";
}

GameObject* MakeTile(GameObject* parent) {
    // Counted before the new tile is added, so the first one gets index 0. Name and grid place
    // both follow from it, so tiles must be added in the order they should appear.
    const int index = parent->ChildCount();
    const Box box = kit::GridCell(index, kTileColumns, kTileWidth, kTileHeight, theme::Gap);
    engine::Image* frame = kit::MakePanel(parent, "Tile" + std::to_string(index), box, theme::Edge, 20);
    GameObject* tile = frame->gameObject();
    auto* button = tile->AddComponent<engine::Button>();
    button->SetTargetGraphic(frame);
    // Behind the picture, so the chosen tile reads as framed in gold.
    GameObject* selected =
        kit::MakePanel(tile, "Selected", {0, 0, kTileWidth, kTileHeight}, theme::Accent, 20)->gameObject();
    selected->SetActive(false);
    // Inset by 10 units on each side, which is the width of the gold rim. With preserveAspect off
    // the picture is stretched to fill this area.
    engine::Image* picture = kit::MakeImage(tile, "Picture", {10, 10, kTileWidth - 20, kTileHeight - 20}, {});
    picture->preserveAspect = false;
    return tile;
}

}  // namespace

void BuildSettingsArea(SceneContext& ctx) {
    auto* window = ctx.MakeAreaWindow<SettingsWindow>("SettingsWindow", "Settings", theme::Screen);
    GameObject* root = window->gameObject();
    auto* settings = root->AddComponent<Settings>();
    settings->_background = ctx.background;

    // Running y position: each section adds its heading, card and gap, so a change in height moves
    // everything below it.
    float top = theme::HeaderHeight + theme::GroupGap;
    kit::MakeSectionHeading(root, "SoundHeading", theme::Margin, top, kit::ContentWidth, "SOUND");
    top += kit::SectionHeadingSpace;
    // The 3 must match the rows made below, indexed 0 to 2, and the SettingCardHeight(3) that
    // moves top past the card.
    GameObject* card = kit::MakeSettingCard(root, "SoundCard", top, 3);
    const kit::SettingRow sound = kit::MakeSettingRow(card, "SoundSwitch", 0, "Sound effects",
                                                      "Clicks, drops and alerts", kSwitchWidth, true);
    settings->_soundCheckbox = kit::MakeImage(sound.row, "Switch", sound.control, {});
    sound.button->onClick.AddListener([settings] { settings->SetSound(); });

    const kit::SettingRow music = kit::MakeSettingRow(card, "MusicSwitch", 1, "Music",
                                                      "The soundtrack behind the game", kSwitchWidth, true);
    settings->_musicCheckbox = kit::MakeImage(music.row, "Switch", music.control, {});
    music.button->onClick.AddListener([settings] {
        settings->SetMusic();
        if (AudioManager::Instance) AudioManager::Instance->SetMusic();
    });

    const kit::SettingRow trackRow = kit::MakeSettingRow(card, "TrackRow", 2, "Track", "", kValueWidth);
    engine::Label* track = trackRow.hint;
    track->gameObject()->name = "TrackName";
    engine::Button* next = kit::MakeButton(trackRow.row, "NextTrackButton", trackRow.control, "Next track",
                                           kit::ButtonStyle::Secondary);
    next->onClick.AddListener([track] {
        if (AudioManager::Instance) AudioManager::Instance->ChangeMusic();
        // TrackCaption reads the saved MusicId, so it has to come after ChangeMusic to pick up a
        // new track.
        track->SetText(TrackCaption());
    });
    top += kit::SettingCardHeight(3) + theme::GroupGap;

    kit::MakeSectionHeading(root, "PlayHeading", theme::Margin, top, kit::ContentWidth, "PLAY");
    top += kit::SectionHeadingSpace;
    GameObject* playCard = kit::MakeSettingCard(root, "PlayCard", top, 3);
    const kit::SettingRow saleRow = kit::MakeSettingRow(playCard, "SaleRow", 0, "Ask before selling",
                                                        "Skins worth at least this much", kValueWidth);
    engine::Button* threshold =
        kit::MakeButton(saleRow.row, "SaleCheckButton", saleRow.control, "", kit::ButtonStyle::Secondary);
    // The button is created with an empty caption, and Settings gets the label so that it can show
    // the current value.
    settings->_saleCheckValue = kit::CaptionOf(threshold);
    threshold->onClick.AddListener([settings] { settings->NextSaleThreshold(); });

    const kit::SettingRow backupRow = kit::MakeSettingRow(playCard, "BackupRow", 1, "Backups",
                                                          "One a day, the last seven kept", kValueWidth);
    engine::Button* backups = kit::MakeButton(backupRow.row, "BackupsButton", backupRow.control, "Restore",
                                              kit::ButtonStyle::Secondary);
    // The window is looked up at click time, so BackupsWindow may be built after this screen; if
    // it is not found the click does nothing.
    backups->onClick.AddListener([] {
        if (UIManager::Instance)
            if (auto* target = UIManager::Instance->GetWindow<BackupsWindow>())
                UIManager::Instance->ChangeWindow(target);
    });

    // Two switches side by side; each caption says its state.
    GameObject* accessRow = kit::MakeObject(
        playCard, "AccessRow", {0, kit::SettingRowTop(2), kit::ContentWidth, kit::SettingRowHeight});
    // The 96 is 48 units of padding at each end; the second button starts one half width and one
    // gap after the first.
    const float halfWidth = kit::ColumnWidth(2, kit::ContentWidth - 96);
    const float buttonTop = (kit::SettingRowHeight - theme::TouchMin) / 2;
    engine::Button* motion =
        kit::MakeButton(accessRow, "ReducedMotionButton", {48, buttonTop, halfWidth, theme::TouchMin}, "",
                        kit::ButtonStyle::Secondary, theme::Small);
    settings->_motionValue = kit::CaptionOf(motion);
    motion->onClick.AddListener([settings] { settings->SetReducedMotion(); });
    engine::Button* contrast = kit::MakeButton(
        accessRow, "HighContrastButton", {48 + halfWidth + theme::Gap, buttonTop, halfWidth, theme::TouchMin},
        "", kit::ButtonStyle::Secondary, theme::Small);
    settings->_contrastValue = kit::CaptionOf(contrast);
    contrast->onClick.AddListener([settings] { settings->SetHighContrast(); });
    top += kit::SettingCardHeight(3) + theme::GroupGap;

    kit::MakeSectionHeading(root, "BackgroundHeading", theme::Margin, top, kit::ContentWidth, "BACKGROUND");
    top += kit::SectionHeadingSpace;
    // The grid takes the height that is left, so taller cards above make it shorter.
    auto* grid =
        kit::MakeObject(root, "Backgrounds",
                        {theme::Margin, top, kit::ContentWidth, kit::CanvasHeight - top - theme::Margin})
            ->AddComponent<engine::ScrollView>();
    settings->_bgParent = grid->content();
    settings->_bgTemplate = MakeTile;

    // The track label is built empty and gets its first text here.
    kit::OnOpen(root, [settings, track] {
        settings->Init();
        settings->ShowBackgroundsList();
        track->SetText(TrackCaption());
    });
    // AddNavButton must be set by now, as calling an empty std::function throws.
    ctx.AddNavButton("SettingsNav", "sprites/ui/nav_settings.svg", "Settings", [window] {
        if (UIManager::Instance) UIManager::Instance->ChangeWindow(window);
    });
}
