#include <gtest/gtest.h>

#include <GL/glu.h>

#include <cmath>

#include "scenes/frame.h"
#include "shell/timeline.h"
#include "tests/fakegl/fakegl.h"
#include "textures/textures.h"

namespace {

// Steps the timeline from the start to just before `tick` without drawing.
void StartBefore(int tick) {
    animationState = InitialAnimationState();
    while (animationState.tick < tick - 1)
        AdvanceTimeline();
}

void DrawScene() {
    switch (animationState.sceneIndex) {
    case 7:
        DrawChaseScene();
        break;
    case 8:
        DrawDogfightScene();
        break;
    case 9:
        DrawDuelScene();
        break;
    case 10:
        DrawCreditsScene();
        break;
    default:
        FAIL() << "scene " << animationState.sceneIndex;
    }
}

// One tick and one frame, recorded from a clean stand-in.
void Step() {
    AdvanceTimeline();
    fakegl::Reset();
    fakegl::SetRecordVertices(false); // the meshes are checked on their own
    glMatrixMode(GL_MODELVIEW);
    DrawScene();
}

GLUquadric* RealQuadric() {
    static GLUquadric* q = gluNewQuadric();
    return q;
}

class LateScenes : public ::testing::Test {
  protected:
    void SetUp() override { quadric = RealQuadric(); }
    void TearDown() override { quadric = nullptr; }
};

size_t Count(const std::string& name, std::vector<double> args) {
    size_t n = 0;
    for (const fakegl::Call& c : fakegl::Calls())
        n += c.name == name && c.args == args;
    return n;
}

TEST_F(LateScenes, BoltFiringRule) {
    struct Case {
        int tick;
        float offset;
        int fireTick;
        float offsetAfter;
        int fireTickAfter;
    } cases[] = {
        {6720, 0, 0, 0, 0},       // lower bound is strict: no firing, never fired
        {6725, 300, 0, 50, 6725}, // firing resets and moves in the same frame
        {6726, 50, 6725, 100, 6725}, {6774, 50, 6725, 100, 6725}, // 49 ticks after: still moving
        {6776, 50, 6725, 50, 6725},                               // over 50 ticks after: stops
        {7150, 10, 6725, 10, 6725},                               // upper bound is strict
    };
    for (const Case& c : cases) {
        animationState.tick = c.tick;
        float offset = c.offset;
        int fireTick = c.fireTick;
        AdvanceBolt(offset, fireTick, 6720, 7150, 25);
        EXPECT_EQ(offset, c.offsetAfter) << c.tick;
        EXPECT_EQ(fireTick, c.fireTickAfter) << c.tick;
    }
}

TEST_F(LateScenes, ChaseDromidsFireOnTheirTicks) {
    StartBefore(6700);
    float maxOffset1 = 0, maxOffset2 = 0;
    std::vector<int> fired1, fired2;
    while (animationState.tick < 7149) {
        int last1 = animationState.chaseDromid1BoltFireTick;
        int last2 = animationState.chaseDromid2BoltFireTick;
        Step();
        ASSERT_TRUE(fakegl::Problems().empty()) << fakegl::Problems()[0];
        ASSERT_EQ(fakegl::GetState().modelviewDepth, 1);
        if (animationState.chaseDromid1BoltFireTick != last1)
            fired1.push_back(animationState.tick);
        if (animationState.chaseDromid2BoltFireTick != last2)
            fired2.push_back(animationState.tick);
        maxOffset1 = std::max(maxOffset1, animationState.chaseDromid1BoltOffset);
        maxOffset2 = std::max(maxOffset2, animationState.chaseDromid2BoltOffset);
        EXPECT_EQ(fakegl::Count("gluCylinder"), 4u);
    }
    ASSERT_EQ(fired1.size(), 17u);
    EXPECT_EQ(fired1.front(), 6725);
    EXPECT_EQ(fired1.back(), 7125);
    ASSERT_EQ(fired2.size(), 21u);
    EXPECT_EQ(fired2.front(), 6740);
    EXPECT_EQ(fired2.back(), 7140);
    EXPECT_EQ(maxOffset1, 1250);
    EXPECT_EQ(maxOffset2, 1000);
}

TEST_F(LateScenes, ChaseFirstFrame) {
    StartBefore(6700);
    Step();
    // Dromid 1 starts shifted and rolled by the cosines of 0; the Korvan and
    // Dromid 2 by the sines of 0 stay centred.
    EXPECT_EQ(animationState.chaseDromid1X, 20);
    EXPECT_EQ(animationState.chaseDromid1Roll, 4);
    EXPECT_EQ(animationState.chaseDromid2X, 0);
    EXPECT_EQ(animationState.chaseKorvanBob, 0);
    const std::vector<fakegl::Call>& calls = fakegl::Calls();
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(calls[1].name, "glPushMatrix");
    EXPECT_EQ(calls[2].name, "glTranslated");
    EXPECT_EQ(calls[2].args, (std::vector<double>{3950, -70, 1900}));
    EXPECT_EQ(calls[3].name, "glTranslatef");
    EXPECT_EQ(calls[3].args, (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(Count("glRotated", {50, 0, 1, 0}), 1u);
    EXPECT_EQ(Count("glRotated", {-20, 1, 0, 0}), 1u);
    // Both pairs at offset 0 until their first firing, each bolt 100 long.
    EXPECT_EQ(Count("gluCylinder", {0.1, 0.1, 100, 6, 1}), 4u);
    EXPECT_EQ(Count("glTranslatef", {2.25f, -3.75f, 0}), 2u);
    EXPECT_EQ(Count("glColor3f", {0, 1, 0}), 2u);
    EXPECT_EQ(Count("glTranslated", {-20, 30, -300}), 1u);
    EXPECT_EQ(Count("glTranslated", {-20, 50, -250}), 1u);
    EXPECT_EQ(Count("glTranslatef", {20, 0, 0}), 1u);
    EXPECT_EQ(Count("glRotatef", {1, 1, 0, 0}), 1u);
    EXPECT_EQ(Count("glRotatef", {3, 1, 0, 0}), 1u);
    EXPECT_EQ(Count("glScalef", {0.1f, 0.1f, 0.1f}), 3u);
    // Lighting is off only around each bolt pair.
    EXPECT_TRUE(fakegl::GetState().enabled.count(GL_LIGHTING));
}

TEST_F(LateScenes, DogfightVolleyDromidsAndExplosion) {
    StartBefore(7150);
    struct Seen {
        int tick;
        size_t cylinders;
        bool dromid1;
        bool explosion;
    };
    std::vector<Seen> seen;
    while (animationState.tick < 7404) {
        Step();
        ASSERT_TRUE(fakegl::Problems().empty()) << fakegl::Problems()[0];
        ASSERT_EQ(fakegl::GetState().modelviewDepth, 1);
        ASSERT_TRUE(fakegl::GetState().enabled.count(GL_CULL_FACE));
        EXPECT_EQ(animationState.korvanYaw, 180.0f + animationState.cameraYaw);
        seen.push_back({animationState.tick, fakegl::Count("gluCylinder"),
                        Count("glTranslated", {-20, 30, -300}) == 1,
                        Count("glTranslatef", {-15, 40, -500}) == 1});
        int t = animationState.tick;
        if (t == 7261) {
            EXPECT_EQ(animationState.dogfightKorvanBoltOffset, 100);
        }
        if (t == 7275) {
            EXPECT_EQ(Count("glTranslatef", {0, 0, 50}), 1u);
        }
        if (t == 7319) {
            EXPECT_EQ(animationState.dogfightKorvanBoltOffset, 750);
        }
        if (t == 7311) {
            EXPECT_EQ(animationState.dogfightDromid2DriftX, 2);
            EXPECT_EQ(animationState.dogfightDromid2DriftY, 2);
            EXPECT_EQ(animationState.dogfightDromid2Tumble, 10);
        }
        if (t == 7310) {
            EXPECT_EQ(animationState.dogfightDromid2Tumble, 0);
        }
    }
    for (const Seen& s : seen) {
        bool volley = 7260 < s.tick && s.tick < 7320;
        size_t pairs = s.tick < 7310 ? 2 : 0;
        EXPECT_EQ(s.cylinders, (volley ? 4u : 0u) + pairs * 2) << s.tick;
        EXPECT_EQ(s.dromid1, s.tick < 7310) << s.tick;
        EXPECT_EQ(s.explosion, s.tick > 7310) << s.tick;
    }
    EXPECT_EQ(animationState.dogfightDromid1BoltFireTick, 7395);
    EXPECT_EQ(animationState.dogfightDromid2BoltFireTick, 7400);
    EXPECT_EQ(animationState.dogfightKorvanBoltFireTick, 7395);
}

TEST_F(LateScenes, DuelExplosionRingsAndWhiteOut) {
    plomienTex = 99;
    StartBefore(7405);
    while (animationState.tick < 7749) {
        Step();
        ASSERT_TRUE(fakegl::Problems().empty()) << fakegl::Problems()[0];
        ASSERT_EQ(fakegl::GetState().modelviewDepth, 1);
        const int t = animationState.tick;
        const bool rings = t > 7530;
        EXPECT_EQ(Count("glCallList", {99}), rings ? 2u : 0u) << t;
        EXPECT_EQ(Count("glRotatef", {-75, 1, 0, 0}), rings ? 2u : 0u) << t;
        if (t == 7530) {
            EXPECT_EQ(Count("glTranslatef", {0, 0, -625}), 1u);
        }
        if (t == 7531) {
            EXPECT_EQ(Count("glScalef", {80, 80, 80}), 1u);
            EXPECT_EQ(Count("glScalef", {80.8f, 80.8f, 80.8f}), 1u);
        }
        if (t == 7641) {
            EXPECT_EQ(Count("glColor4f", {1, 1, 1, 0.02f}), 1u);
        }
        if (t == 7690) {
            EXPECT_LT(animationState.duelWhiteAlpha, 1.0f);
        }
        if (t == 7691) {
            EXPECT_GT(animationState.duelWhiteAlpha, 1.0f);
        }
        EXPECT_EQ(animationState.korvanPitch, 46);
        EXPECT_EQ(animationState.korvanYaw, -36);
        EXPECT_FALSE(fakegl::GetState().enabled.count(GL_BLEND));
        EXPECT_FALSE(fakegl::GetState().enabled.count(GL_TEXTURE_2D));
        EXPECT_TRUE(fakegl::GetState().enabled.count(GL_LIGHTING));
    }
    EXPECT_NEAR(animationState.duelFlameScale, 734 + 3, 1e-3);
    EXPECT_NEAR(animationState.duelWhiteAlpha, 2.18, 0.01);
    EXPECT_EQ(animationState.duelSeparation, 345 * 5);
    plomienTex = 0;
}

TEST_F(LateScenes, CreditsClearAndScroll) {
    StartBefore(7750);
    Step();
    EXPECT_EQ(Count("glColor4f", {1, 1, 1, 1}), 2u); // picture and full white
    EXPECT_EQ(Count("glTranslatef", {0, -150, -50}), 1u);
    for (int frame = 2; frame <= 50; ++frame)
        Step();
    EXPECT_GT(animationState.creditsWhiteAlpha, 0.0f); // after the 50th frame
    const std::vector<fakegl::Call> colours = fakegl::Find("glColor4f");
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_GT(colours[1].args[3], 0.02); // the 50th frame
    EXPECT_LT(colours[1].args[3], 0.0201);
    Step();
    EXPECT_NEAR(fakegl::Find("glColor4f")[1].args[3], 3.6e-7, 1e-7);
    while (animationState.tick < lastTick - 1)
        AdvanceTimeline(), DrawCreditsScene();
    EXPECT_NEAR(animationState.creditsWhiteAlpha, -56, 0.5);
}

TEST_F(LateScenes, NoQuadricDrawsNoBolts) {
    quadric = nullptr;
    StartBefore(7280);
    Step();
    EXPECT_EQ(fakegl::Count("gluCylinder"), 0u);
    EXPECT_TRUE(fakegl::Problems().empty());
    EXPECT_EQ(fakegl::GetState().modelviewDepth, 1);
}

} // namespace

namespace {

TEST_F(LateScenes, ASecondRepaintAdvancesThePerFrameValuesAgain) {
    StartBefore(6730);
    Step();  // tick 6730
    // As if Dromid 1 had fired at 6725 and flown five frames since.
    animationState.chaseDromid1BoltFireTick = 6725;
    animationState.chaseDromid1BoltOffset = 250;
    DrawChaseScene();
    DrawChaseScene();
    EXPECT_EQ(animationState.chaseDromid1BoltOffset, 350);

    StartBefore(7800);
    Step();
    const float scroll = animationState.creditsScroll;
    const float white = animationState.creditsWhiteAlpha;
    DrawCreditsScene();
    EXPECT_EQ(animationState.creditsScroll, (float)((double)scroll + 0.1));
    EXPECT_EQ(animationState.creditsWhiteAlpha, (float)((double)white - 0.02));
}

}  // namespace
