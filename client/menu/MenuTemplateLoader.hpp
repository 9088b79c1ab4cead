#pragma once
// Lazy creation of menu templates from the content catalogue, through the
// resolved location of their content key (AddressLocationMenu) or by key.
// Exactly one callback runs, on a later frame: created with the new root, or
// failed (no location, unknown key, parent gone). Callers hold handles in
// their callbacks: the screen may be gone when the creation completes.
#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>

#include "platform/content/ResourceLocation.hpp"
#include "platform/engine/Object.hpp"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class MenuTemplateLoader {
public:
    using Created = std::function<void(engine::GameObject* instance)>;
    using Failed = std::function<void()>;

    MenuTemplateLoader() = delete;

    /// Creates the template of `location` under `parent` (a scene root when null).
    static void Create(const std::optional<content::ResourceLocation>& location, engine::Transform* parent,
                       Created onCreated, Failed onFailed = nullptr);
    /// Creates the template registered under `key`.
    static void Create(std::string_view key, engine::Transform* parent, Created onCreated, Failed onFailed = nullptr);

    /// A creation guarded by `owner`'s busy flag (true while idle): the flag
    /// is cleared now and set again when the creation ends, either way; the
    /// callbacks then run only while the owner lives.
    template <class T, class Where>
    static void CreateGuarded(const Where& where, engine::Transform* parent, T* owner, bool T::*idle,
                              std::type_identity_t<std::function<void(T&, engine::GameObject*)>> onCreated,
                              std::type_identity_t<std::function<void(T&)>> onFailed = nullptr) {
        owner->*idle = false;
        engine::Handle<T> self(owner);
        Create(
            where, parent,
            [self, idle, onCreated](engine::GameObject* instance) {
                if (T* live = self.Get()) {
                    live->*idle = true;
                    if (onCreated) onCreated(*live, instance);
                }
            },
            [self, idle, onFailed] {
                if (T* live = self.Get()) {
                    live->*idle = true;
                    if (onFailed) onFailed(*live);
                }
            });
    }
};
