/*
 * Small scene behaviours driven by the engine's callbacks: some move or tint their object frame by
 * frame or on trigger events, others run an endless routine started in OnEnable. They keep their
 * state in their own members and take their settings from the fields given in Describe.
 * RegisterDemoTypes enters them in the type registry under their names, together with the tap
 * counter and tween demos.
 */
#include "app/demo/DemoComponents.h"

#include <algorithm>
#include <cmath>

#include "app/demo/TapCounter.h"
#include "app/demo/TweenDemos.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace Demo {

using namespace Platform;

void Pulse::OnEnable() {
    // The scale at enabling is the base of every breath, so the object may have any size in the
    // scene.
    _startScale = transform().localScale();
    StartCoroutine(Breathe());
}

Routine Pulse::Breathe() {
    for (;;) {
        for (float t = 0; t < _duration; t += Time::deltaTime()) {
            // Half a sine wave: with _scale 1.2 and _duration 0.6, k is 1 at t = 0, 1.2 at t = 0.3
            // and nears 1 again at the end.
            float k = 1 + (_scale - 1) * std::sin(Pi * t / _duration);
            transform().SetLocalScale(_startScale * k);
            co_await NextFrame{};
        }
        // Frames rarely land exactly on _duration, so the exact start scale is put back before the
        // rest.
        transform().SetLocalScale(_startScale);
        co_await WaitForSeconds{_rest};
    }
}

void Spin::Update() { transform().Rotate({0, 0, _degreesPerSecond * Time::deltaTime()}); }

void PointerFollower::Awake() {
    if (!_input) {
        Log::Write("Demo.PointerFollower on '" + gameObject().name() + "': no input actions set, it stays put");
        return;
    }
    // Builds this component's own action set from the shared definition; the map and action
    // pointers below are looked up in it.
    _actions = std::make_unique<InputActionAsset>(*_input);
    _map = _actions->FindActionMap("Pointer");
    _press = _actions->FindAction("Pointer/Press");
    _position = _actions->FindAction("Pointer/Position");
    if (!_map || !_press || !_position) {
        Log::Write("Demo.PointerFollower: " + _input->path() + " lacks Pointer/Press or Pointer/Position");
        // All or nothing: a null _map tells OnEnable and OnDisable to do nothing, and a null
        // _position stops Update.
        _actions.reset();
        _map = nullptr;
        _press = _position = nullptr;
    }
}

void PointerFollower::OnEnable() {
    if (!_map) return;
    // Subscribed before the map is enabled, so no press can start unheard.
    _press->started.Subscribe<&PointerFollower::OnPressStarted>(this);
    _press->canceled.Subscribe<&PointerFollower::OnPressEnded>(this);
    _map->Enable();
}

void PointerFollower::OnDisable() {
    if (!_map) return;
    // Has to come before the unsubscribing: the cancel must still reach OnPressEnded, or _held
    // would stay true and the object would fly on when enabled again.
    _map->Disable();  // ends a hold in progress
    _press->started.Unsubscribe<&PointerFollower::OnPressStarted>(this);
    _press->canceled.Unsubscribe<&PointerFollower::OnPressEnded>(this);
}

void PointerFollower::OnDestroy() {
    _actions.reset();
    _map = nullptr;
    _press = _position = nullptr;
}

void PointerFollower::OnPressStarted(const InputAction::CallbackContext&) { _held = true; }
void PointerFollower::OnPressEnded(const InputAction::CallbackContext&) { _held = false; }

void PointerFollower::Update() {
    Camera* cam = Camera::main();
    if (!_held || !_position || !cam) return;
    Vector2 at = _position->ReadValue<Vector2>();
    Vector3 target = cam->ScreenToWorldPoint({at.x, at.y, 0});
    Vector3 here = transform().position();
    target.x = std::clamp(target.x, _areaMin.x, _areaMax.x);
    target.y = std::clamp(target.y, _areaMin.y, _areaMax.y);
    // Keeps the object's own depth, so the distance and the movement stay in the x-y plane.
    target.z = here.z;
    // Stopping just short of the target also keeps the last facing, which would otherwise be set
    // anew on arrival.
    if (Vector3::Distance(here, target) < 0.01f) return;
    // Half a turn about the vertical axis mirrors the bird to face left.
    transform().SetLocalEulerAngles({0, target.x < here.x ? 180.0f : 0.0f, 0});
    transform().SetPosition(Vector3::MoveTowards(here, target, _speed * Time::deltaTime()));
}

void Drift::Start() { _speed = Random::Range(_minSpeed, _maxSpeed); }

void Drift::Update() {
    Vector3 p = transform().localPosition();
    p.x += _speed * Time::deltaTime();
    // With _wrapX 11, a position of 11.02 goes to -11; the overshoot is dropped.
    if (p.x > _wrapX) p.x = -_wrapX;
    transform().SetLocalPosition(p);
}

void PeriodicSound::OnEnable() { StartCoroutine(Repeat()); }

Routine PeriodicSound::Repeat() {
    co_await WaitForSeconds{_firstDelay};
    for (;;) {
        AudioSource* source = _audioSource.get();
        if (source && !_clips.empty()) {
            // The size check above keeps the modulo from dividing by zero. With three clips the
            // order is 0, 1, 2, 0, and since _next is a member, enabling again carries on with the
            // next clip.
            source->clip = _clips[_next++ % _clips.size()];
            source->Play();
        }
        // A zero interval would never wait.
        co_await WaitForSeconds{std::max(_interval, 0.1f)};
    }
}

void TriggerLight::Awake() {
    // Remembers the color from before any change, for Show to return to.
    if (auto* r = GetComponent<Renderer>()) _idleColor = r->color;
}

void TriggerLight::OnTriggerEnter2D(Collider2D&) {
    // A count rather than a flag: with two colliders inside, the light stays on when one of them
    // leaves.
    ++_inside;
    Show();
}

void TriggerLight::OnTriggerExit2D(Collider2D&) {
    // Keeps the count from going below zero on an exit without a counted enter, which would
    // swallow the next enter.
    if (_inside > 0) --_inside;
    Show();
}

void TriggerLight::Show() {
    if (auto* r = GetComponent<Renderer>()) r->color = _inside > 0 ? _litColor : _idleColor;
}

void SkeletonShowcase::OnEnable() { StartCoroutine(Show()); }

Routine SkeletonShowcase::Show() {
    for (std::size_t n = 0;; ++n) {
        // Waiting at the top means that the continue below still passes through a wait on its next
        // round.
        co_await WaitForSeconds{_interval};
        SkeletonAnimator* animator = _animator.get();
        if (!animator || _tricks.empty()) continue;
        // Played once on track 0; the looping idle is then queued behind it on the same track.
        animator->SetAnimation(0, _tricks[n % _tricks.size()], false);
        animator->AddAnimation(0, _idle, true);
        // At least 1, as zero would break the modulo and a negative count would turn into a huge
        // one. With 2 tricks per skin, n = 1 picks skin 0 and n = 3 picks skin 1.
        const std::size_t every = static_cast<std::size_t>(std::max(_tricksPerSkin, 1));
        // Skins are looked up as the slots draw, and the animator poses after routines.
        if (!_skins.empty() && n % every == every - 1) animator->SetSkin(_skins[(n / every) % _skins.size()]);
    }
}

void RegisterDemoTypes() {
    auto& r = TypeRegistry::Instance();
    r.Register<Pulse>("Demo.Pulse");
    r.Register<Spin>("Demo.Spin");
    r.Register<PointerFollower>("Demo.PointerFollower");
    r.Register<Drift>("Demo.Drift");
    r.Register<PeriodicSound>("Demo.PeriodicSound");
    r.Register<TapCounter>("Demo.TapCounter");
    r.Register<TweenLoop>("Demo.TweenLoop");
    r.Register<PunchPulse>("Demo.PunchPulse");
    r.Register<TriggerLight>("Demo.TriggerLight");
    r.Register<SkeletonShowcase>("Demo.SkeletonShowcase");
}

}  // namespace Demo
