#include "animation/AnimationFolder.h"

namespace Interactive::Animation {

Platform::Routine AnimationFolder::NotifyAfterDelay(float time) {
    co_await Platform::WaitForSeconds{time};
    Notify();
}

}  // namespace Interactive::Animation
