#pragma once
// ScreenshotCanvas: the renderer the script driver sees; a screenshot draws the engine's current frame first.
#include <cstdint>
#include <functional>

#include "engine/DrawList.h"
#include "engine/Renderer.h"

namespace engine {
class Engine;
}

class ScreenshotCanvas : public engine::Renderer {
public:
    ScreenshotCanvas(engine::Engine& engine, engine::Renderer& target) : _engine(engine), _target(target) {}

    // Drawing here is for a screenshot: the profile leaves it out.
    void Render(const engine::DrawList& list) override;
    // Headless runs rasterise only when a picture is wanted, so this draws the frame first unless
    // Render just did.
    bool SaveScreenshot(const std::string& path, std::string& error) override;

    // Around the drawing and saving (the profile leaves them out).
    std::function<void()> onShotBegin, onShotEnd;

private:
    engine::Engine& _engine;
    engine::Renderer& _target;
    engine::DrawList _list;
    std::uint64_t _renderedFrame = ~std::uint64_t{0};
};
