/*
 * Builds a hidden advert card on a full-canvas layer and switches its texts as an advert runs.
 * Attach hands the panel to the network as its screen, and Update feeds frame time back into the
 * network's Tick. The network in turn drives the panel through the screen interface: Open,
 * SetSecondsLeft, SetFinished and Close. Those calls write to objects built in Awake, so Awake
 * must have run first. The kind stored by Open selects the wording of the later calls.
 */
#include "engine/services/AdPanel.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/services/LocalAdNetwork.h"

namespace engine {

namespace {
Label* AddLabel(GameObject* parent, const char* name, Vec2 at, Vec2 size, float fontSize, Color color,
                bool bold) {
    GameObject* obj = parent->CreateChild(name);
    obj->SetLocalPosition(at);
    obj->SetSize(size);
    auto* label = obj->AddComponent<Label>();
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    label->wrap = true;
    return label;
}
}  // namespace

AdPanel::~AdPanel() {
    // The network keeps a plain pointer to this panel, so it is withdrawn here before it dangles.
    // The network must therefore outlive the panel.
    if (_network) _network->SetScreen(nullptr);
}

AdPanel* AdPanel::Attach(Engine& engine, LocalAdNetwork& network, const Look& look) {
    GameObject* layer = engine.Root()->CreateChild("AdLayer");
    layer->SetSize(Engine::kCanvasWidth, Engine::kCanvasHeight);
    auto* panel = layer->AddComponent<AdPanel>(network, look);
    network.SetScreen(panel);
    return panel;
}

void AdPanel::Awake() {
    _panel = gameObject()->CreateChild("AdPanel");
    _panel->SetSize(Engine::kCanvasWidth, Engine::kCanvasHeight);
    _panel->blocksInput = true;
    _panel->AddComponent<Image>(_look.cover);

    // Two pixels larger than the card on each side (904 against 900, 1104 against 1100), it shows
    // as a thin rim around it. It is created first so that the card covers its middle.
    GameObject* edge = _panel->CreateChild("Edge");
    edge->SetSize(904, 1104);
    edge->AddComponent<Image>(_look.edge)->cornerRadius = 34;
    GameObject* card = _panel->CreateChild("Card");
    card->SetSize(900, 1100);
    card->AddComponent<Image>(_look.surface)->cornerRadius = 32;

    AddLabel(card, "Sponsor", {0, -470}, {800, 60}, _look.small, _look.textSecondary, false)
        ->SetText("Demo advert by Lootline");
    GameObject* band = card->CreateChild("Band");
    band->SetLocalPosition(0, -250);
    band->SetSize(780, 300);
    band->AddComponent<Image>(_look.band)->cornerRadius = 24;
    _title = AddLabel(band, "Title", {0, 0}, {720, 260}, _look.title, _look.text, true);
    _countdown = AddLabel(card, "Countdown", {0, 80}, {800, 220}, _look.display, _look.accent, true);
    _status = AddLabel(card, "Status", {0, 300}, {800, 120}, _look.body, _look.text, false);

    GameObject* close = _panel->CreateChild("CloseButton");
    // Positions are measured from the centre with y growing downwards. Half the button's size (130
    // and 72) plus a 48 margin puts its edges 48 from the top right corner.
    close->SetLocalPosition(Engine::kCanvasWidth / 2 - 48 - 130, -Engine::kCanvasHeight / 2 + 48 + 72);
    close->SetSize(260, 144);
    close->AddComponent<Image>(_look.edge)->cornerRadius = 24;
    auto* button = close->AddComponent<Button>();
    button->onClick.AddListener([this] {
        // The handler may hide this very panel; work from a copy.
        auto onClose = _onClose;
        if (onClose) onClose();
    });
    _closeLabel = AddLabel(close, "Label", {0, 0}, {260, 144}, _look.body, _look.text, true);
    _closeLabel->SetText("Close");
    _panel->SetActive(false);
}

void AdPanel::Update(float dt) {
    if (_network) _network->Tick(dt);
}

void AdPanel::Open(AdKind kind, int secondsLeft, std::function<void()> onClose) {
    _kind = kind;
    // Replaces any earlier handler without calling it.
    _onClose = std::move(onClose);
    // Our own adverts, and they say so: no sponsor stands behind them.
    _title->SetMarkup(
        kind == AdKind::Rewarded
            ? "Lootline's own demo advert\n<size=40>Not a real sponsor. Watch to the end for your "
              "reward</size>"
            : "Lootline's own demo advert\n<size=40>Not a real sponsor. A short break, then play on</size>");
    gameObject()->SetAsLastSibling();  // over everything made since
    _panel->SetActive(true);
    // Needs the kind stored above: with 5 seconds left, a rewarded advert reads "Reward in 5 s",
    // an interstitial "The advert ends in 5 s".
    SetSecondsLeft(secondsLeft);
}

void AdPanel::SetSecondsLeft(int secondsLeft) {
    _countdown->SetText(std::to_string(secondsLeft));
    _status->SetText(_kind == AdKind::Rewarded ? "Reward in " + std::to_string(secondsLeft) + " s"
                                               : "The advert ends in " + std::to_string(secondsLeft) + " s");
}

// Changes the texts only; the panel stays up and the close handler stays set until Close.
void AdPanel::SetFinished() {
    _countdown->SetText(_kind == AdKind::Rewarded ? "\u2713" : "0");
    _status->SetText(_kind == AdKind::Rewarded ? "Reward earned. Close the advert to collect it."
                                               : "You may close the advert.");
}

void AdPanel::Close() {
    // Releases whatever the handler captured. When the handler itself leads here, the click's own
    // copy keeps the running function alive.
    _onClose = nullptr;
    _panel->SetActive(false);
}

}  // namespace engine
