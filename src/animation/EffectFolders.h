#pragma once

#include <vector>

#include "animation/AnimationFolder.h"
#include "contracts/ISkeletonHandler.h"
#include "platform/Routine.h"

// Folders that move or punch the object itself, or give the camera its size back.
namespace Interactive::Animation {

// Slides the object along world x, right on the first run and left on the next, each run
// about `_speed` × `_time` long at a factor that cycles with the runs. It moves whenever
// it is enabled, so scenes keep it disabled until the first Animate.
class MoveAnimationFolder final : public AnimationFolder {
public:
    // How far one ride takes the object along x.
    float travel() const { return _time * _speed; }
    static void Describe(auto& t) {
        t.Field("_time", &MoveAnimationFolder::_time);
        t.Field("_speed", &MoveAnimationFolder::_speed);
        t.Field("_timeScale", &MoveAnimationFolder::_timeScale);
    }

    void Animate(Move::Animation::ISkeletonHandler& skeletonHandler) override;
    // Turns the direction of the next run.
    void Rotate() { _scale = -_scale; }

protected:
    void Update() override;

private:
    float _time = 0;
    float _speed = 0;
    std::vector<float> _timeScale;
    int _currentScaleNumber = 0;
    int _scale = 1;
    float _currentTime = 0;
    bool _listReported = false;
};

// A short punch of the object's scale; ends when it settles.
class BounceAnimationFolder final : public AnimationFolder {
public:
    static void Describe(auto& t) {
        t.Field("_duration", &BounceAnimationFolder::_duration);
        t.Field("_vibrato", &BounceAnimationFolder::_vibrato);
        t.Field("_scale", &BounceAnimationFolder::_scale);
    }

    void Animate(Move::Animation::ISkeletonHandler& skeletonHandler) override;

private:
    void Punched() { Notify(); }

    float _duration = 0.5f;
    int _vibrato = 4;
    float _scale = 0.1f;
};

// Gives the camera its start size back after a delay, while the interaction may still run.
// Never ends the interaction.
class RezoomAnimationFolder final : public AnimationFolder {
public:
    static void Describe(auto& t) { t.Field("_time", &RezoomAnimationFolder::_time); }

    void Animate(Move::Animation::ISkeletonHandler& skeletonHandler) override;
    bool RaisesEnded() const override { return false; }

private:
    Platform::Routine RezoomAfterDelay();

    float _time = 0;
};

}  // namespace Interactive::Animation
