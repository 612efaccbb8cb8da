/*
 * Adds two script checks on a named object's skeleton animator, one for the animation on a track
 * and one for the skin. Both look up the animator first, then compare, and on a mismatch return
 * false with an error text that says what was found instead.
 */
#include "platform/skeleton/SkeletonScript.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/ScriptRunner.h"
#include "platform/skeleton/SkeletonAnimator.h"

namespace Platform {

namespace {

// A null result comes with the error already filled in, so callers can return false at once.
SkeletonAnimator* AnimatorOf(ScriptRunner& r, const std::string& name, std::string& error) {
    GameObject* go = r.FindObject(name);
    SkeletonAnimator* a = go ? go->GetComponent<SkeletonAnimator>() : nullptr;
    if (!go) {
        error = "no object named '";
        error.append(name).append("'");
    } else if (!a) {
        error = "object '";
        error.append(name).append("' has no skeleton animator");
    }
    return a;
}

}  // namespace

void AddSkeletonScriptCommands() {
    using Line = ScriptRunner::Line;
    ScriptRunner::AddCommand("expect-animation", {2, 3, [](ScriptRunner& r, const Line& l, std::string& e) {
        SkeletonAnimator* a = AnimatorOf(r, l.args[0], e);
        if (!a) return false;
        int track = 0;
        if (l.args.size() > 2) {
            const std::string& t = l.args[2];
            // At most two digits get through, so the conversion below can neither throw nor
            // overflow; "07" reads as track 7.
            if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos || t.size() > 2)
                return e = "the track must be a small number", false;
            track = std::stoi(t);
        }
        TrackEntry playing = a->Current(track);
        if (playing && playing.animationName() == l.args[1]) return true;
        e.assign("object '").append(l.args[0]).append("' plays ");
        if (playing) e.append("'").append(playing.animationName()).append("'");
        else e.append("nothing");
        e.append(" on track ").append(std::to_string(track));
        return false;
    }});
    ScriptRunner::AddCommand("expect-skin", {2, 2, [](ScriptRunner& r, const Line& l, std::string& e) {
        SkeletonAnimator* a = AnimatorOf(r, l.args[0], e);
        if (!a) return false;
        // An empty skin name on the animator is compared and reported as "default".
        const std::string worn = a->skin.empty() ? std::string("default") : a->skin;
        if (worn == l.args[1]) return true;
        e.assign("object '").append(l.args[0]).append("' wears '").append(worn).append("'");
        return false;
    }});
}

}  // namespace Platform
