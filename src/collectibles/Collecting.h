#pragma once

#include <vector>

#include "contracts/IInteractive.h"
#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace Platform {
class Image;
class Sprite;
}  // namespace Platform

namespace Collectibles {

class Collectible;

// Hands out one collectible at the end of each interaction of its object: the least earned,
// the earliest of a tie.
class InteractCollectible final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_collectibles", &InteractCollectible::_collectibles);
        t.Field("_interactiveBase", &InteractCollectible::_interactiveBase);
    }

    // The one the next interaction earns, or nullptr with none.
    Collectible* Next() const;
    const std::vector<Platform::Ref<Collectible>>& Collectibles() const { return _collectibles; }
    Interactive::IInteractive* InteractiveBase() const { return _interactiveBase.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Collect();

    std::vector<Platform::Ref<Collectible>> _collectibles;
    Platform::Ref<Interactive::IInteractive> _interactiveBase;
    Platform::Ref<Interactive::IInteractive> _interactive;
    Platform::Ref<Interactive::IInteractive> _subscribed;
};

class CollectCollectiblesAnimation;

// Flies an earned picture from the object to the counter. The last one woken is the one
// PlayAnimation uses.
class CollectiblesSpriteMover final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_collectCollectiblesAnimation", &CollectiblesSpriteMover::_collectCollectiblesAnimation);
        t.Field("_moveTime", &CollectiblesSpriteMover::_moveTime);
        t.Field("_image", &CollectiblesSpriteMover::_image);
    }

    static void PlayAnimation(Platform::Vector3 worldPosition, const Platform::Sprite* sprite);
    static CollectiblesSpriteMover* Registered() { return s_collectibles.get(); }

    void Move(Platform::Vector3 position, const Platform::Sprite* sprite);

protected:
    void Awake() override;

private:
    Platform::Routine DisableAfterMove();
    void PlayCollectAnimation();

    static inline Platform::Ref<CollectiblesSpriteMover> s_collectibles;

    Platform::Ref<CollectCollectiblesAnimation> _collectCollectiblesAnimation;
    float _moveTime = 0;
    Platform::Ref<Platform::Image> _image;
};

// The flash at the counter: its image spins for `_time` seconds, then hides. Flashes that
// overlap add their turns; the first to end hides the image.
class CollectCollectiblesAnimation final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_image", &CollectCollectiblesAnimation::_image);
        t.Field("_time", &CollectCollectiblesAnimation::_time);
        t.Field("_rotateSpeed", &CollectCollectiblesAnimation::_rotateSpeed);
    }

    void Play();

private:
    Platform::Routine Rotate();

    Platform::Ref<Platform::Image> _image;
    float _time = 0;
    float _rotateSpeed = 0;
};

}  // namespace Collectibles
