#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Event.h"
#include "platform/SceneLoader.h"

namespace Platform {

class World;

// Progress of an asynchronous scene load: done once the new scene is active.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0;
};

// The scene list and scene changes, always in single mode (the new scene replaces every
// open scene but the objects that survive loads). A load asked for during a frame happens
// at that frame's scene-change step; an asynchronous one builds the scene there and makes
// it active at the next frame's scene-change step. A scene file that fails to load is
// logged and the current scene keeps running.
class SceneManager {
public:
    explicit SceneManager(World& world);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static SceneManager* Current();

    // Static face for game code.
    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static const std::string& ActiveSceneName();
    static int ActiveSceneIndex();

    // Loads at once (start-up, tools); false with the message when the file is broken.
    bool LoadNow(std::string_view name, std::string& error);
    // LoadNow in two halves: builds the scene without waking anything, then makes it active.
    bool Stage(std::string_view name, std::string& error);
    void ActivateStaged();
    // The frame's scene-change step; true when it activated a scene.
    bool ProcessRequests();
    bool HasPendingRequest() const { return _requested || _staged; }
    const std::string& lastError() const { return _lastError; }

    Event<> SceneLoaded;

private:
    void Request(std::string name, std::shared_ptr<AsyncOperation> op, bool async);
    bool Build(const std::string& name);
    void Activate();

    World& _world;
    std::string _activeName;
    int _activeIndex = -1;
    std::string _lastError;

    bool _requested = false;
    bool _requestAsync = false;
    std::string _requestName;
    std::shared_ptr<AsyncOperation> _requestOp;

    bool _staged = false;
    std::string _stagedName;
    SceneLoader::Result _stagedResult;
    std::shared_ptr<AsyncOperation> _stagedOp;
};

}  // namespace Platform
