/*
 * Fills the special case's window at start, opens that case on request, and pays for a visit to
 * the sponsor's link. Start takes the first case of its group; without one _specialCase stays null
 * and OpenSpecialCase does nothing. The link's answer goes from the device's callback through the
 * mailbox to the main thread, where the payment or the alert follows.
 */
#include "cases/SpecialCaseController.h"

#include "cases/CaseOddsView.h"
#include "cases/CaseOpen.h"
#include "cases/CaseWeaponViewer.h"
#include "cases/CasesPanel.h"
#include "data/Data.h"
#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "engine/services/Device.h"
#include "ui/Alert.h"

void SpecialCaseController::Awake() {
    RegisterInstance(this);
    // Must exist before OpenWebsite runs, which uses it without a check.
    _mailbox = std::make_unique<engine::MainThreadMailbox>(GetEngine().MainThread());
}

void SpecialCaseController::Start() {
    const auto& cases = Data::CasesIn("SpecialCases");
    // Without a special case the window's open button does nothing.
    if (cases.empty()) return;
    _specialCase = cases.front().get();
    if (_caseIcon) _caseIcon->sprite = _specialCase->CaseSprite;
    if (_caseName) _caseName->SetText(_specialCase->CaseName);
    if (_oddsView) _oddsView->Show(*_specialCase, false);  // its window has no advert opening
    if (_skinsContent && _skinTileTemplate) {
        // A copy is sorted, so the case keeps its own order of skins.
        std::vector<WeaponPtr> inside = _specialCase->Weapons;
        CasesPanel::SortByRarity(inside);
        for (const WeaponPtr& skin : inside)
            if (auto* view = _skinTileTemplate(_skinsContent)->GetComponent<CaseWeaponViewer>())
                view->InitializeCaseWeapon(skin);
    }
    if (_casePrice)
        _casePrice->SetText(_specialCase->CasePrice <= 0 ? "Free"
                                                         : NumberText::Money(_specialCase->CasePrice));
}

void SpecialCaseController::OpenSpecialCase() {
    if (_specialCase && CaseOpen::Instance) CaseOpen::Instance->OpenCase(_specialCase, false);
}

void SpecialCaseController::OpenWebsite(const std::string& link) {
    // Offline or without a device the tap ends here, with no alert.
    if (!_device || !_device->IsInternetReachable()) return;
    // Paid only once the browser is known to have started: a failure is never reported as success.
    const engine::MainThreadMailbox::Poster post = _mailbox->MakePoster();
    // Both callbacks hold the poster and the result by value and not the controller, so a late
    // answer touches none of its members.
    _device->OpenUrl(link, [post](bool started) {
        post([started] {
            if (!started) {
                Alert::Show("Could not open the browser.");
                return;
            }
            PlayerData::Pay(StatSource::Sponsor, WEBSITE_REWARD);
            PlayerData::InvokeAll();
        });
    });
}
