/*
 * Turns a location or key into an asynchronous catalogue creation and reduces its outcome to one
 * of two callbacks. The location form only unwraps the key and forwards to the key form, which
 * starts the creation and judges the result.
 */
#include "client/menu/MenuTemplateLoader.hpp"

#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/MainThreadQueue.hpp"

void MenuTemplateLoader::Create(const std::optional<content::ResourceLocation>& location, engine::Transform* parent,
                                Created onCreated, Failed onFailed) {
    if (!location) {
        // Not in this content: fails on a later frame like any creation.
        engine::Log::Warning("MenuTemplateLoader: the template's location was not resolved");
        // Posted rather than called directly, so the caller finishes its own set-up before the
        // failure callback runs, just as with a real creation.
        engine::MainThreadQueue::Main().Post([onFailed] {
            if (onFailed) onFailed();
        });
        return;
    }
    Create(location->primaryKey, parent, std::move(onCreated), std::move(onFailed));
}

void MenuTemplateLoader::Create(std::string_view key, engine::Transform* parent, Created onCreated, Failed onFailed) {
    content::InstanceHandle handle = content::TemplateCatalog::Main().InstantiateAsync(key, parent);
    handle->OnCompleted([onCreated, onFailed](engine::AsyncOperation& done) {
        auto& op = static_cast<engine::AsyncOperationOf<engine::Handle<engine::GameObject>>&>(done);
        // Success alone is not enough: the handle may already be empty, and that counts as a
        // failure, so onCreated never receives null.
        engine::GameObject* instance = op.Status() == engine::AsyncStatus::Succeeded ? op.Result().Get() : nullptr;
        if (instance) {
            if (onCreated) onCreated(instance);
        } else if (onFailed) {
            onFailed();
        }
    });
}
