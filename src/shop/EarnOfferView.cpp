#include "shop/EarnOfferView.h"

#include "data/ItemAt.h"
#include "data/PlayerData.h"
#include "engine/services/Device.h"
#include "shop/MarketData.h"
#include "shop/MarketManager.h"
#include "ui/Alert.h"

namespace {
void Show(engine::Component* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}
Link* LinkAt(std::int32_t id) { return ItemAt(MarketData::Links.Links, id); }
}  // namespace

void EarnOfferView::Initialize(const ShopOffer& shopOffer, const ShopBlock& shopBlock) {
    const std::shared_ptr<OfferSave> offer = FindOffer(shopOffer, shopBlock);
    const Link* link = LinkAt(offer->Id);
    if (!link) {
        // A slot beyond the link list has nothing to show or pay.
        Show(_linkIcon, false);
        Show(_description, false);
        Show(_rewardAmount, false);
        Show(_claimed, false);
        if (_button) _button->gameObject()->SetActive(false);
        return;
    }
    if (_linkIcon) _linkIcon->sprite = link->Icon;
    if (_description) _description->SetText(link->Description);
    // The claimed look follows the link's reward in memory, which a claim sets to 0 for the run.
    const bool claimed = link->Reward <= 0;
    Show(_description, !claimed);
    Show(_rewardAmount, !claimed);
    Show(_claimed, claimed);
    if (!claimed && _rewardAmount) _rewardAmount->SetText(offer->Value + "$");
    const ShopBlock* block = &shopBlock;
    const int id = shopOffer.Id;
    engine::Device* device = _device;
    WireButton([offer, block, id, device] { ClaimReward(offer, *block, id, device); });
}

void EarnOfferView::ClaimReward(const std::shared_ptr<OfferSave>& offer, const ShopBlock&, int,
                                engine::Device* device) {
    if (!device || !device->IsInternetReachable()) {
        Alert::Show("Please check the internet connection!");
        return;
    }
    Link* link = LinkAt(offer->Id);
    if (!link || !MarketManager::Instance) return;
    // Paid only once the browser is known to have started: a failure is never reported as success.
    const engine::MainThreadMailbox::Poster post = MarketManager::Instance->MainThreadPoster();
    device->OpenUrl(link->URL, [post, offer, link](bool started) {
        post([started, offer, link] {
            if (!started) {
                Alert::Show("Could not open the browser.");
                return;
            }
            PlayerData::Pay(StatSource::Market, link->Reward);
            offer->IsClaimed = true;
            link->Reward = 0;
            RedrawMarket();
        });
    });
}
