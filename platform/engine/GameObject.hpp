#pragma once
// A game object: a name, tag, layer, active flag, a transform in the
// hierarchy, and components. The engine owns every game object; refer to one
// from elsewhere by Handle<GameObject>.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Transform.hpp"

namespace engine {

class Engine;

class GameObject final : public Object {
public:
    /// Creates an object in the active scene (or the scene being built), under
    /// `parent` when given. Components added to an active object wake at once
    /// unless a construction scope is open.
    static GameObject* Create(std::string name, Transform* parent = nullptr, bool active = true);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activating runs Awake (first time) and OnEnable parent first;
    /// deactivating runs OnDisable children first and stops their routines.
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }
    bool isDestroyPending() const { return destroyPending_; }
    /// The scene the object's root belongs to; "DontDestroyOnLoad" for survivors.
    const std::string& sceneName() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Destruction takes effect at the end of the frame (children with it).
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    /// Destroys after `delay` seconds of game time.
    static void Destroy(GameObject* object, float delay);
    /// Keeps a root object (and its children) alive across scene changes.
    static void DontDestroyOnLoad(GameObject* object);

    // Queries: none of them finds an object or component destroyed this frame
    // (its handles stay valid until the end of the frame).

    /// First active object with that name (a path "A/B" walks from a root).
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    /// First active and enabled component of type T, in creation order.
    template <class T> static T* FindObjectOfType(bool includeInactive = false);
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

private:
    friend class Engine;
    friend class Transform;
    GameObject(std::string n, bool active);
    void AttachComponent(std::unique_ptr<Component> component, const Component::Ticks& ticks);
    void RefreshActiveInHierarchy(bool parentActive);
    static const std::vector<GameObject*>& AllObjects();
    // The hierarchy for the query templates, out of line so that this header
    // does not need Transform complete.
    size_t ChildCount() const;
    GameObject* ChildObject(size_t index) const;
    GameObject* ParentObject() const;

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    bool persistent_ = false;
    int sceneId_ = 0;
};


template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    // A component is ticked only when its type overrides the step.
    Component::Ticks ticks;
    ticks.update = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    ticks.fixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
    ticks.lateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    using Handler = void (Component::*)(PointerEventData&);
    unsigned pointer = 0;
    if (!std::is_same_v<decltype(&T::OnPointerDown), Handler>) pointer |= Component::PointerDown;
    if (!std::is_same_v<decltype(&T::OnPointerUp), Handler>) pointer |= Component::PointerUp;
    if (!std::is_same_v<decltype(&T::OnPointerClick), Handler>) pointer |= Component::PointerClick;
    if (!std::is_same_v<decltype(&T::OnBeginDrag), Handler> || !std::is_same_v<decltype(&T::OnDrag), Handler> ||
        !std::is_same_v<decltype(&T::OnEndDrag), Handler>)
        pointer |= Component::PointerDrag;
    raw->pointerEvents_ = pointer;
    if constexpr (requires { T::executionOrder; }) raw->executionOrder_ = T::executionOrder;
    AttachComponent(std::move(component), ticks);
    return raw;
}

template <class T> T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (!c->isDestroyPending())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->isDestroyPending())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (size_t i = 0; i < ChildCount(); ++i)
        if (T* found = ChildObject(i)->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* own : GetComponents<T>()) out.push_back(own);
    for (size_t i = 0; i < ChildCount(); ++i) {
        auto sub = ChildObject(i)->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->ParentObject())
        if (T* found = go->GetComponent<T>()) return found;
    return nullptr;
}

template <class T> T* GameObject::FindObjectOfType(bool includeInactive) {
    for (GameObject* go : AllObjects()) {
        if (go->destroyPending_ || (!includeInactive && !go->activeInHierarchy_)) continue;
        for (const auto& c : go->components_) {
            if (c->isDestroyPending() || (!includeInactive && !c->enabled())) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* go : AllObjects()) {
        if (go->destroyPending_ || (!includeInactive && !go->activeInHierarchy_)) continue;
        for (const auto& c : go->components_) {
            if (c->isDestroyPending() || (!includeInactive && !c->enabled())) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    return out;
}

// Component's query shortcuts, defined here where GameObject is complete.
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

} // namespace engine
