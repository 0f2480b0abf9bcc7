#pragma once
// AdPanel: the local ad network's full-screen advert over everything, with a countdown and a close button.
#include "engine/Component.h"
#include "engine/services/AdScreen.h"

namespace engine {

class Button;
class Label;
class LocalAdNetwork;

class AdPanel : public Component, public AdScreen {
public:
    explicit AdPanel(LocalAdNetwork& network) : _network(&network) {}
    ~AdPanel() override;

    // Builds the advert layer as the root's last child and shows the network's adverts on it; its
    // Update drives the network's clock, so it stays shown while the panel inside it is hidden.
    static AdPanel* Attach(Engine& engine, LocalAdNetwork& network);

    void Open(AdKind kind, int secondsLeft, std::function<void()> onClose) override;
    void SetSecondsLeft(int secondsLeft) override;
    void SetFinished() override;
    void Close() override;

    void Awake() override;
    void Update(float dt) override;

    GameObject* Panel() const { return _panel; }

private:
    LocalAdNetwork* _network;
    GameObject* _panel = nullptr;
    Label* _title = nullptr;
    Label* _countdown = nullptr;
    Label* _status = nullptr;
    Label* _closeLabel = nullptr;
    AdKind _kind = AdKind::Rewarded;
    std::function<void()> _onClose;
};

}  // namespace engine
