/*
 * Gives folders their timed end: a coroutine waits, then raises Ended.
 */
#include "animation/AnimationFolder.h"

#include "animation/FolderSteps.h"

namespace Interactive::Animation {

Platform::Routine AnimationFolder::NotifyAfterDelay(float time) {
    co_await Platform::WaitForSeconds{time};
    Notify();
}

void AnimationFolder::EndAtOnce(bool& reported, std::string_view problem) {
    ReportList(*this, reported, problem);
    // Goes through the coroutine even with no delay, so Ended is not raised inside Animate.
    StartCoroutine(NotifyAfterDelay(0));
}

}  // namespace Interactive::Animation
