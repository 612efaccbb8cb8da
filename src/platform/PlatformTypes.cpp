/*
 * Fills the shared TypeRegistry with the engine's classes, pairing each C++ type registered here
 * with a "Platform." name. A single function does it in one pass: it registers the types listed
 * here, hands over to RegisterUITypes along the way, and ends by adding the skeleton script
 * commands. Later calls return at once.
 */
#include "platform/PlatformTypes.h"

#include "platform/FieldCodecs.h"
#include "platform/Transform.h"
#include "platform/audio/AudioSource.h"
#include "platform/followcamera/VirtualCamera.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimator.h"
#include "platform/skeleton/SkeletonScript.h"
#include "platform/ui/UITypes.h"

namespace Platform {

// The engine's component types, and the script commands that come with them.
void RegisterPlatformTypes() {
    // Set before the work starts, so a call made from within registration would return as well. It
    // is a plain bool with no lock, so the first call has to finish before another thread may call
    // this.
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = TypeRegistry::Instance();
    r.Register<Transform>("Platform.Transform");
    r.Register<Camera>("Platform.Camera");
    r.Register<Renderer>("Platform.Renderer");
    r.Register<ShapeRenderer>("Platform.ShapeRenderer");
    r.Register<SpriteRenderer>("Platform.SpriteRenderer");
    r.Register<VirtualCamera>("Platform.VirtualCamera");
    r.Register<FramingBody>("Platform.FramingBody");
    r.Register<AudioMixer>("Platform.AudioMixer");
    r.Register<AudioMixerGroup>("Platform.AudioMixerGroup");
    r.Register<AudioSource>("Platform.AudioSource");
    r.Register<ParticleSystem>("Platform.ParticleSystem");
    RegisterUITypes();
    r.Register<Collider2D>("Platform.Collider2D");
    r.Register<BoxCollider2D>("Platform.BoxCollider2D");
    r.Register<CircleCollider2D>("Platform.CircleCollider2D");
    r.Register<PolygonCollider2D>("Platform.PolygonCollider2D");
    r.Register<Rigidbody2D>("Platform.Rigidbody2D");
    r.Register<SkeletonAnimator>("Platform.SkeletonAnimator");
    AddSkeletonScriptCommands();
}

}  // namespace Platform
