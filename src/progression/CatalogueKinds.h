#pragma once
// CatalogueKinds: the readers of every achievement kind and battlepass level, for the catalogue to load.
#include "data/Data.h"
#include "progression/ClaimableAchievement.h"
#include "progression/ClaimableLevel.h"

inline Data::Kinds CatalogueKinds() { return {&ClaimableAchievement::FromJson, &ClaimableLevel::FromJson}; }
