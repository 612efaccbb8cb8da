/*
 * Keeps live particles packed at the front of _pool, in slots 0 to _count - 1. Play and Simulate
 * add particles through Emit, which takes the next slot; Simulate also ages and moves them,
 * filling a dead one's slot with the last, so pool order is not age order. Update drives Simulate,
 * and Draw turns the live slots into triangles in pixels. Play sizes the pool before its burst,
 * because FreeSlots counts only slots that exist.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawContext.h"
#include "platform/render/ShapeRenderer.h"

namespace Platform {

namespace {

constexpr int StarPoints = 5;
constexpr float StarInner = 0.45f;  // inner corners at this share of the outer radius

// World units to drawable pixels, for particles that live in world space.
ScreenMap WorldMap(const DrawContext& ctx) {
    // World y points up and pixel rows go down, hence the negated y axis. The translation puts the
    // eye at the centre: with 100 pixels per unit, a width of 800 and the eye at x = 1, world x =
    // 1 lands on 100 + 400 - 100 = 400.
    const float ppu = ctx.pixelsPerUnit();
    const Vector2 eye = ctx.eye();
    return {{ppu, 0},
            {0, -ppu},
            {static_cast<float>(ctx.width()) * 0.5f - eye.x * ppu, static_cast<float>(ctx.height()) * 0.5f + eye.y * ppu}};
}

}  // namespace

void ParticleSystem::EnsurePool() {
    const auto wanted = static_cast<std::size_t>(std::clamp(maxParticles, 0, MaxPool));
    // The pool only grows. When maxParticles is lowered the storage stays and FreeSlots applies
    // the limit.
    if (_pool.size() < wanted) _pool.resize(wanted);
}

void ParticleSystem::Awake() { EnsurePool(); }

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // The first play waits for Start, so fields set after the component was added count.
    if (_started && playOnAwake) Play();
}

void ParticleSystem::Start() {
    _started = true;
    // Makes up for the first OnEnable, which skipped its Play because _started was still false.
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    // Without this, particles left from before would show up again when the component is next
    // enabled.
    Clear();
    Renderer::OnDisable();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Play() {
    if (_emitting || !isActiveAndEnabled() || isBeingDestroyed()) return;
    EnsurePool();
    _emitting = true;
    _time = 0;
    _toEmit = 0;
    const Vector2 origin = worldSpace ? transform().position().xy() : Vector2{};
    // Particles alive from an earlier play keep their slots: with maxParticles 100, 90 alive and
    // burstCount 30, ten are emitted.
    const int burst = std::min(burstCount, FreeSlots());
    for (int i = 0; i < burst; ++i) Emit(origin);
}

void ParticleSystem::Stop() { _emitting = false; }

void ParticleSystem::Clear() { _count = 0; }

int ParticleSystem::FreeSlots() const {
    // The difference is negative once maxParticles drops below the live count; it then reads as 0,
    // so nothing is emitted until enough particles have died.
    return std::max(0, std::min(maxParticles, static_cast<int>(_pool.size())) - _count);
}

void ParticleSystem::Emit(Vector2 origin) {
    if (FreeSlots() <= 0) return;
    // The slot may still hold a dead particle, so every field is set below.
    Particle& p = _pool[static_cast<std::size_t>(_count++)];
    // Always the same draws in the same order, so a seed repeats the effect.
    const float r = emitterRadius * std::sqrt(Random::Value());
    // The square root in r spreads the starts evenly over the disc, where a plain draw would crowd
    // the centre: a draw of 0.25 gives half the radius, which encloses a quarter of the area.
    const float at = Random::Range(0.0f, 2 * Pi);
    // Half the spread to each side: direction 90 and spread 30 give 75 to 105 degrees.
    const float angle = (direction + Random::Range(-0.5f, 0.5f) * spread) * Deg2Rad;
    const float speed = Random::Range(speedMin, speedMax);
    p.position = origin + Vector2{r * std::cos(at), r * std::sin(at)};
    p.velocity = Vector2{std::cos(angle), std::sin(angle)} * speed;
    p.age = 0;
    p.lifetime = Random::Range(lifetimeMin, lifetimeMax);
    p.rotation = Random::Range(0.0f, 360.0f);
    p.spin = Random::Range(-spinMax, spinMax);
}

void ParticleSystem::Simulate(float dt) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(dt > 0)) return;
    for (int i = 0; i < _count;) {
        Particle& p = _pool[static_cast<std::size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = _pool[static_cast<std::size_t>(--_count)];  // the last one takes its place
            // i stays, since the particle just moved into this slot has not been stepped yet.
            continue;
        }
        // Velocity changes first and the position uses the new one: from rest, gravity -10 and dt
        // 0.1 give velocity -1 and a move of -0.1.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        ++i;
    }
    if (!_emitting) return;
    float emitting = dt;
    _time += dt;
    if (!loop && _time >= duration) {
        // Only the part of the step before the end emits: duration 5 and _time 5.02 after a step
        // of 0.05 leave 0.03 seconds. The max covers a duration lowered during play, where the
        // overshoot can exceed dt.
        emitting = std::max(0.0f, dt - (_time - duration));
        _emitting = false;
    } else if (loop && duration > 0 && _time >= duration) {
        _time = std::fmod(_time, duration);
    }
    // At 10 per second a step of 1/60 adds about 0.17, so a particle comes out about every sixth
    // step.
    _toEmit += std::max(emissionRate, 0.0f) * emitting;
    if (_toEmit < 1) return;
    // Stays a float until it is limited to the free slots, because converting a float too large
    // for int is undefined.
    const float whole = std::floor(_toEmit);
    _toEmit -= whole;
    // What does not fit in the pool is dropped, however high the rate.
    const int n = static_cast<int>(std::min(whole, static_cast<float>(FreeSlots())));
    const Vector2 origin = worldSpace ? transform().position().xy() : Vector2{};
    for (int i = 0; i < n; ++i) Emit(origin);
}

void ParticleSystem::DrawOne(DrawContext& ctx, const ScreenMap& map, const Particle& p, float size) {
    const float half = size * 0.5f;
    const float a = p.rotation * Deg2Rad;
    // ey is ex turned a quarter counter-clockwise; corner turns an offset by these axes before the
    // map takes it to pixels.
    const Vector2 ex{std::cos(a), std::sin(a)}, ey{-ex.y, ex.x};
    auto corner = [&](float x, float y) { return map.Apply(p.position + ex * x + ey * y); };
    if (sprite) {
        // size is the width and the height follows the picture: a 64 by 128 sprite at size 1 is 2
        // units tall.
        const float halfH = half * static_cast<float>(sprite->height()) / static_cast<float>(std::max(sprite->width(), 1));
        int v0 = ctx.AddVertex(corner(-half, halfH), {0, 0});
        int v1 = ctx.AddVertex(corner(half, halfH), {1, 0});
        int v2 = ctx.AddVertex(corner(half, -halfH), {1, 1});
        int v3 = ctx.AddVertex(corner(-half, -halfH), {0, 1});
        ctx.AddTriangle(v0, v1, v2);
        ctx.AddTriangle(v0, v2, v3);
        return;
    }
    switch (shape) {
        case ParticleShape::Square: {
            int v0 = ctx.AddVertex(corner(-half, -half));
            int v1 = ctx.AddVertex(corner(half, -half));
            int v2 = ctx.AddVertex(corner(half, half));
            int v3 = ctx.AddVertex(corner(-half, half));
            ctx.AddTriangle(v0, v1, v2);
            ctx.AddTriangle(v0, v2, v3);
            break;
        }
        case ParticleShape::Star: {
            int centre = ctx.AddVertex(map.Apply(p.position));
            int first = ctx.vertexCount();
            for (int k = 0; k < 2 * StarPoints; ++k) {
                // Even k are tips and odd k inner corners, 36 degrees apart: k = 0 is a tip at 90
                // degrees, k = 1 an inner corner at 126.
                float r = k % 2 ? half * StarInner : half;
                float t = Pi * 0.5f + Pi * static_cast<float>(k) / StarPoints;
                ctx.AddVertex(corner(r * std::cos(t), r * std::sin(t)));
            }
            // The modulo closes the outline: the last triangle joins corner 9 to corner 0.
            for (int k = 0; k < 2 * StarPoints; ++k) ctx.AddTriangle(centre, first + k, first + (k + 1) % (2 * StarPoints));
            break;
        }
        case ParticleShape::Circle: {
            std::vector<Vector2>& path = ctx.scratch();
            // The segment count follows the radius in pixels. Rotation is left out, as a turned
            // circle looks the same.
            ShapeRenderer::EllipsePath(path, {half, half}, ShapeRenderer::CircleSegments(half * map.ex.Magnitude()));
            ShapeRenderer::FillFan(ctx, {map.ex, map.ey, map.Apply(p.position)}, path);
            break;
        }
    }
}

void ParticleSystem::Draw(DrawContext& ctx) {
    if (_count == 0) return;
    const ScreenMap map = worldSpace ? WorldMap(ctx) : ctx.MapOf(transform());
    if (sprite) {
        if (sprite->width() <= 0) return;
        // One scale serves the whole batch, so it is taken from the largest size a particle can
        // reach.
        const float largest = std::max(startSize, endSize) * map.ex.Magnitude();
        if (!ctx.UseSprite(*sprite, largest / static_cast<float>(sprite->width()))) return;
    } else {
        ctx.UsePlain();
    }
    for (const Particle& p : particles()) {
        // A lifetime of zero counts as fully aged, which avoids dividing by zero.
        const float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
        const float size = Lerp(startSize, endSize, t);
        const Color c = Color::Lerp(startColor, endColor, t) * color;
        if (!(size > 0) || c.a <= 0) continue;
        const Vector2 reach{size, size};  // covers any turn, and a sprite up to twice as tall
        if (!ctx.Touches(map, p.position - reach, p.position + reach)) continue;
        ctx.SetColor(c);
        DrawOne(ctx, map, p, size);
    }
}

}  // namespace Platform
