/*
 * Joins three sources into the book's figures: the catalogue's cases, the Ids ever received and
 * the inventory. Build first gathers the inventory by Id, then walks the cases and looks up each
 * skin, adding page counts to the totals. The result is a snapshot, so later drops or sales show
 * after another Build.
 */
#include "cases/CollectionIndex.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "cases/CasesPanel.h"
#include "data/Collected.h"
#include "data/Data.h"
#include "data/PlayerData.h"

namespace {
struct Owned {
    int count = 0;
    WeaponQuality best = WeaponQuality::BattleScarred;
};
}  // namespace

std::vector<const Case*> CollectionIndex::BookCases() {
    std::vector<const Case*> cases;
    for (Case* listed : CasesPanel::ListedCases()) cases.push_back(listed);
    for (const auto& special : Data::CasesIn("SpecialCases")) cases.push_back(special.get());
    return cases;
}

CollectionIndex CollectionIndex::Build() {
    const std::unordered_set<std::string> received = Collected::Received();
    // One pass over the inventory, however large; the keys point into the owned records.
    std::unordered_map<std::string_view, Owned> owned;
    owned.reserve(Data::AllWeapons.size());
    for (const WeaponSavePtr& skin : PlayerData::WeaponsList) {
        if (!skin) continue;
        Owned& entry = owned[skin->Id];
        // The first copy sets the grade whatever it is; later copies replace it only when their
        // grade compares higher.
        if (entry.count == 0 || skin->WeaponQuality > entry.best) entry.best = skin->WeaponQuality;
        ++entry.count;
    }

    CollectionIndex index;
    for (const Case* source : BookCases()) {
        CollectionPage page;
        page.source = source;
        // Sorted as a copy, since SortByRarity works in place and DropOdds::RarityOf picks its
        // threshold by the first skin in the case's own order.
        std::vector<WeaponPtr> skins = source->Weapons;
        CasesPanel::SortByRarity(skins);
        for (const WeaponPtr& skin : skins) {
            CollectionEntry entry;
            entry.skin = skin;
            // Received and owned are looked up separately, so a skin sold since can be received
            // with 0 owned.
            entry.received = received.count(skin->Id) > 0;
            if (const auto it = owned.find(skin->Id); it != owned.end()) {
                entry.owned = it->second.count;
                entry.bestWear = it->second.best;
            }
            page.received += entry.received ? 1 : 0;
            page.skins.push_back(std::move(entry));
        }
        index.received += page.received;
        // Totals are taken before the page is moved away; a skin listed in two cases counts in
        // both.
        index.total += page.Total();
        index.pages.push_back(std::move(page));
    }
    return index;
}

// The pointer leads into pages and holds until that vector is changed or replaced.
const CollectionPage* CollectionIndex::PageOf(const Case* source) const {
    for (const CollectionPage& page : pages)
        if (page.source == source) return &page;
    return nullptr;
}

// Counts straight from the case, without the inventory pass or the sorting that Build does.
std::string CollectionIndex::CaseCaption(const Case& source) {
    const std::unordered_set<std::string> received = Collected::Received();
    int count = 0;
    for (const WeaponPtr& skin : source.Weapons) count += received.count(skin->Id) > 0 ? 1 : 0;
    return "Collection " + std::to_string(count) + " / " + std::to_string(source.Weapons.size());
}
