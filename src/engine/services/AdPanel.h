#pragma once
// AdPanel: the local ad network's full-screen advert over everything, with a countdown and a close button.
#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/services/AdScreen.h"

namespace engine {

class Button;
class Label;
class LocalAdNetwork;

class AdPanel : public Component, public AdScreen {
public:
    // Colours and type sizes, given by the layer that builds the panel (the game's theme).
    struct Look {
        Color cover, surface, edge, band, accent, text, textSecondary;
        float title = 0, body = 0, small = 0, display = 0;
    };

    AdPanel(LocalAdNetwork& network, const Look& look) : _network(&network), _look(look) {}
    ~AdPanel() override;

    // Builds the advert layer as the root's last child and shows the network's adverts on it; its
    // Update drives the network's clock, so it stays shown while the panel inside it is hidden.
    static AdPanel* Attach(Engine& engine, LocalAdNetwork& network, const Look& look);

    void Open(AdKind kind, int secondsLeft, std::function<void()> onClose) override;
    void SetSecondsLeft(int secondsLeft) override;
    void SetFinished() override;
    void Close() override;

    void Awake() override;
    void Update(float dt) override;

    GameObject* Panel() const { return _panel; }

private:
    LocalAdNetwork* _network;
    Look _look;
    GameObject* _panel = nullptr;
    Label* _title = nullptr;
    Label* _countdown = nullptr;
    Label* _status = nullptr;
    Label* _closeLabel = nullptr;
    AdKind _kind = AdKind::Rewarded;
    std::function<void()> _onClose;
};

}  // namespace engine
