#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "city/CurrentLocation.h"
#include "contracts/IInteractive.h"
#include "contracts/Locations.h"
#include "input/InputHandler.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Fields.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/tween/Tweens.h"

namespace Player {
class PlayerFacade;
}

namespace City {

// Asks the engine for an asynchronous load of `scene`, unless a load is already under way:
// a second press while the first load runs loads nothing more. False when nothing was asked.
bool LoadSceneOnce(std::string_view scene);

// The cover that grows over the screen while a scene is left. The scene load removes it.
class ChangeLevelAnimation final : public Platform::Component {
public:
    static void Describe(auto& t) { t.Field("_endScale", &ChangeLevelAnimation::_endScale); }

    void Animate(float time);
    // Undoes Animate at once; for scene wiring.
    void Remove();

private:
    Platform::Vector3 _endScale{1, 1, 1};
    Platform::Vector3 _startScale{1, 1, 1};
    Platform::TweenHandle _tweener;
};

// An entrance of the hub: Enter covers the screen, shuts gameplay input, remembers where
// the bird goes, ends the hub's level and loads the location. Once per visit of the hub.
class CityLockationEnterer final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_spawnPosition", &CityLockationEnterer::_spawnPosition);
        t.Field("_animationTime", &CityLockationEnterer::_animationTime);
        t.Field("_changeLevelAnimation", &CityLockationEnterer::_changeLevelAnimation);
        t.Field("_currentLocation", &CityLockationEnterer::_currentLocation);
        t.Field("_locations", &CityLockationEnterer::_locations);
    }

    CityLockationEnterer();

    Locations Location() const { return _locations; }
    // Where the bird reappears coming back from this location (z dropped).
    Platform::Vector2 GetSpawnPosition() const;
    void Enter();
    bool entered() const { return static_cast<bool>(_routine); }

private:
    Platform::Routine ExitScene();
    void LoadScene();
    std::string_view SceneName() const;

    Platform::Ref<Platform::Transform> _spawnPosition;
    float _animationTime = 2;
    Platform::Ref<ChangeLevelAnimation> _changeLevelAnimation;
    Platform::Ref<CurrentLocation> _currentLocation;
    Locations _locations = Locations::Cafe;
    std::vector<std::pair<Locations, std::string_view>> _lockationName;
    Platform::RoutineHandle _routine;
};

// Puts the bird, before the hub's first frame, at the entrance it came back from.
class CitySpawnPosition final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_playerFacade", &CitySpawnPosition::_playerFacade);
        t.Field("_currentLocation", &CitySpawnPosition::_currentLocation);
        t.Field("_cityLockationEnterers", &CitySpawnPosition::_cityLockationEnterers);
    }

protected:
    void Start() override;

private:
    Platform::Ref<Player::PlayerFacade> _playerFacade;
    Platform::Ref<CurrentLocation> _currentLocation;
    std::vector<Platform::Ref<CityLockationEnterer>> _cityLockationEnterers;
};

// The way out of a location, clicked through a click source: an interaction of its own
// that covers the screen, waits, ends the location's level and loads the hub.
class LocationExit final : public Platform::Component, public Interactive::IInteractive {
public:
    static void Describe(auto& t) {
        t.Field("_time", &LocationExit::_time);
        t.Field("_animationTime", &LocationExit::_animationTime);
        t.Field("_changeLevelAnimation", &LocationExit::_changeLevelAnimation);
        t.Field("_inputHandler", &LocationExit::_inputHandler);
    }

    Platform::Event<>& Interacting() override { return _interacting; }
    Platform::Event<>& EndInteracting() override { return _endInteracting; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ChangeLevel();
    Platform::Routine ExitAfterDelay();

    float _time = 0;
    float _animationTime = 0.6f;
    Platform::Ref<ChangeLevelAnimation> _changeLevelAnimation;
    Platform::Ref<Input::InputHandler> _inputHandler;
    Platform::Ref<Input::InputHandler> _subscribed;
    Platform::Event<> _interacting;
    Platform::Event<> _endInteracting;
};

}  // namespace City
