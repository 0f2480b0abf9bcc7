/*
 * Builds the market's objects once and leaves the filling to the components it wires up.
 * BuildMarketArea hands Market a container and a factory for rows; each row carries factories for
 * its cards and an _arrange function that sizes the row once its block of offers is known. The
 * card makers store labels, pictures and a button in their view's fields. Positions come from
 * children already in a container, so rows and cards have to be added in display order, and rows
 * arranged from the top down.
 */
#include "scene/MarketLayout.h"

#include <algorithm>
#include <string>

#include "engine/ScrollView.h"
#include "scene/kit/Forms.h"
#include "scene/kit/Kit.h"
#include "shop/DailyRewardsView.h"
#include "shop/EarnOfferView.h"
#include "shop/HotOfferView.h"
#include "shop/Market.h"
#include "shop/MarketManager.h"
#include "shop/ShopBlockView.h"
#include "shop/TimeManager.h"
#include "ui/windows/MarketWindow.h"

using engine::GameObject;
using kit::Box;

namespace {

constexpr float kTop = theme::HeaderHeight;
constexpr float kAreaHeight = kit::CanvasHeight - kTop;
constexpr float kTitleHeight = 64, kOffersTop = 80;

// The grid each kind of offer view takes in its row; the rows scroll.
struct OfferGrid {
    int columns;
    float width, height;
};
// All three grids fill the same row width: with gaps of 24, four columns give 4 x 228 + 3 x 24 =
// 984 and three give 3 x 312 + 2 x 24 = 984.
constexpr OfferGrid kDailyGrid{4, kit::ColumnWidth(4), 420};  // 228 wide
constexpr OfferGrid kHotGrid{3, kit::ColumnWidth(3), 600};    // 312 wide
constexpr OfferGrid kEarnGrid{3, kit::ColumnWidth(3), 460};

// The strings are the keys under which MakeBlock registers its card factories, so a new kind of
// offer needs an entry in both places. A name not listed here is measured as a daily offer, which
// gives the row the wrong height if its cards differ.
OfferGrid GridOf(const std::string& offerTemplate) {
    if (offerTemplate == "HotOfferView") return kHotGrid;
    if (offerTemplate == "EarnOfferView") return kEarnGrid;
    return kDailyGrid;
}

// The card of an offer, placed in its grid by its index among the row's offers.
engine::Image* MakeCard(GameObject* offers, const OfferGrid& grid) {
    const int index = offers->ChildCount();
    const Box box{(index % grid.columns) * (grid.width + theme::Gap),
                  (index / grid.columns) * (grid.height + theme::Gap), grid.width, grid.height};
    return kit::MakePanel(offers, "Offer" + std::to_string(index), box, theme::Surface, 28);
}

// A caption just above a countdown, shown and hidden with it.
void MakeTimerHint(engine::Label* timer, float width) {
    kit::MakeLabel(timer->gameObject(), "Hint", {0, -36, width, 40}, "New offers in", theme::Small,
                   theme::TextSecondary);
}

// The card's one button along its bottom edge.
engine::Button* MakeCardButton(GameObject* card, const OfferGrid& g, const std::string& name,
                               const std::string& caption, float inset) {
    return kit::MakeButton(card, name,
                           {inset, g.height - inset - theme::TouchMin, g.width - 2 * inset, theme::TouchMin},
                           caption);
}

// Some parts share a spot: the money text at y 40 to 150 lies inside the picture's 20 to 170, and
// the advert line covers "Free today". The card reads clearly only while the view shows one of
// each pair.
GameObject* MakeDailyOffer(GameObject* offers) {
    const OfferGrid& g = kDailyGrid;
    GameObject* card = MakeCard(offers, g)->gameObject();
    auto* view = card->AddComponent<DailyRewardsView>();
    view->_weaponReward = kit::MakeImage(card, "Skin", {12, 20, g.width - 24, 150}, {});
    view->_moneyReward = kit::MakeLabel(card, "Money", {0, 40, g.width, 110}, "", 72, theme::Accent, true);
    view->_description = kit::MakeLabel(card, "Description", {4, 186, g.width - 8, 48}, "Free today",
                                        theme::Small, theme::Gain, true);
    view->_adIcon =
        kit::MakeImage(card, "AdIcon", {14, 190, 44, 44}, engine::Sprite::FromPath("sprites/ui/advert.svg"));
    kit::MakeLabel(view->_adIcon->gameObject(), "Caption", {52, -2, g.width - 72, 48}, "Advert", theme::Small,
                   theme::TextSecondary, true, engine::HAlign::Left);
    view->_claimed = kit::MakeLabel(card, "Claimed", {0, 28, g.width, 60}, "\u2713 Claimed", theme::Small,
                                    theme::Gain, true);
    view->_timer = kit::MakeLabel(card, "Timer", {0, 150, g.width, 72}, "", 44, theme::Text, true);
    MakeTimerHint(view->_timer, g.width);
    view->_button = MakeCardButton(card, g, "ClaimButton", "Claim", 12);
    return card;
}

GameObject* MakeHotOffer(GameObject* offers) {
    const OfferGrid& g = kHotGrid;
    GameObject* card = MakeCard(offers, g)->gameObject();
    auto* view = card->AddComponent<HotOfferView>();
    view->_weaponReward = kit::MakeImage(card, "Skin", {16, 72, g.width - 32, 140}, {});
    view->_weaponName =
        kit::MakeLabel(card, "Name", {12, 206, g.width - 24, 128}, "", theme::Small, theme::Text, false);
    view->_weaponName->wrap = true;  // up to three lines
    engine::Image* sale = kit::MakePanel(card, "Sale", {16, 16, 132, 52}, theme::Loss, 26);
    kit::MakeLabel(sale->gameObject(), "Label", {0, 0, 132, 52}, "-20%", theme::Small, theme::Text, true);
    view->_sale = sale->gameObject();
    // The label is 312 - 32 = 280 wide, so the strike starts at (280 - 110) / 2 = 85 to sit in its
    // middle; as a child of the label it moves and hides with the price.
    view->_defaultPrice = kit::MakeLabel(card, "DefaultPrice", {16, 336, g.width - 32, 44}, "", theme::Small,
                                         theme::TextSecondary, false);
    // The full price struck through.
    kit::MakePanel(view->_defaultPrice->gameObject(), "Strike", {(g.width - 32 - 110) / 2, 21, 110, 3},
                   theme::TextSecondary);
    view->_newPrice = kit::MakeLabel(card, "NewPrice", {16, 380, g.width - 32, 60}, "", theme::Heading,
                                     theme::Accent, true);
    view->_claimed = kit::MakeLabel(card, "Claimed", {0, 72, g.width, 72}, "\u2713 Bought", theme::Heading,
                                    theme::Gain, true);
    view->_timer = kit::MakeLabel(card, "Timer", {0, 240, g.width, 80}, "", 56, theme::Text, true);
    MakeTimerHint(view->_timer, g.width);
    view->_button = MakeCardButton(card, g, "BuyButton", "Buy", 16);
    return card;
}

// Unlike the other two makers it needs the device, which goes to the view and has to outlive the
// card. Reward and Claimed have the same box, so only one of them can be shown at a time.
GameObject* MakeEarnOffer(GameObject* offers, engine::Device* device) {
    const OfferGrid& g = kEarnGrid;
    GameObject* card = MakeCard(offers, g)->gameObject();
    auto* view = card->AddComponent<EarnOfferView>();
    view->_device = device;
    view->_linkIcon = kit::MakeImage(card, "Icon", {16, 16, 88, 88}, {});
    view->_rewardAmount = kit::MakeLabel(card, "Reward", {112, 16, g.width - 128, 88}, "", theme::Heading,
                                         theme::Accent, true, engine::HAlign::Right);
    view->_description = kit::MakeLabel(card, "Description", {16, 108, g.width - 32, 172}, "", theme::Small,
                                        theme::Text, false, engine::HAlign::Left);
    view->_description->wrap = true;
    view->_claimed = kit::MakeLabel(card, "Claimed", {112, 16, g.width - 128, 88}, "\u2713 Visited",
                                    theme::Small, theme::Gain, true, engine::HAlign::Right);
    view->_button = MakeCardButton(card, g, "GoButton", "Go", 16);
    return card;
}

// A row: its title and the container of its offers; stacked under the row before it.
GameObject* MakeBlock(GameObject* content, engine::Device* device) {
    const int index = content->ChildCount();
    GameObject* row =
        kit::MakeObject(content, "Block" + std::to_string(index), {theme::Margin, 0, kit::ContentWidth, 100});
    auto* view = row->AddComponent<ShopBlockView>();
    view->_blockTitle = kit::MakeLabel(row, "Title", {0, 0, kit::ContentWidth, kTitleHeight}, "",
                                       theme::Heading, theme::Text, true, engine::HAlign::Left);
    view->_offersParent = kit::MakeObject(row, "Offers", {0, kOffersTop, kit::ContentWidth, 12});
    view->_offerTemplates = {
        {"DailyOfferView", MakeDailyOffer},
        {"HotOfferView", MakeHotOffer},
        {"EarnOfferView", [device](GameObject* parent) { return MakeEarnOffer(parent, device); }}};
    // Runs once the block is known, since the row's height depends on its number of offers; the
    // 100 and 12 used above are provisional heights. The captured pointers need no ownership,
    // because the function is stored in the view on this very row.
    view->_arrange = [row, content, view](const ShopBlock& block) {
        const OfferGrid grid = GridOf(block.OfferTemplate);
        const int count = static_cast<int>(block.Offers.size());
        // Rounds up to whole lines: 5 offers in 4 columns give (5 + 3) / 4 = 2. The last line has
        // no gap after it, so one is taken off; with no offers that would leave minus one gap,
        // which max turns into 0.
        const int lines = (count + grid.columns - 1) / grid.columns;
        const float offersHeight = std::max(0.0f, lines * (grid.height + theme::Gap) - theme::Gap);
        // Below the bottom of the row before it.
        float top = 24;
        const int at = row->GetSiblingIndex();
        if (at > 0) {
            GameObject* above = content->GetChild(at - 1);
            // LocalPosition().y is the centre of the row above, measured from the content's
            // centre. Half the row's height leads to its bottom edge, and half the content's
            // height moves the origin to the content's top, from which Place counts. A row 500
            // high centred at -200 in a content 1000 high ends at -200 + 250 + 500 = 550. The row
            // above must already be arranged, or its provisional height is used.
            top = above->LocalPosition().y + above->Size().y * 0.5f + content->Size().y * 0.5f +
                  theme::GroupGap;
        }
        kit::Place(row, {theme::Margin, top, kit::ContentWidth, kOffersTop + offersHeight});
        kit::Place(view->_blockTitle->gameObject(), {0, 0, kit::ContentWidth, kTitleHeight});
        kit::Place(view->_offersParent, {0, kOffersTop, kit::ContentWidth, offersHeight});
    };
    return row;
}

void BuildConfirmation(GameObject* root, MarketManager& manager) {
    const kit::QuestionCard card =
        kit::MakeQuestionCard(root, "ConfirmationPanel", "Buy", theme::WithAlpha(theme::Background, 230));
    manager._confirmationText = card.question;
    manager._cancelButton = card.cancel;
    manager._confirmButton = card.yes;
    manager._confirmationPanel = card.panel;
}

}  // namespace

void BuildMarketArea(SceneContext& ctx) {
    // The clock and the market's manager live on an object that is always shown, so they run all the time.
    GameObject* controllers = GameObject::Create("ShopControllers", ctx.canvas);
    controllers->AddComponent<TimeManager>(&ctx.services.device);
    auto* manager = controllers->AddComponent<MarketManager>();

    auto* window = kit::MakeWindow<MarketWindow>(ctx.windows, "MarketWindow", kit::FullCanvas);
    GameObject* root = window->gameObject();
    kit::MakePanel(root, "Surface", kit::FullCanvas, theme::Background);
    ctx.MakeTopBar(root, "Market");
    auto* scroll = kit::MakeObject(root, "Rows", {0, kTop, kit::CanvasWidth, kAreaHeight})
                       ->AddComponent<engine::ScrollView>();

    auto* market = root->AddComponent<Market>();
    market->_window = window;
    market->_device = &ctx.services.device;
    market->_blocksParent = scroll->content();
    engine::Device* device = &ctx.services.device;
    market->_blockTemplate = [device](GameObject* content) { return MakeBlock(content, device); };
    market->_shopBlocks = ShopBlock::LoadAll("Market");
    manager->Market = market;
    BuildConfirmation(root, *manager);

    // By the time the button exists the market has its window, container, row factory and blocks.
    // The tap calls Initialize and does not open the window from here.
    ctx.AddNavButton("MarketNav", "sprites/ui/nav_market.svg", "Market", [market] { market->Initialize(); });
}
