/*
 * Connects the events of one interactive object to its icon, to analytics and to the mediator
 * shared by the icon triggers. When the object starts, OnInteract notifies the mediator, which
 * calls back DisableCollider here and in the other subscribed triggers; the end takes the same
 * path to EnableCollider. The subscriptions last from Awake to OnDestroy.
 */
#include "interactive/InteractiveIconCollider.h"

#include "analytics/EventSender.h"
#include "interactive/InteractiveMediator.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "player/PlayerFacade.h"

namespace Interactive {

void InteractiveIconCollider::Awake() {
    _collider = GetComponent<Platform::Collider2D>();
    // Missing references are logged and the setup goes on, because the handlers test each
    // reference before using it.
    if (!_collider) Report("no collider of its own to switch");
    if (!_interactiveIcon) Report("_interactiveIcon is not set");
    // OnDestroy unsubscribes through this copy, so it reaches the object that was subscribed to
    // here.
    _interactive = _interactiveBase;
    if (IInteractive* interactive = _interactive.get()) {
        interactive->Interacting().Subscribe<&InteractiveIconCollider::OnInteract>(this);
        interactive->EndInteracting().Subscribe<&InteractiveIconCollider::OnInteractEnd>(this);
    } else {
        Report("_interactiveBase is not set");
    }
    // Subscribed even when no object is watched, so this trigger still goes off during the
    // interactions of others.
    InteractiveMediator::InteractStarted.Subscribe<&InteractiveIconCollider::DisableCollider>(this);
    InteractiveMediator::InteractEnded.Subscribe<&InteractiveIconCollider::EnableCollider>(this);
}

void InteractiveIconCollider::OnDestroy() {
    if (IInteractive* interactive = _interactive.get()) {
        interactive->Interacting().Unsubscribe<&InteractiveIconCollider::OnInteract>(this);
        interactive->EndInteracting().Unsubscribe<&InteractiveIconCollider::OnInteractEnd>(this);
    }
    // The mediator's events are static; an entry left in them would make a later Raise call into a
    // destroyed component.
    InteractiveMediator::InteractStarted.Unsubscribe<&InteractiveIconCollider::DisableCollider>(this);
    InteractiveMediator::InteractEnded.Unsubscribe<&InteractiveIconCollider::EnableCollider>(this);
}

void InteractiveIconCollider::OnTriggerEnter2D(Platform::Collider2D& other) {
    if (!Player::PlayerFacade::Of(other)) return;
    if (InteractiveIcon* icon = _interactiveIcon.get()) icon->Show();
}

void InteractiveIconCollider::OnTriggerExit2D(Platform::Collider2D& other) {
    if (!Player::PlayerFacade::Of(other)) return;
    Hide();
}

// Leaves the collider alone, so the bird entering again shows the icon again.
void InteractiveIconCollider::Hide() {
    if (InteractiveIcon* icon = _interactiveIcon.get()) icon->Hide();
}

void InteractiveIconCollider::OnInteract() {
    if (!_locationExit) Analytics::EventSender::SendStageStart(Name);
    // This already switches the trigger's own collider off through DisableCollider, so the
    // one-time case below only has to stop it from coming back on.
    InteractiveMediator::NotifyStart();
    // A one-time object's trigger stays off for the rest of the scene.
    if (_isOneTimeInteract) InteractiveMediator::InteractEnded.Unsubscribe<&InteractiveIconCollider::EnableCollider>(this);
}

void InteractiveIconCollider::OnInteractEnd() {
    if (!_locationExit) Analytics::EventSender::SendStageEnd(Name);
    InteractiveMediator::NotifyEnd();
}

// A trigger being destroyed is left alone: its tree may not change any more.
void InteractiveIconCollider::DisableCollider() {
    if (Platform::Collider2D* c = _collider.get(); c && !isBeingDestroyed()) c->SetEnabled(false);
}

// Answers the end of any interaction reported to the mediator, not just that of the watched
// object.
void InteractiveIconCollider::EnableCollider() {
    if (Platform::Collider2D* c = _collider.get(); c && !isBeingDestroyed()) c->SetEnabled(true);
}

void InteractiveIconCollider::Report(const char* problem) const {
    Platform::Log::Write("InteractiveIconCollider on '" + gameObject().name() + "': " + problem);
}

}  // namespace Interactive
