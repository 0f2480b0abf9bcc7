#pragma once
// GameObject: a scene object with identity, name, tag, active flag, children and a rect transform.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Placement.h"
#include "engine/Vec2.h"

namespace engine {

class Engine;
class ScrollView;

class GameObject {
public:
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Makes a new object as the last child of parent (drawn above its older siblings).
    static GameObject* Create(const std::string& name, GameObject* parent);
    GameObject* CreateChild(const std::string& name) { return Create(name, this); }

    // Unique among the objects of its engine; never reused. The root is 1.
    int GetInstanceID() const { return _id; }
    Engine& GetEngine() const { return *_engine; }

    std::string name;
    std::string tag;
    // A shown object marked so swallows taps and wheel turns that land on it and on what lies below.
    bool blocksInput = false;

    // --- Active flag -----------------------------------------------------------------------
    void SetActive(bool active);
    bool activeSelf() const { return _activeSelf; }
    // Active itself and every ancestor active, and not destroyed.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Destroyed (detached, awaiting the end of the frame) or a descendant of such an object.
    bool IsDestroyed() const { return _destroyed; }

    // --- Hierarchy (child order is draw order: later children on top) ----------------------
    GameObject* Parent() const { return _parent; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    GameObject* GetChild(int index) const { return _children[static_cast<std::size_t>(index)].get(); }
    // Moves this object to the end of newParent's children; keepWorldPosition keeps where it
    // stands on the canvas. Refused (returns false) for the root, a destroyed object or a cycle.
    bool SetParent(GameObject* newParent, bool keepWorldPosition = false);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsDescendantOf(const GameObject* ancestor) const;  // true for itself too
    // Child by "/"-separated names below this object ("Panel/List/Row"); first match per name.
    GameObject* Find(const std::string& path) const;
    // Chain of names from the root's children down to this object, "/"-separated.
    std::string Path() const;

    // --- Rect transform ---------------------------------------------------------------------
    // Local position: the centre relative to the parent's centre, in the parent's units.
    Vec2 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec2 position);
    void SetLocalPosition(float x, float y) { SetLocalPosition({x, y}); }
    void SetLocalX(float x) { SetLocalPosition({x, _localPosition.y}); }
    void SetLocalY(float y) { SetLocalPosition({_localPosition.x, y}); }
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    void SetSize(float w, float h) { SetSize({w, h}); }
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale);
    void SetScale(float uniform) { SetScale({uniform, uniform}); }
    float Rotation() const { return _rotation; }  // degrees, clockwise
    void SetRotation(float degrees) { _rotation = degrees; }
    // Group alpha, multiplied down the tree (fades a whole panel).
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    // World values through the parents (a parent's scale and rotation carry its children).
    Placement WorldPlacement() const;
    Vec2 WorldPosition() const { return WorldPlacement().position; }
    void SetWorldPosition(Vec2 position);
    RectF WorldRect() const { return WorldPlacement().Rect(); }
    float WorldAlpha() const { return WorldPlacement().alpha; }
    // The placement of a child with the given local values under this object's placement.
    static Placement Compose(const Placement& parent, const GameObject& child);

    // --- Components -------------------------------------------------------------------------
    // Adds a component; its Awake() runs at once, OnEnable() too when the object is shown.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // This object first, then descendants depth first in child order; hidden ones skipped
    // unless includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : _children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    int ComponentCount() const { return static_cast<int>(_components.size()); }
    Component* GetComponentAt(int index) const { return _components[static_cast<std::size_t>(index)].get(); }

    // --- Destruction ------------------------------------------------------------------------
    // Detaches obj at once (no longer a child, not drawn, no calls, routines and tweens stopped)
    // and frees it at the end of the frame, so code still running inside it stays safe.
    static void Destroy(GameObject* obj);
    // Destroy() on every child.
    void DestroyChildren();

private:
    friend class Engine;
    friend class ScrollView;
    friend class SceneWalker;
    GameObject(Engine& engine, std::string name);
    void Attach(std::unique_ptr<Component> component);
    void RefreshActive(bool parentActive);
    void MarkDestroyed();
    void ChildLayoutChanged() { ++_childLayoutVersion; }
    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        for (const auto& child : _children) child->CollectInChildren<T>(found, includeInactive);
    }

    Engine* _engine;
    int _id;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyed = false;
    Vec2 _localPosition;
    Vec2 _size;
    Vec2 _scale{1, 1};
    float _rotation = 0;
    float _alpha = 1;
    // Bumped when a child is added, removed, moved, resized or reordered (scroll views cache on it).
    unsigned _childLayoutVersion = 0;
    ScrollView* _clipOwner = nullptr;     // a scroll view clipping this object's children
    ScrollView* _cullingOwner = nullptr;  // a scroll view culling this object's children (its content)
};

// An object template: builds an object (with its children and components) under parent.
using Template = std::function<GameObject*(GameObject* parent)>;

template <typename T>
T* Component::GetComponent() const {
    return _gameObject->template GetComponent<T>();
}

}  // namespace engine
