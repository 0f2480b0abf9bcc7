#pragma once
// ShopBlock: one authored row of the market with its offer slots (assets of the "Market" folder).
#include <cstdint>
#include <string>
#include <vector>

#include "data/RewardType.h"

namespace engine {
class JsonReader;
}  // namespace engine

// How an offer slot is claimed.
enum class ClaimType : std::int32_t { Free = 0, Money = 1, Ad = 2, Link = 3 };

// One offer slot: its Id is its index in the block's saved offers and, for link offers, in the link list.
struct ShopOffer {
    std::int32_t Id = 0;
    ::RewardType RewardType = RewardType::Money;
    ::ClaimType ClaimType = ClaimType::Free;
};

class ShopBlock {
public:
    std::int32_t Id = 0;  // equals the block's position in the market
    std::string Title;
    std::string OfferTemplate;  // "DailyOfferView", "HotOfferView" or "EarnOfferView"
    std::vector<ShopOffer> Offers;

    static ShopBlock FromJson(const engine::JsonReader& json);
    // Every block of a folder, in load order.
    static std::vector<ShopBlock> LoadAll(const std::string& folder = "Market");
};
