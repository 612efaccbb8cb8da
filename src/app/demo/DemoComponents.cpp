#include "app/demo/DemoComponents.h"

#include <algorithm>
#include <cmath>

#include "platform/Fields.h"
#include "platform/InputDevices.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"

namespace Demo {

using namespace Platform;

void Pulse::OnEnable() {
    _startScale = transform().localScale();
    StartCoroutine(Breathe());
}

Routine Pulse::Breathe() {
    for (;;) {
        for (float t = 0; t < _duration; t += Time::deltaTime()) {
            float k = 1 + (_scale - 1) * std::sin(Pi * t / _duration);
            transform().SetLocalScale(_startScale * k);
            co_await NextFrame{};
        }
        transform().SetLocalScale(_startScale);
        co_await WaitForSeconds{_rest};
    }
}

void Spin::Update() { transform().Rotate({0, 0, _degreesPerSecond * Time::deltaTime()}); }

void PointerFollower::Update() {
    const PointerDevice& mouse = InputDevices::mouse();
    const PointerDevice& finger = InputDevices::touch(0);
    const PointerDevice* held = mouse.button.isPressed ? &mouse : finger.button.isPressed ? &finger : nullptr;
    Camera* cam = Camera::main();
    if (!held || !cam) return;
    Vector3 target = cam->ScreenToWorldPoint({held->position.x, held->position.y, 0});
    Vector3 here = transform().position();
    target.z = here.z;
    if (Vector3::Distance(here, target) < 0.01f) return;
    // Half a turn about the vertical axis mirrors the bird to face left.
    transform().SetLocalEulerAngles({0, target.x < here.x ? 180.0f : 0.0f, 0});
    transform().SetPosition(Vector3::MoveTowards(here, target, _speed * Time::deltaTime()));
}

void Drift::Start() { _speed = Random::Range(_minSpeed, _maxSpeed); }

void Drift::Update() {
    Vector3 p = transform().localPosition();
    p.x += _speed * Time::deltaTime();
    if (p.x > _wrapX) p.x = -_wrapX;
    transform().SetLocalPosition(p);
}

void SkeletonShowcase::OnEnable() { StartCoroutine(Show()); }

Routine SkeletonShowcase::Show() {
    for (std::size_t n = 0;; ++n) {
        co_await WaitForSeconds{_interval};
        SkeletonAnimator* animator = _animator.get();
        if (!animator || _tricks.empty()) continue;
        animator->SetAnimation(0, _tricks[n % _tricks.size()], false);
        animator->AddAnimation(0, _idle, true);
        const std::size_t every = static_cast<std::size_t>(std::max(_tricksPerSkin, 1));
        if (!_skins.empty() && n % every == every - 1) {
            animator->SetSkin(_skins[(n / every) % _skins.size()]);
            animator->SetSlotsToSetupPose();
            animator->ApplyPoseNow();
        }
    }
}

void RegisterDemoTypes() {
    auto& r = TypeRegistry::Instance();
    r.Register<Pulse>("Demo.Pulse");
    r.Register<Spin>("Demo.Spin");
    r.Register<PointerFollower>("Demo.PointerFollower");
    r.Register<Drift>("Demo.Drift");
    r.Register<SkeletonShowcase>("Demo.SkeletonShowcase");
}

}  // namespace Demo
