#pragma once
// A template: a named function that builds an object tree with its components
// and wires their references. Instantiating runs it inside a construction
// scope, so the components wake only once the tree is complete.
#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;

class Prefab {
public:
    using Builder = std::function<GameObject*(Transform* parent)>;
    Prefab() = default;
    Prefab(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& name() const { return name_; }
    bool IsValid() const { return static_cast<bool>(build_); }
    /// Builds a new instance under `parent` (a root of the active scene when null).
    GameObject* Instantiate(Transform* parent = nullptr) const;

private:
    std::string name_;
    Builder build_;
};

} // namespace engine
