#pragma once
// Scenes are registered by name with a function that builds their objects.
// Loading one replaces the active scene at the end of the frame: every object
// not kept by DontDestroyOnLoad is destroyed, then the new scene is built.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/AsyncOperation.hpp"

namespace engine {

/// A scene load. With allowSceneActivation false it holds at progress 0.9
/// until allowed; once activated it succeeds.
class SceneLoadOperation : public AsyncOperation {
public:
    explicit SceneLoadOperation(std::string scene) : sceneName_(std::move(scene)) {}
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return sceneName_; }

private:
    std::string sceneName_;
};

struct Scene {
    std::string name;
    bool IsValid() const { return !name.empty(); }
};

class SceneManager {
public:
    /// `build` creates the scene's objects; it runs inside a construction scope.
    static void RegisterScene(std::string name, std::function<void()> build);
    static bool IsSceneRegistered(std::string_view name);

    /// Loads at the end of this frame. An unregistered name is logged and ignored.
    static void LoadScene(std::string_view name);
    /// Loads over the next frames: progress 0.9 after a frame, activation at the
    /// end of the first frame in which allowSceneActivation holds. Returns null
    /// for an unregistered name.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);

    static Scene GetActiveScene();

    static int AddSceneLoadedListener(std::function<void(const std::string&)> fn);
    static int AddSceneUnloadedListener(std::function<void(const std::string&)> fn);
    static void RemoveListener(int id);
};

} // namespace engine
