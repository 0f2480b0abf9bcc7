#pragma once
// BuildScene: makes every window, widget and template of the scene and binds its buttons.
namespace engine {
class Engine;
struct Services;
}  // namespace engine

// The one place the app reaches the scene through; the scene keeps `services` for the run.
void BuildScene(engine::Engine& engine, engine::Services& services);
