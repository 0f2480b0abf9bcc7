/*
 * Builds shop blocks from JSON: LoadAll passes each asset of a folder through FromJson and keeps
 * the order in which the assets arrive. The template name is checked here against the three known
 * views, because ShopBlockView looks it up by the exact text and draws no offers for a name it
 * lacks.
 */
#include "shop/ShopBlock.h"

#include "engine/Assets.h"
#include "engine/JsonReader.h"

ShopBlock ShopBlock::FromJson(const engine::JsonReader& json) {
    ShopBlock block;
    block.Id = json.Int("Id");
    block.Title = json.Text("Title");
    block.OfferTemplate = json.Text("OfferTemplate");
    if (block.OfferTemplate != "DailyOfferView" && block.OfferTemplate != "HotOfferView" &&
        block.OfferTemplate != "EarnOfferView")
        json.Any("OfferTemplate").Fail("unknown offer view \"" + block.OfferTemplate + "\"");
    for (const auto& element : json.Elements("Offers")) {
        ShopOffer offer;
        offer.Id = element.Int("Id");
        offer.RewardType = element.EnumValue<::RewardType>("RewardType", 2);
        offer.ClaimType = element.EnumValue<::ClaimType>("ClaimType", 4);
        block.Offers.push_back(offer);
    }
    return block;
}

std::vector<ShopBlock> ShopBlock::LoadAll(const std::string& folder) {
    std::vector<ShopBlock> blocks;
    for (const auto& file : engine::Assets::LoadAll(folder)) blocks.push_back(FromJson(file.json.Root()));
    return blocks;
}
