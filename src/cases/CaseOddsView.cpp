/*
 * Turns a case into rows of text by asking CaseValue for the normal and the advert odds and
 * merging the two lists by rarity. Rows are filled by index, so a rarity past the last row is not
 * shown. The value lines below come from the same odds, and nothing is kept between calls.
 */
#include "cases/CaseOddsView.h"

#include "cases/CaseValue.h"
#include "cases/DropOdds.h"
#include "data/NumberText.h"

namespace {}  // namespace

// The early return also keeps zero out of the division below. For example, 40 rolls of 1000 make
// 4.0 percent and one in 25.
std::string CaseOddsView::ChanceText(int rolls) {
    if (rolls <= 0) return "-";
    // A roll is a tenth of a percent, so one decimal is exact.
    const double percent = rolls / 10.0;
    // The cast keeps the fraction that integer division would drop.
    const double oneIn = static_cast<double>(DropOdds::ROLLS) / rolls;
    return NumberText::Fixed(percent, 1) + " %  1 in " + NumberText::Format(NumberText::Round(oneIn, 1));
}

void CaseOddsView::Show(const Case& shown, bool advertOpening) {
    const auto normal = CaseValue::Chances(shown, false);
    const auto advert = CaseValue::Chances(shown, true);
    // Chances leaves out rarities without rolls, so 0 here can only mean that the list lacks the
    // rarity.
    auto rollsOf = [](const std::vector<CaseValue::Odds>& odds, WeaponRarity rarity) {
        for (const auto& o : odds)
            if (o.rarity == rarity) return o.rolls;
        return 0;
    };
    // Both kinds of opening span the same rarities; list every rarity either gives.
    std::vector<WeaponRarity> rarities;
    // Normal rarities keep their order; those that only an advert gives follow at the end.
    for (const auto& o : normal) rarities.push_back(o.rarity);
    for (const auto& o : advert)
        if (rollsOf(normal, o.rarity) == 0) rarities.push_back(o.rarity);

    for (std::size_t i = 0; i < _rows.size(); ++i) {
        const Row& row = _rows[i];
        const bool used = i < rarities.size();
        row.root->SetActive(used);
        if (!used) continue;
        const WeaponRarity rarity = rarities[i];
        if (_look) {
            row.swatch->color = _look->ColorOf(rarity);
            row.name->SetText(_look->NameOf(rarity));
        }
        // A rarity missing from one kind of opening counts 0 rolls and reads "-" in that column.
        row.normal->SetText(ChanceText(rollsOf(normal, rarity)));
        row.advert->gameObject()->SetActive(advertOpening);
        row.advert->SetText(ChanceText(rollsOf(advert, rarity)));
    }
    if (_advertHeading) _advertHeading->gameObject()->SetActive(advertOpening);

    const double value = CaseValue::ExpectedDropPrice(shown, false);
    std::string drop = "Mean drop: " + NumberText::Money(value);
    if (advertOpening)
        drop += "  (advert: " + NumberText::Money(CaseValue::ExpectedDropPrice(shown, true)) + ")";
    if (_dropValue) _dropValue->SetText(drop);
    if (_casePrice)
        _casePrice->SetText("Case price: " + (shown.CasePrice <= 0 ? std::string("free")
                                                                   : NumberText::Money(shown.CasePrice)));
    // ReturnPerUnit is empty when the price is zero or less, which picks the second text.
    if (_returns) {
        const auto perUnit = CaseValue::ReturnPerUnit(shown);
        _returns->SetText(perUnit ? "Returns " + NumberText::Money(*perUnit) + " per 1 $"
                                  : "Free: every drop is a gain");
    }
}
