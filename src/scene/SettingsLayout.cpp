#include "scene/SettingsLayout.h"

#include <cctype>
#include <string>

#include "data/Data.h"
#include "data/PlayerData.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/ScrollView.h"
#include "scene/kit/Kit.h"
#include "ui/AudioManager.h"
#include "ui/Settings.h"
#include "ui/UIManager.h"
#include "ui/windows/BackupsWindow.h"
#include "ui/windows/SettingsWindow.h"

using engine::GameObject;
using kit::Box;

namespace {

constexpr float kRowHeight = 168;
// A row's value button on the right, its hint on the left clear of it.
constexpr float kValueWidth = 300;
constexpr float kTextWidth = kit::ContentWidth - 48 - kValueWidth - theme::Gap - 48;
constexpr int kTileColumns = 5;
constexpr float kTileWidth = (kit::ContentWidth - (kTileColumns - 1) * theme::Gap) / kTileColumns;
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
        kit::MakePanel(card, name, {0, top, kit::ContentWidth, kRowHeight}, theme::WithAlpha(theme::Surface, 0), 32);
    auto* button = background->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(background);
    kit::MakeLabel(background->gameObject(), "Title", {48, 28, 620, 64}, title, theme::Body, theme::Text, true,
                  engine::HAlign::Left);
    kit::MakeLabel(background->gameObject(), "Hint", {48, 92, 620, 48}, hint, theme::Small,
                  theme::TextSecondary, false, engine::HAlign::Left);
    return button;
}

GameObject* MakeTile(GameObject* parent) {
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

    float top = theme::HeaderHeight + theme::GroupGap;
    kit::MakeLabel(root, "SoundHeading", {theme::Margin + 8, top, kit::ContentWidth, 56}, "SOUND", theme::Small,
                  theme::TextSecondary, true, engine::HAlign::Left);
    top += 72;
    GameObject* card = kit::MakePanel(root, "SoundCard", {theme::Margin, top, kit::ContentWidth, 3 * kRowHeight + 4},
                                     theme::Surface, 32)
                           ->gameObject();
    const float switchBox = theme::TouchMin;
    engine::Button* sound =
        MakeSettingRow(card, "SoundSwitch", 0, "Sound effects", "Clicks, drops and alerts");
    settings->_soundCheckbox =
        kit::MakeImage(sound->gameObject(), "Switch",
                      {kit::ContentWidth - 48 - 192, (kRowHeight - switchBox) / 2, 192, switchBox}, {});
    sound->onClick.AddListener([settings] { settings->SetSound(); });
    kit::MakePanel(card, "Divider", {48, kRowHeight, kit::ContentWidth - 96, 2}, theme::Edge);

    engine::Button* music =
        MakeSettingRow(card, "MusicSwitch", kRowHeight + 2, "Music", "The soundtrack behind the game");
    settings->_musicCheckbox =
        kit::MakeImage(music->gameObject(), "Switch",
                      {kit::ContentWidth - 48 - 192, (kRowHeight - switchBox) / 2, 192, switchBox}, {});
    music->onClick.AddListener([settings] {
        settings->SetMusic();
        if (AudioManager::Instance) AudioManager::Instance->SetMusic();
    });
    kit::MakePanel(card, "Divider2", {48, 2 * kRowHeight + 2, kit::ContentWidth - 96, 2}, theme::Edge);

    GameObject* trackRow = kit::MakeObject(card, "TrackRow", {0, 2 * kRowHeight + 4, kit::ContentWidth, kRowHeight});
    kit::MakeLabel(trackRow, "Title", {48, 28, 560, 64}, "Track", theme::Body, theme::Text, true,
                  engine::HAlign::Left);
    engine::Label* track = kit::MakeLabel(trackRow, "TrackName", {48, 92, kTextWidth, 48}, "", theme::Small,
                                         theme::TextSecondary, false, engine::HAlign::Left);
    engine::Button* next =
        kit::MakeButton(trackRow, "NextTrackButton",
                       {kit::ContentWidth - 48 - kValueWidth, (kRowHeight - switchBox) / 2, kValueWidth, switchBox},
                       "Next track", kit::ButtonStyle::Secondary);
    next->onClick.AddListener([track] {
        if (AudioManager::Instance) AudioManager::Instance->ChangeMusic();
        track->SetText(TrackCaption());
    });
    top += 3 * kRowHeight + 4 + theme::GroupGap;

    kit::MakeLabel(root, "PlayHeading", {theme::Margin + 8, top, kit::ContentWidth, 56}, "PLAY", theme::Small,
                  theme::TextSecondary, true, engine::HAlign::Left);
    top += 72;
    GameObject* playCard =
        kit::MakePanel(root, "PlayCard", {theme::Margin, top, kit::ContentWidth, 3 * kRowHeight + 4}, theme::Surface,
                      32)
            ->gameObject();
    const Box valueBox{kit::ContentWidth - 48 - kValueWidth, (kRowHeight - switchBox) / 2, kValueWidth, switchBox};
    GameObject* saleRow = kit::MakeObject(playCard, "SaleRow", {0, 0, kit::ContentWidth, kRowHeight});
    kit::MakeLabel(saleRow, "Title", {48, 28, 560, 64}, "Ask before selling", theme::Body, theme::Text, true,
                  engine::HAlign::Left);
    kit::MakeLabel(saleRow, "Hint", {48, 92, kTextWidth, 48}, "Skins worth at least this much", theme::Small,
                  theme::TextSecondary, false, engine::HAlign::Left);
    engine::Button* threshold =
        kit::MakeButton(saleRow, "SaleCheckButton", valueBox, "", kit::ButtonStyle::Secondary);
    settings->_saleCheckValue = kit::CaptionOf(threshold);
    threshold->onClick.AddListener([settings] { settings->NextSaleThreshold(); });
    kit::MakePanel(playCard, "Divider", {48, kRowHeight, kit::ContentWidth - 96, 2}, theme::Edge);

    GameObject* backupRow =
        kit::MakeObject(playCard, "BackupRow", {0, kRowHeight + 2, kit::ContentWidth, kRowHeight});
    kit::MakeLabel(backupRow, "Title", {48, 28, 560, 64}, "Backups", theme::Body, theme::Text, true,
                  engine::HAlign::Left);
    kit::MakeLabel(backupRow, "Hint", {48, 92, kTextWidth, 48}, "One a day, the last seven kept", theme::Small,
                  theme::TextSecondary, false, engine::HAlign::Left);
    engine::Button* backups =
        kit::MakeButton(backupRow, "BackupsButton", valueBox, "Restore", kit::ButtonStyle::Secondary);
    backups->onClick.AddListener([] {
        if (UIManager::Instance)
            if (auto* target = UIManager::Instance->GetWindow<BackupsWindow>())
                UIManager::Instance->ChangeWindow(target);
    });
    kit::MakePanel(playCard, "Divider2", {48, 2 * kRowHeight + 2, kit::ContentWidth - 96, 2}, theme::Edge);

    // Two switches side by side; each caption says its state.
    GameObject* accessRow =
        kit::MakeObject(playCard, "AccessRow", {0, 2 * kRowHeight + 4, kit::ContentWidth, kRowHeight});
    const float halfWidth = (kit::ContentWidth - 96 - theme::Gap) / 2;
    engine::Button* motion = kit::MakeButton(accessRow, "ReducedMotionButton",
                                            {48, (kRowHeight - switchBox) / 2, halfWidth, switchBox}, "",
                                            kit::ButtonStyle::Secondary, theme::Small);
    settings->_motionValue = kit::CaptionOf(motion);
    motion->onClick.AddListener([settings] { settings->SetReducedMotion(); });
    engine::Button* contrast =
        kit::MakeButton(accessRow, "HighContrastButton",
                       {48 + halfWidth + theme::Gap, (kRowHeight - switchBox) / 2, halfWidth, switchBox}, "",
                       kit::ButtonStyle::Secondary, theme::Small);
    settings->_contrastValue = kit::CaptionOf(contrast);
    contrast->onClick.AddListener([settings] { settings->SetHighContrast(); });
    top += 3 * kRowHeight + 4 + theme::GroupGap;

    kit::MakeLabel(root, "BackgroundHeading", {theme::Margin + 8, top, kit::ContentWidth, 56}, "BACKGROUND",
                  theme::Small, theme::TextSecondary, true, engine::HAlign::Left);
    top += 72;
    auto* grid =
        kit::MakeObject(root, "Backgrounds", {theme::Margin, top, kit::ContentWidth, kit::CanvasHeight - top - theme::Margin})
            ->AddComponent<engine::ScrollView>();
    settings->_bgParent = grid->content();
    settings->_bgTemplate = MakeTile;

    kit::OnOpen(root, [settings, track] {
        settings->Init();
        settings->ShowBackgroundsList();
        track->SetText(TrackCaption());
    });
    ctx.AddNavButton("SettingsNav", "sprites/ui/nav_settings.svg", "Settings", [window] {
        if (UIManager::Instance) UIManager::Instance->ChangeWindow(window);
    });
}
