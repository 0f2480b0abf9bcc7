#pragma once
// Link: one earn-offer link; index i of the list belongs to the earn offer whose Id is i.
#include <string>

#include "engine/AssetRef.h"

struct Link {
    std::string Name;
    std::string URL;
    engine::Sprite Icon;
    std::string Description;
    float Reward = 0;
};
