/*
 * Forwards drawing to the real renderer and remembers which frame it drew, so a screenshot draws
 * only when needed.
 */
#include "app/ScreenshotCanvas.h"

#include "engine/Engine.h"

void ScreenshotCanvas::Render(const engine::DrawList& list) {
    if (onShotBegin) onShotBegin();
    _target.Render(list);
    _renderedFrame = _engine.FrameCount();
    if (onShotEnd) onShotEnd();
}

bool ScreenshotCanvas::SaveScreenshot(const std::string& path, std::string& error) {
    if (onShotBegin) onShotBegin();
    if (_renderedFrame != _engine.FrameCount()) {
        // Goes straight to the target, not through Render, which would fire the two hooks a second
        // time inside this pair.
        _engine.BuildDrawList(_list);
        _target.Render(_list);
    }
    const bool saved = _target.SaveScreenshot(path, error);
    if (onShotEnd) onShotEnd();
    return saved;
}
