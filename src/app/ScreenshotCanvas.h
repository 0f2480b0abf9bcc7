#pragma once
// ScreenshotCanvas: the renderer the script driver sees; a screenshot draws the engine's current frame first.
#include <functional>

#include "engine/DrawList.h"
#include "engine/Renderer.h"

namespace engine {
class Engine;
}

class ScreenshotCanvas : public engine::Renderer {
public:
    ScreenshotCanvas(engine::Engine& engine, engine::Renderer& target) : _engine(engine), _target(target) {}

    void Render(const engine::DrawList& list) override { _target.Render(list); }
    // Headless runs rasterise only when a picture is wanted, so this draws the frame before saving it.
    bool SaveScreenshot(const std::string& path, std::string& error) override;

    // Around the drawing and saving (the profile leaves them out).
    std::function<void()> onShotBegin, onShotEnd;

private:
    engine::Engine& _engine;
    engine::Renderer& _target;
    engine::DrawList _list;
};
