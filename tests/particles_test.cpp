/*
 * Checks the particle code of the scenes through the fake GL recorder: arming of the 200 exhaust
 * and 50 explosion particles from the shared film random sequence, what each draw call emits, and
 * how particles move, fade, respawn or die. Every test zeroes both global arrays first, and tests
 * that compare drawn values reset the film sequence so the expected numbers come from the same
 * draws. Arming takes four draws per particle, exhaust first, so the order of the two Init calls
 * fixes every expected value. Long loops switch recording off, yet the test still expects glBegin
 * to be counted.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstring>

#include "scenes/frame.h"
#include "scenes/particles.h"
#include "scenes/random.h"
#include "tests/scene_calls.h"

using namespace scenecalls;

namespace {

// Zeroes every field of both global arrays, so each test starts with inactive particles at the
// origin with no life, speed or gravity; tests set only the fields they need afterwards.
void ClearParticles() {
    std::memset(exhaustParticles, 0, sizeof exhaustParticles);
    std::memset(explosionParticles, 0, sizeof explosionParticles);
}

TEST(Particles, ArmingTakesTheSharedSequenceInOrder) {
    ClearParticles();
    ResetFilmRand();
    // Arming leaves position and spin of the exhaust alone.
    exhaustParticles[0].x = 3;
    exhaustParticles[0].spin = 7;
    explosionParticles[0].x = -2;
    explosionParticles[0].y = 5;

    // Exhaust arming uses draws 1 to 800, four per particle, and leaves exhaustIndex at the array
    // size.
    EXPECT_EQ(InitExhaustParticles(), 1);
    EXPECT_EQ(exhaustIndex, 200u);
    const Particle& e0 = exhaustParticles[0];
    EXPECT_EQ(e0.active, 1);
    EXPECT_EQ(e0.life, 1.0f);
    // The first four draws give particle 0 a fade of 0.044 and velocities 17, 4 and 10; the next
    // four give particle 1 the values checked below.
    EXPECT_EQ(e0.fadeRate, 0.044f);
    EXPECT_EQ(e0.velX, 17);
    EXPECT_EQ(e0.velY, 4);
    EXPECT_EQ(e0.velZ, 10);
    EXPECT_EQ(e0.gravX, 0);
    EXPECT_EQ(e0.gravY, -15);
    EXPECT_EQ(e0.gravZ, 0);
    EXPECT_EQ(e0.x, 3);
    EXPECT_EQ(e0.spin, 7);
    const Particle& e1 = exhaustParticles[1];
    EXPECT_EQ(e1.fadeRate, 0.072f);
    EXPECT_EQ(e1.velX, -26);
    EXPECT_EQ(e1.velY, -12);
    EXPECT_EQ(e1.velZ, -12);
    // Bounds that every exhaust particle's drawn fade and velocities must fall within.
    for (const Particle& p : exhaustParticles) {
        EXPECT_EQ(p.active, 1);
        EXPECT_GE(p.fadeRate, 0.003f);
        EXPECT_LE(p.fadeRate, 0.102f);
        EXPECT_GE(p.velX, -30);
        EXPECT_LE(p.velZ, 29);
    }

    // Draws 801 to 804 go to the first explosion particle.
    EXPECT_EQ(InitExplosionParticles(), 1);
    EXPECT_EQ(explosionIndex, 50u);
    const Particle& x0 = explosionParticles[0];
    EXPECT_EQ(x0.active, 1);
    EXPECT_EQ(x0.life, 1.0f);
    EXPECT_EQ(x0.fadeRate, 0.039f);
    EXPECT_EQ(x0.velX, -7);
    EXPECT_EQ(x0.velY, 5);
    EXPECT_EQ(x0.spin, 186);
    EXPECT_EQ(x0.x, -2);
    EXPECT_EQ(x0.y, 5);
    EXPECT_EQ(x0.gravY, 0);
    // Counts the explosion particles whose x + y shrinks from the first move; 27 of 50 do, and
    // ExplosionFirstFramesAndUndefinedSize relies on that count.
    int headingNegative = 0;
    for (const Particle& p : explosionParticles)
        headingNegative += p.velX + p.velY < 0;
    EXPECT_EQ(headingNegative, 27);
}

// Over the film, with one frame per tick, four exhaust steps come with each
// frame of scenes 5 to 8 before the re-arming at tick 7405.
TEST(Particles, SequenceCountUpToTheSecondBurst) {
    ClearParticles();
    ResetFilmRand();
    InitExhaustParticles();
    InitExplosionParticles();
    fakegl::Reset();
    fakegl::SetRecording(false);
    long respawns = 0;
    // 4616 calls, each drawing all 200 exhaust particles once and respawning those whose life fell
    // below zero.
    for (int step = 0; step < 4 * 1154; ++step) {
        DrawExhaustParticles();
        for (const Particle& p : exhaustParticles)
            respawns += p.life == 1.0f; // only a respawn brings life back to 1
    }
    fakegl::SetRecording(true);
    // Each respawn takes four draws, so 1000 arming draws plus 24587 × 4 = 98348 leave the
    // sequence at draw 99348 before the re-arming.
    EXPECT_EQ(respawns, 24587);
    EXPECT_EQ(fakegl::Count("glBegin"), 4616u * 200u);

    // The re-arming takes draws 99349 to 99548.
    InitExplosionParticles();
    const Particle& x0 = explosionParticles[0];
    EXPECT_EQ(x0.fadeRate, 0.026f);
    EXPECT_EQ(x0.velX, 2);
    EXPECT_EQ(x0.velY, 11);
    EXPECT_EQ(x0.spin, 20);
    EXPECT_TRUE(fakegl::Problems().empty());
}

TEST(Particles, ExhaustFirstCallDrawsThenMoves) {
    DistinctTextureNames names;
    ClearParticles();
    ResetFilmRand();
    InitExhaustParticles();
    animationState = InitialAnimationState();
    animationState.korvanYaw = 45;
    animationState.korvanPitch = -10;
    animationState.cameraYaw = 229.7704f;
    animationState.cameraPitch = -8.1999f;

    // The calls one particle quad makes, used below as the body of each particle's block.
    CallList quad = Capture([] { DrawTexturedQuad(0.5f, 0.5f, quadNormalNone); });
    CallList expected = {
        C("glPushMatrix"),
        C("glDisable", {GL_DEPTH_TEST}),
        C("glDisable", {GL_LIGHTING}),
        C("glScaled", {30, 30, 30}),
        C("glColor4f", {0.7f, 0.3f, 0.0f, 1}),
        C("glEnable", {GL_TEXTURE_2D}),
        C("glCallList", {(double)particleTex}),
        C("glEnable", {GL_BLEND}),
        C("glPushMatrix"),
        C("glTranslatef", {0, 0, 0}),
        C("glRotated", {-90, 1, 0, 0}),
        C("glRotatef", {-45, 0, 1, 0}),
        C("glRotatef", {10, 1, 0, 0}),
        C("glRotatef", {-(360.0f - 229.7704f), 0, 1, 0}),
        C("glRotatef", {8.1999f, 1, 0, 0}),
    };
    Append(expected, quad);
    Append(expected, {C("glPopMatrix"), C("glDisable", {GL_BLEND})});
    CallList tail = {C("glEnable", {GL_LIGHTING}), C("glEnable", {GL_DEPTH_TEST}),
                     C("glDisable", {GL_TEXTURE_2D}), C("glPopMatrix")};

    fakegl::Reset();
    DrawExhaustParticles();
    const CallList& calls = fakegl::Calls();
    // Checks the set-up and the first particle block at the start, and the restore sequence at the
    // end.
    EXPECT_TRUE(SameCalls(Slice(calls, 0, expected.size()), expected));
    EXPECT_TRUE(SameCalls(Slice(calls, calls.size() - tail.size(), tail.size()), tail));
    EXPECT_EQ(CountOf(calls, "glBegin"), 200u);
    EXPECT_TRUE(fakegl::Problems().empty());
    EXPECT_EQ(exhaustIndex, 200u);

    const Particle& p = exhaustParticles[0];
    // Drawn first at the origin, then moved by velocity / 2000 with the old velocity: 17 / 2000 =
    // 0.0085, 4 / 2000 = 0.002, 10 / 2000 = 0.005.
    EXPECT_FLOAT_EQ(p.x, 0.0085f);
    EXPECT_FLOAT_EQ(p.y, 0.002f);
    EXPECT_FLOAT_EQ(p.z, 0.005f);
    EXPECT_EQ(p.velX, 17);
    // Gravity is added to velocity after the move: 4 + (-15) = -11; life then loses the fade, 1 -
    // 0.044 = 0.956.
    EXPECT_EQ(p.velY, -11);
    EXPECT_EQ(p.velZ, 10);
    EXPECT_FLOAT_EQ(p.life, 0.956f);
    // The drawn alpha of the last particle stays as the current colour.
    EXPECT_EQ(fakegl::GetState().color[3], 1.0f);
    EXPECT_FALSE(Enabled(GL_BLEND));
}

// One live exhaust particle, followed call by call until it respawns.
TEST(Particles, ExhaustLifetimeAndRespawn) {
    // Life falls by fadeRate each call, and respawn comes only once it is below zero: 1 / 0.003
    // gives 333.3, so 334 calls; 1 / 0.102 gives 9.8, so 10; 0.01 - 0.02 is negative after one
    // call.
    struct Case {
        float life, fadeRate;
        int callsBeforeRespawn;
    } cases[] = {
        {1, 0.003f, 334},
        {1, 0.102f, 10},
        {0.5f, 0.5f, 2}, // reaches exactly 0 and is drawn once more, at alpha 0
        {0.01f, 0.02f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fadeRate);
        ClearParticles();
        Particle& p = exhaustParticles[7];
        p.active = 1;
        p.life = c.life;
        p.fadeRate = c.fadeRate;
        p.x = 1, p.y = 2, p.z = 3;
        p.velX = 4, p.velY = 5, p.velZ = 6;
        p.gravX = 0, p.gravY = -15, p.gravZ = 0;
        p.spin = 9;
        // Reset after setting up, so the respawn takes draws 1 to 4 and gets the same values as
        // particle 0 at arming.
        ResetFilmRand();

        fakegl::Reset();
        fakegl::SetRecording(false);
        int calls = 0;
        float lastAlpha = -1;
        do {
            DrawExhaustParticles();
            lastAlpha = fakegl::GetState().color[3];
            ++calls;
        } while (p.life != 1.0f && calls < 1000);
        fakegl::SetRecording(true);
        EXPECT_EQ(calls, c.callsBeforeRespawn);
        // Only the one active particle is drawn, and it is still drawn on the call that respawns
        // it.
        EXPECT_EQ(fakegl::Count("glBegin"), (size_t)calls);
        if (c.life == 0.5f) {
            EXPECT_EQ(lastAlpha, 0.0f);
        }

        // Respawned from the next four draws, at the origin; active, spin and
        // gravity stay.
        EXPECT_EQ(p.x, 0);
        EXPECT_EQ(p.y, 0);
        EXPECT_EQ(p.z, 0);
        EXPECT_EQ(p.fadeRate, 0.044f);
        EXPECT_EQ(p.velX, 17);
        EXPECT_EQ(p.velY, 4);
        EXPECT_EQ(p.velZ, 10);
        EXPECT_EQ(p.gravY, -15);
        EXPECT_EQ(p.spin, 9);
        EXPECT_EQ(p.active, 1);

        // It is drawn at the origin with full alpha only by the next call.
        fakegl::Reset();
        DrawExhaustParticles();
        std::vector<Call> moves = fakegl::Find("glTranslatef");
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves[0].args, std::vector<double>({0, 0, 0}));
        EXPECT_EQ(fakegl::Find("glColor4f")[0].args[3], 1.0);
    }
}

// The five turns of a particle undo the camera, the Korvan's pitch-over-yaw
// turn and the nozzle turn, so the quad faces the eye.
TEST(Particles, ExhaustBillboardUndoesEveryTurn) {
    struct Case {
        float cameraYaw, cameraPitch, korvanYaw, korvanPitch;
    } cases[] = {
        {0, 0, 0, 0},        {229.7704f, -8.1999f, 45, 0},   {25, 0, 45, 0},
        {-45, -45, 135, 30}, {363.57f, 15, 543.57f, -12.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cameraYaw);
        // sceneIndex -1 and backdropOff 1 keep DrawFrame's output to a camera set-up whose
        // rotations sit at calls 2 to 4.
        animationState = InitialAnimationState();
        animationState.cameraYaw = c.cameraYaw;
        animationState.cameraPitch = c.cameraPitch;
        animationState.korvanYaw = c.korvanYaw;
        animationState.korvanPitch = c.korvanPitch;
        animationState.sceneIndex = -1;
        animationState.backdropOff = 1;

        // The camera as the frame puts it on the projection matrix.
        fakegl::Reset();
        DrawFrame();
        // The chain is the eye's view of the nozzle: camera, then Korvan pitch, then Korvan yaw,
        // then the 90 degree nozzle turn; cases include yaws past 360 and negative angles.
        Matrix chain = Replay(Slice(fakegl::Calls(), 2, 3));
        // The Korvan: pitch outside yaw; then the nozzle turn.
        chain = Multiply(chain, Rotation(c.korvanPitch, 1, 0, 0));
        chain = Multiply(chain, Rotation(c.korvanYaw, 0, 1, 0));
        chain = Multiply(chain, Rotation(90, 1, 0, 0));

        ClearParticles();
        exhaustParticles[0].active = 1;
        exhaustParticles[0].life = 1;
        exhaustParticles[0].fadeRate = 0.01f;
        exhaustParticles[0].x = 0.25f;
        fakegl::Reset();
        DrawExhaustParticles();
        const CallList& calls = fakegl::Calls();
        CallList turns;
        for (const Call& call : calls)
            if (call.name == "glRotatef" || call.name == "glRotated")
                turns.push_back(call);
        ASSERT_EQ(turns.size(), 5u);
        // Replaying the particle's five turns onto that chain must give the identity in the upper
        // 3 × 3 block, read column-major as m[col * 4 + row].
        Matrix eye = Replay(turns, chain);
        for (int col = 0; col < 3; ++col)
            for (int row = 0; row < 3; ++row)
                EXPECT_NEAR(eye.m[col * 4 + row], col == row ? 1 : 0, 1e-5)
                    << "row " << row << " col " << col;
    }
}

TEST(Particles, ExplosionFirstFramesAndUndefinedSize) {
    DistinctTextureNames names;
    ClearParticles();
    ResetFilmRand();
    InitExhaustParticles();
    InitExplosionParticles();

    // First frame of a burst: all 50 at the origin, full size, own spin.
    fakegl::Reset();
    // On the first frame every explosion particle is at the origin with x + y = 0, so its size is
    // 1 and its rotation is its own spin, 186 for particle 0.
    DrawExplosionParticles();
    CallList calls = fakegl::Calls();
    CallList head = {C("glPushMatrix"), C("glDisable", {GL_DEPTH_TEST}),
                     C("glDisable", {GL_LIGHTING}), C("glScaled", {30, 30, 30})};
    EXPECT_TRUE(SameCalls(Slice(calls, 0, 4), head));
    CallList quad = Capture([] { DrawTexturedQuad(2.5f, 2.5f, quadNormalNone); });
    CallList first = {C("glColor4f", {1, 1, 0.5f, 1}),
                      C("glEnable", {GL_TEXTURE_2D}),
                      C("glCallList", {(double)wybuchTex}),
                      C("glEnable", {GL_BLEND}),
                      C("glPushMatrix"),
                      C("glTranslatef", {0, 0, 0}),
                      C("glRotatef", {186, 0, 0, 1}),
                      C("glScalef", {1, 1, 1})};
    Append(first, quad);
    Append(first, {C("glPopMatrix"), C("glDisable", {GL_BLEND})});
    EXPECT_TRUE(SameCalls(Slice(calls, 4, first.size()), first));
    EXPECT_EQ(CountOf(calls, "glBegin"), 50u);

    // Second frame: the 27 particles heading to x + y < 0 have no size and are
    // left out; the rest are drawn, and nothing undefined reaches GL.
    float x0 = explosionParticles[0].x;
    fakegl::Reset();
    DrawExplosionParticles();
    calls = fakegl::Calls();
    EXPECT_EQ(CountOf(calls, "glBegin"), 23u);
    EXPECT_EQ(CountOf(calls, "glScalef"), 23u);
    EXPECT_EQ(CountOf(calls, "glColor4f"), 50u);
    EXPECT_EQ(CountOf(calls, "glTranslatef"), 50u);
    // The square root of a negative sum would give NaN, so no argument must be infinite or NaN.
    EXPECT_TRUE(AllFinite(calls));
    EXPECT_TRUE(fakegl::Problems().empty());
    // The one left out still moves and fades.
    ASSERT_LT(explosionParticles[0].velX + explosionParticles[0].velY, 0);
    EXPECT_LT(explosionParticles[0].x, x0);
    // Life has lost the fade twice, once per call, even though the particle was not drawn.
    EXPECT_FLOAT_EQ(explosionParticles[0].life, 1 - 2 * 0.039f);
    EXPECT_FALSE(Enabled(GL_BLEND));
}

// The cases fit a size of 1 / (1 + sqrt(x + y)): sums 0, 1, 0.25 and 2.25 give 1, 0.5, 1 / 1.5 and
// 1 / 2.5 = 0.4; velocities stay zero, so the position is the one set here.
TEST(Particles, ExplosionSizeShrinksWithDistance) {
    struct Case {
        float x, y;
        double scale;
    } cases[] = {{0, 0, 1}, {0.5f, 0.5f, 0.5}, {0.25f, 0, 1 / 1.5}, {-0.5f, 2.75f, 0.4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x + c.y);
        ClearParticles();
        Particle& p = explosionParticles[3];
        p.active = 1, p.life = 1, p.fadeRate = 0.01f;
        p.x = c.x, p.y = c.y;
        fakegl::Reset();
        DrawExplosionParticles();
        std::vector<Call> scale = fakegl::Find("glScalef");
        ASSERT_EQ(scale.size(), 1u);
        EXPECT_NEAR(scale[0].args[0], c.scale, 1e-6);
        // The size is uniform: the x and z factors are equal.
        EXPECT_EQ(scale[0].args[0], scale[0].args[2]);
    }
}

TEST(Particles, ExplosionDiesOutAndRestartsWhereItStopped) {
    ClearParticles();
    Particle& p = explosionParticles[10];
    p.active = 1, p.life = 0.05f, p.fadeRate = 0.1f;
    p.velX = 30, p.velY = -3;
    fakegl::Reset();
    // Life 0.05 - 0.1 goes below zero in one call; an explosion particle then becomes inactive
    // instead of respawning, after moving right by its velocity.
    DrawExplosionParticles();
    EXPECT_EQ(p.active, 0);
    const float x = p.x, y = p.y, life = p.life;
    EXPECT_GT(x, 0);

    // Nothing live: no particle is drawn, blending and colour are left alone,
    // but lighting, depth test and texturing are still set.
    glEnable(GL_BLEND);
    glColor4f(0.1f, 0.2f, 0.3f, 0.4f);
    fakegl::Reset();
    // With nothing live, only the set-up and restore calls appear; the inactive particle neither
    // moves nor fades.
    DrawExplosionParticles();
    CallList idle = {C("glPushMatrix"),
                     C("glDisable", {GL_DEPTH_TEST}),
                     C("glDisable", {GL_LIGHTING}),
                     C("glScaled", {30, 30, 30}),
                     C("glEnable", {GL_LIGHTING}),
                     C("glEnable", {GL_DEPTH_TEST}),
                     C("glDisable", {GL_TEXTURE_2D}),
                     C("glPopMatrix")};
    EXPECT_TRUE(SameCalls(fakegl::Calls(), idle));
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.life, life);

    // Re-arming revives it in place.
    ResetFilmRand();
    // Re-arming sets active and life again but, as in the first test, keeps the position.
    InitExplosionParticles();
    EXPECT_EQ(p.active, 1);
    EXPECT_EQ(p.life, 1.0f);
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
}

} // namespace
