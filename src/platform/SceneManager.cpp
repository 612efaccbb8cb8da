/*
 * Turns scene requests made at any point of a frame into one change at a fixed step. The static
 * calls only record a request on the current manager; `ProcessRequests` takes it, builds the scene
 * into the staged result and activates it at once or, for an asynchronous load, on its next call.
 * Building comes before unloading, so a scene that fails to build leaves the running one
 * untouched. `LoadNow` and `Stage` share that build and activation but skip the request.
 */
#include "platform/SceneManager.h"

#include "platform/FaultPoint.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/ProjectSettings.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace Platform {

namespace {
SceneManager* g_current = nullptr;
const std::string g_none;
}  // namespace

SceneManager::SceneManager(World& world) : _world(world) { g_current = this; }

SceneManager::~SceneManager() {
    // A manager constructed later has taken over the pointer, so only the one still registered may
    // clear it.
    if (g_current == this) g_current = nullptr;
}

SceneManager* SceneManager::Current() { return g_current; }

static std::string NameOfIndex(int buildIndex) {
    const auto& scenes = ProjectSettings::Scenes();
    // An empty name stands for an index outside the list: with three scenes, 0 to 2 give a name
    // and -1 or 3 do not.
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= scenes.size()) return {};
    return scenes[static_cast<std::size_t>(buildIndex)];
}

void SceneManager::LoadScene(std::string_view name) {
    if (g_current) g_current->Request(std::string(name), nullptr, false);
}

void SceneManager::LoadScene(int buildIndex) {
    std::string name = NameOfIndex(buildIndex);
    if (name.empty()) {
        Log::Write("Scene with build index " + std::to_string(buildIndex) + " is not in the scene list");
        return;
    }
    LoadScene(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    if (g_current) g_current->Request(std::string(name), op, true);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    std::string name = NameOfIndex(buildIndex);
    if (name.empty()) {
        Log::Write("Scene with build index " + std::to_string(buildIndex) + " is not in the scene list");
        return std::make_shared<AsyncOperation>();
    }
    return LoadSceneAsync(name);
}

const std::string& SceneManager::ActiveSceneName() { return g_current ? g_current->_activeName : g_none; }
int SceneManager::ActiveSceneIndex() { return g_current ? g_current->_activeIndex : -1; }

// The operation of a replaced request is marked done although its scene is not loaded, so that
// code polling it stops waiting.
void SceneManager::Request(std::string name, std::shared_ptr<AsyncOperation> op, bool async) {
    // The last request of a frame wins, as a later call replaces an earlier one.
    if (_requestOp && _requestOp != op) _requestOp->isDone = true;
    _requested = true;
    _requestAsync = async;
    _requestName = std::move(name);
    _requestOp = std::move(op);
}

bool SceneManager::Build(const std::string& name) {
    if (ProjectSettings::SceneIndex(name) < 0) {
        _lastError = "Scene '" + name + "' is not in the scene list";
        return false;
    }
    _stagedResult = SceneLoader::LoadScene(_world, name);
    if (!_stagedResult.ok()) {
        _lastError = _stagedResult.error;
        _stagedResult = {};
        return false;
    }
    _staged = true;
    _stagedName = name;
    return true;
}

void SceneManager::Activate() {
    _world.UnloadScenes();
    PlayerPrefs::CheckpointInBackground();  // a scene change runs inside a frame
    FaultPoint::Reach("scene-load");        // the old scene gone, the new one not yet in
    // Name, index and handle change before `Adopt`, so code that runs while the objects enter the
    // world already reads the new scene as the active one.
    _activeName = _stagedName;
    _activeIndex = ProjectSettings::SceneIndex(_stagedName);
    int handle = _world.NewSceneHandle();
    _world.SetActiveScene(handle);
    Time::MarkSceneLoaded();
    // The staged state is emptied before the objects are adopted, so nothing that runs from here
    // on finds this scene still waiting.
    auto objects = std::move(_stagedResult.objects);
    _stagedResult = {};
    _staged = false;
    _world.Adopt(std::move(objects), handle);
    if (_stagedOp) {
        _stagedOp->progress = 1;
        _stagedOp->isDone = true;
        _stagedOp.reset();
    }
    SceneLoaded.Raise();
}

bool SceneManager::LoadNow(std::string_view name, std::string& error) {
    if (!Stage(name, error)) return false;
    Activate();
    return true;
}

bool SceneManager::Stage(std::string_view name, std::string& error) {
    if (Build(std::string(name))) return true;
    error = _lastError;
    return false;
}

void SceneManager::ActivateStaged() {
    if (_staged) Activate();
}

bool SceneManager::ProcessRequests() {
    bool activated = false;
    if (_staged) {
        Activate();  // an asynchronous load built last frame
        activated = true;
    }
    if (!_requested) return activated;
    // The request is taken out before the scene is built and activated, so one made during
    // activation is kept for the next call.
    _requested = false;
    std::string name = std::move(_requestName);
    auto op = std::move(_requestOp);
    bool async = _requestAsync;
    if (!Build(name)) {
        Log::Write("Scene load failed: " + _lastError);
        if (op) op->isDone = true;
        return activated;
    }
    _stagedOp = op;
    // At 0.9 the scene is built but not yet active; `Activate` sets 1 together with `isDone`.
    if (op) op->progress = 0.9f;
    if (async) return activated;
    Activate();
    return true;
}

}  // namespace Platform
