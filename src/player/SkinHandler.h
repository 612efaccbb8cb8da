#pragma once

#include <array>
#include <string>

#include "contracts/ISkinHandler.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/skeleton/SkeletonAnimator.h"

namespace Player {

// The bird's clothes: one of three skins, kept in the preference store so the bird looks
// the same in every scene and after a restart.
class SkinHandler final : public Platform::Component, public ISkinHandler {
public:
    static constexpr const char* Key = "SkinName";

    static void Describe(auto& t) { t.Field("_skeletonAnimator", &SkinHandler::_skeletonAnimator); }

    void SetRandomSkin() override;
    const std::string& currentSkin() const { return _currentSkin; }

protected:
    void Start() override;

private:
    void Load();
    void SetSkin();
    void Save();

    Platform::Ref<Platform::SkeletonAnimator> _skeletonAnimator;
    const std::array<std::string, 3> _skinNames{"Classic", "Dress_1", "Dress_2"};
    std::string _currentSkin;
};

}  // namespace Player
