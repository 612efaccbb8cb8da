#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "TestSupport.h"
#include "platform/Content.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"

using namespace Platform;

namespace {

// In journal order: animals, fruit, toys, vehicles, instruments, then each location's own.
constexpr const char* Stickers[] = {
    "fox", "owl", "frog", "turtle", "ladybug", "butterfly", "whale", "penguin", "elephant", "giraffe", "lion", "panda",
    "strawberry", "banana", "cherry", "pear", "watermelon", "orange", "grapes", "pineapple",
    "teddy", "ball", "kite", "yoyo", "duck", "blocks", "robot", "top",
    "car", "bus", "train", "plane", "boat", "rocket",
    "drum", "trumpet", "guitar", "xylophone", "maracas", "tambourine",
    "cafe_cupcake", "cafe_coffee", "cafe_croissant", "cafe_donut", "cafe_icecream", "cafe_teapot", "cafe_muffin",
    "cafe_cookie", "cafe_milkshake", "cafe_pancakes", "cafe_lemonade", "cafe_macaron",
    "museum_dino", "museum_bone", "museum_ammonite", "museum_egg", "museum_palette", "museum_vase",
    "museum_telescope", "museum_star", "museum_planet", "museum_helmet", "museum_shield", "museum_crown",
    "museum_gem", "museum_coin", "museum_bicycle", "museum_mask",
    "kidgarden_crayons", "kidgarden_paintbrush", "kidgarden_palette", "kidgarden_note", "kidgarden_horse",
    "kidgarden_abc", "kidgarden_puzzle", "kidgarden_bucket", "kidgarden_spade", "kidgarden_pillow", "kidgarden_moon",
    "kidgarden_backpack", "kidgarden_rainbow", "kidgarden_paperplane", "kidgarden_goldfish",
    "toyshop_train", "toyshop_jack", "toyshop_top", "toyshop_rocket", "toyshop_house", "toyshop_doll",
    "toyshop_coin", "toyshop_horse", "toyshop_drum", "toyshop_bear", "toyshop_balloon", "toyshop_star",
    "playground_bouncyball", "playground_whistle", "playground_icecream", "playground_balloon", "playground_leaf",
    "playground_acorn", "playground_sneaker", "playground_skippingrope", "playground_bucket", "playground_medal",
    "playground_lollipop", "playground_cap",
    "room_moon", "room_star", "room_pillow", "room_bulb", "room_sock", "room_shirt", "room_note", "room_globe",
    "room_planet", "room_goldfish", "room_shell", "room_jack", "room_abc", "room_engine", "room_book"};

constexpr int StickerSide = 256;

std::string PicturePath(const std::string& name) { return "art/collectibles/" + name + ".svg"; }
std::string SoundPath(const std::string& name) { return "sounds/collectibles/sticker_" + name + ".wav"; }

// Each sticker's picture decodes as a 256-pixel square and its sound is a short mono 16-bit
// clip at the rate of the game's other sounds; no two stickers share one sound file's bytes
// (a slip in the script that hands one sound to two stickers).
TEST(CollectibleArt, EveryStickerHasItsPictureAndItsOwnSound) {
    Content::SetRoot(PIPIT_SOURCE_CONTENT);
    std::string error;
    const AudioClip* reference = AudioClips::Load("sounds/pop.wav", error);
    ASSERT_TRUE(reference) << error;
    std::map<std::string, std::string> soundOwners;
    for (const std::string name : Stickers) {
        SCOPED_TRACE(name);
        const Sprite* sprite = Sprite::LoadResource(PicturePath(name), error);
        ASSERT_TRUE(sprite) << error;
        EXPECT_FALSE(sprite->isPlaceholder());
        EXPECT_EQ(sprite->width(), StickerSide);
        EXPECT_EQ(sprite->height(), StickerSide);

        const AudioClip* clip = AudioClips::Load(SoundPath(name), error);
        ASSERT_TRUE(clip && clip->frames() > 0) << error;
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->rate(), reference->rate());
        EXPECT_GE(clip->length(), 0.3);
        EXPECT_LE(clip->length(), 0.9);

        const std::filesystem::path file = std::filesystem::path(PIPIT_SOURCE_CONTENT) / SoundPath(name);
        SDL_AudioSpec spec{};
        Uint8* buffer = nullptr;
        Uint32 bytes = 0;
        ASSERT_TRUE(SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &bytes)) << SDL_GetError();
        SDL_FreeWAV(buffer);
        EXPECT_EQ(spec.format, AUDIO_S16LSB);

        const auto [owner, fresh] = soundOwners.emplace(TestSupport::ReadFile(file), name);
        EXPECT_TRUE(fresh) << "the same sound as " << owner->second;
    }
}

// A sticker left in the folder under a name the journal does not list would ship unseen;
// a renamed one would leave its old picture behind.
TEST(CollectibleArt, TheFoldersHoldOnlyTheListedStickers) {
    const std::set<std::string> listed(std::begin(Stickers), std::end(Stickers));
    const std::filesystem::path content(PIPIT_SOURCE_CONTENT);
    for (const auto& [folder, prefix, extension] :
         {std::tuple{"art/collectibles", "", ".svg"}, std::tuple{"sounds/collectibles", "sticker_", ".wav"}}) {
        for (const auto& entry : std::filesystem::directory_iterator(content / folder)) {
            if (entry.path().extension() != extension) continue;
            std::string name = entry.path().stem().string();
            EXPECT_TRUE(name.starts_with(prefix)) << entry.path();
            name.erase(0, std::string(prefix).size());
            EXPECT_TRUE(listed.contains(name)) << entry.path() << " is not a listed sticker";
        }
    }
}

// Seen from outside, every sticker meets its white die-cut border before any colour of the
// picture, and nothing reaches the square's edge: a part drawn past the border, or cut off
// by the edge, shows here. The soft shadow is far too faint to count as opaque.
TEST(CollectibleArt, EveryPictureSitsInsideItsWhiteBorder) {
    Content::SetRoot(PIPIT_SOURCE_CONTENT);
    for (const std::string name : Stickers) {
        SCOPED_TRACE(name);
        std::string error;
        const Sprite* sprite = Sprite::LoadResource(PicturePath(name), error);
        ASSERT_TRUE(sprite) << error;
        sprite->Prepare(1.0f, 4096, 1);
        SDL_Surface* surface = sprite->surface();
        ASSERT_TRUE(surface);
        ASSERT_EQ(surface->w, StickerSide);
        ASSERT_EQ(surface->format->BytesPerPixel, 4);
        const auto pixel = [surface](int x, int y) {
            const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
            SDL_Color c;
            SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], surface->format, &c.r, &c.g, &c.b, &c.a);
            return c;
        };
        int edge = 0, coloured = 0;
        const int side = surface->w;
        // From each side along every line: the first opaque pixel must be white.
        const auto scan = [&](int line, int dx, int dy) {
            for (int step = 0; step < side; ++step) {
                const int x = dx > 0 ? step : dx < 0 ? side - 1 - step : line;
                const int y = dy > 0 ? step : dy < 0 ? side - 1 - step : line;
                const SDL_Color c = pixel(x, y);
                if ((step < 2) && c.a > 8) ++edge;
                if (c.a < 250) continue;
                if (c.r < 225 || c.g < 225 || c.b < 225) ++coloured;
                return;
            }
        };
        for (int line = 0; line < side; ++line) {
            scan(line, 1, 0);
            scan(line, -1, 0);
            scan(line, 0, 1);
            scan(line, 0, -1);
        }
        sprite->HandOverRaster();  // the cache keeps its pixels otherwise, for the whole run
        EXPECT_EQ(edge, 0) << "reaches the edge of the square";
        EXPECT_EQ(coloured, 0) << "lines meeting colour before the white border";
    }
}

}  // namespace
