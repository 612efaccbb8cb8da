#include <gtest/gtest.h>

#include <string>

#include "platform/render/DrawPacer.h"

using Platform::DrawPacer;

namespace {

// Frames of 1/60 s from now: "D" drawn, "." skipped.
std::string Frames(DrawPacer& pacer, int count, bool onTheProcessor = true) {
    std::string out;
    for (int i = 0; i < count; ++i) out += pacer.Draws(1.0 / 60, onTheProcessor) ? 'D' : '.';
    return out;
}

}  // namespace

// Full rate while touched and for a while after; then every other frame, and a touch brings
// full rate back from the very next frame. Renderers with a graphics processor always draw.
TEST(DrawPacer, HalvesTheRateOnlyOnceNobodyHasTouchedForAWhile) {
    const int idleFrames = static_cast<int>(DrawPacer::IdleAfterSeconds * 60);
    DrawPacer pacer;
    EXPECT_EQ(Frames(pacer, idleFrames - 2), std::string(static_cast<std::size_t>(idleFrames - 2), 'D'));
    EXPECT_EQ(Frames(pacer, 10), "DD.D.D.D.D");
    pacer.Touched();
    EXPECT_EQ(Frames(pacer, 6), "DDDDDD");
    Frames(pacer, idleFrames);
    EXPECT_EQ(Frames(pacer, 4).find("DD"), std::string::npos) << "idle again";

    DrawPacer gpu;
    EXPECT_EQ(Frames(gpu, idleFrames + 20, false), std::string(static_cast<std::size_t>(idleFrames + 20), 'D'));
}
