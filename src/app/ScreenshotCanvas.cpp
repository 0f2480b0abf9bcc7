#include "app/ScreenshotCanvas.h"

#include "engine/Engine.h"

bool ScreenshotCanvas::SaveScreenshot(const std::string& path, std::string& error) {
    if (onShotBegin) onShotBegin();
    _engine.BuildDrawList(_list);
    _target.Render(_list);
    const bool saved = _target.SaveScreenshot(path, error);
    if (onShotEnd) onShotEnd();
    return saved;
}
