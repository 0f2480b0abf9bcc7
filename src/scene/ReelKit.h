#pragma once
// ReelKit: the strips of the multi-open and the battle: a band with its strip view, the reel that moves
// it, and the cells it shows; a band can be placed and scaled again when the number of strips changes.
#include "engine/GameObject.h"
#include "scene/kit/Kit.h"

class StripReel;

namespace reel {

inline constexpr float CellWidth = 600, CellHeight = 500;

struct Band {
    engine::GameObject* band = nullptr;  // the panel behind the strip
    engine::GameObject* view = nullptr;  // scaled; its centre is the marker
    engine::GameObject* strip = nullptr;
    StripReel* reel = nullptr;
};

// A band under `parent`, hidden until placed; a row moving left, or a column moving up.
Band MakeBand(engine::GameObject* parent, const std::string& name, bool vertical);
// Places the band at `box`, its cells drawn at `scale` of their units.
void Fit(Band& band, kit::Box box, float scale);

}  // namespace reel
