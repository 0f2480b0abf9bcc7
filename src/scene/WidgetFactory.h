#pragma once
// WidgetFactory: the building blocks of the authored layout (panels, labels, buttons) in one look.
#include <functional>
#include <string>

#include "engine/DrawList.h"
#include "engine/Vec2.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

class WidgetFactory {
public:
    // An object at `at` (centre, relative to the parent's centre) of the given size.
    static engine::GameObject* Object(engine::GameObject* parent, const std::string& name, engine::Vec2 at,
                                      engine::Vec2 size);
    // A rounded surface with a one-unit lighter edge.
    static engine::GameObject* Panel(engine::GameObject* parent, const std::string& name, engine::Vec2 at,
                                     engine::Vec2 size, engine::Color fill, float corner);
    static engine::Label* Text(engine::GameObject* parent, const std::string& name, engine::Vec2 at,
                               engine::Vec2 size, const std::string& text, float fontSize, engine::Color color,
                               bool bold = false, engine::HAlign align = engine::HAlign::Center);
    // A button with a rounded face and a centred label (child "Label"); primary buttons are gold.
    static engine::Button* Button(engine::GameObject* parent, const std::string& name, engine::Vec2 at,
                                  engine::Vec2 size, const std::string& text, bool primary,
                                  std::function<void()> onClick);
};
