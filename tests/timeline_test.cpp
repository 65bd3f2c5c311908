/*
 * Tests the timeline by stepping the global animation record through the whole film once. Ticks
 * are checked against tables of scene indices, camera poses, fades and spins. Film computes that
 * run on first use and caches it, so every test that reads it sees the same states, indexed by
 * tick. The end-report and explosion tests instead reset animationState and step it themselves,
 * setting korvan angles and explosion particles between steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "scenes/particles.h"
#include "shell/timeline.h"

namespace {

// The whole film stepped once from the start values; each entry is the
// record after the step that reached that tick.
const std::vector<AnimationState>& Film() {
    // Built once as a function-local static. It resets animationState first, so the run starts
    // from the start values whichever test asks first.
    static std::vector<AnimationState> film = [] {
        animationState = InitialAnimationState();
        std::vector<AnimationState> states{animationState};
        // Entry t holds the state after t steps, so Film()[t].tick should equal t, as checked
        // below.
        for (int t = 1; t <= lastTick; ++t) {
            AdvanceTimeline();
            states.push_back(animationState);
        }
        return states;
    }();
    return film;
}

struct Expect {
    int tick;
    int scene;
    float cameraX, cameraY, cameraZ, yaw, pitch;
    float approach;
};

TEST(Timeline, SceneBoundariesAndCamera) {
    // approach rises 10 a tick from -1500, so 138 steps reach -1500 + 1380 = -120, where it stays
    // through scenes 1 and 2. Rows at the first and last tick of a scene pin its boundaries. The
    // camera jumps to a new pose at the start of each of scenes 6, 7, 8 and 9.
    const Expect table[] = {
        {0, 0, 0, 0, 0, 0, 0, -1500},
        {1, 0, 0, 0, 0, 0, 0, -1490},
        {138, 0, 0, 0, 0, 0, 0, -120},
        {500, 0, 0, 0, 0, 0, 0, -120},
        {501, 1, 0, 0, 0, 0, 0, -120},
        {1000, 1, 0, 0, 0, 0, 0, -120},
        {1001, 2, 0, 0, 0, 0, 0, -120},
        {1500, 2, 0, 0, 0, 0, 0, -120},
        {6400, 6, 5000, 0, 4000, 25, 0, 0},
        {6699, 6, 5000, 0, 4000, 25, 0, 23920},
        {6700, 7, 4000, 0, 2000, -5, 20, 0},
        {7149, 7, 12980, 7184, 10980, 32.25f, 20, 98},
        {7150, 8, 11000, 5000, 9000, 270, 15, 0},
        {7405, 9, 0, 0, 0, -45, -45, 0},
        {7749, 9, 0, 0, 0, -45, -45, 0},
        {7750, 10, 0, 0, 0, 0, 0, 0},
        {10599, 10, 0, 0, 0, 0, 0, 0},
    };
    for (const Expect& e : table) {
        const AnimationState& s = Film()[e.tick];
        SCOPED_TRACE(e.tick);
        EXPECT_EQ(s.tick, e.tick);
        EXPECT_EQ(s.sceneIndex, e.scene);
        EXPECT_FLOAT_EQ(s.cameraX, e.cameraX);
        EXPECT_FLOAT_EQ(s.cameraY, e.cameraY);
        EXPECT_FLOAT_EQ(s.cameraZ, e.cameraZ);
        EXPECT_FLOAT_EQ(s.cameraYaw, e.yaw);
        EXPECT_FLOAT_EQ(s.cameraPitch, e.pitch);
        EXPECT_FLOAT_EQ(s.approach, e.approach);
    }
}

TEST(Timeline, SceneSpansAreContiguous) {
    // First tick of each scene from 0 to 10. Scene s ends the tick before scene s + 1 starts, and
    // scene 10 ends at lastTick.
    const int firstTick[] = {0, 501, 1001, 1501, 5301, 6251, 6400, 6700, 7150, 7405, 7750};
    for (int scene = 0; scene <= 10; ++scene) {
        int last = scene == 10 ? lastTick : firstTick[scene + 1] - 1;
        for (int t = firstTick[scene]; t <= last; ++t)
            ASSERT_EQ(Film()[t].sceneIndex, scene) << "tick " << t;
    }
    // The backdrop switches off at the first tick of scene 10.
    EXPECT_EQ(Film()[7749].backdropOff, 0);
    EXPECT_EQ(Film()[7750].backdropOff, 1);
}

TEST(Timeline, TitleCardsFadeInHoldAndFadeOut) {
    // Expected alphas from the rules' steps: +0.006 a tick to tick 138, the
    // fade after tick 289 while positive, +0.01 from tick 501 while below 1,
    // the fade after tick 700. Rounding to single precision each tick drifts
    // less than 6e-7 from these sums over the two cards.
    const double tolerance = 1e-6;
    // 138 * 0.006 = 0.828, the first card's held alpha.
    const double held = 138 * 0.006;
    // The second card starts from -0.002 (0.828 - 166 * 0.005) and gains 0.01 on each of ticks 501
    // to 599, 99 steps, reaching 0.988.
    const double secondHeld = -0.002 + 99 * 0.01;
    const struct {
        int tick;
        double alpha;
    } expected[] = {
        {0, 0},
        {1, 0.006},
        {137, 137 * 0.006},
        {138, held},
        {139, held},
        {289, held},
        {290, held - 0.005},
        {291, held - 2 * 0.005},
        {454, held - 165 * 0.005},
        {455, held - 166 * 0.005}, // the first value below 0 stops the fade
        {456, held - 166 * 0.005},
        {500, held - 166 * 0.005},
        {501, held - 166 * 0.005 + 0.01},
        {599, secondHeld},
        {600, secondHeld},
        {700, secondHeld},
        {701, secondHeld - 0.005},
        {897, secondHeld - 197 * 0.005},
        {898, secondHeld - 198 * 0.005},
        {899, secondHeld - 198 * 0.005},
        {1000, secondHeld - 198 * 0.005},
        {6400, secondHeld - 198 * 0.005},
    };
    // Ticks 701 to 898 are 198 fade steps, and 0.988 - 0.99 = -0.002 ends the second fade below
    // zero.
    for (const auto& e : expected)
        EXPECT_NEAR(Film()[e.tick].splashAlpha, e.alpha, tolerance) << "tick " << e.tick;
    // The first card ends at -0.002, below zero, before the second card starts.
    EXPECT_LT(Film()[500].splashAlpha, 0.0f);
}

TEST(Timeline, TitleLogo) {
    // Logo depth and yaw late in scene 2. The yaw at 1349 matches the yaw at 6399, the last tick
    // of scene 5.
    EXPECT_NEAR(Film()[1249].titleDepth, -572.70, 0.01);
    EXPECT_FLOAT_EQ(Film()[1349].objectYaw, -49.5f);
    EXPECT_NEAR(Film()[1399].titleDepth, -474.70, 0.01);
    EXPECT_NEAR(Film()[1499].titleDepth, -5424.70, 0.01);
    EXPECT_FLOAT_EQ(Film()[6399].objectYaw, -49.5f);
}

TEST(Timeline, CrawlAndFlyThrough) {
    // The crawl runs on from -120 when no frame of scene 2 reset it.
    EXPECT_NEAR(Film()[5299].approach, -120 + 3799 * 0.2, 0.05);
    // Camera pose at tick 5501, 200 ticks into scene 4.
    const AnimationState& a = Film()[5501];
    EXPECT_NEAR(a.cameraX, 6.08144, 1e-4);
    EXPECT_NEAR(a.cameraY, -6.5, 1e-6);
    EXPECT_NEAR(a.cameraZ, -4.38931, 1e-4);
    EXPECT_NEAR(a.cameraYaw, 36.17004, 1e-4);
    EXPECT_NEAR(a.cameraPitch, 39.650078, 1e-4);
    EXPECT_NEAR(a.cameraHeading, -54.179958, 1e-4);
    // Ticks 5969 and 6250, the last tick of scene 4, share one pose.
    for (int t : {5969, 6250}) {
        const AnimationState& b = Film()[t];
        SCOPED_TRACE(t);
        EXPECT_NEAR(b.cameraX, -1131.28, 0.01);
        EXPECT_NEAR(b.cameraY, -3048.5, 0.01);
        EXPECT_NEAR(b.cameraZ, -2152.95, 0.01);
        EXPECT_NEAR(b.cameraYaw, 199.9709, 1e-3);
        EXPECT_NEAR(b.cameraPitch, -30.5499, 1e-3);
        EXPECT_NEAR(b.cameraHeading, 109.6209, 1e-3);
    }
    EXPECT_NEAR(Film()[6399].cameraYaw, 229.7704, 1e-3);
    EXPECT_NEAR(Film()[6399].cameraPitch, -8.1999, 1e-3);
    EXPECT_FLOAT_EQ(Film()[6399].approach, 5960);
}

TEST(Timeline, AsteroidSwayAndDogfightCurves) {
    // At the first tick of scene 6 the asteroid has yaw 8 and pitch 0; the next tick is the sway's
    // first step.
    EXPECT_FLOAT_EQ(Film()[6400].objectYaw, 8);
    EXPECT_FLOAT_EQ(Film()[6400].objectPitch, 0);
    EXPECT_NEAR(Film()[6401].objectPitch, 0.266617, 1e-6);
    EXPECT_NEAR(Film()[6401].objectYaw, 7.996735, 1e-6);
    EXPECT_NEAR(Film()[7151].korvanRoll, 1.392646, 1e-6);
    EXPECT_NEAR(Film()[7151].cameraYaw, 270.0462, 1e-4);
    EXPECT_NEAR(Film()[7249].cameraYaw, 363.57, 0.01);
    // approach plus cameraZ is 394.338 + 8605.662 = 9000, scene 8's starting cameraZ.
    EXPECT_NEAR(Film()[7404].approach, 394.338, 1e-3);
    EXPECT_NEAR(Film()[7404].cameraZ, 8605.662, 1e-3);
    // The chase drift equals the camera's travel through scene 7: 12980 - 4000 = 8980, 7184 - 0 =
    // 7184, and 10980 - 2000 = 8980.
    EXPECT_FLOAT_EQ(Film()[7150].chaseDriftX, 8980);
    EXPECT_FLOAT_EQ(Film()[7150].chaseDriftY, 7184);
    EXPECT_FLOAT_EQ(Film()[7150].chaseDriftZ, 8980);
    EXPECT_FLOAT_EQ(Film()[7149].korvanRoll, 196);
}

TEST(Timeline, SpinsWrapToExactValues) {
    // cloudSpin is exactly 360 at ticks 1, 3601 and 7201, just after being about 0.0872, and at no
    // other tick up to lastTick.
    EXPECT_EQ(Film()[1].cloudSpin, 360.0f);
    EXPECT_NEAR(Film()[1].planetSpin, 0.03, 1e-7);
    for (int t : {3601, 7201}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(Film()[t - 1].cloudSpin, 0.0872, 1e-3);
        EXPECT_EQ(Film()[t].cloudSpin, 360.0f);
    }
    int wraps = 0;
    for (int t = 1; t <= lastTick; ++t)
        wraps += Film()[t].cloudSpin == 360.0f;
    EXPECT_EQ(wraps, 3);
    // planetSpin must rise at every tick without wrapping, from 0.03 at tick 1 to about 317.99 at
    // the end.
    for (int t = 1; t <= lastTick; ++t)
        ASSERT_GT(Film()[t].planetSpin, Film()[t - 1].planetSpin) << "planet spin wrapped at " << t;
    EXPECT_NEAR(Film()[lastTick].planetSpin, 317.99, 0.01);
}

TEST(Timeline, ReportsTheEndAtTheLastTickOnly) {
    // From fresh start values, AdvanceTimeline must return false for ticks 1 to lastTick - 1 and
    // true on the step that reaches lastTick.
    animationState = InitialAnimationState();
    for (int t = 1; t < lastTick; ++t)
        ASSERT_FALSE(AdvanceTimeline()) << t;
    EXPECT_TRUE(AdvanceTimeline());
    EXPECT_EQ(animationState.tick, lastTick);
}

TEST(Timeline, RearmsTheExplosionOnceAfterTheResets) {
    animationState = InitialAnimationState();
    // Before tick 7405, clearing the particles and setting korvanYaw before each step must not
    // re-arm the explosion.
    for (int t = 1; t < 7405; ++t) {
        for (Particle& p : explosionParticles)
            p = Particle();
        animationState.korvanYaw = 5;
        AdvanceTimeline();
        ASSERT_EQ(explosionParticles[0].active, 0) << "re-armed at tick " << t;
    }
    // The step to 7405, the first tick of scene 9, zeroes korvan yaw and pitch and arms every
    // particle with life 1.
    animationState.korvanYaw = 5;
    animationState.korvanPitch = 7;
    AdvanceTimeline();
    EXPECT_EQ(animationState.korvanYaw, 0);
    EXPECT_EQ(animationState.korvanPitch, 0);
    for (const Particle& p : explosionParticles) {
        EXPECT_EQ(p.active, 1);
        EXPECT_EQ(p.life, 1);
    }
    // After that, clearing particle 0 before each step never brings it back.
    for (int t = 7406; t <= lastTick; ++t) {
        explosionParticles[0] = Particle();
        AdvanceTimeline();
        ASSERT_EQ(explosionParticles[0].active, 0) << "re-armed at tick " << t;
    }
}

TEST(Timeline, StartValues) {
    AnimationState s = InitialAnimationState();
    EXPECT_EQ(s.approach, -1500);
    EXPECT_EQ(s.duelFlameScale, 80);
    EXPECT_EQ(s.creditsWhiteAlpha, 1);
    EXPECT_EQ(s.tick, 0);
    EXPECT_EQ(s.cloudSpin, 0);
    // 232 bytes, or 58 four-byte units, which pins the record's size.
    EXPECT_EQ(sizeof(AnimationState), 58u * 4u);
}

} // namespace
