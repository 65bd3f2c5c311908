#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "models/korvan/korvan.h"
#include "scenes/particles.h"
#include "scenes/random.h"
#include "tests/fakegl/fakegl.h"
#include "textures/textures.h"

namespace {

std::vector<fakegl::Call> Record(void (*draw)()) {
    fakegl::Reset();
    draw();
    return fakegl::Calls();
}

// Distinct names for the seven lists the ship binds, so that each bind can
// be told apart; the real ones are restored afterwards.
struct ShipLists {
    GLuint saved[7];
    GLuint* lists[7] = {&hullSide1Tex, &hullBtmTex, &hullTop1Tex, &hullTop2Tex,
                        &wing1Tex,     &wing2Tex,   &backgzmoTex};
    ShipLists() {
        for (int i = 0; i < 7; ++i) {
            saved[i] = *lists[i];
            *lists[i] = 101 + i;
        }
    }
    ~ShipLists() {
        for (int i = 0; i < 7; ++i)
            *lists[i] = saved[i];
    }
};

// One step of the expected stream: a GL call with its arguments, or a whole
// part, matched against what the part sends when drawn alone.
struct Step {
    const char* name;
    std::vector<double> args;
    void (*part)();
};

Step Call(const char* name, std::vector<double> args = {}) {
    return {name, args, nullptr};
}

Step Part(const char* name, void (*part)()) {
    return {name, {}, part};
}

Step Bind(const GLuint& list) {
    return {"glCallList", {(double)list}, nullptr};
}

void ExpectStream(const std::vector<fakegl::Call>& calls, const std::vector<Step>& steps) {
    size_t at = 0;
    for (const Step& step : steps) {
        if (step.part) {
            std::vector<fakegl::Call> alone = Record(step.part);
            ASSERT_LE(at + alone.size(), calls.size()) << step.name;
            for (size_t i = 0; i < alone.size(); ++i) {
                ASSERT_EQ(calls[at + i].name, alone[i].name) << step.name << " call " << i;
                ASSERT_EQ(calls[at + i].args, alone[i].args) << step.name << " call " << i;
            }
            at += alone.size();
        } else {
            ASSERT_LT(at, calls.size()) << step.name;
            EXPECT_EQ(calls[at].name, step.name) << "call " << at;
            EXPECT_EQ(calls[at].args, step.args) << step.name << " at call " << at;
            ++at;
        }
    }
    EXPECT_EQ(at, calls.size()) << "calls after the last expected one";
}

TEST(KorvanAssembly, DrawsTheTwentyFourPartsInTheirOrderAndBindings) {
    ShipLists lists;
    std::vector<fakegl::Call> calls = Record(DrawKorvan);
    const std::vector<Step> steps = {
        Call("glPushMatrix"),
        Call("glRotatef", {90, 1, 0, 0}),
        Call("glDisable", {GL_TEXTURE_2D}),
        Part("nose tip", DrawKorvanNoseTip),
        Part("helmet", DrawKorvanPilotHelmet),
        Part("body", DrawKorvanPilotBody),
        Part("visor", DrawKorvanPilotVisor),
        Part("intakes and well", DrawKorvanIntakesAndCockpitWell),
        Call("glEnable", {GL_BLEND}),
        Part("canopy", DrawKorvanCanopy),
        Call("glDisable", {GL_BLEND}),
        Part("dome", DrawKorvanDome),
        Part("hoop and nose plate", DrawKorvanCanopyHoopAndNosePlate),
        Part("engines and cannons", DrawKorvanEnginesAndCannons),
        Part("body again", DrawKorvanPilotBody),
        Part("visor again", DrawKorvanPilotVisor),
        Part("wing edges", DrawKorvanAllWingEdges),
        Call("glEnable", {GL_TEXTURE_2D}),
        Bind(hullSide1Tex),
        Part("hull side left", DrawKorvanHullSideLeft),
        Part("hull side right", DrawKorvanHullSideRight),
        Bind(hullTop1Tex),
        Part("hull top front", DrawKorvanHullTopFront),
        Bind(hullTop2Tex),
        Part("hull top rear", DrawKorvanHullTopRear),
        Bind(backgzmoTex),
        Part("hull rear", DrawKorvanHullRear),
        Bind(hullBtmTex),
        Part("hull bottom", DrawKorvanHullBottom),
        Bind(wing2Tex),
        Part("lower left outer", DrawKorvanLowerLeftWingOuter),
        Part("lower left inner", DrawKorvanLowerLeftWingInner),
        Part("upper left inner", DrawKorvanUpperLeftWingInner),
        Bind(wing1Tex),
        Part("upper left outer", DrawKorvanUpperLeftWingOuter),
        Part("lower right outer", DrawKorvanLowerRightWingOuter),
        Bind(wing2Tex),
        Part("lower right inner", DrawKorvanLowerRightWingInner),
        Part("upper right outer", DrawKorvanUpperRightWingOuter),
        Part("upper right inner", DrawKorvanUpperRightWingInner),
        Call("glDisable", {GL_TEXTURE_2D}),
        Call("glPopMatrix"),
    };
    ExpectStream(calls, steps);
}

// Texturing and blending off, depth test and lighting on, the modelview
// stack as it was found.
void ExpectStateLeftByShip() {
    const fakegl::State& state = fakegl::GetState();
    EXPECT_EQ(state.enabled.count(GL_TEXTURE_2D), 0u);
    EXPECT_EQ(state.enabled.count(GL_BLEND), 0u);
    EXPECT_EQ(state.enabled.count(GL_DEPTH_TEST), 1u);
    EXPECT_EQ(state.enabled.count(GL_LIGHTING), 1u);
    EXPECT_EQ(state.modelviewDepth, 1);
}

TEST(KorvanAssembly, LeavesTexturingAndBlendingOffAndTheLastWingsMaterial) {
    fakegl::Reset();
    glEnable(GL_TEXTURE_2D); // a caller may leave it on
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    DrawKorvan();
    ExpectStateLeftByShip();
    const fakegl::State& state = fakegl::GetState();
    EXPECT_EQ(state.shininess[0], 15);
    EXPECT_EQ(state.specular[0][0], 0);
    EXPECT_EQ(state.specular[0][3], 1);
    EXPECT_EQ(state.color[0], 0.9f);
    EXPECT_EQ(state.color[2], 0.9f);
    EXPECT_TRUE(fakegl::Problems().empty());
}

// The GL rotation matrix for a turn of angle degrees about a unit axis.
void Rotate(const std::vector<double>& r, const double in[3], double out[3]) {
    double a = r[0] * M_PI / 180, c = std::cos(a), s = std::sin(a);
    double x = r[1], y = r[2], z = r[3];
    double m[3][3] = {
        {x * x * (1 - c) + c, x * y * (1 - c) - z * s, x * z * (1 - c) + y * s},
        {y * x * (1 - c) + z * s, y * y * (1 - c) + c, y * z * (1 - c) - x * s},
        {x * z * (1 - c) - y * s, y * z * (1 - c) + x * s, z * z * (1 - c) + c},
    };
    for (int i = 0; i < 3; ++i)
        out[i] = m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2];
}

TEST(KorvanAssembly, ModelPointsLandWithTheNoseAlongZAndTheCanopyUp) {
    Record(DrawKorvan);
    std::vector<fakegl::Call> turns = fakegl::Find("glRotatef");
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_EQ(fakegl::Count("glRotated") + fakegl::Count("glTranslatef") +
                  fakegl::Count("glScalef") + fakegl::Count("glMultMatrixf"),
              0u);
    // The nose tip, the tail's rear plate, a wing tip and the canopy side.
    const double points[][3] = {
        {0, 574.182, 5.66977}, {0, 15, 0}, {235.418, 153.519, -46.9857}, {0, 250, -62.7416}};
    for (const auto& p : points) {
        double q[3];
        Rotate(turns[0].args, p, q);
        EXPECT_NEAR(q[0], p[0], 1e-9);
        EXPECT_NEAR(q[1], -p[2], 1e-9);
        EXPECT_NEAR(q[2], p[1], 1e-9);
    }
}

TEST(KorvanAssembly, ExhaustDrawsFourPlumesAtTheNozzles) {
    // The four plumes are four successive steps of the one particle array:
    // record them, then replay the same steps from the same start alone.
    ResetFilmRand();
    InitExhaustParticles();
    // Arming leaves the positions as they were, so replay from the same ones.
    std::vector<Particle> start(exhaustParticles, exhaustParticles + exhaustParticleCount);
    std::vector<fakegl::Call> calls = Record(DrawKorvanExhaust);
    EXPECT_EQ(fakegl::GetState().modelviewDepth, 1);
    EXPECT_TRUE(fakegl::Problems().empty());

    ResetFilmRand();
    InitExhaustParticles();
    std::copy(start.begin(), start.end(), exhaustParticles);
    fakegl::Reset();
    for (int plume = 0; plume < 4; ++plume) {
        fakegl::Mark("plume");
        DrawExhaustParticles();
    }

    const float origins[4][2] = {{-50, -45}, {50, -45}, {50, 45}, {-50, 45}};
    size_t at = 0;
    for (int plume = 0; plume < 4; ++plume) {
        SCOPED_TRACE("plume " + std::to_string(plume));
        std::vector<fakegl::Call> particles = fakegl::Section("plume", plume);
        ASSERT_LE(at + 4 + particles.size(), calls.size());
        EXPECT_EQ(calls[at].name, "glPushMatrix");
        EXPECT_EQ(calls[at + 1].name, "glTranslatef");
        EXPECT_EQ(calls[at + 1].args,
                  (std::vector<double>{origins[plume][0], origins[plume][1], 0}));
        EXPECT_EQ(calls[at + 2].name, "glRotated");
        EXPECT_EQ(calls[at + 2].args, (std::vector<double>{90, 1, 0, 0}));
        for (size_t i = 0; i < particles.size(); ++i) {
            ASSERT_EQ(calls[at + 3 + i].name, particles[i].name) << "call " << i;
            ASSERT_EQ(calls[at + 3 + i].args, particles[i].args) << "call " << i;
        }
        EXPECT_EQ(calls[at + 3 + particles.size()].name, "glPopMatrix");
        at += 4 + particles.size();
    }
    EXPECT_EQ(at, calls.size());
}

TEST(KorvanAssembly, ExhaustFirstOnAnyNonzeroFlag) {
    struct Case {
        int exhaustFirst;
        bool plumesFirst;
    };
    const Case cases[] = {{0, false}, {1, true}, {-1, true}, {2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("exhaustFirst " + std::to_string(c.exhaustFirst));
        fakegl::Reset();
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_LIGHTING);
        fakegl::Mark("both");
        DrawKorvanWithExhaust(c.exhaustFirst);
        std::vector<fakegl::Call> calls = fakegl::Section("both");
        // Cut the stream into its outermost push/pop blocks: the ship's
        // opens with its turn, each plume's with the move to its nozzle.
        std::string blocks;
        int depth = 0;
        for (size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].name == "glPushMatrix" && depth++ == 0 && i + 1 < calls.size())
                blocks += calls[i + 1].name == "glRotatef" ? 'S' : 'P';
            else if (calls[i].name == "glPopMatrix")
                --depth;
            else if (depth == 0)
                ADD_FAILURE() << calls[i].name << " outside the ship and the plumes";
        }
        EXPECT_EQ(blocks, c.plumesFirst ? "PPPPS" : "SPPPP");

        ExpectStateLeftByShip();
        EXPECT_TRUE(fakegl::Problems().empty());
    }
}

} // namespace
