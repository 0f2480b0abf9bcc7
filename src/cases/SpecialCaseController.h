#pragma once
// SpecialCaseController: the sponsored special case: opening it and the sponsor link that pays a bonus.
#include <functional>
#include <memory>
#include <string>

#include "data/Case.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/MainThreadMailbox.h"
#include "engine/SingleInstance.h"

class CaseOddsView;
namespace engine {
class Device;
}

class SpecialCaseController : public engine::Component, public engine::SingleInstance<SpecialCaseController> {
public:
    static constexpr float WEBSITE_REWARD = 200;

    // Set by the scene: the sponsor's address (a deployment setting) and the device that opens it.
    std::string TOLLBROOK_URL;
    engine::Device* _device = nullptr;
    // Optional: the window's case picture, name and price, filled when the case is known.
    engine::Image* _caseIcon = nullptr;
    engine::Label* _caseName = nullptr;
    engine::Label* _casePrice = nullptr;
    CaseOddsView* _oddsView = nullptr;
    // Optional: the list of the skins inside, one tile each from the template, rarest last.
    engine::GameObject* _skinsContent = nullptr;
    std::function<engine::GameObject*(engine::GameObject*)> _skinTileTemplate;

    Case* _specialCase = nullptr;

    void OpenSpecialCase();
    // Online: opens the link in the browser and pays WEBSITE_REWARD, every time the browser was
    // actually started (heard on a later frame); otherwise says so and pays nothing. Offline: nothing.
    void OpenWebsite(const std::string& link);

    void Awake() override;
    void Start() override;

private:
    // The browser's answer comes from the device's worker; it is acted on in a frame.
    std::unique_ptr<engine::MainThreadMailbox> _mailbox;
};
