/*
 * Places layers by a share of how far the camera has travelled since a remembered start. Awake
 * records the layer's and the camera's positions together, and Update works out the place afresh
 * from those two, so rounding errors do not pile up over frames.
 */
#include "scenery/Parallax.h"

#include "platform/Transform.h"
#include "platform/render/Camera.h"

namespace Move {

namespace {

// A layer without an effect asset counts as 0 and stays at its start.
float EffectOf(const Platform::Ref<ParallaxEffect>& effect) {
    const ParallaxEffect* e = effect.get();
    return e ? e->Effect() : 0;
}

}  // namespace

void Parallax::Awake() {
    const Platform::Vector3 p = transform().position();
    _startPosition = p.xy();
    _camera = Platform::Camera::main();
    if (Platform::Camera* camera = _camera.get()) _startCameraPosition = camera->transform().position();
}

// A layer woken before the scene's camera takes it on its first frame instead.
void Parallax::Update() {
    if (!_camera) Awake();
    const Platform::Camera* camera = _camera.get();
    if (!camera) return;
    const Platform::Vector2 travel = camera->transform().position().xy() - _startCameraPosition.xy();
    // With a start x of 2, a camera travel of 10 and an effect of 0.3, x becomes 5.
    const Platform::Vector2 p = _startPosition + travel * EffectOf(_parallaxEffect);
    transform().SetPosition({p.x, p.y, 0});
}

void ParallaxX::Awake() {
    _startPosition = transform().position().x;
    _camera = Platform::Camera::main();
    if (Platform::Camera* camera = _camera.get()) _startCameraPosition = camera->transform().position();
}

void ParallaxX::Update() {
    if (!_camera) Awake();
    const Platform::Camera* camera = _camera.get();
    if (!camera) return;
    const float x = _startPosition + (camera->transform().position().x - _startCameraPosition.x) * EffectOf(_parallaxEffect);
    // The height is read again in each frame, so something else may move the layer vertically.
    transform().SetPosition({x, transform().position().y, 0});
}

}  // namespace Move
