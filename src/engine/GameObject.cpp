/*
 * Keeps the scene as a tree in which a parent owns its children through unique_ptr and child order
 * is also draw order. Changes to a child's place, size or visibility bump the parent's layout
 * version. The active state is cached on the object and pushed down the tree by RefreshActive,
 * while world placement is worked out on demand by climbing to the root. Destroy first marks a
 * subtree and stops its input, tweens and routines, then detaches it and passes ownership to the
 * engine. Component callbacks run in the middle of these steps, so flags are set beforehand and
 * checked again afterwards.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/Engine.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string objectName)
    : name(std::move(objectName)), _engine(&engine), _id(engine.NextObjectId()) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    if (!parent) throw std::invalid_argument("GameObject::Create needs a parent (use the engine's Root())");
    auto obj = std::unique_ptr<GameObject>(new GameObject(*parent->_engine, name));
    GameObject* raw = obj.get();
    // The flags are taken from the parent before any component exists, because Attach goes by
    // them: under a hidden parent a component gets Awake but no OnEnable, under a destroyed one
    // neither.
    raw->_parent = parent;
    raw->_destroyed = parent->_destroyed;
    raw->_activeInHierarchy = parent->_activeInHierarchy && !raw->_destroyed;
    parent->_children.push_back(std::move(obj));
    parent->ChildLayoutChanged();
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The back pointer and the ownership must be in place before Awake, which may already look up
    // its object or sibling components.
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    if (_destroyed) return;  // made inside a dying object: it gets no calls and dies with it
    raw->_awake = true;
    _engine->Register(raw);
    raw->Awake();
    // Both flags are read after Awake, since Awake itself may hide or destroy the object.
    if (_activeInHierarchy && !_destroyed) raw->OnEnable();
}

// --- Active flag -----------------------------------------------------------------------------

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // Showing or hiding a child counts as a layout change for the parent, even when the child
    // stays invisible because of a hidden ancestor.
    if (_parent) _parent->ChildLayoutChanged();
    if (_destroyed) return;
    const bool parentActive = _parent ? _parent->_activeInHierarchy : true;
    // Input lets go of the subtree before any OnDisable runs, so a field being edited loses focus
    // without raising onEndEdit.
    if (!active) _engine->_input.Forget(this);
    if (active && blocksInput) _engine->_input.Navigator().LayersChanged();
    RefreshActive(parentActive);
}

// Recomputes the cached state and stops where it comes out unchanged, since the subtree depends on
// nothing else above it. Hiding a panel thus turns its shown children off, but a child that was
// already switched off gets no second OnDisable.
void GameObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && _activeSelf && !_destroyed;
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    // Callbacks may add or destroy components and children: walk snapshots.
    std::vector<Component*> components;
    components.reserve(_components.size());
    for (auto& c : _components) components.push_back(c.get());
    for (Component* c : components) {
        if (_activeInHierarchy != now) return;  // a callback flipped us back; it has done the rest
        if (!now) {
            _engine->_routines.StopAllOf(c);
            c->OnDisable();
        } else {
            c->OnEnable();
        }
    }
    if (_children.empty()) return;
    std::vector<GameObject*> children;
    children.reserve(_children.size());
    for (auto& child : _children) children.push_back(child.get());
    // The current flag is passed on instead of `now`, as a child's callback may have changed it
    // during this loop. Children that were moved away or destroyed meanwhile are left out.
    for (GameObject* child : children)
        if (child->_parent == this && !child->_destroyed) child->RefreshActive(_activeInHierarchy);
}

// --- Hierarchy ---------------------------------------------------------------------------------

bool GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
    if (!_parent || !newParent || _destroyed || newParent->_destroyed) return false;
    // IsDescendantOf is also true for the object itself, so this one test refuses both
    // self-parenting and cycles.
    if (newParent->_engine != _engine || newParent->IsDescendantOf(this)) return false;
    // Must be read while the old parent chain still applies.
    const Placement before = WorldPlacement();
    auto it = std::find_if(_parent->_children.begin(), _parent->_children.end(),
                           [this](const auto& c) { return c.get() == this; });
    // Ownership is taken out first, so the erase removes an empty slot instead of deleting this
    // object.
    std::unique_ptr<GameObject> self = std::move(*it);
    _parent->_children.erase(it);
    _parent->ChildLayoutChanged();
    _parent = newParent;
    newParent->_children.push_back(std::move(self));
    newParent->ChildLayoutChanged();
    // Only the position is kept; scale, rotation and alpha now combine with those of the new
    // parent. It is set before RefreshActive, so an OnEnable sees the final place.
    if (keepWorldPosition) SetWorldPosition(before.position);
    RefreshActive(newParent->_activeInHierarchy);
    return true;
}

int GameObject::GetSiblingIndex() const {
    if (!_parent) return 0;
    for (std::size_t i = 0; i < _parent->_children.size(); ++i)
        if (_parent->_children[i].get() == this) return static_cast<int>(i);
    return -1;  // destroyed: no longer among its parent's children
}

void GameObject::SetSiblingIndex(int index) {
    const int from = GetSiblingIndex();
    // Past this check the list holds at least this object, so the upper bound of the clamp below
    // cannot drop under 0.
    if (!_parent || from < 0) return;
    auto& siblings = _parent->_children;
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index == from) return;
    // The index means the final place, counted after the removal. Moving A from 0 to 2 in A B C D
    // leaves B C D, and the insert at 2 gives B C A D.
    auto self = std::move(siblings[static_cast<std::size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + index, std::move(self));
    _parent->ChildLayoutChanged();
}

void GameObject::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()) - 1);
}

void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// A destroyed object keeps its parent pointer, so it still counts as a descendant of its former
// parent.
bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
    for (const GameObject* o = this; o; o = o->_parent)
        if (o == ancestor) return true;
    return false;
}

GameObject* GameObject::Find(const std::string& path) const {
    const GameObject* current = this;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        // Empty parts are skipped, so "/Panel//List/" finds the same object as "Panel/List". An
        // empty path never leaves this object and yields null.
        if (end > start) {
            const std::string_view part(path.data() + start, end - start);
            const GameObject* next = nullptr;
            for (const auto& child : current->_children)
                if (child->name == part) {
                    next = child.get();
                    break;
                }
            if (!next) return nullptr;
            current = next;
        }
        start = end + 1;
    }
    return current == this ? nullptr : const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = this; o && o->_parent; o = o->_parent) chain.push_back(o);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->name;
    }
    return path;
}

// --- Rect transform ----------------------------------------------------------------------------

void GameObject::SetLocalPosition(Vec2 position) {
    // Setting an equal value leaves the layout version alone, so repeating a position every frame
    // does not make cached layouts stale.
    if (_localPosition == position) return;
    _localPosition = position;
    if (_parent) _parent->ChildLayoutChanged();
}

void GameObject::SetSize(Vec2 size) {
    if (_size == size) return;
    _size = size;
    if (_parent) _parent->ChildLayoutChanged();
}

void GameObject::SetScale(Vec2 scale) {
    if (_scale == scale) return;
    _scale = scale;
    if (_parent) _parent->ChildLayoutChanged();
}

// Scales the child's offset, then turns it, then adds it to the parent's position. With a parent
// at (100, 50), scale 2 and rotation 90, a local (10, 0) becomes (20, 0), turns into (0, 20) and
// lands at (100, 70). The size stays unscaled because the scale travels beside it.
Placement GameObject::Compose(const Placement& parent, const GameObject& child) {
    Placement p;
    Vec2 offset{child._localPosition.x * parent.scale.x, child._localPosition.y * parent.scale.y};
    if (parent.rotation != 0) {
        // Clockwise on a y-down canvas is the usual rotation matrix.
        const float r = parent.rotation * std::numbers::pi_v<float> / 180.0f;
        const float c = std::cos(r), s = std::sin(r);
        offset = {offset.x * c - offset.y * s, offset.x * s + offset.y * c};
    }
    p.position = parent.position + offset;
    p.size = child._size;
    p.scale = {parent.scale.x * child._scale.x, parent.scale.y * child._scale.y};
    p.rotation = parent.rotation + child._rotation;
    p.alpha = parent.alpha * child._alpha;
    return p;
}

// Recurses up to the root, whose own position counts from the canvas centre. Nothing is cached, so
// the cost grows with depth.
Placement GameObject::WorldPlacement() const {
    if (!_parent) {
        Placement p;
        p.position = {Engine::kCanvasWidth * 0.5f + _localPosition.x,
                      Engine::kCanvasHeight * 0.5f + _localPosition.y};
        p.size = _size;
        p.scale = _scale;
        p.rotation = _rotation;
        p.alpha = _alpha;
        return p;
    }
    return Compose(_parent->WorldPlacement(), *this);
}

void GameObject::SetWorldPosition(Vec2 position) {
    if (!_parent) {
        SetLocalPosition(
            {position.x - Engine::kCanvasWidth * 0.5f, position.y - Engine::kCanvasHeight * 0.5f});
        return;
    }
    const Placement parent = _parent->WorldPlacement();
    // Undoes Compose in reverse order: subtract, turn back, divide by scale. For the same parent,
    // (100, 70) gives (0, 20), then (20, 0), then the local (10, 0).
    Vec2 offset = position - parent.position;
    if (parent.rotation != 0) {
        const float r = -parent.rotation * std::numbers::pi_v<float> / 180.0f;
        const float c = std::cos(r), s = std::sin(r);
        offset = {offset.x * c - offset.y * s, offset.x * s + offset.y * c};
    }
    // An axis with zero scale cannot be inverted, so its coordinate becomes 0 instead of infinity
    // or NaN.
    SetLocalPosition({parent.scale.x != 0 ? offset.x / parent.scale.x : 0,
                      parent.scale.y != 0 ? offset.y / parent.scale.y : 0});
}

// --- Destruction -------------------------------------------------------------------------------

void GameObject::Destroy(GameObject* obj) {
    if (!obj || !obj->_parent || obj->_destroyed) return;
    Engine& engine = *obj->_engine;
    engine._input.Forget(obj);
    engine._tweens.KillTargetsIn(obj);
    obj->MarkDestroyed();
    GameObject* parent = obj->_parent;
    auto& siblings = parent->_children;
    // The search comes after MarkDestroyed because its callbacks may have reordered the siblings.
    // It starts at the back, where DestroyChildren takes its objects from.
    for (auto it = siblings.rbegin(); it != siblings.rend(); ++it) {
        if (it->get() != obj) continue;
        std::unique_ptr<GameObject> owned = std::move(*it);
        // A reverse iterator's base() points one past its element, so advancing once first gives
        // the forward iterator to the element itself.
        siblings.erase(std::next(it).base());
        parent->ChildLayoutChanged();
        engine.Bury(std::move(owned));
        break;
    }
}

void GameObject::MarkDestroyed() {
    const bool wasActive = _activeInHierarchy;
    // Flags change before the callbacks, so an OnDisable that calls SetActive or SetParent cannot
    // revive or move the dying object.
    _destroyed = true;
    _activeInHierarchy = false;
    // Indexing with a fresh size check stays valid when a callback appends, where an iterator
    // could dangle.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        _engine->_routines.StopAllOf(c);
        if (wasActive) c->OnDisable();
    }
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->MarkDestroyed();
    // A callback above may have reordered the children; every one must be marked before it is freed.
    for (auto& child : _children)
        if (!child->_destroyed) child->MarkDestroyed();
}

void GameObject::DestroyChildren() {
    while (!_children.empty()) {
        GameObject* last = _children.back().get();
        // Destroy ignores an object that is already marked, so without this exit the loop would
        // never end.
        if (last->_destroyed) break;  // cannot happen: destroyed children are detached
        Destroy(last);
    }
}

}  // namespace engine
