/*
 * Loads match templates in two steps and words their failures alike. InstantiateMatchTemplate
 * starts the load and returns a handle, which the caller passes to OnMatchTemplate to receive the
 * instance. Both steps should get the same name and need, since either can be the one that logs.
 */
#include "client/match/MatchContent.hpp"

#include <string>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"

namespace {
void Report(std::string_view what, MatchTemplateNeed need, const std::string& why) {
    const std::string line = "Match template " + std::string(what) + " cannot be loaded: " + why;
    if (need == MatchTemplateNeed::Required) engine::Log::Error(line);
    else engine::Log::Warning(line);
}
} // namespace

content::InstanceHandle InstantiateMatchTemplate(const std::optional<content::ResourceLocation>& location,
                                                 engine::Transform* parent, std::string_view what,
                                                 MatchTemplateNeed need) {
    // An empty key counts as unresolved, so the catalog is not asked for it.
    if (!location || location->primaryKey.empty()) {
        Report(what, need, "its location was not resolved");
        return nullptr;
    }
    return content::TemplateCatalog::Main().InstantiateAsync(location->primaryKey, parent);
}

void OnMatchTemplate(const content::InstanceHandle& handle, const engine::Component* owner, std::string_view what,
                     MatchTemplateNeed need, std::function<void(engine::GameObject*)> done) {
    // InstantiateMatchTemplate logs before it returns null, so nothing is logged a second time
    // here.
    if (!handle) {
        done(nullptr);
        return;
    }
    engine::Handle<engine::Component> self(const_cast<engine::Component*>(owner));
    // The name is copied into a string because the view may point to text that is gone when the
    // load completes.
    handle->OnCompleted([self, what = std::string(what), need, done = std::move(done)](engine::AsyncOperation& op) {
        // With the owner gone, done is not called and a failure is not logged. This lets done
        // capture the owner's raw pointer, as GameSingletonManager::Start does.
        if (!self) return;
        using Instance = content::InstanceHandle::element_type;
        engine::GameObject* instance = static_cast<Instance&>(op).Result().Get();
        if (op.Status() != engine::AsyncStatus::Succeeded || !instance) {
            Report(what, need, op.Error());
            done(nullptr);
            return;
        }
        done(instance);
    });
}
