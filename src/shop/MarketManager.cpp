/*
 * Makes the day's offers and runs the panel that confirms purchases. GenerateNewOffers walks the
 * market's blocks, draws a skin or a money amount for each slot, and puts the same shared records
 * into MarketData and the save, so a claim made through one shows in the other. The links must be
 * loaded beforehand, as link offers take their amounts from them. A change of day repeats the
 * round.
 */
#include "shop/MarketManager.h"

#include "data/Data.h"
#include "data/DateText.h"
#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "data/SkinInstances.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "shop/Market.h"
#include "shop/MarketData.h"
#include "shop/TimeManager.h"
#include "ui/UIManager.h"

namespace {
// Both price bounds are inclusive; count caps how many skins are taken.
struct PriceWindow {
    float low, high;
    std::size_t count;
};
}  // namespace

void MarketManager::Awake() {
    RegisterInstance(this);
    // MainThreadPoster dereferences the mailbox, so nothing may ask for a poster before this has
    // run.
    _mailbox = std::make_unique<engine::MainThreadMailbox>(GetEngine().MainThread());
}

void MarketManager::Start() {
    if (!TimeManager::Instance) return;
    _dayChanged = TimeManager::Instance->OnDayChanged.Subscribe([this] { OnDayChanged(); });
}

// The subscribed callback captures this manager, so it must be dropped before the manager goes.
void MarketManager::OnDestroy() { _dayChanged.Drop(); }

std::vector<WeaponPtr> MarketManager::Candidates(int blockID) {
    PriceWindow window{};
    if (blockID == 0)
        window = {75, 125, 20};
    else if (blockID == 1)
        window = {100, 150, 10};
    else
        return {};
    std::vector<WeaponPtr> found;
    for (const WeaponPtr& skin : Data::AllWeapons) {
        if (found.size() >= window.count) break;
        // A skin priced 80 to 130 has the middle 105 and fits both blocks; one priced 60 to 80 has
        // 70 and fits neither.
        const float mid = (skin->PriceInterval.MinPrice + skin->PriceInterval.MaxPrice) * 0.5f;
        if (mid >= window.low && mid <= window.high) found.push_back(skin);
    }
    return found;
}

WeaponSavePtr MarketManager::GenerateWeapon(int blockID) {
    const std::vector<WeaponPtr> candidates = Candidates(blockID);
    // Other blocks hold no skin offers; an empty record keeps the slot's shape.
    if (candidates.empty()) return std::make_shared<WeaponSave>();
    // The upper bound is excluded, so the pick is a valid index, and the list is known not to be
    // empty here.
    const int pick = engine::Random::Shared().Range(0, static_cast<int>(candidates.size()));
    const WeaponPtr& skin = candidates[static_cast<std::size_t>(pick)];
    const auto record = Data::WeaponsById.find(skin->Id);
    return SkinInstances::InitWeaponSave(record != Data::WeaponsById.end() ? record->second : skin, false,
                                         false);
}

float MarketManager::GenerateMoneyAmount(ClaimType claimType, int offerID) {
    if (claimType != ClaimType::Link)
        return static_cast<float>(
            engine::Random::Shared().Range(static_cast<int>(MONEY_MIN), static_cast<int>(MONEY_MAX)));
    const auto& links = MarketData::Links.Links;
    // A link slot's id is its position in the link list; one outside the list is worth 0.
    if (offerID < 0 || offerID >= static_cast<int>(links.size())) return 0;
    return links[static_cast<std::size_t>(offerID)].Reward;
}

void MarketManager::GenerateNewOffers() {
    MarketData::MarketOffers.clear();
    if (Market) {
        for (const ShopBlock& block : Market->GetBlocks()) {
            std::vector<std::shared_ptr<OfferSave>> offers;
            for (const ShopOffer& slot : block.Offers) {
                if (slot.RewardType == RewardType::Skin) {
                    WeaponSavePtr instance = GenerateWeapon(block.Id);
                    // The skin's id becomes the offer's Value, by which the views look up the
                    // picture.
                    const std::string id = instance->Id;
                    offers.push_back(std::make_shared<OfferSave>(slot.Id, slot.RewardType, id, instance));
                } else {
                    const float amount = GenerateMoneyAmount(slot.ClaimType, slot.Id);
                    offers.push_back(std::make_shared<OfferSave>(slot.Id, slot.RewardType,
                                                                 NumberText::Format(amount), nullptr));
                }
            }
            // The block's address is the key that OffersOf compares.
            MarketData::MarketOffers.emplace_back(
                &block, std::make_shared<ShopBlockSave>(block.Id, std::move(offers)));
        }
    }
    const auto* clock = TimeManager::Instance;
    // Without a clock the stamp reads never, which makes Market::Initialize generate the offers
    // again once there is a date.
    PlayerData::Save.LastOffersDay = clock ? DateText::Format(clock->CurrentDate()) : DateText::NeverText();
    PlayerData::Save.ShopBlocks.clear();
    for (const auto& entry : MarketData::MarketOffers) PlayerData::Save.ShopBlocks.push_back(entry.second);
}

void MarketManager::ResetAll() { MarketData::MarketOffers.clear(); }

void MarketManager::OnDayChanged() {
    // A purchase asked about yesterday's offer is not carried into the new day.
    if (_confirmationPanel && _confirmationPanel->activeSelf()) OnConfirmationClosed();
    GenerateNewOffers();
    if (!Market || !UIManager::Instance) return;
    // Market::Initialize also switches to the market window, so it is called only when that window
    // is already in front; otherwise the player would be pulled out of another one.
    if (UIManager::Instance->GetCurrent() == Market->_window) Market->Initialize();
}

void MarketManager::ShowConfirmationPanel(std::function<void()> confirmAction) {
    ShowConfirmationPanel("Are you sure you want to purchase the item?", std::move(confirmAction));
}

void MarketManager::ShowConfirmationPanel(const std::string& question, std::function<void()> confirmAction) {
    if (_confirmationText) _confirmationText->SetText(question);
    // Listeners left from an earlier question would otherwise run as well, and one tap could
    // confirm two purchases.
    _confirmButton->onClick.RemoveAllListeners();
    _cancelButton->onClick.RemoveAllListeners();
    _confirmButton->onClick.AddListener([this, confirmAction] {
        if (confirmAction) confirmAction();
        OnConfirmationClosed();
    });
    _cancelButton->onClick.AddListener([this] { OnConfirmationClosed(); });
    _confirmationPanel->SetActive(true);
    _confirmationPanel->SetAsLastSibling();
}

void MarketManager::OnConfirmationClosed() { _confirmationPanel->SetActive(false); }
