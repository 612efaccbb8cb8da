#pragma once

#include "platform/Component.h"
#include "platform/DataAsset.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace Platform {
class Camera;
}

namespace Move {

// How much of the camera's motion a layer shares: 0 stays put in the world, 1 rides with the
// camera (fixed on screen), in between reads as distance.
class ParallaxEffect final : public Platform::DataAsset {
public:
    static void Describe(auto& t) { t.Field("_effect", &ParallaxEffect::_effect); }

    float Effect() const { return _effect; }

private:
    float _effect = 0;
};

// Follows the main camera in x and y by the effect's share of its travel since creation; z is
// forced to 0.
class Parallax final : public Platform::Component {
public:
    static void Describe(auto& t) { t.Field("_parallaxEffect", &Parallax::_parallaxEffect); }

protected:
    void Awake() override;
    void Update() override;

private:
    Platform::Ref<ParallaxEffect> _parallaxEffect;
    Platform::Vector3 _startCameraPosition;
    Platform::Vector2 _startPosition;
    Platform::Ref<Platform::Camera> _camera;
};

// The same along x only: whatever y the layer has is kept.
class ParallaxX final : public Platform::Component {
public:
    static void Describe(auto& t) { t.Field("_parallaxEffect", &ParallaxX::_parallaxEffect); }

protected:
    void Awake() override;
    void Update() override;

private:
    Platform::Ref<ParallaxEffect> _parallaxEffect;
    Platform::Vector3 _startCameraPosition;
    float _startPosition = 0;
    Platform::Ref<Platform::Camera> _camera;
};

}  // namespace Move
