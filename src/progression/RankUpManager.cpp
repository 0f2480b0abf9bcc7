/*
 * Fills the rank-up window in two steps that both read the saved level, which must already be
 * raised: StartInit goes one below it. A level without a badge or name leaves that widget
 * unchanged.
 */
#include "progression/RankUpManager.h"

#include "data/PlayerData.h"
#include "progression/RankTable.h"

void RankUpManager::StartInit() {
    if (const auto* badge = rank::Icon(PlayerData::Save.Level - 1); badge && _rank) _rank->sprite = *badge;
}

void RankUpManager::NewRankInit() {
    const int level = PlayerData::Save.Level;
    if (const auto* badge = rank::Icon(level); badge && _rank) _rank->sprite = *badge;
    if (const auto* name = rank::Name(level); name && _rankName) _rankName->SetText(*name);
    if (_note)
        _note->SetText(level == rank::OPERATION ? "The operation is open: its levels wait on the home screen"
                                                : "You reached a new rank");
}
