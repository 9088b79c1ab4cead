/*
 * Computes world position, rotation and scale from local values by walking the parent chain, and
 * maintains that chain. World values are not cached, so a change to a parent shows at once in its
 * children. parent_ and children_ describe the same link from both ends and must change together.
 * SetParent brings links, local values, scene membership and active state in line after a move.
 */
#include "platform/engine/Transform.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Mathf.hpp"

namespace engine {
namespace {
constexpr size_t kFirstChildren = 16;

Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0.0f) return v;
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
} // namespace

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // Erasing this way keeps the order of the other siblings, which Find and the sibling index
    // depend on.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::AddChild(Transform* child) {
    // Room for several children at once: pooled objects moving between
    // parents in play then rarely meet a full list.
    if (children_.size() == children_.capacity()) children_.reserve(std::max<size_t>(kFirstChildren, children_.size() * 2));
    children_.push_back(child);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Refuses a parent below this transform, since the resulting loop would make walks to the root
    // endless.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    GameObject* go = gameObject();
    if (go->destroyPending_) {
        Log::Warning("'" + go->name + "' is being destroyed and cannot be reparented");
        return;
    }
    // The scene an object belongs to is its root's.
    const GameObject* oldRoot = root()->gameObject();
    // Read before detaching, because the root and the world values below are found through
    // parent_.
    const int oldSceneId = oldRoot->sceneId_;
    const bool oldPersistent = oldRoot->persistent_;
    const Vector3 worldPos = position();
    const float worldRot = rotationZ();
    const Vector3 worldScale = lossyScale();
    DetachFromParent();
    if (parent) {
        parent_ = parent;
        parent->AddChild(this);
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotationZ(worldRot);
        const Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        // Divides out the new parent's scale: world 2 under a parent of 4 gives local 0.5. Where
        // the parent's scale is 0 no local value can restore it, so the world scale is stored.
        localScale = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                      ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
    }
    // A child belongs to its parent's scene; a new root keeps the scene it
    // had, so one detached from a surviving root survives too.
    if (parent) {
        go->sceneId_ = parent->gameObject()->sceneId_;
        // The flag is read from the root above, so a child's own copy is cleared.
        go->persistent_ = false;
    } else {
        go->sceneId_ = oldSceneId;
        go->persistent_ = oldPersistent;
    }
    go->RefreshActiveInHierarchy(parent ? parent->gameObject()->activeInHierarchy() : true);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Starts at this transform, so a transform counts as its own child.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Each name goes to the first matching child in sibling order, with no return to a later one: if
// the first "a" has no "b", "a/b" gives null even when a second "a" has one. An empty path also
// gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (!child->gameObject()->isDestroyPending() && child->gameObject()->name == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return Engine::Current() ? Engine::Current()->RootIndexOf(gameObject()) : 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        if (Engine::Current()) Engine::Current()->SetRootIndex(gameObject(), index);
        return;
    }
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, so the index counts places without this child: moving a in [a, b,
    // c] to 2 gives [b, c, a].
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (!parent_) {
        SetSiblingIndex(1 << 30);
        return;
    }
    SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// Applies scale, then rotation, then position at each level up to the root. With scale 2, rotation
// 90 and position (10, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = local;
    for (const Transform* t = this; t; t = t->parent_) {
        p = {p.x * t->localScale.x, p.y * t->localScale.y, p.z * t->localScale.z};
        p = Rotate(p, t->localEulerAngles.z);
        p = p + t->localPosition;
    }
    return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undo the chain from the root down; recursion keeps it off the heap
    // (physics writes pooled bodies back through here every step).
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    // Takes the steps of TransformPoint in reverse order, so (10, 2) from its example returns to
    // (1, 0).
    p = p - localPosition;
    p = Rotate(p, -localEulerAngles.z);
    // A zero scale cannot be undone, so that axis gives 0 instead of dividing.
    return {localScale.x != 0 ? p.x / localScale.x : 0, localScale.y != 0 ? p.y / localScale.y : 0,
            localScale.z != 0 ? p.z / localScale.z : 0};
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

// Sums the z angles without wrapping: 270 under a parent at 180 gives 450.
float Transform::rotationZ() const {
    float r = 0;
    for (const Transform* t = this; t; t = t->parent_) r += t->localEulerAngles.z;
    return r;
}

void Transform::SetRotationZ(float worldDegrees) {
    localEulerAngles.z = worldDegrees - (parent_ ? parent_->rotationZ() : 0.0f);
}

// Multiplies axis by axis and leaves rotation out, so under a rotated parent with uneven scale it
// only approximates the true shape.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    for (const Transform* t = parent_; t; t = t->parent_)
        s = {s.x * t->localScale.x, s.y * t->localScale.y, s.z * t->localScale.z};
    return s;
}

} // namespace engine
