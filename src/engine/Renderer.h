#pragma once
// What a backend offers the engine: rasterising a draw list and saving what it shows.
#include <string>

#include "engine/DrawList.h"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render(const DrawList& list) = 0;
    // Writes the last rendered frame at canvas size (1080 x 1920) as PNG; false with a reason on failure.
    virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;
};

}  // namespace engine
