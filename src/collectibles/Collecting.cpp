/*
 * Turns the end of an interaction into an earned collectible and its visual feedback.
 * InteractCollectible picks the collectible with the lowest count, collects it and hands its
 * sprite to the static PlayAnimation, which finds the mover through the shared s_collectibles
 * reference. The mover puts its image at the object's screen position and tweens it to the
 * counter, and the tween's completion starts the spinning flash. A mover must have woken before a
 * collection can be animated.
 */
#include "collectibles/Collecting.h"

#include "collectibles/Collectible.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Collectibles {

void InteractCollectible::Awake() {
    _interactive = _interactiveBase;
    if (_collectibles.empty())
        Platform::Log::Write("InteractCollectible on '" + gameObject().name() + "': field '_collectibles' is empty; it hands out nothing");
}

void InteractCollectible::OnEnable() {
    // Keeps the very object subscribed to, so OnDisable detaches from that one even if
    // _interactive has changed since.
    _subscribed = _interactive;
    if (Interactive::IInteractive* interactive = _subscribed.get())
        interactive->EndInteracting().Subscribe<&InteractCollectible::Collect>(this);
}

void InteractCollectible::OnDisable() {
    if (Interactive::IInteractive* interactive = _subscribed.get())
        interactive->EndInteracting().Unsubscribe<&InteractCollectible::Collect>(this);
    _subscribed = {};
}

Collectible* InteractCollectible::Next() const {
    Collectible* least = nullptr;
    for (const auto& ref : _collectibles) {
        Collectible* c = ref.get();
        // Strict less-than keeps the earliest of equals: counts 2, 1, 1 give the second entry.
        // Null references are skipped, so a list of nothing but dead entries yields nullptr.
        if (c && (!least || c->Count() < least->Count())) least = c;
    }
    return least;
}

void InteractCollectible::Collect() {
    Collectible* chosen = Next();
    if (!chosen) return;
    // Collects before the animation is asked for, so the earning stands even when no mover is
    // there to show it.
    chosen->Collect();
    CollectiblesSpriteMover::PlayAnimation(transform().position(), chosen->GetSprite());
}

void CollectiblesSpriteMover::Awake() { s_collectibles = this; }

void CollectiblesSpriteMover::PlayAnimation(Platform::Vector3 worldPosition, const Platform::Sprite* sprite) {
    CollectiblesSpriteMover* mover = s_collectibles.get();
    if (!mover || mover->isBeingDestroyed()) {
        Platform::Log::Write("CollectiblesSpriteMover: no mover in this scene; the earned picture does not fly");
        return;
    }
    mover->Move(worldPosition, sprite);
}

void CollectiblesSpriteMover::Move(Platform::Vector3 position, const Platform::Sprite* sprite) {
    Platform::Image* image = _image.get();
    if (!image) return;
    image->sprite = sprite;
    if (auto* rect = image->GetComponent<Platform::RectTransform>()) {
        // Without a main camera the image is not repositioned and starts from wherever it last
        // was.
        if (const Platform::Camera* camera = Platform::Camera::main()) {
            const Platform::Vector3 screen = camera->WorldToScreenPoint(position);
            rect->SetScreenPosition({screen.x, screen.y});
        }
    }
    image->gameObject().SetActive(true);
    StartCoroutine(DisableAfterMove());
}

Platform::Routine CollectiblesSpriteMover::DisableAfterMove() {
    Platform::Image* image = _image.get();
    auto* flash = _collectCollectiblesAnimation.get();
    auto* rect = image ? image->GetComponent<Platform::RectTransform>() : nullptr;
    auto* target = flash ? flash->GetComponent<Platform::RectTransform>() : nullptr;
    // The tween and the wait below both last _moveTime. If the flash or either rectangle is
    // missing there is no tween, so no flash plays, but the image is still hidden after the wait.
    if (rect && target)
        Platform::Tweens::ScreenPosition(*rect, *target, _moveTime).OnComplete<&CollectiblesSpriteMover::PlayCollectAnimation>(this);
    co_await Platform::WaitForSeconds{_moveTime};
    // Looked up again because the image may have been destroyed while the routine was suspended.
    if (Platform::Image* live = _image.get()) live->gameObject().SetActive(false);
}

void CollectiblesSpriteMover::PlayCollectAnimation() {
    if (CollectCollectiblesAnimation* flash = _collectCollectiblesAnimation.get()) flash->Play();
}

void CollectCollectiblesAnimation::Play() {
    Platform::Image* image = _image.get();
    if (!image) return;
    image->gameObject().SetActive(true);
    StartCoroutine(Rotate());
}

Platform::Routine CollectCollectiblesAnimation::Rotate() {
    float progress = 0;
    do {
        const float dt = Platform::Time::deltaTime();
        // Progress is the share of _time used up: with _time 0.5 and frames of 0.125 s each pass
        // adds 0.25, so four passes finish it. A _time of zero or less adds a full 1 and ends
        // after one pass instead of dividing by zero.
        progress += _time > 0 ? dt / _time : 1.0f;
        if (Platform::Image* image = _image.get()) image->transform().Rotate({0, 0, _rotateSpeed * dt});
        co_await Platform::NextFrame{};
    } while (progress < 1);
    if (Platform::Image* image = _image.get()) image->gameObject().SetActive(false);
}

}  // namespace Collectibles
