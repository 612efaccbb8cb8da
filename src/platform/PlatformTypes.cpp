#include "platform/PlatformTypes.h"

#include "platform/Fields.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimator.h"

namespace Platform {

void RegisterPlatformTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = TypeRegistry::Instance();
    r.Register<Transform>("Platform.Transform");
    r.Register<Camera>("Platform.Camera");
    r.Register<Renderer>("Platform.Renderer");
    r.Register<ShapeRenderer>("Platform.ShapeRenderer");
    r.Register<SpriteRenderer>("Platform.SpriteRenderer");
    r.Register<SkeletonAnimator>("Platform.SkeletonAnimator");
}

}  // namespace Platform
