/*
 * Carries the player between the hub and its locations. An entrance covers the screen, waits,
 * records the chosen location in CurrentLocation and loads its scene; back in the hub,
 * CitySpawnPosition reads that record to place the player at the matching entrance. LocationExit
 * makes the opposite trip. Both directions load through LoadSceneOnce, which drops a request while
 * another is pending.
 */
#include "city/LocationTravel.h"

#include <string>

#include "analytics/EventSender.h"
#include "input/InputFolder.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"
#include "player/PlayerFacade.h"

namespace City {

bool LoadSceneOnce(std::string_view scene) {
    Platform::SceneManager* scenes = Platform::SceneManager::Current();
    // Also refuses when there is no current scene manager.
    if (!scenes || scenes->HasPendingRequest()) return false;
    Platform::SceneManager::LoadSceneAsync(scene);
    return true;
}

void ChangeLevelAnimation::Animate(float time) {
    // Taken on each call, so Remove restores the size the cover had when the latest Animate began.
    _startScale = transform().localScale();
    gameObject().SetActive(true);
    _tweener = Platform::Tweens::LocalScale(transform(), _endScale, time);
}

void ChangeLevelAnimation::Remove() {
    _tweener.Kill();
    transform().SetLocalScale(_startScale);
    gameObject().SetActive(false);
}

// Each location that can be entered needs a pair here; one without gets an empty name from
// SceneName, and LoadScene then logs and stops. The views point at string literals, so they stay
// valid for the whole run.
CityLockationEnterer::CityLockationEnterer()
    : _lockationName{{Locations::Park, "Park"},           {Locations::Museum, "Museum"}, {Locations::Cafe, "Cafe"},
                     {Locations::Playground, "Playground"}, {Locations::Room, "Room"},     {Locations::KidGarden, "KidGarden"},
                     {Locations::ToyShop, "ToyShop"}} {}

Platform::Vector2 CityLockationEnterer::GetSpawnPosition() const {
    // Without a spawn point the entrance's own position serves.
    if (const Platform::Transform* spawn = _spawnPosition.get()) return spawn->position().xy();
    return transform().position().xy();
}

std::string_view CityLockationEnterer::SceneName() const {
    for (const auto& [location, name] : _lockationName)
        if (location == _locations) return name;
    return {};
}

void CityLockationEnterer::Enter() {
    // The handle doubles as the entered flag, and nothing in this class resets it.
    if (_routine) return;
    _routine = StartCoroutine(ExitScene());
}

Platform::Routine CityLockationEnterer::ExitScene() {
    if (ChangeLevelAnimation* cover = _changeLevelAnimation.get()) cover->Animate(_animationTime);
    Input::InputFolder::Disable();
    // Waits as long as the cover takes to grow, so the load starts behind a full cover.
    co_await Platform::WaitForSeconds{_animationTime};
    LoadScene();
}

void CityLockationEnterer::LoadScene() {
    // Must be recorded before the hub is left, since CitySpawnPosition looks it up on the way
    // back.
    if (CurrentLocation* current = _currentLocation.get()) current->SetLocation(_locations);
    Analytics::EventSender::SendLevelFinish();
    const std::string_view scene = SceneName();
    if (scene.empty()) {
        Platform::Log::Write("CityLockationEnterer on '" + gameObject().name() + "': _locations leads to no scene");
        return;
    }
    LoadSceneOnce(scene);
}

void CitySpawnPosition::Start() {
    const CurrentLocation* current = _currentLocation.get();
    Player::PlayerFacade* facade = _playerFacade.get();
    if (!current || !facade) return;
    const Locations from = current->GetLocation();
    for (const auto& ref : _cityLockationEnterers) {
        const CityLockationEnterer* entrance = ref.get();
        // Empty references are skipped and the first match wins; with no match the player stays
        // where the scene put it.
        if (!entrance || entrance->Location() != from) continue;
        const Platform::Vector2 at = entrance->GetSpawnPosition();
        facade->transform().SetPosition({at.x, at.y, 0});
        facade->PlayIdle();
        return;
    }
}

void LocationExit::OnEnable() {
    _subscribed = _inputHandler;
    if (Input::InputHandler* source = _subscribed.get()) source->Clicked().Subscribe<&LocationExit::ChangeLevel>(this);
}

void LocationExit::OnDisable() {
    if (Input::InputHandler* source = _subscribed.get()) source->Clicked().Unsubscribe<&LocationExit::ChangeLevel>(this);
    _subscribed = {};
}

// Each click starts a sequence of its own; the level finish is still reported once, as the
// first report closes the level.
void LocationExit::ChangeLevel() {
    _interacting.Raise();
    if (ChangeLevelAnimation* cover = _changeLevelAnimation.get()) cover->Animate(_animationTime);
    StartCoroutine(ExitAfterDelay());
}

Platform::Routine LocationExit::ExitAfterDelay() {
    Input::InputFolder::Disable();
    // The wait is _time, separate from the cover's _animationTime: with 1 and 0.6 the screen stays
    // covered for 0.4 seconds before the load. A _time below _animationTime requests the load
    // while the cover is still growing.
    co_await Platform::WaitForSeconds{_time};
    // Raised before the load is requested, so listeners in this scene still hear it.
    _endInteracting.Raise();
    Analytics::EventSender::SendLevelFinish();
    LoadSceneOnce("City");
}

}  // namespace City
