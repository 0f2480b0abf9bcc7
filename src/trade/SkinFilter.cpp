/*
 * Keeps a typed query and a set of rarity bits, and lets a skin through only when it satisfies
 * both.
 */
#include "trade/SkinFilter.h"

#include "data/TextFold.h"
#include "data/Weapon.h"

namespace {

// Index 3 gives 1 << 3 = 8. An index outside 0 to 31 gives 0, which keeps the shift defined and
// makes toggling that rarity do nothing.
unsigned Bit(WeaponRarity rarity) {
    const int index = static_cast<int>(rarity);
    return index >= 0 && index < 32 ? 1u << index : 0u;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

void SkinFilter::SetQuery(std::string_view typed) { _query = TextFold::Fold(Trimmed(typed)); }

void SkinFilter::ToggleRarity(WeaponRarity rarity) { _chosen ^= Bit(rarity); }

bool SkinFilter::IsChosen(WeaponRarity rarity) const { return (_chosen & Bit(rarity)) != 0; }

bool SkinFilter::Matches(const WeaponSave& skin) const {
    // Without a weapon there is no name or rarity to test, so the skin passes only while nothing
    // narrows the list.
    if (!skin.Weapon) return _chosen == 0 && _query.empty();
    if (_chosen != 0 && !IsChosen(skin.Weapon->Rarity)) return false;
    if (_query.empty()) return true;
    // Both names in one text, so "nova reed" finds "Nova | Reed Bed" as well as either name alone.
    return skin.Weapon->FoldedNames().find(_query) != std::string::npos;
}
