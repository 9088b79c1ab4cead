#pragma once
// Position, rotation and scale of a game object, and its place in the
// hierarchy. The world is 2D: rotation is about z (degrees); z positions are
// kept but only order sprites where a renderer says so.
#include <string_view>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Vector3.hpp"

namespace engine {

class Transform final : public Component {
public:
    Vector3 localPosition;
    Vector3 localEulerAngles;      // degrees; z is the 2D rotation
    Vector3 localScale{1, 1, 1};

    Transform* parent() const { return parent_; }
    /// Reparents; with `worldPositionStays` the world position, rotation and
    /// scale are kept. Null makes it a root of its scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    bool IsChildOf(const Transform* ancestor) const;

    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Null when out of range.
    Transform* GetChild(int index) const;
    /// A child by name, or a path of names "a/b/c"; includes inactive children.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 position() const;
    void SetPosition(Vector3 world);
    /// World rotation about z, degrees.
    float rotationZ() const;
    void SetRotationZ(float worldDegrees);
    Vector3 eulerAngles() const { return {0, 0, rotationZ()}; }
    Vector3 lossyScale() const;
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    friend class GameObject;
    friend class Engine;
    void AddChild(Transform* child);
    void DetachFromParent();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

} // namespace engine
