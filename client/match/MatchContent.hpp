#pragma once
// Instantiating the in-match templates from their resolved locations
// (AddressLocationGame), with the failures logged in one place.
#include <functional>
#include <optional>
#include <string_view>

#include "platform/content/ResourceLocation.hpp"
#include "platform/content/TemplateCatalog.hpp"

namespace engine {
class Component;
class GameObject;
class Transform;
} // namespace engine

enum class MatchTemplateNeed { Optional, Required };

/// Starts the instantiation of the template at `location` under `parent`.
/// Null, logged, when the location was never resolved. A Required template
/// that is missing is logged as an error, an Optional one as a warning.
content::InstanceHandle InstantiateMatchTemplate(const std::optional<content::ResourceLocation>& location,
                                                 engine::Transform* parent, std::string_view what,
                                                 MatchTemplateNeed need);

/// Calls `done` when `handle` completes, with the instance or null when it
/// failed (logged as above), and only while `owner` is alive. A null handle
/// calls `done(nullptr)` at once.
void OnMatchTemplate(const content::InstanceHandle& handle, const engine::Component* owner, std::string_view what,
                     MatchTemplateNeed need, std::function<void(engine::GameObject*)> done);
