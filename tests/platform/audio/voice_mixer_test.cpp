// The device's mixing: voices summed at their volume times the master volume and clipped, a voice
// that does not loop ending inside a buffer, one that loops wrapping across buffers, and the cap on
// voices playing at once.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/voice_mixer.h"

namespace {

using engine::VoiceMixer;

// A clip of `frames` stereo frames, each sample `value`.
std::shared_ptr<const VoiceMixer::Clip> Constant(float value, size_t frames) {
    // Samples are interleaved left and right, so a clip holds two floats per frame.
    return std::make_shared<VoiceMixer::Clip>(frames * 2, value);
}

std::vector<float> Mixed(VoiceMixer& mixer, size_t frames) {
    // The buffer starts full of 99, far outside the mix range, so a sample that Mix adds to or
    // leaves alone, when it should overwrite it, fails the comparison.
    std::vector<float> out(frames * 2, 99.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(VoiceMixerTest, SumsVoicesAtTheirGainAndClips) {
    struct Case {
        float a, volumeA, b, volumeB, master, expected;
    };
    // The first row works out as 0.5 x 1 + 0.75 x 0.5 = 0.875, and the second halves that through
    // the master volume. Clipping applies to the sum, not to the single voices.
    const Case cases[] = {
        {0.5f, 1, 0.75f, 0.5f, 1, 0.875f},
        {0.5f, 1, 0.75f, 0.5f, 0.5f, 0.4375f},
        {0.75f, 1, 0.75f, 1, 1, 1.0f},      // clipped
        {-0.75f, 1, -0.75f, 1, 1, -1.0f},   // clipped below
        {0.5f, 2, 0.0f, 1, 1, 0.5f},        // a voice's gain never passes 1
        {0.5f, 1, 0.5f, 1, 0, 0.0f},        // muted
    };
    for (const Case& c : cases) {
        VoiceMixer mixer;
        mixer.SetMasterVolume(c.master);
        mixer.Start(Constant(c.a, 8), c.volumeA, true);
        mixer.Start(Constant(c.b, 8), c.volumeB, true);
        // Four frames out of eight are mixed, so neither clip reaches its end and the sum stays
        // constant.
        for (float sample : Mixed(mixer, 4)) EXPECT_FLOAT_EQ(sample, c.expected) << c.a << " " << c.b;
    }
}

TEST(VoiceMixerTest, AVoiceEndsInsideABufferAndALoopWrapsAcrossBuffers) {
    VoiceMixer mixer;
    const engine::VoiceId once = mixer.Start(Constant(0.25f, 3), 1, false);
    const engine::VoiceId loop = mixer.Start(
        std::make_shared<VoiceMixer::Clip>(VoiceMixer::Clip{0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f}), 1, true);
    const std::vector<float> first = Mixed(mixer, 4);
    // Both clips are three frames long. Frames 0 to 2 add 0.25 to the loop's 0.1, 0.2 and 0.3; in
    // frame 3 the single voice has ended and the loop is back at 0.1.
    const std::vector<float> expected = {0.35f, 0.35f, 0.45f, 0.45f, 0.55f, 0.55f, 0.1f, 0.1f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(first[i], expected[i]) << i;
    EXPECT_FALSE(mixer.IsPlaying(once));
    // A voice that is no longer playing has no gain, which reads as -1 and cannot be mistaken for
    // a muted voice at 0.
    EXPECT_FLOAT_EQ(mixer.Gain(once), -1);
    EXPECT_TRUE(mixer.IsPlaying(loop));
    const std::vector<float> second = Mixed(mixer, 2);
    // The loop had played four frames, so it resumes at its second frame. Index 2 is the left
    // sample of the frame after that.
    EXPECT_FLOAT_EQ(second[0], 0.2f) << "the loop goes on where it was";
    EXPECT_FLOAT_EQ(second[2], 0.3f);

    mixer.Stop(loop);
    EXPECT_FALSE(mixer.IsPlaying(loop));
    for (float sample : Mixed(mixer, 2)) EXPECT_FLOAT_EQ(sample, 0) << "silence when nothing plays";
}

TEST(VoiceMixerTest, RefusesEmptyClipsAndVoicesPastTheCapUntilOneEnds) {
    VoiceMixer mixer;
    // A refused start returns 0, which therefore is never the id of a playing voice.
    EXPECT_EQ(mixer.Start(nullptr, 1, false), 0);
    EXPECT_EQ(mixer.Start(Constant(0.1f, 0), 1, false), 0);
    EXPECT_EQ(mixer.Start(std::make_shared<VoiceMixer::Clip>(3, 0.1f), 1, false), 0) << "half a frame";

    const engine::VoiceId shortest = mixer.Start(Constant(0.1f, 1), 1, false);
    // Counting starts at 1 because the shortest voice already holds a place. The others last 100
    // frames, so a single mixed frame ends just that one.
    for (size_t i = 1; i < VoiceMixer::kMaxVoices; ++i) ASSERT_NE(mixer.Start(Constant(0.1f, 100), 1, false), 0);
    EXPECT_EQ(mixer.Start(Constant(0.1f, 100), 1, false), 0) << "every voice is taken";
    Mixed(mixer, 1);
    EXPECT_FALSE(mixer.IsPlaying(shortest));
    EXPECT_NE(mixer.Start(Constant(0.1f, 100), 1, false), 0) << "the ended voice made room";
}

}  // namespace
