/*
 * Checks the Korvan ship's drawing through the fake GL recorder. Record resets the recorder,
 * draws, and returns the calls. Steps turns the stream into readable steps: each run that opens
 * with glColorMaterial is read as one part and named by matching its figures against the
 * KorvanParts table, and every other call becomes text. The assembly test compares these steps
 * with the expected order of parts, texture binds and enable switches. ShipLists swaps the seven
 * texture list globals for the numbers 101 to 107 while the test runs. Other tests check that each
 * part routine sends its own corners, what state the ship leaves, that its single rotation places
 * model points, and where and in what order the exhaust plumes are drawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "models/korvan/korvan.h"
#include "scenes/particles.h"
#include "scenes/random.h"
#include "tests/fakegl/fakegl.h"
#include "tests/korvan_parts.h"
#include "textures/textures.h"

namespace {

// The reset means the returned calls hold only what draw made.
std::vector<fakegl::Call> Record(void (*draw)()) {
    fakegl::Reset();
    draw();
    return fakegl::Calls();
}

// Distinct names for the seven lists the ship binds, so that each bind can
// be told apart; the real ones are restored afterwards.
struct ShipLists {
    // saved holds the real list values; they are written back in the destructor.
    GLuint saved[7];
    // Position i gets 101 + i, so hullSide1Tex is 101, hullBtmTex 102, hullTop1Tex 103,
    // hullTop2Tex 104, wing1Tex 105, wing2Tex 106 and backgzmoTex 107. The bind strings in the
    // assembly test rely on this order.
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

// A call as text, for comparing whole streams: "glRotatef(90, 1, 0, 0)".
std::string Text(const std::string& name, const std::vector<double>& args) {
    std::ostringstream out;
    out << name << "(";
    for (size_t i = 0; i < args.size(); ++i)
        out << (i ? ", " : "") << args[i];
    out << ")";
    return out.str();
}

// Which of the 24 parts a sent part is, told by its own figures: triangle
// count, material and first and last corners.
std::string PartName(const korvan_checks::SentPart& part) {
    // A fault found by ReadPart names the step, so a part that cannot be read still shows in the
    // comparison.
    if (!part.fault.empty())
        return "broken part: " + part.fault;
    for (const korvan_checks::PartRow& row : korvan_checks::KorvanParts()) {
        // The specular alpha must be 1 for any row to match.
        bool same = korvan_checks::Triangles(part) == row.triangles &&
                    part.shininess == row.shininess && part.specular[3] == 1;
        for (int i = 0; i < 3; ++i)
            same = same && part.specular[i] == row.specular[i] && part.color[i] == row.color[i];
        // The first row whose material, triangle count and both end corners agree gives the name.
        // CornerDifference returns an empty string on a match.
        if (same && korvan_checks::CornerDifference(part.vertices.front(), row.first).empty() &&
            korvan_checks::CornerDifference(part.vertices.back(), row.last).empty())
            return row.name;
    }
    // An unmatched part still gives a step, naming its triangle count so the difference is easy to
    // read.
    return "unknown part of " + std::to_string(korvan_checks::Triangles(part)) + " triangles";
}

// The ship's stream as steps: each part by its name, every other call as text.
std::vector<std::string> Steps(const std::vector<fakegl::Call>& calls) {
    std::vector<std::string> steps;
    for (size_t at = 0; at < calls.size();) {
        // glColorMaterial opens a part. ReadPart returns the index just past that part, and the
        // loop carries on from there.
        if (calls[at].name == "glColorMaterial") {
            korvan_checks::SentPart part;
            at = korvan_checks::ReadPart(calls, at, part);
            steps.push_back(PartName(part));
        } else {
            steps.push_back(Text(calls[at].name, calls[at].args));
            ++at;
        }
    }
    return steps;
}

TEST(KorvanAssembly, DrawsTheTwentyFourPartsInTheirOrderWithTheirBindsAndSwitches) {
    ShipLists lists;
    // These are the bind calls expected for the substituted list numbers.
    const std::string bindSide = Text("glCallList", {101}), bindBottom = Text("glCallList", {102}),
                      bindTop1 = Text("glCallList", {103}), bindTop2 = Text("glCallList", {104}),
                      bindWing1 = Text("glCallList", {105}), bindWing2 = Text("glCallList", {106}),
                      bindRear = Text("glCallList", {107});
    // The pilot body and visor appear twice, blending is on only around the canopy, and the wing
    // lists alternate 106, 105, 106 across the eight wing parts.
    const std::vector<std::string> expected = {
        Text("glPushMatrix", {}),
        Text("glRotatef", {90, 1, 0, 0}),
        Text("glDisable", {GL_TEXTURE_2D}),
        "DrawKorvanNoseTip",
        "DrawKorvanPilotHelmet",
        "DrawKorvanPilotBody",
        "DrawKorvanPilotVisor",
        "DrawKorvanIntakesAndCockpitWell",
        Text("glEnable", {GL_BLEND}),
        "DrawKorvanCanopy",
        Text("glDisable", {GL_BLEND}),
        "DrawKorvanDome",
        "DrawKorvanCanopyHoopAndNosePlate",
        "DrawKorvanEnginesAndCannons",
        "DrawKorvanPilotBody",
        "DrawKorvanPilotVisor",
        "DrawKorvanAllWingEdges",
        Text("glEnable", {GL_TEXTURE_2D}),
        bindSide,
        "DrawKorvanHullSideLeft",
        "DrawKorvanHullSideRight",
        bindTop1,
        "DrawKorvanHullTopFront",
        bindTop2,
        "DrawKorvanHullTopRear",
        bindRear,
        "DrawKorvanHullRear",
        bindBottom,
        "DrawKorvanHullBottom",
        bindWing2,
        "DrawKorvanLowerLeftWingOuter",
        "DrawKorvanLowerLeftWingInner",
        "DrawKorvanUpperLeftWingInner",
        bindWing1,
        "DrawKorvanUpperLeftWingOuter",
        "DrawKorvanLowerRightWingOuter",
        bindWing2,
        "DrawKorvanLowerRightWingInner",
        "DrawKorvanUpperRightWingOuter",
        "DrawKorvanUpperRightWingInner",
        Text("glDisable", {GL_TEXTURE_2D}),
        Text("glPopMatrix", {}),
    };
    // The whole sequence is compared at once, so gtest shows every step that differs.
    EXPECT_EQ(Steps(Record(DrawKorvan)), expected);
}

// Each routine sends its own part: the material, the triangle count, the
// first and last corners with their normal, texture coordinate and
// position, and the corners that name it.
TEST(KorvanParts, EachRoutineSendsItsOwnPart) {
    for (const korvan_checks::PartRow& row : korvan_checks::KorvanParts()) {
        SCOPED_TRACE(row.name);
        const korvan_checks::SentPart& part = korvan_checks::Sent(row.draw);
        // Stops this row on a fault, before the checks below read a broken part.
        ASSERT_EQ(part.fault, "");
        EXPECT_EQ(part.shininess, row.shininess);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(part.specular[i], row.specular[i]) << "specular " << i;
            EXPECT_EQ(part.color[i], row.color[i]) << "colour " << i;
        }
        EXPECT_EQ(part.specular[3], 1.0f);
        // Stops on a wrong triangle count, so front and back are read only from a part of the
        // expected size.
        ASSERT_EQ(korvan_checks::Triangles(part), row.triangles);
        EXPECT_EQ(korvan_checks::CornerDifference(part.vertices.front(), row.first), "") << "first";
        EXPECT_EQ(korvan_checks::CornerDifference(part.vertices.back(), row.last), "") << "last";
        // Every telling corner of the row must appear among the sent corners.
        for (size_t k = 0; k < row.telling.size(); ++k)
            EXPECT_TRUE(korvan_checks::Sends(part.vertices, row.telling[k]))
                << "telling corner " << k;
    }
}

TEST(KorvanParts, NoRoutineSendsAnotherPartsTellingCorners) {
    for (const korvan_checks::PartRow& row : korvan_checks::KorvanParts())
        for (const korvan_checks::PartRow& other : korvan_checks::KorvanParts()) {
            // Each part is checked against every other part, but not against itself.
            if (other.draw == row.draw)
                continue;
            const korvan_checks::SentPart& sent = korvan_checks::Sent(other.draw);
            for (size_t k = 0; k < row.telling.size(); ++k)
                EXPECT_FALSE(korvan_checks::Sends(sent.vertices, row.telling[k]))
                    << other.name << " sends telling corner " << k << " of " << row.name;
        }
}

// Texturing and blending off, depth test and lighting on, the modelview
// stack as it was found.
void ExpectStateLeftByShip() {
    const fakegl::State& state = fakegl::GetState();
    // enabled is a set of capabilities, so a count of 0 or 1 says whether each one is on.
    EXPECT_EQ(state.enabled.count(GL_TEXTURE_2D), 0u);
    EXPECT_EQ(state.enabled.count(GL_BLEND), 0u);
    EXPECT_EQ(state.enabled.count(GL_DEPTH_TEST), 1u);
    EXPECT_EQ(state.enabled.count(GL_LIGHTING), 1u);
    // A depth of 1 means every push in the ship was matched by a pop.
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
    // The material left over is the one the last part sent: shininess 15, black specular with
    // alpha 1, and colour 0.9 in red and blue.
    EXPECT_EQ(state.shininess[0], 15);
    EXPECT_EQ(state.specular[0][0], 0);
    EXPECT_EQ(state.specular[0][3], 1);
    EXPECT_EQ(state.color[0], 0.9f);
    EXPECT_EQ(state.color[2], 0.9f);
    EXPECT_TRUE(fakegl::Problems().empty());
}

// The GL rotation matrix for a turn of angle degrees about a unit axis.
void Rotate(const std::vector<double>& r, const double in[3], double out[3]) {
    // Degrees are turned into radians, and the rows are the rotation matrix glRotate builds for a
    // unit axis (x, y, z). With 90 about (1, 0, 0), c is 0 and s is 1, so the matrix maps (px, py,
    // pz) to (px, -pz, py).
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
    // There must be exactly one glRotatef and no other transform call, so that one turn is the
    // whole model transform.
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
        // The nose tip (0, 574.182, 5.66977) lands at (0, -5.66977, 574.182): model y becomes z,
        // and model z becomes -y.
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
    // The replay starts from the same positions the recorded draw started from.
    std::copy(start.begin(), start.end(), exhaustParticles);
    fakegl::Reset();
    for (int plume = 0; plume < 4; ++plume) {
        // Each mark starts a section, so Section("plume", i) returns the calls of plume i alone.
        fakegl::Mark("plume");
        DrawExhaustParticles();
    }

    // Nozzle offsets in plume order, one for each corner of a 100 by 90 rectangle.
    const float origins[4][2] = {{-50, -45}, {50, -45}, {50, 45}, {-50, 45}};
    size_t at = 0;
    for (int plume = 0; plume < 4; ++plume) {
        SCOPED_TRACE("plume " + std::to_string(plume));
        std::vector<fakegl::Call> particles = fakegl::Section("plume", plume);
        // Each plume needs a push, a translate, a rotate, its particle calls and a pop: 4 + n
        // calls.
        ASSERT_LE(at + 4 + particles.size(), calls.size());
        EXPECT_EQ(calls[at].name, "glPushMatrix");
        EXPECT_EQ(calls[at + 1].name, "glTranslatef");
        EXPECT_EQ(calls[at + 1].args,
                  (std::vector<double>{origins[plume][0], origins[plume][1], 0}));
        EXPECT_EQ(calls[at + 2].name, "glRotated");
        // Each plume is turned by glRotated(90, 1, 0, 0), not by the ship's glRotatef.
        EXPECT_EQ(calls[at + 2].args, (std::vector<double>{90, 1, 0, 0}));
        for (size_t i = 0; i < particles.size(); ++i) {
            ASSERT_EQ(calls[at + 3 + i].name, particles[i].name) << "call " << i;
            ASSERT_EQ(calls[at + 3 + i].args, particles[i].args) << "call " << i;
        }
        EXPECT_EQ(calls[at + 3 + particles.size()].name, "glPopMatrix");
        at += 4 + particles.size();
    }
    // Nothing may follow the fourth plume.
    EXPECT_EQ(at, calls.size());
}

TEST(KorvanAssembly, ExhaustFirstOnAnyNonzeroFlag) {
    struct Case {
        int exhaustFirst;
        bool plumesFirst;
    };
    // Negative and larger values count as true as well as 1.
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
            // depth++ == 0 is true only for an outermost push, and the call right after it names
            // the block: a ship block starts with glRotatef, a plume block does not. Nested pushes
            // and pops only move depth.
            if (calls[i].name == "glPushMatrix" && depth++ == 0 && i + 1 < calls.size())
                blocks += calls[i + 1].name == "glRotatef" ? 'S' : 'P';
            else if (calls[i].name == "glPopMatrix")
                --depth;
            else if (depth == 0)
                ADD_FAILURE() << calls[i].name << " outside the ship and the plumes";
        }
        // The ship comes either after or before the four plumes, depending on the flag.
        EXPECT_EQ(blocks, c.plumesFirst ? "PPPPS" : "SPPPP");

        ExpectStateLeftByShip();
        EXPECT_TRUE(fakegl::Problems().empty());
    }
}

} // namespace
