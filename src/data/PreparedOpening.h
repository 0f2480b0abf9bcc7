#pragma once
// PreparedOpening: the outcome of a case opening drawn before its strip runs: a rewarded advert's free
// opening, when a pause or a quit comes while the advert still shows. The strip then stops on this drop.
#include "data/Save.h"
#include "data/WeaponSave.h"

struct PreparedOpening {
    WeaponSavePtr drop;  // null: nothing could be drawn (a case without skins)
    int exp = 0;         // the experience the opening earns

    // Writes the finished opening into a copy of the save record: counted, its experience, the drop owned
    // (with the collection and the best drop), as the opening and its drop view settled at a quit leave it.
    void BookInto(Save& record) const;
};
