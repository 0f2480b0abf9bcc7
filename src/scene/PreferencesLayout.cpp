/*
 * Copies the player's choices into the engine once while the scene is built and again after each
 * change, reading the current values afresh each time.
 */
#include "scene/PreferencesLayout.h"

#include "scene/kit/Theme.h"
#include "ui/PlayerPreferences.h"

namespace {

// Quiet greys become full text and edges become visible lines; the focus ring turns white.
void Apply(engine::Engine& engine, const Preferences& preferences) {
    engine.reducedMotion = preferences.ReducedMotion;
    // Cleared first, so that turning high contrast off brings the normal palette back.
    engine.colorSwaps.clear();
    if (preferences.HighContrast)
        engine.colorSwaps = {{theme::TextSecondary, theme::Text},
                             {theme::TextDisabled, theme::TextSecondary},
                             {theme::Edge, theme::TextSecondary},
                             {theme::Veil, theme::Background}};
    engine.Input().Navigator().ringColor = preferences.HighContrast ? theme::Text : theme::Accent;
}

}  // namespace

void BuildPreferences(SceneContext& ctx) {
    auto* preferences = ctx.canvas->AddComponent<PlayerPreferences>(ctx.services.device.DataFolder());
    engine::Engine* engine = &ctx.engine;
    Apply(*engine, preferences->Values());
    // The subscription covers changes from here on, hence the direct Apply before it; its handle
    // is kept in the component.
    preferences->_applied =
        preferences->OnChanged.Subscribe([engine, preferences] { Apply(*engine, preferences->Values()); });
}
