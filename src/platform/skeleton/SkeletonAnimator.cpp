/*
 * Moves a skeleton's tracks through time, tells listeners what happened and draws the result. The
 * late step advances the tracks, marks the pose stale and then raises the events they collected;
 * the pose itself is made at the first read after that, by drawing or a bone query. Setting and
 * queuing check the skeleton and the track number before they reach the track state, and answer
 * with handles that hold an id and a serial, looked up again on use. Bound comes before work on
 * the pose, as the public skeleton field can change without the pose being told.
 */
#include "platform/skeleton/SkeletonAnimator.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/LiveState.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/DrawContext.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/Sprite.h"

namespace Platform {

// ---- TrackEntry

TrackEntryState* TrackEntry::State() const {
    // Serial 0 marks a default handle: the track state skips 0 when its counter wraps, so no entry
    // carries it.
    if (!_serial) return nullptr;
    auto* animator = dynamic_cast<SkeletonAnimator*>(ObjectTable::Resolve(_animator));
    return animator ? animator->_state.Find(_track, _serial) : nullptr;
}

bool TrackEntry::IsCurrent() const {
    auto* animator = dynamic_cast<SkeletonAnimator*>(ObjectTable::Resolve(_animator));
    if (!animator) return false;
    const TrackEntryState* current = animator->_state.Current(_track);
    return current && current->serial == _serial;
}

float TrackEntry::timeScale() const {
    const TrackEntryState* s = State();
    return s ? s->timeScale : 0;
}

void TrackEntry::SetTimeScale(float scale) const {
    // NaN and infinity become 1, a negative scale 0, which holds the entry where it is. The handle
    // is const, but the entry it finds is not.
    if (TrackEntryState* s = State()) s->timeScale = std::isfinite(scale) ? std::max(scale, 0.0f) : 1.0f;
}

bool TrackEntry::loop() const {
    const TrackEntryState* s = State();
    return s && s->loop;
}

double TrackEntry::trackTime() const {
    const TrackEntryState* s = State();
    return s ? s->time : 0;
}

std::string_view TrackEntry::animationName() const {
    return _animation ? std::string_view(_animation->name) : std::string_view{};
}

// ---- SkeletonAnimator

namespace {

void Warn(const SkeletonAnimator& a, const char* operation, std::string_view what) {
    std::string line = "SkeletonAnimator on '";
    line.append(a.gameObject().name()).append("': ").append(operation).append(": ").append(what);
    Log::Write(line);
}

}  // namespace

void SkeletonAnimator::Awake() {
    if (!Bound()) return;
    // What was set before the object first showed wins over the scene's initial animation.
    if (!animation.empty() && !_state.Current(0)) SetAnimation(0, animation, loop);
    // Moves no time, so an animation set just above is posed at time 0.
    ApplyPoseNow();
}

void SkeletonAnimator::SetSkeleton(const SkeletonData* data) {
    skeleton = data;
    _state.ClearAll();
    // ClearAll has just queued an end for each playing track. Emptying the queue after it drops
    // those and whatever was still waiting, so listeners hear nothing of the old skeleton's
    // entries.
    _state.events().clear();
    _pose.SetData(data);
    skin.clear();
}

bool SkeletonAnimator::Bound() {
    if (!skeleton) return false;
    // The field may have been set directly: make the pose for it.
    if (_pose.data() != skeleton) {
        // Copied first, because SetSkeleton clears the field. SetSkin calls Bound in turn, so the
        // pose must have been given the skeleton before it runs.
        const std::string wanted = skin;
        SetSkeleton(skeleton);
        if (!wanted.empty()) SetSkin(wanted);
    }
    return true;
}

// The gate for setting and queuing: Lookup reads the skeleton without a null test, and the track
// state indexes its tracks unchecked, so both rely on this having answered true. Valid tracks are
// 0 to 3.
bool SkeletonAnimator::TrackOk(int track, const char* operation) {
    if (!Bound()) {
        Warn(*this, operation, "no skeleton");
        return false;
    }
    if (track >= 0 && track < AnimationState::MaxTracks) return true;
    std::string what = "no track ";
    what.append(std::to_string(track));
    Warn(*this, operation, what);
    return false;
}

const AnimationData* SkeletonAnimator::Lookup(std::string_view name, const char* operation) const {
    const AnimationData* a = skeleton->FindAnimation(name);
    if (!a) {
        std::string what = "skeleton '";
        what.append(skeleton->path()).append("' has no animation '").append(name).append("'");
        Warn(*this, operation, what);
    }
    return a;
}

const AnimationData* SkeletonAnimator::Lookup(const AnimationReference& ref, const char* operation) const {
    if (!ref.IsValid()) {
        Warn(*this, operation, "empty animation reference");
        return nullptr;
    }
    // A reference made for another file of the same rig plays by name.
    return ref.skeleton() == skeleton ? ref.animation() : Lookup(ref.name(), operation);
}

// Takes the serial out of the entry and not its address: entries sit in a vector, where queuing
// and hand-overs move them. Null gives an invalid handle.
TrackEntry SkeletonAnimator::Handle(int track, const TrackEntryState* e) const {
    return e ? TrackEntry(Id(), track, e->serial, e->animation) : TrackEntry();
}

// The end of the replaced entry and the start of the new one are only queued here; listeners hear
// them when the events are next raised, not inside this call.
TrackEntry SkeletonAnimator::SetAnimation(int track, std::string_view name, bool loopIt) {
    if (!TrackOk(track, "SetAnimation")) return {};
    const AnimationData* a = Lookup(name, "SetAnimation");
    return a ? Handle(track, _state.Set(track, *a, loopIt)) : TrackEntry();
}

TrackEntry SkeletonAnimator::SetAnimation(int track, const AnimationReference& ref, bool loopIt) {
    if (!TrackOk(track, "SetAnimation")) return {};
    const AnimationData* a = Lookup(ref, "SetAnimation");
    return a ? Handle(track, _state.Set(track, *a, loopIt)) : TrackEntry();
}

TrackEntry SkeletonAnimator::AddAnimation(int track, std::string_view name, bool loopIt, float delay) {
    if (!TrackOk(track, "AddAnimation")) return {};
    const AnimationData* a = Lookup(name, "AddAnimation");
    return a ? Handle(track, _state.Add(track, *a, loopIt, delay)) : TrackEntry();
}

TrackEntry SkeletonAnimator::AddAnimation(int track, const AnimationReference& ref, bool loopIt, float delay) {
    if (!TrackOk(track, "AddAnimation")) return {};
    const AnimationData* a = Lookup(ref, "AddAnimation");
    return a ? Handle(track, _state.Add(track, *a, loopIt, delay)) : TrackEntry();
}

void SkeletonAnimator::DumpLive(LiveStateWriter& out) const {
    const auto& entries = _state.Track(0);
    if (entries.empty() || !entries.front().animation) {
        out.Null("animation");
    } else {
        const TrackEntryState& playing = entries.front();
        out.Text("animation", playing.animation->name);
        // The running time, not the place in the cycle: a 2 s loop played for 5 s reads 5 while
        // its pose is that of 1.
        out.Number("time", playing.time);
        out.Bool("loop", playing.loop);
    }
    out.BeginList("queue");
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (entries[i].animation) out.Text({}, entries[i].animation->name);
    out.EndList();
}

// A track out of range has no entry, so it gives an invalid handle and, unlike setting, no log
// line.
TrackEntry SkeletonAnimator::Current(int track) { return Handle(track, _state.Current(track)); }

void SkeletonAnimator::ClearTrack(int track) {
    // The range is tested here because Clear indexes the tracks directly; a bad number is ignored
    // silently.
    if (track >= 0 && track < AnimationState::MaxTracks) _state.Clear(track);
}

// The ends queued here stay in the queue and are raised later, unlike those of SetSkeleton.
void SkeletonAnimator::ClearTracks() { _state.ClearAll(); }

float SkeletonAnimator::Duration(std::string_view name) const {
    const AnimationData* a = skeleton ? skeleton->FindAnimation(name) : nullptr;
    return a ? a->duration : 0;
}

bool SkeletonAnimator::SetSkin(std::string_view name) {
    if (!Bound()) return false;
    const SkinData* s = skeleton->FindSkin(name);
    if (!s) {
        std::string what = "skeleton '";
        what.append(skeleton->path()).append("' has no skin '").append(name).append("'; keeping '");
        what.append(skin.empty() ? std::string("default") : skin).append("'");
        Warn(*this, "SetSkin", what);
        return false;
    }
    // The first skin in the data is the default one, and the pose takes null for it. The addresses
    // can be compared because FindSkin answers with a pointer to the skeleton's own skin.
    _pose.SetSkin(s == &skeleton->skins().front() ? nullptr : s);
    skin = s->name;
    return true;
}

// Const so that const readers can call it; the pose is a cache of what the tracks say. The flag
// drops at the first call, so further readers in the frame cost nothing.
void SkeletonAnimator::EnsurePosed() const {
    if (!_poseStale) return;
    auto* self = const_cast<SkeletonAnimator*>(this);
    self->_poseStale = false;
    if (self->Bound()) self->_state.Apply(self->_pose);
}

const SkeletonPose& SkeletonAnimator::pose() const {
    EnsurePosed();
    return _pose;
}

void SkeletonAnimator::SetSlotsToSetupPose() {
    EnsurePosed();  // what the late step played comes first, as if posed there
    if (Bound()) _pose.SetSlotsToSetupPose();
}

void SkeletonAnimator::SetBonesToSetupPose() {
    // A pose still owed would be made at the next read and undo the reset. Made now, it leaves the
    // setup pose standing until the next late step.
    EnsurePosed();
    if (!Bound()) return;
    _pose.SetBonesToSetupPose();
    _pose.UpdateWorld();
}

void SkeletonAnimator::ApplyPoseNow() {
    if (!Bound()) return;
    _poseStale = false;
    // A step of zero can still hand over: an animation queued without delay behind a one-shot
    // already past its end starts here and is in this pose. Its events wait for the late step.
    _state.Advance(0);
    _state.Apply(_pose);
}

void SkeletonAnimator::LateUpdate() {
    if (!Bound()) return;
    // Multiplies with the entry's own scale: an animator at 2 and an entry at 0.5 move 0.1 s in a
    // 0.1 s frame. Time never runs backwards, as a negative value counts as 0.
    float scale = std::isfinite(timeScale) ? std::max(timeScale, 0.0f) : 1.0f;
    _state.Advance(static_cast<double>(Time::deltaTime()) * scale);
    // Set before the events go out, so a listener that asks for a bone gets the pose of this step.
    _poseStale = true;
    RaiseEvents();
}

void SkeletonAnimator::RaiseEvents() {
    // Listeners may set animations, which adds events; the queue's cap cuts a loop of them.
    auto& events = _state.events();
    const ObjectId self = Id();
    for (std::size_t i = 0; i < events.size(); ++i) {
        // A copy, because a listener may call SetSkeleton, which empties the queue under the loop.
        // The size is read anew each round for the same reason, and to reach events added
        // meanwhile.
        const TrackEvent e = events[i];
        TrackEntry entry(self, e.track, e.serial, e.animation);
        switch (e.kind) {
            case TrackEventKind::Start: AnimationStarted.Raise(entry); break;
            case TrackEventKind::Complete: AnimationCompleted.Raise(entry); break;
            case TrackEventKind::End: AnimationEnded.Raise(entry); break;
            case TrackEventKind::Event: {
                // Only events of this kind carry a key index; the others hold -1. The key lies in
                // the animation's data, not in the queue, so the reference outlasts a change of
                // the queue.
                const AnimationEventKey& key = e.animation->events[static_cast<std::size_t>(e.key)];
                if (key.sound)
                    if (auto* source = GetComponent<AudioSource>()) source->PlayOneShot(key.sound, key.volume);
                AnimationEvent.Raise(entry, key);
                break;
            }
        }
        // The queue is a member, so neither the loop test nor the clear below may run once the
        // object is gone; the id was taken beforehand for this check.
        if (!ObjectTable::IsAlive(self)) return;  // a listener destroyed us at once
    }
    events.clear();
}

bool SkeletonAnimator::BoneWorldPosition(std::string_view bone, Vector3& out) const {
    EnsurePosed();
    // The index is only good for a pose made from the same skeleton. If the field was changed and
    // the pose not yet rebuilt, the answer is false and `out` stays as it was.
    int b = skeleton && _pose.data() == skeleton ? skeleton->FindBone(bone) : -1;
    if (b < 0) return false;
    const Affine2& w = _pose.world()[static_cast<std::size_t>(b)];
    out = transform().TransformPoint({w.x, w.y, 0});
    return true;
}

// ---- drawing

namespace {

// The map that applies `m` first and `s` after it. The new axes are the images of m's columns (a,
// c) and (b, d), the new origin that of its translation. With a quarter turn, a = 0, b = -1, c =
// 1, d = 0, the x axis becomes s.ey and the y axis -s.ex.
ScreenMap Compose(const ScreenMap& s, const Affine2& m) {
    return {s.ex * m.a + s.ey * m.c, s.ex * m.b + s.ey * m.d, s.Apply({m.x, m.y})};
}

// Local y points up while the texture's v runs down, so the upper corners take v = 0. The two
// triangles share the diagonal from a to c.
void Quad(DrawContext& ctx, const ScreenMap& map, Vector2 half, bool textured) {
    int a = ctx.AddVertex(map.Apply({-half.x, half.y}), {0, 0});
    int b = ctx.AddVertex(map.Apply({half.x, half.y}), {textured ? 1.0f : 0.0f, 0});
    int c = ctx.AddVertex(map.Apply({half.x, -half.y}), {textured ? 1.0f : 0.0f, textured ? 1.0f : 0.0f});
    int d = ctx.AddVertex(map.Apply({-half.x, -half.y}), {0, textured ? 1.0f : 0.0f});
    ctx.AddTriangle(a, b, c);
    ctx.AddTriangle(a, c, d);
}

}  // namespace

void SkeletonAnimator::Draw(DrawContext& ctx) {
    if (!Bound()) return;
    const ScreenMap object = ctx.MapOf(transform());
    if (_poseStale && _hasBounds) {
        // Far from the screen by the last pose, with room for a swing: not posed this frame.
        const Vector2 size = _boundsMax - _boundsMin;
        // Half the size plus 1 on each side: bounds of 4 by 2 get a slack of 3 by 2 and are tested
        // as 10 by 6. When the test fails, the pose stays stale and the old bounds are kept for
        // the next frame.
        const Vector2 slack{size.x * 0.5f + 1, size.y * 0.5f + 1};
        if (!ctx.Touches(object, _boundsMin - slack, _boundsMax + slack)) return;
    }
    EnsurePosed();
    Vector2 lo{0, 0}, hi{0, 0};
    bool any = false;
    const auto& slots = skeleton->slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const int slot = static_cast<int>(i);
        const AttachmentData* att = _pose.AttachmentOf(slot);
        if (!att) continue;
        Color c = att->color * _pose.slots()[i].color * _pose.TintOf(slot) * color;
        // Invisible parts are left out of the bounds too. Written this way round, the test also
        // drops a NaN alpha.
        if (!(c.a > 0)) continue;
        const Affine2& bone = _pose.world()[static_cast<std::size_t>(slots[i].bone)];
        const Affine2 local = bone * Affine2::Place(att->offset, att->rotation);
        // All four corners are needed, since after a rotation any of them may be the outermost.
        // This comes before the screen test, so parts off screen still count in the bounds.
        for (Vector2 corner : {att->boundsMin, att->boundsMax, Vector2{att->boundsMin.x, att->boundsMax.y},
                               Vector2{att->boundsMax.x, att->boundsMin.y}}) {
            const Vector2 p = local.Apply(corner);
            // The first corner replaces the starting zeros, which would otherwise pull the
            // skeleton's origin into the bounds.
            if (!any) lo = hi = p;
            any = true;
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        const ScreenMap map = Compose(object, local);
        if (!ctx.Touches(map, att->boundsMin, att->boundsMax)) continue;
        const Vector2 half = att->size * 0.5f;
        const float px = std::max(map.ex.Magnitude(), map.ey.Magnitude());
        if (att->kind == AttachmentKind::Sprite) {
            const Sprite& sprite = *att->sprite;
            if (sprite.width() <= 0 || sprite.height() <= 0) continue;
            // Screen size over the sprite's own size, the larger of the two axes: a 100 wide
            // sprite drawn 2 units wide at 25 per unit gives 0.5. The check above keeps the
            // divisors from being zero.
            float scale = std::max(map.ex.Magnitude() * att->size.x / static_cast<float>(sprite.width()),
                                   map.ey.Magnitude() * att->size.y / static_cast<float>(sprite.height()));
            if (!ctx.UseSprite(sprite, scale)) continue;
            ctx.SetColor(c);
            Quad(ctx, map, half, true);
            continue;
        }
        // Chosen again for each shape, because the slot before may have been a sprite and slots
        // must be drawn in order, not grouped by kind.
        ctx.UsePlain();
        ctx.SetColor(c);
        switch (att->kind) {
            case AttachmentKind::Circle:
            case AttachmentKind::Ellipse:
                ShapeRenderer::EllipsePath(ctx.scratch(), half, ShapeRenderer::CircleSegments(std::max(half.x, half.y) * px));
                ShapeRenderer::FillFan(ctx, map, ctx.scratch());
                break;
            case AttachmentKind::RoundedRectangle: {
                // The radius cannot exceed the shorter half side: 2 on a half size of 3 by 1
                // becomes 1. At 0 there is no curve and the plain quad below is drawn.
                float r = std::clamp(att->cornerRadius, 0.0f, std::min(half.x, half.y));
                if (r > 0) {
                    // A quarter of the full circle's segments for each corner, rounded up and at
                    // least 2: 13 give 4, while 4 would give 1 and are raised to 2.
                    ShapeRenderer::RoundedRectPath(ctx.scratch(), half, r,
                                                   std::max(2, (ShapeRenderer::CircleSegments(r * px) + 3) / 4));
                    ShapeRenderer::FillFan(ctx, map, ctx.scratch());
                    break;
                }
                Quad(ctx, map, half, false);
                break;
            }
            case AttachmentKind::Rectangle:
                Quad(ctx, map, half, false);
                break;
            case AttachmentKind::Polygon: {
                // The polygon's indices count from 0, so they are shifted by the vertices already
                // there: with 40 before it, index 2 becomes 42. It must be read before the points
                // are added.
                const int first = ctx.vertexCount();
                for (Vector2 p : att->points) ctx.AddVertex(map.Apply(p));
                const auto& t = att->triangles;
                // Adding to k, not subtracting from the unsigned size, keeps a list shorter than 3
                // from wrapping. Leftover indices are ignored: 7 make two triangles.
                for (std::size_t k = 0; k + 2 < t.size(); k += 3)
                    ctx.AddTriangle(first + t[k], first + t[k + 1], first + t[k + 2]);
                break;
            }
            case AttachmentKind::Sprite:
                break;
        }
    }
    // If nothing visible was found, there are no bounds to test, and the next draw poses without
    // the early exit.
    _hasBounds = any;
    _boundsMin = lo;
    _boundsMax = hi;
}

}  // namespace Platform
