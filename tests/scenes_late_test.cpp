#include <gtest/gtest.h>

#include <GL/glu.h>

#include <cmath>

#include "models/dromid/dromid.h"
#include "scenes/bolts.h"
#include "scenes/frame.h"
#include "shell/timeline.h"
#include "tests/fakegl/fakegl.h"
#include "tests/scene_calls.h"
#include "textures/textures.h"

using namespace scenecalls;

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
        {6726, 50, 6725, 100, 6725},
        {6774, 50, 6725, 100, 6725},    // 49 ticks after: still moving
        {7175, 1250, 7125, 1250, 7125}, // 50 ticks after the last firing: stopped
        {6776, 50, 6725, 50, 6725},     // over 50 ticks after: stops
        {7150, 10, 6725, 10, 6725},     // upper bound is strict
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
    Step(); // tick 6730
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

} // namespace

// Whole frames of scenes 7 to 10, call for call, at the ticks that matter.
namespace {

Call Bolt() {
    return C("gluCylinder", {0.1, 0.1, 100, 6, 1});
}

// A Dromid's two bolts along its chin guns, `offset` ahead of their start.
CallList BoltPair(float offset) {
    return {C("glPushMatrix"),
            C("glTranslatef", {0, 0, offset}),
            C("glTranslatef", {2.25f, -3.75f, 0}),
            Bolt(),
            C("glTranslatef", {-4.5f, 0, 0}),
            Bolt(),
            C("glPopMatrix")};
}

CallList Dromid() {
    return Capture(DrawDromid);
}

CallList Quad(float halfWidth, float halfHeight, QuadNormal normal) {
    return Capture([=] { DrawTexturedQuad(halfWidth, halfHeight, normal); });
}

// A sway or roll wave as the scenes store it: computed in double, kept in
// single precision.
double Wave(double (*f)(double), double t, double period, double amplitude) {
    return Single(f(t / period) * amplitude);
}

// The frame's own calls (clear, camera, backdrop, specular reset, closing)
// around the scene's, from the state of the moment.
CallList ExpectedFrame(const CallList& scene) {
    AnimationState saved = animationState;
    animationState.sceneIndex = -1;
    CallList frame = Capture(DrawFrame);
    animationState = saved;
    CallList expected = Slice(frame, 0, frame.size() - 3);
    Append(expected, scene);
    Append(expected, Slice(frame, frame.size() - 3, 3));
    return expected;
}

// Plays the film from its start with recording off, drawing every frame
// from `firstDrawn` on, so the values the scenes advance per frame stand as
// the film has them. At each case's tick the whole frame is compared with
// the stream `expectScene` writes for the scene, whose sub-streams are
// captured from a snapshot of the same particle and random state.
template <class Case>
void CompareFrames(int firstDrawn, const std::vector<Case>& cases,
                   CallList (*expectScene)(const Case&)) {
    DistinctTextureNames names;
    StartFilm();
    fakegl::Reset();
    fakegl::SetRecording(false);
    EnterStartUpState();
    size_t next = 0;
    for (int t = 0; next < cases.size(); ++t) {
        if (t > 0)
            AdvanceTimeline();
        if (t != cases[next].tick) {
            if (t >= firstDrawn)
                DrawFrame();
            continue;
        }
        SCOPED_TRACE("tick " + std::to_string(t));
        const FilmSnapshot before = SaveFilm();
        const CallList expected = ExpectedFrame(expectScene(cases[next]));
        RestoreFilm(before);

        fakegl::Reset();
        EnterStartUpState();
        fakegl::Mark("frame");
        DrawFrame();
        EXPECT_TRUE(SameCalls(fakegl::Section("frame"), expected));
        EXPECT_TRUE(fakegl::Problems().empty());
        EXPECT_EQ(fakegl::GetState().modelviewDepth, 1);
        fakegl::SetRecording(false);
        ++next;
    }
}

struct ChaseCase {
    int tick;
    float bolt1, bolt2; // the pairs' offsets in this frame
};

CallList ChaseDromid(double x, double y, double z, double side, double roll, float pitch,
                     float bolt) {
    CallList e = {C("glPushMatrix"),
                  C("glTranslated", {x, y, z}),
                  C("glTranslatef", {side, 0, 0}),
                  C("glRotatef", {roll, 0, 0, 1}),
                  C("glRotatef", {pitch, 1, 0, 0}),
                  C("glColor3f", {0, 1, 0}),
                  C("glDisable", {GL_LIGHTING})};
    Append(e, BoltPair(bolt));
    Append(e, {C("glEnable", {GL_LIGHTING}), C("glScalef", {0.1f, 0.1f, 0.1f})});
    Append(e, Dromid());
    e.push_back(C("glPopMatrix"));
    return e;
}

CallList ExpectedChase(const ChaseCase& c) {
    const AnimationState& s = animationState;
    const double t = c.tick - 6700;
    CallList e = {C("glPushMatrix"),
                  C("glTranslated", {3950, -70, 1900}),
                  C("glTranslatef", {s.chaseDriftX, s.chaseDriftY, s.chaseDriftZ}),
                  C("glRotated", {50, 0, 1, 0}),
                  C("glRotated", {-20, 1, 0, 0}),
                  C("glPushMatrix"),
                  C("glTranslatef", {0, Wave(std::sin, t, 20, 3), 0}),
                  C("glRotatef", {Wave(std::sin, t, 15, 4), 0, 0, 1}),
                  C("glTranslatef", {s.approach, -s.approach, 0}),
                  C("glRotatef", {-s.korvanRoll, 0, 0, 1}),
                  C("glScalef", {0.1f, 0.1f, 0.1f})};
    Append(e, KorvanWithPlumes(true));
    e.push_back(C("glPopMatrix"));
    Append(e, ChaseDromid(-20, 30, -300, Wave(std::cos, t, 40, 20), Wave(std::cos, t, 17, 4), 1,
                          c.bolt1));
    Append(e, ChaseDromid(-20, 50, -250, Wave(std::sin, t, 70, 20), Wave(std::sin, t, 13, 4), 3,
                          c.bolt2));
    e.push_back(C("glPopMatrix"));
    return e;
}

TEST_F(LateScenes, ChaseFramesCallForCall) {
    // Dromid 1 fires every 25 ticks from 6725, Dromid 2 every 20 from 6740;
    // a pair stands 50 ahead on its firing frame and moves 50 per frame.
    const std::vector<ChaseCase> cases = {
        {6700, 0, 0},     // first frame: neither has fired
        {6725, 50, 0},    // Dromid 1 fires
        {6740, 800, 50},  // Dromid 2 fires
        {6830, 300, 550}, // every wave well off zero
        {7120, 1050, 50}, // the Korvan slides off and rolls
    };
    CompareFrames(6700, cases, ExpectedChase);
    // The last case's inputs, so the approach and roll above were not zero.
    EXPECT_EQ(animationState.approach, 40);
    EXPECT_EQ(animationState.korvanRoll, 80);
}

struct DogfightCase {
    int tick;
    float korvanBolt, bolt1, bolt2;
};

CallList ExpectedDogfight(const DogfightCase& c) {
    AnimationState& s = animationState;
    const int tick = c.tick;
    const double t6700 = tick - 6700, t7150 = tick - 7150;
    // Dromid 2's drift and tumble, stepped from tick 7311 on before drawing.
    const int steps = tick > 7310 ? tick - 7310 : 0;
    const float drift = 2.0f * steps, tumble = 10.0f * steps;
    const float korvanYaw = (float)((double)180.0f + s.cameraYaw);

    CallList e = {C("glPushMatrix"),
                  C("glTranslatef", {11000, 5000, 9000}),
                  C("glRotatef", {korvanYaw, 0, 1, 0}),
                  C("glTranslatef", {0, -20, 50}),
                  C("glPushMatrix"),
                  C("glTranslatef", {0, Wave(std::sin, t6700, 20, 3), 0}),
                  C("glRotatef", {Wave(std::sin, t6700, 15, 4), 0, 0, 1}),
                  C("glRotatef", {-s.korvanRoll, 0, 0, 1}),
                  C("glTranslatef", {0, 0, s.approach}),
                  C("glColor3f", {1, 0.4f, 0})};
    if (7260 < tick && tick < 7320)
        Append(e, {C("glDisable", {GL_LIGHTING}), C("glPushMatrix"),
                   C("glTranslatef", {0, 0, c.korvanBolt}), C("glTranslatef", {22.85f, 5.6f, 7}),
                   Bolt(), C("glTranslatef", {-45.65f, -0.1f, 0}), Bolt(),
                   C("glTranslatef", {0, -11, 0}), Bolt(), C("glTranslatef", {45.6f, -0.05f, 0}),
                   Bolt(), C("glPopMatrix"), C("glEnable", {GL_LIGHTING})});
    e.push_back(C("glScalef", {0.1f, 0.1f, 0.1f}));
    s.korvanYaw = korvanYaw; // the plumes undo the turn the scene gives the ship
    Append(e, KorvanWithPlumes(false));
    Append(e, {C("glPopMatrix"), C("glPopMatrix"), C("glPushMatrix"),
               C("glTranslated", {11000, 4950, 8700})});
    if (tick < 7310) {
        Append(e, {C("glPushMatrix"), C("glDisable", {GL_CULL_FACE}),
                   C("glTranslated", {-20, 30, -300}),
                   C("glTranslatef", {Wave(std::cos, t7150, 35, 30), 0, 0}),
                   C("glTranslatef", {0, Wave(std::sin, t7150, 25, 30), 0}),
                   C("glRotatef", {Wave(std::cos, t7150, 17, 4), 0, 0, 1}),
                   C("glColor3f", {0, 1, 0}), C("glDisable", {GL_LIGHTING})});
        Append(e, BoltPair(c.bolt1));
        Append(e, {C("glEnable", {GL_LIGHTING}), C("glScalef", {0.1f, 0.1f, 0.1f})});
        Append(e, Dromid());
        Append(e, {C("glEnable", {GL_CULL_FACE}), C("glPopMatrix")});
    }
    if (tick > 7310) {
        Append(e, {C("glPushMatrix"), C("glTranslatef", {-15, 40, -500})});
        Append(e, Capture(DrawExplosionParticles));
        e.push_back(C("glPopMatrix"));
    }
    const double x2 = Wave(std::sin, t7150, 20, 30), y2 = Wave(std::cos, t7150, 30, 30);
    Append(e, {C("glPushMatrix"), C("glDisable", {GL_CULL_FACE}),
               C("glTranslated", {-20, 50, -250}), C("glTranslatef", {Single(x2 + drift), 0, 0}),
               C("glTranslatef", {0, Single(y2 + drift), 0}),
               C("glRotatef", {Wave(std::sin, t7150, 13, 4), 0, 0, 1}),
               C("glRotatef", {tumble, -1, 1, 0}), C("glRotatef", {3, 1, 0, 0}),
               C("glColor3f", {0, 1, 0}), C("glDisable", {GL_LIGHTING})});
    if (tick < 7310)
        Append(e, BoltPair(c.bolt2));
    Append(e, {C("glEnable", {GL_LIGHTING}), C("glScalef", {0.1f, 0.1f, 0.1f})});
    Append(e, Dromid());
    Append(e, {C("glEnable", {GL_CULL_FACE}), C("glPopMatrix"), C("glPopMatrix")});
    return e;
}

TEST_F(LateScenes, DogfightFramesCallForCall) {
    // Firing ticks: Dromid 1 every 17th from 7157, Dromid 2 every 20th from
    // 7160, the Korvan every 15th from 7260. The volley shows from 7261 to
    // 7319; Dromid 1 is gone from 7310 and explodes from 7311.
    const std::vector<DogfightCase> cases = {
        {7150, 0, 0, 0},       // first frame, nothing fired yet
        {7160, 0, 200, 50},    // both Dromids have begun to fire
        {7261, 100, 150, 100}, // the first volley shows
        {7275, 50, 850, 800},  // the Korvan fires again
        {7310, 300, 0, 0},     // Dromid 1 is hit: neither it nor the burst shows
        {7311, 350, 0, 0},     // the burst, and Dromid 2 starts to tumble away
        {7320, 0, 0, 0},       // the volley is over
        {7404, 0, 0, 0},       // the scene's last frame
    };
    CompareFrames(7150, cases, ExpectedDogfight);
}

struct DuelCase {
    int tick;
};

CallList ExpectedDuel(const DuelCase& c) {
    AnimationState& s = animationState;
    const int tick = c.tick;
    const int frame = tick - 7405; // frames of the scene before this one
    const float separation = 5.0f * frame, tumble = 10.0f * frame;
    float white = 0; // raised before the overlay, from tick 7641 on
    for (int t = 7641; t <= tick; ++t)
        white = Single(white + 0.02);

    CallList e = {C("glPushMatrix"), C("glTranslatef", {500, 500, -500}), C("glPushMatrix"),
                  C("glRotatef", {46, 1, 0, 0}), C("glRotatef", {-36, 0, 1, 0})};
    if (tick <= 7530) {
        Append(e, {C("glTranslatef", {0, 0, -separation}), C("glRotatef", {tumble, -1, 1, 0}),
                   C("glScalef", {0.1f, 0.1f, 0.1f})});
        Append(e, Dromid());
    } else {
        const float scale = 80.0f + 3.0f * (tick - 7531);
        Append(e, {C("glPushMatrix"), C("glTranslatef", {0, -20, 0})});
        Append(e, Capture(DrawExplosionParticles));
        Append(e,
               {C("glPopMatrix"), C("glEnable", {GL_TEXTURE_2D}), C("glDisable", {GL_LIGHTING}),
                C("glEnable", {GL_BLEND}), C("glPushMatrix"), C("glRotatef", {-75, 1, 0, 0}),
                C("glRotatef", {s.cloudSpin * 4.0, 0, 0, 1}), C("glScalef", {scale, scale, scale}),
                C("glCallList", {(double)plomienTex}), C("glColor4f", {1, 1, 1, 0.6f})});
        Append(e, Quad(1, 1, quadNormalNegZ));
        const double scaleB = Single(scale * 1.01);
        Append(e, {C("glPopMatrix"), C("glPushMatrix"), C("glTranslatef", {0, 0, 10}),
                   C("glRotatef", {-75, 1, 0, 0}), C("glRotatef", {-s.cloudSpin * 4.0, 0, 0, 1}),
                   C("glScalef", {scaleB, scaleB, scaleB}), C("glCallList", {(double)plomienTex}),
                   C("glColor4f", {1, 1, 1, 0.6f})});
        Append(e, Quad(1, 1, quadNormalNegZ));
        Append(e, {C("glPopMatrix"), C("glDisable", {GL_BLEND}), C("glEnable", {GL_LIGHTING}),
                   C("glDisable", {GL_TEXTURE_2D})});
    }
    Append(e, {C("glPopMatrix"), C("glPushMatrix"), C("glRotatef", {46, 1, 0, 0}),
               C("glRotatef", {-36, 0, 1, 0}), C("glTranslatef", {0, 0, separation}),
               C("glTranslatef", {0, -20, 0}), C("glScalef", {0.1f, 0.1f, 0.1f})});
    s.korvanPitch = 46; // the plumes undo the frame's two turns
    s.korvanYaw = -36;
    Append(e, KorvanWithPlumes(true));
    Append(e, {C("glPopMatrix"), C("glPopMatrix"), C("glPushMatrix"),
               C("glRotatef", {-45, 0, 1, 0}), C("glRotatef", {45, 1, 0, 0}),
               C("glTranslatef", {0, 0, -10}), C("glDisable", {GL_LIGHTING}),
               C("glEnable", {GL_BLEND}), C("glColor4f", {1, 1, 1, white})});
    Append(e, Quad(100, 100, quadNormalNone));
    Append(e, {C("glEnable", {GL_LIGHTING}), C("glDisable", {GL_BLEND}), C("glPopMatrix")});
    return e;
}

TEST_F(LateScenes, DuelFramesCallForCall) {
    const std::vector<DuelCase> cases = {
        {7405}, // first frame: the ships at the crossing point
        {7470}, // apart, the Dromid tumbling
        {7530}, // the Dromid's last frame
        {7531}, // the burst and the two rings
        {7641}, // the first white
        {7749}, // the scene's last frame, white past 1
    };
    CompareFrames(7405, cases, ExpectedDuel);
}

struct CreditsCase {
    int tick;
};

CallList ExpectedCredits(const CreditsCase& c) {
    float scroll = 0, white = 1;
    for (int t = 7750; t < c.tick; ++t) {
        scroll = Single(scroll + 0.1);
        white = Single(white - 0.02);
    }
    CallList e = {C("glPushMatrix"),
                  C("glTranslatef", {0, -150, -50}),
                  C("glTranslatef", {0, scroll, 0}),
                  C("glEnable", {GL_TEXTURE_2D}),
                  C("glDisable", {GL_LIGHTING}),
                  C("glEnable", {GL_BLEND}),
                  C("glCallList", {(double)outroTex}),
                  C("glColor4f", {1, 1, 1, 1})};
    Append(e, Quad(20, 100, quadNormalNone));
    Append(e, {C("glEnable", {GL_LIGHTING}), C("glDisable", {GL_BLEND}),
               C("glDisable", {GL_TEXTURE_2D}), C("glPopMatrix"), C("glPushMatrix"),
               C("glTranslatef", {0, 0, -50}), C("glDisable", {GL_LIGHTING}),
               C("glEnable", {GL_BLEND}), C("glColor4f", {1, 1, 1, white})});
    Append(e, Quad(100, 100, quadNormalNone));
    Append(e, {C("glEnable", {GL_LIGHTING}), C("glDisable", {GL_BLEND}), C("glPopMatrix")});
    return e;
}

TEST_F(LateScenes, CreditsFramesCallForCall) {
    const std::vector<CreditsCase> cases = {
        {7750},  // first frame: all white, the backdrop off
        {7800},  // the 51st frame: the overlay all but clear
        {10599}, // the film's last frame
    };
    CompareFrames(7750, cases, ExpectedCredits);
}

} // namespace
