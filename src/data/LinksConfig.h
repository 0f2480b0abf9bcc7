#pragma once
// LinksConfig: the list of earn-offer links, one catalogue asset in the "Links" folder.
#include <vector>

#include "data/Link.h"

struct LinksConfig {
    std::vector<Link> Links;
};
