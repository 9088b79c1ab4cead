/*
 * Forwards scene calls to the current engine and keeps no state of its own. Without an engine,
 * calls do nothing or return an empty result: false, null, 0 or a scene with no name. Both loads
 * check that the name is registered, then leave a request with the engine; nothing is built or
 * destroyed here.
 */
#include "platform/engine/SceneManager.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"

namespace engine {

void SceneManager::RegisterScene(std::string name, std::function<void()> build) {
    if (Engine* e = Engine::Current()) e->RegisterScene(std::move(name), std::move(build));
}

bool SceneManager::IsSceneRegistered(std::string_view name) {
    Engine* e = Engine::Current();
    return e && e->HasScene(name);
}

void SceneManager::LoadScene(std::string_view name) {
    Engine* e = Engine::Current();
    if (!e) return;
    if (!e->HasScene(name)) {
        Log::Error("LoadScene: scene '" + std::string(name) + "' is not registered");
        return;
    }
    e->RequestSceneLoad(std::string(name), nullptr);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    if (!e->HasScene(name)) {
        Log::Error("LoadSceneAsync: scene '" + std::string(name) + "' is not registered");
        return nullptr;
    }
    // The engine and the caller share this one object, so the caller can still change
    // allowSceneActivation after the request is made.
    auto op = std::make_shared<SceneLoadOperation>(std::string(name));
    e->RequestSceneLoad(std::string(name), op);
    return op;
}

Scene SceneManager::GetActiveScene() {
    Engine* e = Engine::Current();
    return Scene{e ? e->activeSceneName() : std::string()};
}

// The id returned is what RemoveListener takes; 0 means nothing was added.
int SceneManager::AddSceneLoadedListener(std::function<void(const std::string&)> fn) {
    Engine* e = Engine::Current();
    return e ? e->AddSceneLoadedListener(std::move(fn)) : 0;
}

int SceneManager::AddSceneUnloadedListener(std::function<void(const std::string&)> fn) {
    Engine* e = Engine::Current();
    return e ? e->AddSceneUnloadedListener(std::move(fn)) : 0;
}

void SceneManager::RemoveListener(int id) {
    if (Engine* e = Engine::Current()) e->RemoveSceneListener(id);
}

} // namespace engine
