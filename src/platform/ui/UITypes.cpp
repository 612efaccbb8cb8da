/*
 * Enters the UI component types in the type registry under their string names, and gives
 * ScriptRunner the function that turns a UI object into a point to click.
 */
#include "platform/ui/UITypes.h"

#include "platform/FieldCodecs.h"
#include "platform/ScriptRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Platform {

void RegisterUITypes() {
    auto& r = TypeRegistry::Instance();
    r.Register<RectTransform>("Platform.RectTransform");
    r.Register<Canvas>("Platform.Canvas");
    r.Register<Graphic>("Platform.Graphic");
    r.Register<Image>("Platform.Image");
    r.Register<Text>("Platform.Text");
    r.Register<Button>("Platform.Button");
    r.Register<GridLayout>("Platform.GridLayout");

    // Scripts click UI objects at the centre of their rectangles.
    ScriptRunner::uiCentre = [](const GameObject& object, Vector2& out) {
        UIRect rect;
        // On false, out is left as it was: the object has no RectTransform, or no screen rectangle
        // could be had for it.
        if (!object.GetComponent<RectTransform>() || !RectTransform::ScreenRectOf(object, rect)) return false;
        out = rect.centre();
        return true;
    };
}

}  // namespace Platform
