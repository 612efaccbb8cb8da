#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Fields.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace Platform {

struct ScreenMap;

enum class ParticleShape { Circle, Square, Star };

template <>
struct EnumNames<ParticleShape> {
    static constexpr std::pair<std::string_view, ParticleShape> values[] = {
        {"Circle", ParticleShape::Circle},
        {"Square", ParticleShape::Square},
        {"Star", ParticleShape::Star},
    };
};

struct Particle {
    Vector2 position;  // world units (or the object's local ones, see worldSpace)
    Vector2 velocity;
    float age = 0;
    float lifetime = 1;
    float rotation = 0;  // degrees
    float spin = 0;      // degrees per second
};

// A small particle effect: emits over time and in a burst at Play, moves its particles
// under gravity in scaled game time (with the game's one random generator, so a seed
// repeats it), and draws them all in one batch. The pool is made when the component
// wakes (or grows at Play when maxParticles was raised); frames allocate nothing.
class ParticleSystem final : public Renderer {
public:
    // A scene asking for millions gets this many; the pool is made in one piece.
    static constexpr int MaxPool = 10000;

    bool playOnAwake = true;  // plays before its first frame and whenever enabled again
    bool loop = true;
    float duration = 5;  // seconds of emission; a loop emits for ever
    float emissionRate = 10;  // particles per second
    int burstCount = 0;  // emitted at once by Play
    int maxParticles = 100;
    float lifetimeMin = 1, lifetimeMax = 1;  // seconds
    float speedMin = 1, speedMax = 1;  // world units per second
    float direction = 90;  // degrees from +x, counter-clockwise: 90 is up
    float spread = 30;  // the cone's full angle in degrees; 360 all around
    float emitterRadius = 0;  // particles start anywhere in this circle
    float startSize = 0.2f, endSize = 0.2f;  // world units across
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
    Vector2 gravity;  // world units per second squared
    float spinMax = 0;  // each particle turns at up to this many degrees per second, either way
    ParticleShape shape = ParticleShape::Circle;
    const Sprite* sprite = nullptr;  // drawn instead of the shape, tinted
    // Particles stay where they were emitted when the emitter moves; off: they move,
    // turn and scale with it.
    bool worldSpace = true;

    static void Describe(auto& t) {
        Renderer::Describe(t);
        t.Field("playOnAwake", &ParticleSystem::playOnAwake);
        t.Field("loop", &ParticleSystem::loop);
        t.Field("duration", &ParticleSystem::duration);
        t.Field("emissionRate", &ParticleSystem::emissionRate);
        t.Field("burstCount", &ParticleSystem::burstCount);
        t.Field("maxParticles", &ParticleSystem::maxParticles);
        t.Field("lifetimeMin", &ParticleSystem::lifetimeMin);
        t.Field("lifetimeMax", &ParticleSystem::lifetimeMax);
        t.Field("speedMin", &ParticleSystem::speedMin);
        t.Field("speedMax", &ParticleSystem::speedMax);
        t.Field("direction", &ParticleSystem::direction);
        t.Field("spread", &ParticleSystem::spread);
        t.Field("emitterRadius", &ParticleSystem::emitterRadius);
        t.Field("startSize", &ParticleSystem::startSize);
        t.Field("endSize", &ParticleSystem::endSize);
        t.Field("startColor", &ParticleSystem::startColor);
        t.Field("endColor", &ParticleSystem::endColor);
        t.Field("gravity", &ParticleSystem::gravity);
        t.Field("spinMax", &ParticleSystem::spinMax);
        t.Field("shape", &ParticleSystem::shape);
        t.Field("sprite", &ParticleSystem::sprite);
        t.Field("worldSpace", &ParticleSystem::worldSpace);
    }

    // Starts emitting, with the burst. Nothing while it already emits, or while disabled.
    void Play();
    // Stops emitting; the live particles finish their lives.
    void Stop();
    // Removes every live particle (emission goes on if it was on).
    void Clear();
    bool isEmitting() const { return _emitting; }
    // Emitting, or particles still alive.
    bool isPlaying() const { return _emitting || _count > 0; }
    int particleCount() const { return _count; }
    std::span<const Particle> particles() const { return {_pool.data(), static_cast<std::size_t>(_count)}; }

    // One step of `dt` seconds: ages, moves and removes particles, then emits.
    void Simulate(float dt);

    void Draw(DrawContext& ctx) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void EnsurePool();
    int FreeSlots() const;
    void Emit(Vector2 origin);
    void DrawOne(DrawContext& ctx, const ScreenMap& map, const Particle& p, float size);

    std::vector<Particle> _pool;
    int _count = 0;
    float _time = 0;  // into the current emission cycle
    float _toEmit = 0;  // fraction of a particle carried to the next step
    bool _emitting = false;
    bool _started = false;
};

}  // namespace Platform
