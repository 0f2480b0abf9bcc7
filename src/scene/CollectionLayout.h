#pragma once
// CollectionLayout: the collection book's window: the total, the list of cases with their completion and
// a case's page of skin cells.
#include "scene/SceneContext.h"

class CollectionBook;

CollectionBook* BuildCollectionArea(SceneContext& ctx);
