/*
 * Builds small object trees for layouts that place things by their centres: each builder starts
 * from Object, whose position is taken relative to the parent's centre. Panel and Button draw
 * their border by nesting a smaller face inside a larger edge rectangle, and Button adds its
 * caption through Text. The caller gets back the outer object or the main component and can go on
 * adjusting it.
 */
#include "scene/WidgetFactory.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "scene/Look.h"

using namespace engine;

GameObject* WidgetFactory::Object(GameObject* parent, const std::string& name, Vec2 at, Vec2 size) {
    GameObject* obj = parent->CreateChild(name);
    obj->SetLocalPosition(at);
    obj->SetSize(size);
    return obj;
}

// The returned object is the edge, so children added to it are placed against the full size. A 100
// x 40 panel gets a 98 x 38 face on the same centre, which leaves one unit showing on each side;
// the face's radius is one less so that both curves stay parallel.
GameObject* WidgetFactory::Panel(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, Color fill,
                                 float corner) {
    GameObject* edge = Object(parent, name, at, size);
    auto* edgeImage = edge->AddComponent<Image>(Look::Edge);
    edgeImage->cornerRadius = corner;
    GameObject* face = Object(edge, "Face", {0, 0}, {size.x - 2, size.y - 2});
    face->AddComponent<Image>(fill)->cornerRadius = corner - 1;
    return edge;
}

Label* WidgetFactory::Text(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text,
                           float fontSize, Color color, bool bold, HAlign align) {
    GameObject* obj = Object(parent, name, at, size);
    auto* label = obj->AddComponent<Label>(text);
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    label->hAlign = align;
    return label;
}

engine::Button* WidgetFactory::Button(GameObject* parent, const std::string& name, Vec2 at, Vec2 size,
                                      const std::string& text, bool primary, std::function<void()> onClick) {
    // A face inside a one-unit lighter edge, so that a button shows on a surface of its own colour.
    GameObject* obj = Object(parent, name, at, size);
    obj->AddComponent<Image>(primary ? Look::Accent : Look::Edge)->cornerRadius = Look::Corner;
    GameObject* faceObject = Object(obj, "Face", {0, 0}, {size.x - 4, size.y - 4});
    auto* face = faceObject->AddComponent<Image>(primary ? Look::Accent : Look::Surface);
    face->cornerRadius = Look::Corner - 2;
    auto* button = obj->AddComponent<engine::Button>();
    // The face is the target graphic, so the edge around it is not the button's own graphic.
    button->SetTargetGraphic(face);
    button->pressedColor = {220, 220, 220, 255};
    // Calling an empty std::function throws, so none is registered; a caller may pass nullptr and
    // add listeners to the returned button later.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    Text(obj, "Label", {0, 0}, size, text, Look::Body, primary ? Look::Background : Look::Text, true);
    return button;
}
