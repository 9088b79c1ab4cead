#pragma once
// The base of everything the engine owns (game objects and components), and
// the generation-checked handles through which everything else refers to them.
// A handle reads as empty once its target is destroyed; destruction takes
// effect at the end of the frame.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t HandleIndex() const { return index_; }
    uint32_t HandleGeneration() const { return generation_; }
    /// A stable id for the object's lifetime, unique across the run.
    uint64_t GetInstanceID() const { return (uint64_t{generation_} << 32) | index_; }

    /// The object behind an index and generation; null once it is gone.
    static Object* Resolve(uint32_t index, uint32_t generation);
    /// Live engine objects, for leak checks in tests.
    static size_t LiveCount();

private:
    uint32_t index_;
    uint32_t generation_;
};

/// Thrown by `->` and `*` on an empty handle: a script fault, which the
/// engine's guard around the script call catches and logs.
class MissingReferenceError : public std::runtime_error {
public:
    explicit MissingReferenceError(const std::type_info& type);
};

/// A weak, generation-checked reference. Zero is empty; IsValid is cheap.
/// `->` and `*` on an empty handle throw MissingReferenceError; Get() returns null.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target) {
            index_ = static_cast<const Object*>(target)->HandleIndex();
            generation_ = static_cast<const Object*>(target)->HandleGeneration();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return static_cast<T*>(Object::Resolve(index_, generation_)); }
    bool IsValid() const { return Get() != nullptr; }
    explicit operator bool() const { return IsValid(); }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    void Reset() { index_ = generation_ = 0; }

    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return !IsValid(); }

private:
    T* Checked() const {
        T* target = Get();
        if (!target) throw MissingReferenceError(typeid(T));
        return target;
    }
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

/// The readable name of a type ("ui::Button").
std::string TypeName(const std::type_info& type);

/// A handle to the same object typed as U, empty when the object is not a U.
template <class U, class T>
Handle<U> HandleCast(const Handle<T>& h) {
    return Handle<U>(dynamic_cast<U*>(h.Get()));
}

} // namespace engine
