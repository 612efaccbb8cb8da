/*
 * Runs the audio code through a headless engine and checks what reaches the mixing device: which
 * channels play, at what level, and for how many frames. Two tests need no engine and check the
 * decibel arithmetic and the mixer's parameter names. The others write WAV files, mixer assets and
 * scenes into a temporary folder, start the engine on it, and step frames by hand so that playing
 * time is exact. Sources, the audio service and the device are questioned separately, because a
 * source can count as playing while the device has no channel for it. The mixer asset and the
 * device are shared state, so the order of setup, stepping and checking matters.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "AllocationCount.h"
#include "TestSupport.h"
#include "platform/AssetDatabase.h"
#include "platform/Log.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/TestComponents.h"
#include "platform/World.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"

using namespace Platform;

namespace {

using TestSupport::Wav;

// Returns null after recording a test failure. It uses EXPECT because gtest's ASSERT macros only
// work in functions that return void.
const AudioClip* LoadClip(const char* path) {
    std::string error;
    const AudioClip* clip = AudioClips::Load(path, error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

// A headless engine on a content folder of its own, audio on SDL's dummy driver.
class Audio : public ::testing::Test {
protected:
    // The files must be on disk before Init, which brings up the Main scene: tests find the
    // Speaker there, already playing, without stepping a frame. A failed ASSERT here makes gtest
    // skip the test body, so no test runs on a half-started engine or a closed device.
    void SetUp() override {
        TestTypes::Register();
        AssetDatabase::Clear();
        content.Write("sounds/short.wav", Wav(0.1));
        content.Write("sounds/long.wav", Wav(0.5));
        content.Write("assets/Mixer.json", R"({"type": "Platform.AudioMixer", "fields": {"_masterVolume": 0}})");
        content.Write("assets/Master.json",
                      R"({"type": "Platform.AudioMixerGroup", "fields": {"_audioMixer": "Mixer", "_volume": 0}})");
        content.Write("scenes/Main.json", R"({"objects": [
            {"id": "speaker", "name": "Speaker", "components": [{"type": "AudioSource", "fields": {
                "clip": "sounds/long.wav", "loop": true, "volume": 0.5, "mixerGroup": "Master"}}]}]})");
        content.Write("scenes/Other.json", R"({"objects": []})");
        content.Write("settings.json", "{}");
        EngineOptions o = content.HeadlessOptions();
        std::string error;
        ASSERT_TRUE(engine.Init(o, error)) << error;
        ASSERT_TRUE(AudioDevice::isOpen());
    }
    // Drops the loaded assets, so a master volume set by one test is not carried into the next.
    // The engine and the folder still exist at this point, since members are destroyed after
    // TearDown.
    void TearDown() override { AssetDatabase::Clear(); }

    // A step is a sixtieth of a second, so the 0.1 s clip lasts six frames and is still playing
    // after five (0.083 s).
    void Frames(int n) { TestSupport::StepFrames(engine, n); }

    // The source is not playing on return, because its clip is set only after the component has
    // been added; tests call Play themselves. It has no mixer group unless the test gives it one.
    // The world owns the object, so the pointer is good only until the object is destroyed or its
    // scene is left.
    AudioSource* NewSource(const char* clipPath, bool loop = false) {
        GameObject* go = engine.world().CreateGameObject("source");
        auto* s = go->AddComponent<AudioSource>();
        s->clip = LoadClip(clipPath);
        s->loop = loop;
        return s;
    }

    // Reads straight through the result of Find, so it is for use while the Main scene is loaded.
    // Tests that change scene take what they need from it beforehand.
    AudioSource* speaker() { return engine.world().Find("Speaker")->GetComponent<AudioSource>(); }
    AudioSystem& audio() { return engine.world().Service<AudioSystem>(); }
    // The tests count on this being the same object that the Master group's _audioMixer field
    // refers to: a level set here has to reach sources that know only the group.
    AudioMixer& mixer() {
        std::string error;
        auto* m = dynamic_cast<AudioMixer*>(AssetDatabase::Load("Mixer", error));
        EXPECT_TRUE(m) << error;
        return *m;
    }

    // Declared before the engine so that it is destroyed after it; the folder outlives everything
    // that might read from it.
    TestSupport::TempContent content;
    Engine engine;
};

// The gain is 10^(dB/20), held to at most 1, and the channel volume is volume * gain * 128 rounded
// to the nearest whole number. For example -20 dB gives 0.1, and 12.8 becomes 13; at +20 dB the
// gain stays 1, so a source at 0.05 gives 6.4, which becomes 6.
TEST(AudioGain, DecibelsBecomeAGainThatNeverWrapsAChannel) {
    struct Case {
        float decibels, gain;
        float volume;
        int channel;  // mixer volume 0..128 of a source at `volume`
    };
    const Case cases[] = {
        {-80, 0, 1, 0},         // the sound switch's off
        {-200, 0, 1, 0},        // below the floor: still silent, no denormal noise
        {-20, 0.1f, 1, 13},
        {-6, 0.501f, 1, 64},
        {0, 1, 1, 128},         // the clip's own level
        {0, 1, 0.5f, 64},
        // Above 0 dB is headroom: nothing plays louder than its clip at its own volume,
        // so the sound switch's on (+20) sounds like a fresh run, with the mix kept.
        {6, 1, 1, 128},
        {6, 1, 0.25f, 32},
        {20, 1, 0.5f, 64},
        {20, 1, 0.05f, 6},
        {35, 1, 0.05f, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decibels);
        float gain = DecibelsToGain(c.decibels);
        EXPECT_NEAR(gain, c.gain, 1e-3f);
        EXPECT_EQ(ChannelVolume(c.volume, gain), c.channel);
    }
    // NaN compares false with everything, so it can slip past ordinary range checks; it has to
    // come out as silence.
    EXPECT_EQ(DecibelsToGain(std::nanf("")), 0);
    EXPECT_EQ(ChannelVolume(2, 1), 128);  // volume is 0..1
    EXPECT_EQ(ChannelVolume(-1, 1), 0);
}

TEST(AudioMixerParameters, OnlyMasterVolumeIsExposed) {
    AudioMixer mixer;
    float value = 99;
    ASSERT_TRUE(mixer.GetFloat("MasterVolume", value));
    EXPECT_EQ(value, 0);  // the mixer's own level until someone sets it
    EXPECT_TRUE(mixer.SetFloat("MasterVolume", -80));
    EXPECT_TRUE(mixer.GetFloat("MasterVolume", value));
    EXPECT_EQ(value, -80);
    // Compared exactly, not nearly: 10^(-80/20) would be 0.0001, but the floor has to give a true
    // zero.
    EXPECT_EQ(mixer.masterGain(), 0);
    EXPECT_FALSE(mixer.SetFloat("Volume", 3));
    // Parameter names are case-sensitive. A refused read must also leave the caller's variable
    // alone, which the last check shows: value still holds the -80 from the earlier successful
    // read.
    EXPECT_FALSE(mixer.GetFloat("masterVolume", value));
    EXPECT_FALSE(mixer.SetFloat("MasterVolume", std::nanf("")));
    EXPECT_EQ(value, -80);
}

TEST_F(Audio, ClipsAreDecodedTo16BitAtTheFilesOwnRateAndChannels) {
    struct Case {
        const char* path;
        int rate, channels, bits;
        double seconds;
    };
    const Case cases[] = {
        {"sounds/mono22.wav", 22050, 1, 16, 0.25},
        {"sounds/stereo44.wav", 44100, 2, 16, 0.5},
        {"sounds/byte11.wav", 11025, 1, 8, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Written inside the loop, just before the first load of that path, with the rate, channel
        // count and sample width of the case.
        content.Write(c.path, Wav(c.seconds, c.rate, c.channels, c.bits));
        const AudioClip* clip = LoadClip(c.path);
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->length(), c.seconds, 2e-3);
        EXPECT_EQ(clip->rate(), c.rate);
        EXPECT_EQ(clip->channels(), c.channels);
        // A length need not be a whole number of frames: 0.25 s at 22050 Hz is 5512.5, hence the
        // tolerance of two frames.
        EXPECT_NEAR(static_cast<double>(clip->frames()), c.seconds * c.rate, 2);
        // The second load must return the same pointer, so clips are shared and a source can
        // compare or keep them by address.
        EXPECT_EQ(LoadClip(c.path), clip);  // once per file
        // Every channel carries the same tone, and no sample is louder than the file's own.
        const std::int16_t* samples = clip->samples();
        const auto channels = static_cast<std::size_t>(clip->channels());
        int peak = 0;
        for (std::size_t f = 0; f < clip->frames(); ++f) {
            // Samples are interleaved: frame f starts at f * channels, and in stereo the right
            // channel follows directly after the left.
            const std::int16_t first = samples[f * channels];
            if (channels == 2) {
                EXPECT_EQ(first, samples[f * channels + 1]) << "frame " << f;
                // Leaves after the first differing frame, so a broken decoder does not report
                // thousands of failures.
                if (first != samples[f * channels + 1]) break;
            }
            peak = std::max(peak, std::abs(static_cast<int>(first)));
        }
        // Guards against a decoder that returns silence, which would pass the other sample checks.
        EXPECT_GT(peak, 1000);
        // The tone's own peak is about 9830; the limit of about 10157 leaves room for 8-bit
        // rounding, where one step is 256 once widened to 16 bits.
        EXPECT_LE(peak, 0.31 * 32767);  // the tone is written at 0.3 of full scale
    }
}

// A plain 16-bit file's samples are used as read; whatever its chunks, they are the ones
// SDL's own decoder finds.
TEST_F(Audio, PlainFilesGiveTheSamplesSdlDecodes) {
    const std::string mono = Wav(0.05), stereo = Wav(0.05, 44100, 2);
    // A chunk of `length` bytes (odd lengths are padded) put in after the format chunk.
    auto withChunk = [](std::string wav, std::size_t length) {
        // A chunk is a four-letter name, a four-byte length and the payload. RIFF pads odd
        // payloads to an even size without counting the pad byte: length 7 writes 8 bytes of
        // payload but stores 7.
        std::string chunk = "LIST" + std::string(4, '\0') + std::string(length + length % 2, 'x');
        // The length is stored lowest byte first, as RIFF requires.
        for (int i = 0; i < 4; ++i) chunk[4 + static_cast<std::size_t>(i)] = static_cast<char>(length >> (8 * i));
        // Offset 36 is just past the 12-byte RIFF header and the 24-byte format chunk, so the data
        // chunk moves back behind the new one.
        wav.insert(36, chunk);
        return wav;
    };
    auto dataLength = [](std::string wav, std::uint32_t length) {
        // Bytes 40 to 43 hold the data chunk's length in a plain 44-byte header. That holds only
        // while no chunk has been inserted, so this is not combined with withChunk.
        for (int i = 0; i < 4; ++i) wav[40 + static_cast<std::size_t>(i)] = static_cast<char>(length >> (8 * i));
        return wav;
    };
    // Sizes are worked out from the 44-byte header: size - 44 is the real payload, and the added 1
    // or 3 covers the stray bytes. The last case declares the whole file size as data, 44 bytes
    // more than follow the header.
    const std::pair<const char*, std::string> cases[] = {
        {"mono", mono},
        {"stereo", stereo},
        {"an odd chunk before the data", withChunk(mono, 7)},
        {"a half frame at the end", dataLength(mono + "z", static_cast<std::uint32_t>(mono.size() - 44 + 1))},
        {"stereo with three bytes over", dataLength(stereo + "zzz", static_cast<std::uint32_t>(stereo.size() - 44 + 3))},
        {"data said longer than the file", dataLength(mono, static_cast<std::uint32_t>(mono.size()))},
    };
    int n = 0;
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        // Each case gets a path of its own, because a path that was loaded before gives back the
        // clip from that earlier load.
        const std::string path = "sounds/plain" + std::to_string(n++) + ".wav";
        content.Write(path, bytes);
        SDL_AudioSpec spec{};
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        // The 1 tells SDL to close the memory stream itself. The sample buffer it returns belongs
        // to SDL, so it is copied into expected before SDL_FreeWAV releases it.
        ASSERT_TRUE(SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &spec, &buffer,
                                   &length))
            << SDL_GetError();
        // Counts whole 16-bit samples, then drops those that do not fill a frame. In stereo, 8823
        // bytes would be 4411 samples, of which 4410 are kept.
        const std::size_t count = length / 2 - length / 2 % spec.channels;
        const std::vector<std::int16_t> expected(reinterpret_cast<const std::int16_t*>(buffer),
                                                 reinterpret_cast<const std::int16_t*>(buffer) + count);
        SDL_FreeWAV(buffer);
        const AudioClip* clip = LoadClip(path.c_str());
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->rate(), spec.freq);
        EXPECT_EQ(clip->channels(), spec.channels);
        // An ASSERT, since the next line reads count samples from the clip and must not run past
        // its end.
        ASSERT_EQ(clip->frames() * static_cast<std::size_t>(clip->channels()), count);
        EXPECT_EQ(std::vector<std::int16_t>(clip->samples(), clip->samples() + count), expected);
    }
}

TEST_F(Audio, AClipIsNamedByItsFileWithoutTheExtension) {
    // The name has a dot of its own, to show that only the last extension is cut off and that the
    // folders are left out.
    content.Write("sounds/birds/Tweet.Long.wav", Wav(0.05));
    EXPECT_EQ(LoadClip("sounds/birds/Tweet.Long.wav")->name(), "Tweet.Long");
    EXPECT_EQ(LoadClip("sounds/short.wav")->name(), "short");
}

TEST_F(Audio, ABadClipIsRefusedWithTheFileNamed) {
    content.Write("sounds/notes.wav", "these are words, not a sound");
    // Thirty bytes end inside the format chunk, so the file starts like a WAV but never gets to
    // its sample data.
    content.Write("sounds/cut.wav", Wav(0.1).substr(0, 30));
    // Begins with the OGG signature, so it is recognised as a sound and has to fail later, in
    // decoding, with a different message from the plain words.
    content.Write("sounds/empty.ogg", "OggS-and-nothing-else");
    struct Case {
        const char* path;
        const char* says;
    };
    const Case cases[] = {
        {"sounds/missing.wav", "sounds/missing.wav"},
        {"sounds/notes.wav", "not a WAV or OGG sound"},
        {"sounds/cut.wav", "not a readable WAV sound"},
        {"sounds/empty.ogg", "not a readable sound"},
        {"../sounds/short.wav", "inside the content folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_FALSE(AudioClips::Load(c.path, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    // In a scene the clip stays silent and the log line names the scene file, the object,
    // the field and the clip's file.
    content.Write("scenes/Other.json", R"({"objects": [{"id": "s", "name": "S", "components": [
        {"type": "AudioSource", "fields": {"clip": "sounds/notes.wav"}}]}]})");
    std::vector<std::string> logged;
    // The sink holds a reference to the local vector, so it must be removed before the test
    // returns. That is why the load below is checked with EXPECT, which carries on to the reset,
    // and the ASSERT comes only afterwards.
    Log::SetSink([&](std::string_view line) { logged.emplace_back(line); });
    std::string error;
    // The scene itself still loads: a bad clip costs one log line, not the level.
    EXPECT_TRUE(engine.scenes().LoadNow("Other", error)) << error;
    Log::SetSink({});
    ASSERT_EQ(logged.size(), 1u);
    for (const char* part : {"Other.json", "object 's'", "clip", "sounds/notes.wav", "not a WAV or OGG sound", "plays nothing"})
        EXPECT_NE(logged[0].find(part), std::string::npos) << part << " missing from: " << logged[0];
}

TEST_F(Audio, AClipPlaysForItsLengthThenEndsByItself) {
    // The scene's own looping speaker is silenced first; otherwise the voice count could never
    // fall to zero.
    speaker()->Stop();
    AudioSource* s = NewSource("sounds/short.wav");
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    ASSERT_TRUE(s->isPlaying());
    // Kept as a number because the device is asked about this same channel after the source has
    // let go of it.
    const int channel = audio().ChannelOf(*s);
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(AudioDevice::Playing(channel));
    Frames(5);  // 0.083 s of 0.1
    EXPECT_TRUE(s->isPlaying());
    // The sixth frame brings the clock to 0.1 s, the clip's full length.
    Frames(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(AudioDevice::Playing(channel));
    EXPECT_EQ(audio().voiceCount(), 0);
}

TEST_F(Audio, StopAndPlayAgain) {
    AudioSource* s = NewSource("sounds/short.wav");
    s->Play();
    Frames(3);
    const int channel = audio().ChannelOf(*s);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(AudioDevice::Playing(channel));
    s->Play();
    Frames(3);
    // Three frames have already passed. Without a restart the five that follow would make eight,
    // well beyond the six the clip lasts.
    s->Play();  // from the beginning again: a full length from here
    Frames(5);
    EXPECT_TRUE(s->isPlaying());
    Frames(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(Audio, ALoopKeepsPlayingUntilStopped) {
    AudioSource* s = NewSource("sounds/short.wav", true);
    s->Play();
    const int channel = audio().ChannelOf(*s);
    // One second, ten times the clip's length.
    Frames(60);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(AudioDevice::Playing(channel));
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(AudioDevice::Playing(channel));
}

// Each one-shot takes a voice of its own beside the source's clip, so the count goes 1, then 3
// with the clip and a second one-shot, then 2 once Stop has ended the clip alone. After six frames
// both short one-shots have run out.
TEST_F(Audio, OneShotsPlayBesideTheClipAndDoNotCountAsPlaying) {
    speaker()->Stop();
    AudioSource* s = NewSource("sounds/long.wav");
    s->PlayOneShot(LoadClip("sounds/short.wav"));
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(audio().voiceCount(), 1);
    s->Play();
    s->PlayOneShot(LoadClip("sounds/short.wav"));
    EXPECT_EQ(audio().voiceCount(), 3);
    s->Stop();  // the one-shots play out
    EXPECT_EQ(audio().voiceCount(), 2);
    Frames(6);
    EXPECT_EQ(audio().voiceCount(), 0);
}

TEST_F(Audio, PlayOnAwakeStartsWithTheSceneAndLeavingTheHierarchyStops) {
    AudioSource* s = speaker();
    ASSERT_TRUE(s->isPlaying());
    const int channel = audio().ChannelOf(*s);
    ASSERT_GE(channel, 0);
    // Takes effect at once: the checks that follow step no frame.
    s->gameObject().SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(AudioDevice::Playing(channel));
    s->Play();  // not while inactive
    EXPECT_FALSE(s->isPlaying());
    s->gameObject().SetActive(true);  // enabled again: plays again
    EXPECT_TRUE(s->isPlaying());
    s->SetEnabled(false);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(Audio, ADestroyedSourceStopsItsChannel) {
    speaker()->Stop();
    AudioSource* s = NewSource("sounds/long.wav", true);
    s->Play();
    // Neither the loop nor the 0.5 s one-shot could end by itself within the one frame stepped
    // below, so the silence must come from the destruction.
    s->PlayOneShot(LoadClip("sounds/long.wav"));
    const int channel = audio().ChannelOf(*s);
    ASSERT_GE(channel, 0);
    engine.world().Destroy(&s->gameObject());
    Frames(1);
    EXPECT_FALSE(AudioDevice::Playing(channel));
    EXPECT_EQ(audio().voiceCount(), 0);
    // The channel is free for the next source.
    AudioSource* next = NewSource("sounds/long.wav", true);
    next->Play();
    EXPECT_GE(audio().ChannelOf(*next), 0);
}

TEST_F(Audio, ASceneChangeStopsTheOldScenesSounds) {
    const int channel = audio().ChannelOf(*speaker());
    ASSERT_GE(channel, 0);
    // The change is looked for after a stepped frame, not straight after the request. The old
    // speaker loops, so only leaving its scene can stop it.
    SceneManager::LoadScene("Other");
    Frames(1);
    EXPECT_FALSE(AudioDevice::Playing(channel));
    EXPECT_EQ(audio().voiceCount(), 0);
}

TEST_F(Audio, MasterVolumeReachesPlayingAndNewSources) {
    // The scene's speaker plays at volume 0.5 through the master group.
    AudioSource* playing = speaker();
    const int channel = audio().ChannelOf(*playing);
    ASSERT_GE(channel, 0);
    EXPECT_EQ(AudioDevice::Volume(channel), 64);
    struct Case {
        float decibels;
        int channel;
    };
    // At volume 0.5 the full level is 64; -6 dB gives 0.5 * 0.501 * 128, about 32. The positive
    // values stay at 64, and the list ends below the floor to show that silence returns after loud
    // settings.
    const Case cases[] = {{-80, 0}, {0, 64}, {-6, 32}, {6, 64}, {20, 64}, {-100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decibels);
        ASSERT_TRUE(mixer().SetFloat("MasterVolume", c.decibels));
        Frames(1);
        EXPECT_EQ(AudioDevice::Volume(channel), c.channel);
        AudioSource* fresh = NewSource("sounds/long.wav", true);
        fresh->volume = 0.5f;
        fresh->mixerGroup = playing->mixerGroup;
        // Volume and group are set before Play, and the level is checked with no frame in between:
        // a new source must start at the right level instead of being corrected a frame later.
        fresh->Play();
        EXPECT_EQ(AudioDevice::Volume(audio().ChannelOf(*fresh)), c.channel);
        engine.world().Destroy(&fresh->gameObject());
    }
    // A source under no group keeps its own level.
    AudioSource* free = NewSource("sounds/long.wav", true);
    free->volume = 0.5f;
    free->Play();
    ASSERT_TRUE(mixer().SetFloat("MasterVolume", -80));
    Frames(1);
    EXPECT_EQ(AudioDevice::Volume(audio().ChannelOf(*free)), 64);
    // And a source's own volume is followed while it plays.
    playing->volume = 0.25f;
    ASSERT_TRUE(mixer().SetFloat("MasterVolume", 0));
    Frames(1);
    EXPECT_EQ(AudioDevice::Volume(channel), 32);
}

// The game's sound switch: off silences every source through the group, in later scenes and
// on objects that survive the load too; on gives back the level of a fresh run.
TEST_F(Audio, TheSoundSwitchHoldsAcrossSceneLoads) {
    content.Write("scenes/Other.json", R"({"objects": [
        {"id": "radio", "name": "Radio", "components": [{"type": "AudioSource", "fields": {
            "clip": "sounds/long.wav", "loop": true, "volume": 0.8, "mixerGroup": "Master"}}]}]})");
    AudioSource* kept = NewSource("sounds/long.wav", true);
    kept->mixerGroup = speaker()->mixerGroup;
    kept->volume = 0.5f;
    // Keeps the object through the scene change, so the test covers both a source that was already
    // playing and one that starts while the sound is off.
    engine.world().DontDestroyOnLoad(&kept->gameObject());
    kept->Play();
    const int keptChannel = audio().ChannelOf(*kept);
    ASSERT_GE(keptChannel, 0);
    EXPECT_EQ(AudioDevice::Volume(keptChannel), 64);

    ASSERT_TRUE(mixer().SetFloat("MasterVolume", -80));
    SceneManager::LoadScene("Other");
    Frames(1);
    GameObject* radioObject = engine.world().Find("Radio");
    ASSERT_TRUE(radioObject) << engine.scenes().lastError();
    AudioSource* radio = radioObject->GetComponent<AudioSource>();
    ASSERT_TRUE(radio->isPlaying());
    const int radioChannel = audio().ChannelOf(*radio);
    ASSERT_GE(radioChannel, 0);
    // Fired while the sound is off, so the loop over the channels also covers a one-shot, which
    // has no channel to ask the source for.
    radio->PlayOneShot(LoadClip("sounds/short.wav"));
    ASSERT_TRUE(kept->isPlaying());
    for (int channel = 0; channel < AudioDevice::MixChannels; ++channel) {
        if (!AudioDevice::Playing(channel)) continue;
        EXPECT_EQ(AudioDevice::Volume(channel), 0) << "channel " << channel;
    }

    ASSERT_TRUE(mixer().SetFloat("MasterVolume", 20));
    Frames(1);
    EXPECT_EQ(AudioDevice::Volume(keptChannel), 64);
    // The radio's 0.8 * 128 is 102.4, rounded to 102; the +20 dB adds nothing.
    EXPECT_EQ(AudioDevice::Volume(radioChannel), 102);
}

TEST_F(Audio, SteadyFramesDoNotAllocate) {
#if !PIPIT_COUNTS_ALLOCATIONS
    GTEST_SKIP() << "counts allocations through the address sanitiser's hooks";
#else
    ASSERT_TRUE(TestSupport::InstallAllocationCounter());
    // Sources restarted and one-shots fired every frame, as interactions and the journal do.
    AudioSource* restarted = NewSource("sounds/short.wav");
    restarted->mixerGroup = speaker()->mixerGroup;
    const AudioClip* pop = LoadClip("sounds/short.wav");
    // Looked up once, like the clip above, so the lookups are not part of what the counted frames
    // measure.
    AudioMixer& master = mixer();
    auto frame = [&](int i) {
        restarted->Play();
        if (i % 3 == 0) restarted->PlayOneShot(pop);
        master.SetFloat("MasterVolume", i % 2 ? -80.0f : 20.0f);
        Frames(1);
    };
    // Uncounted warm-up. It runs the same thirty steps as the counted loop, so buffers that grow
    // on first use have reached their size before counting begins.
    for (int i = 0; i < 30; ++i) frame(i);
    TestSupport::StartCountingAllocations();
    for (int i = 0; i < 30; ++i) frame(i);
    EXPECT_EQ(TestSupport::StopCountingAllocations(), 0);
#endif
}

TEST_F(Audio, TheBackgroundPausesSoundAndItsClock) {
    AudioSource* s = NewSource("sounds/short.wav");
    s->Play();
    const int channel = audio().ChannelOf(*s);
    Frames(3);
    engine.SetPaused(true);
    EXPECT_TRUE(AudioDevice::Paused(channel));
    Frames(30);  // (the loop runs no frames while paused; a frame that does still counts no time)
    EXPECT_TRUE(s->isPlaying());
    engine.SetPaused(false);
    EXPECT_FALSE(AudioDevice::Paused(channel));
    // Three frames before the pause and two after it make five; the thirty in between must not
    // count, or the clip would have ended long ago.
    Frames(2);
    EXPECT_TRUE(s->isPlaying());
    Frames(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(Audio, WithoutADeviceSourcesStillKeepTheirPlayingState) {
    AudioDevice::Close();
    AudioSource* s = NewSource("sounds/short.wav");
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    // With no device there is no channel, yet the source still ends on the sixth frame: its time
    // is kept by the stepped frames, not by the device.
    EXPECT_EQ(audio().ChannelOf(*s), -1);
    Frames(5);
    EXPECT_TRUE(s->isPlaying());
    Frames(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(AudioDevice::Open(true));  // a later engine opens it again
}

}  // namespace
