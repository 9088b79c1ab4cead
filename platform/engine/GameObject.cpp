/*
 * Takes an object from creation through activation to queued destruction, and searches the
 * engine's object list by name, path or tag. A component wakes when its object is active in the
 * hierarchy, through the engine's Wake, or through DeferWake while a construction scope is open.
 * RefreshActiveInHierarchy carries each change of state down the tree, calling into script on the
 * way. The Destroy overloads just queue work with the engine, so pointers stay usable until its
 * destruction step.
 */
#include "platform/engine/GameObject.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ScriptGuard.hpp"

namespace engine {
namespace {
constexpr int kPersistentSceneId = -1;

} // namespace

GameObject::GameObject(std::string n, bool active) : name(std::move(n)), activeSelf_(active) {}

// Create adds the transform first, so it sits at index 0 and popping from the back removes the
// others newest first.
GameObject::~GameObject() {
    // Components go first (the transform last), while the object is still whole.
    while (components_.size() > 1) components_.pop_back();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent, bool active) {
    Engine* e = Engine::Current();
    if (!e) {
        Log::Error("GameObject::Create without a running engine");
        return nullptr;
    }
    auto* go = new GameObject(std::move(name), active);
    e->Register(go);
    go->sceneId_ = e->buildingSceneId();
    go->activeInHierarchy_ = false;
    // The object still counts as inactive here, so AttachComponent does not wake the transform;
    // the refresh below does, once the parent link is in place.
    go->transform_ = go->AddComponent<Transform>();
    if (parent) {
        go->transform_->parent_ = parent;
        parent->AddChild(go->transform_);
        go->sceneId_ = parent->gameObject()->sceneId_;
    }
    go->RefreshActiveInHierarchy(parent ? parent->gameObject()->activeInHierarchy() : true);
    return go;
}

const std::string& GameObject::sceneName() const {
    // The root decides, because a child's own sceneId_ is a copy taken at creation and
    // DontDestroyOnLoad updates the root alone.
    const GameObject* root = transform_->parent() ? const_cast<Transform*>(transform_)->root()->gameObject() : this;
    static const std::string kPersistent = "DontDestroyOnLoad";
    if (root->persistent_) return kPersistent;
    Engine* e = Engine::Current();
    static const std::string kNone;
    return e ? e->SceneNameOf(root->sceneId_) : kNone;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, const Component::Ticks& ticks) {
    Component* c = component.get();
    c->gameObject_ = this;
    c->ticks_ = ticks;
    // The component is stored with its owner set before it can wake, so its Awake can already find
    // it and its siblings through GetComponent.
    components_.push_back(std::move(component));
    Engine* e = Engine::Current();
    e->RegisterTicks(c);
    if (activeInHierarchy_) {
        if (e->IsConstructing()) e->DeferWake(c);
        else e->Wake(c);
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* parent = transform_->parent();
    RefreshActiveInHierarchy(parent ? parent->gameObject()->activeInHierarchy() : true);
}

// A root passes true for parentActive. An unchanged result ends the walk: a child switched off by
// its own flag stays off when its parent is activated, and its subtree is not visited.
void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    const bool active = parentActive && activeSelf_ && !destroyPending_;
    if (active == activeInHierarchy_) return;
    Engine* e = Engine::Current();
    // Set before any callback, so that scripts see the new state and a nested SetActive compares
    // against it.
    activeInHierarchy_ = active;
    if (active) {
        // Parent first: own components, then the children.
        for (size_t i = 0; i < components_.size(); ++i) {
            if (!activeInHierarchy_) return; // a callback deactivated us again
            Component* c = components_[i].get();
            if (e->IsConstructing()) e->DeferWake(c);
            else e->Wake(c);
        }
        // Passes the live flag, since the last component's callback may have deactivated this
        // object. Indexes are used because callbacks can grow these vectors.
        for (size_t i = 0; i < transform_->children_.size(); ++i)
            transform_->children_[i]->gameObject()->RefreshActiveInHierarchy(activeInHierarchy_);
    } else {
        // Children first.
        for (size_t i = transform_->children_.size(); i-- > 0;)
            transform_->children_[i]->gameObject()->RefreshActiveInHierarchy(false);
        for (size_t i = components_.size(); i-- > 0;) {
            Component* c = components_[i].get();
            e->routines().StopAllOf(c);
            if (c->enabledCalled_) {
                // Cleared before the call, so a re-entrant deactivation cannot run OnDisable twice
                // for one OnEnable.
                c->enabledCalled_ = false;
                ScriptGuard::Call(c, "OnDisable", [c] { c->OnDisable(); });
            }
        }
    }
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    if (Engine* e = Engine::Current()) e->QueueDestroy(object);
}

void GameObject::Destroy(Component* component) {
    if (!component || component->destroyPending_) return;
    // transform_ is dereferenced without a check throughout this class, so the transform must live
    // as long as its object.
    if (dynamic_cast<Transform*>(component)) {
        Log::Warning("A transform cannot be destroyed on its own; destroy its object");
        return;
    }
    if (Engine* e = Engine::Current()) e->QueueDestroy(component);
}

void GameObject::Destroy(GameObject* object, float delay) {
    if (!object) return;
    if (delay <= 0) {
        Destroy(object);
        return;
    }
    if (Engine* e = Engine::Current()) e->QueueDestroyAfter(object, delay);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object->transform_->root()->gameObject();
    if (root != object) Log::Warning("DontDestroyOnLoad only works for root objects; keeping the root of '" + object->name + "'");
    root->persistent_ = true;
    root->sceneId_ = kPersistentSceneId;
}

size_t GameObject::ChildCount() const { return transform_->children().size(); }
GameObject* GameObject::ChildObject(size_t index) const { return transform_->children()[index]->gameObject(); }
GameObject* GameObject::ParentObject() const {
    const Transform* parent = transform_->parent();
    return parent ? parent->gameObject() : nullptr;
}

const std::vector<GameObject*>& GameObject::AllObjects() {
    static const std::vector<GameObject*> kNone;
    Engine* e = Engine::Current();
    return e ? e->objects() : kNone;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    const size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (GameObject* go : AllObjects())
            if (!go->destroyPending_ && go->activeInHierarchy_ && go->name == nameOrPath) return go;
        return nullptr;
    }
    // "A/B/C" looks for a root named "A" and hands "B/C" to its transform. If that gives no active
    // object, the next root with the same name is tried.
    const std::string_view rootName = nameOrPath.substr(0, slash);
    for (GameObject* go : AllObjects()) {
        if (go->destroyPending_ || go->transform_->parent() || go->name != rootName) continue;
        Transform* t = go->transform_->Find(nameOrPath.substr(slash + 1));
        if (t && t->gameObject()->activeInHierarchy_) return t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* go : AllObjects())
        if (!go->destroyPending_ && go->activeInHierarchy_ && go->tag == tag) return go;
    return nullptr;
}

// Matches keep the order of the engine's list; with no match or no engine the result is empty.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* go : AllObjects())
        if (!go->destroyPending_ && go->activeInHierarchy_ && go->tag == tag) out.push_back(go);
    return out;
}

} // namespace engine
