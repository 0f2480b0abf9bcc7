#include "scene/SettingsLayout.h"

#include <cctype>
#include <string>

#include "data/Data.h"
#include "data/PlayerData.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/ScrollView.h"
#include "scene/UiKit.h"
#include "ui/AudioManager.h"
#include "ui/Settings.h"
#include "ui/UIManager.h"
#include "ui/windows/BackupsWindow.h"
#include "ui/windows/SettingsWindow.h"

using engine::GameObject;
using ui::Box;

namespace {

constexpr float kCardWidth = 1080 - 2 * theme::Margin;
constexpr float kRowHeight = 168;
// A row's value button on the right, its hint on the left clear of it.
constexpr float kValueWidth = 300;
constexpr float kTextWidth = kCardWidth - 48 - kValueWidth - theme::Gap - 48;
constexpr int kTileColumns = 5;
constexpr float kTileWidth = (kCardWidth - (kTileColumns - 1) * theme::Gap) / kTileColumns;
constexpr float kTileHeight = kTileWidth * 16 / 9;  // the backgrounds are portrait like the screen

// "music_harbour_lights" -> "Harbour Lights".
std::string TrackTitle(const engine::SoundClip& clip) {
    std::string name = AudioManager::ClipName(clip);
    if (name.rfind("music_", 0) == 0) name.erase(0, 6);
    bool wordStart = true;
    for (char& c : name) {
        if (c == '_') c = ' ';
        if (wordStart) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        wordStart = c == ' ';
    }
    return name;
}

std::string TrackCaption() {
    const auto& tracks = Data::Config.MusicList;
    if (tracks.empty()) return "No music";
    const int id = PlayerData::Save.MusicId;
    if (id < 0 || static_cast<std::size_t>(id) >= tracks.size()) return TrackTitle(tracks.front());
    return TrackTitle(tracks[static_cast<std::size_t>(id)]) + "  (" + std::to_string(id + 1) + " of " +
           std::to_string(tracks.size()) + ")";
}

// A row of the sound card: title, hint, and the whole row as the button.
engine::Button* MakeSettingRow(GameObject* card, const std::string& name, float top, const std::string& title,
                               const std::string& hint) {
    engine::Image* background =
        ui::MakePanel(card, name, {0, top, kCardWidth, kRowHeight}, theme::WithAlpha(theme::Surface, 0), 32);
    auto* button = background->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(background);
    ui::MakeLabel(background->gameObject(), "Title", {48, 28, 620, 64}, title, theme::Body, theme::Text, true,
                  engine::HAlign::Left);
    ui::MakeLabel(background->gameObject(), "Hint", {48, 92, 620, 48}, hint, theme::Small,
                  theme::TextSecondary, false, engine::HAlign::Left);
    return button;
}

GameObject* MakeTile(GameObject* parent) {
    const int index = parent->ChildCount();
    const Box box = ui::GridCell(index, kTileColumns, kTileWidth, kTileHeight, theme::Gap);
    engine::Image* frame = ui::MakePanel(parent, "Tile" + std::to_string(index), box, theme::Edge, 20);
    GameObject* tile = frame->gameObject();
    auto* button = tile->AddComponent<engine::Button>();
    button->SetTargetGraphic(frame);
    // Behind the picture, so the chosen tile reads as framed in gold.
    GameObject* selected =
        ui::MakePanel(tile, "Selected", {0, 0, kTileWidth, kTileHeight}, theme::Accent, 20)->gameObject();
    selected->SetActive(false);
    engine::Image* picture = ui::MakeImage(tile, "Picture", {10, 10, kTileWidth - 20, kTileHeight - 20}, {});
    picture->preserveAspect = false;
    return tile;
}

}  // namespace

void BuildSettingsArea(SceneContext& ctx) {
    auto* window = ctx.MakeAreaWindow<SettingsWindow>("SettingsWindow", "Settings", theme::Screen);
    GameObject* root = window->gameObject();
    auto* settings = root->AddComponent<Settings>();
    settings->_background = ctx.background;

    float top = theme::HeaderHeight + theme::GroupGap;
    ui::MakeLabel(root, "SoundHeading", {theme::Margin + 8, top, kCardWidth, 56}, "SOUND", theme::Small,
                  theme::TextSecondary, true, engine::HAlign::Left);
    top += 72;
    GameObject* card = ui::MakePanel(root, "SoundCard", {theme::Margin, top, kCardWidth, 3 * kRowHeight + 4},
                                     theme::Surface, 32)
                           ->gameObject();
    const float switchBox = theme::TouchMin;
    engine::Button* sound =
        MakeSettingRow(card, "SoundSwitch", 0, "Sound effects", "Clicks, drops and alerts");
    settings->_soundCheckbox =
        ui::MakeImage(sound->gameObject(), "Switch",
                      {kCardWidth - 48 - 192, (kRowHeight - switchBox) / 2, 192, switchBox}, {});
    sound->onClick.AddListener([settings] { settings->SetSound(); });
    ui::MakePanel(card, "Divider", {48, kRowHeight, kCardWidth - 96, 2}, theme::Edge);

    engine::Button* music =
        MakeSettingRow(card, "MusicSwitch", kRowHeight + 2, "Music", "The soundtrack behind the game");
    settings->_musicCheckbox =
        ui::MakeImage(music->gameObject(), "Switch",
                      {kCardWidth - 48 - 192, (kRowHeight - switchBox) / 2, 192, switchBox}, {});
    music->onClick.AddListener([settings] {
        settings->SetMusic();
        if (AudioManager::Instance) AudioManager::Instance->SetMusic();
    });
    ui::MakePanel(card, "Divider2", {48, 2 * kRowHeight + 2, kCardWidth - 96, 2}, theme::Edge);

    GameObject* trackRow = ui::MakeObject(card, "TrackRow", {0, 2 * kRowHeight + 4, kCardWidth, kRowHeight});
    ui::MakeLabel(trackRow, "Title", {48, 28, 560, 64}, "Track", theme::Body, theme::Text, true,
                  engine::HAlign::Left);
    engine::Label* track = ui::MakeLabel(trackRow, "TrackName", {48, 92, kTextWidth, 48}, "", theme::Small,
                                         theme::TextSecondary, false, engine::HAlign::Left);
    engine::Button* next =
        ui::MakeButton(trackRow, "NextTrackButton",
                       {kCardWidth - 48 - kValueWidth, (kRowHeight - switchBox) / 2, kValueWidth, switchBox},
                       "Next track", ui::ButtonStyle::Secondary);
    next->onClick.AddListener([track] {
        if (AudioManager::Instance) AudioManager::Instance->ChangeMusic();
        track->SetText(TrackCaption());
    });
    top += 3 * kRowHeight + 4 + theme::GroupGap;

    ui::MakeLabel(root, "PlayHeading", {theme::Margin + 8, top, kCardWidth, 56}, "PLAY", theme::Small,
                  theme::TextSecondary, true, engine::HAlign::Left);
    top += 72;
    GameObject* playCard =
        ui::MakePanel(root, "PlayCard", {theme::Margin, top, kCardWidth, 3 * kRowHeight + 4}, theme::Surface,
                      32)
            ->gameObject();
    const Box valueBox{kCardWidth - 48 - kValueWidth, (kRowHeight - switchBox) / 2, kValueWidth, switchBox};
    GameObject* saleRow = ui::MakeObject(playCard, "SaleRow", {0, 0, kCardWidth, kRowHeight});
    ui::MakeLabel(saleRow, "Title", {48, 28, 560, 64}, "Ask before selling", theme::Body, theme::Text, true,
                  engine::HAlign::Left);
    ui::MakeLabel(saleRow, "Hint", {48, 92, kTextWidth, 48}, "Skins worth at least this much", theme::Small,
                  theme::TextSecondary, false, engine::HAlign::Left);
    engine::Button* threshold =
        ui::MakeButton(saleRow, "SaleCheckButton", valueBox, "", ui::ButtonStyle::Secondary);
    settings->_saleCheckValue = ui::CaptionOf(threshold);
    threshold->onClick.AddListener([settings] { settings->NextSaleThreshold(); });
    ui::MakePanel(playCard, "Divider", {48, kRowHeight, kCardWidth - 96, 2}, theme::Edge);

    GameObject* backupRow =
        ui::MakeObject(playCard, "BackupRow", {0, kRowHeight + 2, kCardWidth, kRowHeight});
    ui::MakeLabel(backupRow, "Title", {48, 28, 560, 64}, "Backups", theme::Body, theme::Text, true,
                  engine::HAlign::Left);
    ui::MakeLabel(backupRow, "Hint", {48, 92, kTextWidth, 48}, "One a day, the last seven kept", theme::Small,
                  theme::TextSecondary, false, engine::HAlign::Left);
    engine::Button* backups =
        ui::MakeButton(backupRow, "BackupsButton", valueBox, "Restore", ui::ButtonStyle::Secondary);
    backups->onClick.AddListener([] {
        if (UIManager::Instance)
            if (auto* target = UIManager::Instance->GetWindow<BackupsWindow>())
                UIManager::Instance->ChangeWindow(target);
    });
    ui::MakePanel(playCard, "Divider2", {48, 2 * kRowHeight + 2, kCardWidth - 96, 2}, theme::Edge);

    // Two switches side by side; each caption says its state.
    GameObject* accessRow =
        ui::MakeObject(playCard, "AccessRow", {0, 2 * kRowHeight + 4, kCardWidth, kRowHeight});
    const float halfWidth = (kCardWidth - 96 - theme::Gap) / 2;
    engine::Button* motion = ui::MakeButton(accessRow, "ReducedMotionButton",
                                            {48, (kRowHeight - switchBox) / 2, halfWidth, switchBox}, "",
                                            ui::ButtonStyle::Secondary, theme::Small);
    settings->_motionValue = ui::CaptionOf(motion);
    motion->onClick.AddListener([settings] { settings->SetReducedMotion(); });
    engine::Button* contrast =
        ui::MakeButton(accessRow, "HighContrastButton",
                       {48 + halfWidth + theme::Gap, (kRowHeight - switchBox) / 2, halfWidth, switchBox}, "",
                       ui::ButtonStyle::Secondary, theme::Small);
    settings->_contrastValue = ui::CaptionOf(contrast);
    contrast->onClick.AddListener([settings] { settings->SetHighContrast(); });
    top += 3 * kRowHeight + 4 + theme::GroupGap;

    ui::MakeLabel(root, "BackgroundHeading", {theme::Margin + 8, top, kCardWidth, 56}, "BACKGROUND",
                  theme::Small, theme::TextSecondary, true, engine::HAlign::Left);
    top += 72;
    auto* grid =
        ui::MakeObject(root, "Backgrounds", {theme::Margin, top, kCardWidth, 1920 - top - theme::Margin})
            ->AddComponent<engine::ScrollView>();
    settings->_bgParent = grid->content();
    settings->_bgTemplate = MakeTile;

    ui::OnOpen(root, [settings, track] {
        settings->Init();
        settings->ShowBackgroundsList();
        track->SetText(TrackCaption());
    });
    ctx.AddNavButton("SettingsNav", "sprites/ui/nav_settings.svg", "Settings", [window] {
        if (UIManager::Instance) UIManager::Instance->ChangeWindow(window);
    });
}
