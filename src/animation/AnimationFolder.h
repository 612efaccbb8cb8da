#pragma once

#include <string_view>

#include "contracts/ISkeletonHandler.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Routine.h"

namespace Interactive::Animation {

// One reusable step of an interaction. An object starts all of its folders in one call and
// listens to the first one's Ended; some folders never raise it and must not stand first.
class AnimationFolder : public Platform::Component {
public:
    Platform::Event<> Ended;

    virtual void Animate(Move::Animation::ISkeletonHandler& skeletonHandler) = 0;
    // False for a folder that never raises Ended: it must not stand first in a list.
    virtual bool RaisesEnded() const { return true; }

protected:
    void Notify() { Ended.Raise(); }
    // Started on the folder itself, so it stops when the folder's object is deactivated.
    Platform::Routine NotifyAfterDelay(float time);
    // For a list the scene left empty: says so once and ends on the next frame rather than
    // never, so the object does not hold the bird for good.
    void EndAtOnce(bool& reported, std::string_view problem);
};

}  // namespace Interactive::Animation
