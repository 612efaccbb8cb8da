/*
 * Declares the journal's two buttons, its paged window, the spawner and the cells. Data goes from
 * the folder through the spawner, which returns a CellList, to the screen, which splits it into
 * pages and switches them by activating game objects. Cells work out their own look and clicks
 * when enabled, so the screen never handles colours or sounds. Links to other components are held
 * as Platform::Ref and looked up again at each use.
 */
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/PointerHandlers.h"

namespace Platform {
class AudioClip;
class AudioSource;
class Button;
class Image;
class Transform;
}  // namespace Platform

namespace Collectibles {

class Collectible;
class CollectibleFolder;
class CollectibleViewScreen;

// The journal button on the game screen. Its press shuts gameplay input until the pointer
// leaves it; a click opens the journal with the gate latched.
class CollectibleViewScreenButton final : public Platform::Component,
                                          public Platform::IPointerDownHandler,
                                          public Platform::IPointerExitHandler {
public:
    // Pairs field names with members for the visitor passed in. _subscribed is run-time state and
    // is not listed.
    static void Describe(auto& t) {
        t.Field("_button", &CollectibleViewScreenButton::_button);
        t.Field("_collectibleViewScreen", &CollectibleViewScreenButton::_collectibleViewScreen);
    }

    void OnPointerDown(const Platform::PointerEventData& data) override;
    void OnPointerExit(const Platform::PointerEventData& data) override;
    void OpenWindow();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Ref<Platform::Button> _button;
    // Only its game object is used, which OpenWindow activates.
    Platform::Ref<Platform::Transform> _collectibleViewScreen;
    // The button OnEnable subscribed to, kept so that OnDisable detaches from the same one if
    // _button is reassigned in between. Empty while disabled.
    Platform::Ref<Platform::Button> _subscribed;
};

// Closes the journal and lifts the latch.
class CollectiblesCloseButton final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_button", &CollectiblesCloseButton::_button);
        t.Field("_collectibleViewScreenButton", &CollectiblesCloseButton::_collectibleViewScreenButton);
        t.Field("_collectibleViewScreen", &CollectiblesCloseButton::_collectibleViewScreen);
    }

    void CloseWindow();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Ref<Platform::Button> _button;
    Platform::Ref<CollectibleViewScreenButton> _collectibleViewScreenButton;
    Platform::Ref<CollectibleViewScreen> _collectibleViewScreen;
    Platform::Ref<Platform::Button> _subscribed;
};

class CollectibleViewCell;
class CollectibleViewSpawner;
using CellList = std::vector<Platform::Ref<CollectibleViewCell>>;

// The journal window: the cells in pages, one page shown. Cells are made at the first
// opening and kept, with the page, for the life of the scene.
class CollectibleViewScreen final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_collectibleViewSpawner", &CollectibleViewScreen::_collectibleViewSpawner);
        t.Field("_leftButton", &CollectibleViewScreen::_leftButton);
        t.Field("_rightButton", &CollectibleViewScreen::_rightButton);
        t.Field("_maxCountonOneScreen", &CollectibleViewScreen::_maxCountonOneScreen);
    }

    // Replaces all pages and clamps the current one. It activates no cell, so ShowCurrent has to
    // follow.
    void SetViewCell(const CellList& cells);
    void ShowCurrent();
    void HideCurrent();
    void OnLeftArrow();
    void OnRightArroyClick();

    // 0 until SetViewCell has run, at least 1 afterwards.
    int PageCount() const { return static_cast<int>(_collectibleViewList.size()); }
    int CurrentPage() const { return _currentNumber; }
    // The index is not checked: it must lie from 0 to PageCount() - 1, so no value is valid before
    // the cells are set. The next SetViewCell invalidates the returned reference.
    const CellList& Page(int index) const { return _collectibleViewList[static_cast<std::size_t>(index)]; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void SetPageActive(bool active);

    Platform::Ref<CollectibleViewSpawner> _collectibleViewSpawner;
    Platform::Ref<Platform::Button> _leftButton;
    Platform::Ref<Platform::Button> _rightButton;
    // Cells per page; Awake raises a value below 1 to 1.
    int _maxCountonOneScreen = 8;
    // The outer index is the page, the inner one the cell's place on it.
    std::vector<CellList> _collectibleViewList;
    // Counted from zero. SetViewCell and the arrow handlers keep it within the existing pages.
    int _currentNumber = 0;
    // The arrow buttons actually subscribed to, held from OnEnable to OnDisable.
    Platform::Ref<Platform::Button> _subscribedLeft;
    Platform::Ref<Platform::Button> _subscribedRight;
};

// Makes one cell per collectible of the folder from an inactive template.
class CollectibleViewSpawner final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_content", &CollectibleViewSpawner::_content);
        t.Field("_collectibleFolder", &CollectibleViewSpawner::_collectibleFolder);
        t.Field("_audioSource", &CollectibleViewSpawner::_audioSource);
        t.Field("_collectibleViewCell", &CollectibleViewSpawner::_collectibleViewCell);
    }

    // Makes new copies at every call and remembers none, so a second call would put a second set
    // under _content.
    CellList Spawn();

private:
    Platform::Ref<Platform::Transform> _content;
    Platform::Ref<CollectibleFolder> _collectibleFolder;
    // Shared by all the cells, which is why Bounce assigns its own clip before each Play.
    Platform::Ref<Platform::AudioSource> _audioSource;
    Platform::Ref<CollectibleViewCell> _collectibleViewCell;
};

// One collectible in the journal: in full colour and bouncing with its sound when tapped if
// earned, a faint silhouette if not, lit once after each new earning.
class CollectibleViewCell final : public Platform::Component {
public:
    // Alpha of the picture while the count is 0; an earned one gets 1.
    static constexpr float UnearnedOpacity = 0.1f;

    static void Describe(auto& t) {
        t.Field("_image", &CollectibleViewCell::_image);
        t.Field("_button", &CollectibleViewCell::_button);
        t.Field("_lightImage", &CollectibleViewCell::_lightImage);
    }

    // Call it before the cell is first shown: without a collectible the cell looks unearned and is
    // not lit.
    void Init(Collectible* collectible, Platform::AudioSource* audioSource);
    Collectible* GetCollectible() const { return _collectible.get(); }
    bool bouncing() const { return _tween.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Runs from Init and OnEnable only, so a count that changes while the cell is visible shows at
    // its next enabling.
    void ApplyColour();
    void ApplyLight();
    void Listen(bool on);
    void Bounce();
    void BounceEnded() { _tween = {}; }

    Platform::Ref<Platform::Image> _image;
    Platform::Ref<Platform::Button> _button;
    Platform::Ref<Platform::Image> _lightImage;
    Platform::Ref<Platform::AudioSource> _audioSource;
    // Not owned; taken from the collectible in Init.
    const Platform::AudioClip* _audioClip = nullptr;
    Platform::Ref<Collectible> _collectible;
    // Active while a bounce runs; BounceEnded clears it so that the next tap is accepted.
    Platform::TweenHandle _tween;
    // The button whose click is subscribed to, empty otherwise; Listen reads its own state from
    // it.
    Platform::Ref<Platform::Button> _listening;
    // True between OnEnable and OnDisable. It keeps Init from subscribing a cell whose page is not
    // shown.
    bool _shown = false;
};

}  // namespace Collectibles
