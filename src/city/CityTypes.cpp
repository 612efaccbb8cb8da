/*
 * Makes the City's types known to the shared type registry, each under its class name with the
 * prefix "City.". One call covers both scene components, such as FirstInputLisener, and data
 * assets, such as CurrentLocation and StartAnimationState. Some of the included headers are here
 * for types that FirstEntry.h only forward declares, among them the camera, the click handler and
 * the skeleton handler.
 */
#include "city/CityTypes.h"

#include "city/CurrentLocation.h"
#include "city/FirstEntry.h"
#include "city/LocationEntrances.h"
#include "city/LocationTravel.h"
#include "platform/FieldCodecs.h"
#include "platform/Transform.h"
#include "platform/followcamera/VirtualCamera.h"
#include "platform/skeleton/SkeletonAnimator.h"
#include "platform/ui/Button.h"
#include "player/ClickHandler.h"
#include "player/PlayerFacade.h"
#include "player/SkeletonHandler.h"
#include "scenery/Ambient.h"
#include "ui/MenuWidgets.h"

namespace City {

void RegisterTypes() {
    // The names are plain strings, not derived from the classes, so renaming a class does not
    // change the name it is registered under.
    auto& r = Platform::TypeRegistry::Instance();
    r.Register<CurrentLocation>("City.CurrentLocation");
    r.Register<CityLockationEnterer>("City.CityLockationEnterer");
    r.Register<CitySpawnPosition>("City.CitySpawnPosition");
    r.Register<LocationExit>("City.LocationExit");
    r.Register<ChangeLevelAnimation>("City.ChangeLevelAnimation");
    r.Register<LockationTrigger>("City.LockationTrigger");
    r.Register<LocationExitButton>("City.LocationExitButton");
    r.Register<CityExitButtonBounce>("City.CityExitButtonBounce");
    r.Register<LocationLight>("City.LocationLight");
    r.Register<LocationScale>("City.LocationScale");
    r.Register<LocationsEnterAnimation>("City.LocationsEnterAnimation");
    r.Register<LockationChangeAnimation>("City.LockationChangeAnimation");
    r.Register<MoveAnimation>("City.MoveAnimation");
    r.Register<ScaleAnimation>("City.ScaleAnimation");
    r.Register<InfinityBounce>("City.InfinityBounce");
    // The intro's parts: FirstInputLisener reads and sets the played flag, and drives the camera
    // offset and zoom components.
    r.Register<StartAnimationState>("City.StartAnimationState");
    r.Register<FirstInputLisener>("City.FirstInputLisener");
    r.Register<StartCameraOffcetAnimation>("City.StartCameraOffcetAnimation");
    r.Register<StartZoomSetter>("City.StartZoomSetter");
    r.Register<UiWhiteScreen>("City.UiWhiteScreen");
}

}  // namespace City
