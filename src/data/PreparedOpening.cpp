/*
 * Applies a drawn opening to a save record, capping count and experience; without a drop the
 * record stays untouched.
 */
#include "data/PreparedOpening.h"

#include <algorithm>
#include <cstdint>

#include "data/SkinInstances.h"

void PreparedOpening::BookInto(Save& record) const {
    if (!drop) return;
    if (record.TotalOpened < INT32_MAX) record.TotalOpened += 1;
    record.Exp = std::clamp(record.Exp + static_cast<float>(exp), 0.0f, kMaxMoney);
    SkinInstances::BookDropInto(record, drop);
}
