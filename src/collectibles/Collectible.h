#pragma once

#include <string>
#include <vector>

#include "platform/DataAsset.h"
#include "platform/Event.h"
#include "platform/Fields.h"
#include "platform/Object.h"

namespace Platform {
class AudioClip;
class Sprite;
}  // namespace Platform

namespace Collectibles {

// A sticker the child earns. Its counts live in the preference store under its clip's name K
// (how often earned) and K + "LastCount" (the count the journal last showed), so two
// collectibles sharing a clip share their counts.
class Collectible final : public Platform::DataAsset {
public:
    static constexpr const char* LastCountSuffix = "LastCount";

    static void Describe(auto& t) {
        t.Field("_audioClip", &Collectible::_audioClip);
        t.Field("_sprite", &Collectible::_sprite);
    }

    Platform::Event<Collectible*> Collecting;

    int Count() const { return _count; }
    // The journal has shown the current count.
    bool IsShowing() const { return _lastCount == _count; }
    const Platform::Sprite* GetSprite() const { return _sprite; }
    const Platform::AudioClip* GetAudioClip() const { return _audioClip; }
    // The storage key K; empty without a clip (then nothing is kept).
    const std::string& Key() const { return _key; }

    void Collect();
    void Show();
    // Reads both counts from the store again (done once at load).
    void Reload();

protected:
    void OnLoaded() override { Reload(); }

private:
    int ReadCount(const std::string& key) const;
    void Store(const std::string& key, int value) const;

    const Platform::AudioClip* _audioClip = nullptr;
    const Platform::Sprite* _sprite = nullptr;
    int _lastCount = 0;
    int _count = 0;
    std::string _key;
    std::string _lastCountKey;
};

// Every collectible of the game, in journal order.
class CollectibleFolder final : public Platform::DataAsset {
public:
    static void Describe(auto& t) { t.Field("_collectibles", &CollectibleFolder::_collectibles); }

    const std::vector<Platform::Ref<Collectible>>& GetCollectibles() const { return _collectibles; }

private:
    std::vector<Platform::Ref<Collectible>> _collectibles;
};

}  // namespace Collectibles
