/*
 * Checks that particles and sound follow the events of an interactive object. Each test loads a
 * small scene with a FakeInteractive, raises its events through Begin and Finish, and looks at the
 * particle system or audio source that should have reacted. Times are counted in frames of 1/60 s,
 * so 30 frames are half a second. The sound tests also count subscribers, to show when the
 * component listens at all.
 */
#include <gtest/gtest.h>

#include <string>

#include "interactive/FeedbackTestSupport.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleSystem.h"

using namespace FeedbackTests;

namespace {

class ParticleFeedback : public FeedbackFixture {};

TEST_F(ParticleFeedback, PlaysWhileTheInteractionRuns) {
    Load(R"({"objects": [
        {"id": "thing", "components": [{"type": "Tests.FakeInteractive"}]},
        {"id": "sparkles", "components": [
            {"type": "ParticleSystem", "fields": {"playOnAwake": false, "emissionRate": 30, "lifetimeMin": 0.5,
                "lifetimeMax": 0.5}},
            {"type": "Interactive.ParticleInteractive", "fields": {"_particleSystem": "sparkles", "_iInteractiveBase": "thing"}}]}]})");
    auto& particles = Get<Platform::ParticleSystem>("sparkles");
    Frames(30);
    EXPECT_FALSE(particles.isPlaying());

    Fake("thing").Begin();
    // Checked with no frame in between, so the component has to react within the event itself.
    EXPECT_TRUE(particles.isEmitting());
    Frames(30);
    // Half a second at 30 particles a second gives about 15; the test only asks for some, so it
    // does not depend on exact emission timing.
    EXPECT_GT(particles.particleCount(), 0);

    Fake("thing").Finish();
    EXPECT_FALSE(particles.isEmitting());
    Frames(40);  // the last ones live out their half second
    EXPECT_EQ(particles.particleCount(), 0);
}

// A half-second clip on a source of its own object, "speaker"; the sound's component sits on
// "sound" so that it can be switched off alone.
class AudioFeedback : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        content.Write("sounds/yay.wav", TestSupport::Wav(0.5));
        content.Write("sounds/other.wav", TestSupport::Wav(2));
    }
    void LoadWith(const std::string& audio) {
        // The argument is pasted right after a field, so it must start with a comma, or be empty
        // to leave the clip out.
        Load(R"({"objects": [
            {"id": "thing", "components": [{"type": "Tests.FakeInteractive"}]},
            {"id": "speaker", "components": [{"type": "AudioSource", "fields": {"playOnAwake": false}}]},
            {"id": "sound", "components": [{"type": "Interactive.InteractiveAudio", "fields": {
                "_audioSource": "speaker", "_component": "thing")" + audio + "}}]}]}");
        Frames(1);
    }
    Platform::AudioSource& Speaker() { return Get<Platform::AudioSource>("speaker"); }
    Platform::Event<>& Interacting() { return Fake("thing").Interacting(); }
};

TEST_F(AudioFeedback, PlaysItsClipAtTheStartButDoesNotRestartOneStillPlaying) {
    LoadWith(R"(, "_audio": "sounds/yay.wav")");
    Fake("thing").Begin();
    ASSERT_TRUE(Speaker().isPlaying());
    ASSERT_TRUE(Speaker().clip);
    EXPECT_EQ(Speaker().clip->name(), "yay");

    Frames(18);
    Fake("thing").Begin();  // 0.3 s in: left alone, so it ends at 0.5 s
    // This makes 29 frames, one short of the clip's 30. Had the second start restarted the clip at
    // frame 18, it would play until frame 48 and the check after the next frame would fail.
    Frames(11);
    EXPECT_TRUE(Speaker().isPlaying());
    Frames(1);
    EXPECT_FALSE(Speaker().isPlaying());

    // A source playing another clip is not taken over either.
    std::string error;
    Speaker().clip = Platform::AudioClips::Load("sounds/other.wav", error);
    ASSERT_TRUE(Speaker().clip) << error;
    Speaker().Play();
    Fake("thing").Begin();
    EXPECT_EQ(Speaker().clip->name(), "other");

    // The source still holds the other clip here, so the name check below shows that the component
    // sets its own clip again at a start.
    Speaker().Stop();
    Fake("thing").Begin();
    EXPECT_TRUE(Speaker().isPlaying());
    EXPECT_EQ(Speaker().clip->name(), "yay");
}

TEST_F(AudioFeedback, WithoutAClipItNeverListens) {
    LoadWith("");
    EXPECT_FALSE(Interacting().HasSubscribers());
    Fake("thing").Begin();
    EXPECT_FALSE(Speaker().isPlaying());
    // Switching off and on gives the component a second chance to subscribe, which it must also
    // pass up without a clip.
    Object("sound").SetActive(false);
    Object("sound").SetActive(true);
    EXPECT_FALSE(Interacting().HasSubscribers());
}

TEST_F(AudioFeedback, ListensOnlyWhileActive) {
    LoadWith(R"(, "_audio": "sounds/yay.wav")");
    EXPECT_EQ(Interacting().SubscriberCount(), 1u);
    Object("sound").SetActive(false);
    EXPECT_FALSE(Interacting().HasSubscribers());
    Fake("thing").Begin();
    EXPECT_FALSE(Speaker().isPlaying());

    // Each switch-off has to undo the subscription of the switch-on before it; otherwise the count
    // below would grow past one.
    Object("sound").SetActive(true);
    Object("sound").SetActive(false);
    Object("sound").SetActive(true);
    EXPECT_EQ(Interacting().SubscriberCount(), 1u);
    Fake("thing").Begin();
    EXPECT_TRUE(Speaker().isPlaying());
}

}  // namespace
