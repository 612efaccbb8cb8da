#pragma once

#include <string>

#include "contracts/IInteractive.h"
#include "interactive/InteractiveIcon.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/physics/Collider2D.h"

namespace Interactive {

// A trigger around an interactive object, larger than the object's own: the bird coming
// into it shows the object's icon, leaving it hides the icon. While any interaction runs the
// mediator switches every such trigger off; it reports each interaction of its object to
// analytics as a stage under `Name`, unless the object is a location exit.
class InteractiveIconCollider final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_interactiveIcon", &InteractiveIconCollider::_interactiveIcon);
        t.Field("_interactiveBase", &InteractiveIconCollider::_interactiveBase);
        t.Field("_isOneTimeInteract", &InteractiveIconCollider::_isOneTimeInteract);
        t.Field("_locationExit", &InteractiveIconCollider::_locationExit);
        t.Field("Name", &InteractiveIconCollider::Name);
    }

    const std::string& GetName() const { return Name; }
    // The object watched, as the scene set it (also before the trigger wakes).
    IInteractive* GetInteractiveBase() const { return _interactiveBase.get(); }
    void Hide();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Platform::Collider2D& other) override;
    void OnTriggerExit2D(Platform::Collider2D& other) override;

private:
    void OnInteract();
    void OnInteractEnd();
    void DisableCollider();
    void EnableCollider();
    void Report(const char* problem) const;

    Platform::Ref<InteractiveIcon> _interactiveIcon;
    Platform::Ref<IInteractive> _interactiveBase;
    bool _isOneTimeInteract = false;
    bool _locationExit = false;
    Platform::Ref<Platform::Collider2D> _collider;
    Platform::Ref<IInteractive> _interactive;
    std::string Name;
};

}  // namespace Interactive
