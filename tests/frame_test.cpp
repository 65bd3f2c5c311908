#include <gtest/gtest.h>

#include <GL/gl.h>

#include <climits>

#include "models/backdrop/backdrop.h"
#include "scenes/frame.h"
#include "tests/scene_calls.h"

using namespace scenecalls;

namespace {

const double colorAndDepth = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;

// entryMode is the matrix mode set before DrawFrame runs; any nonzero backdropOff leaves out the
// whole backdrop.
struct FrameCase {
    GLenum entryMode;
    int backdropOff;
    float x, y, z, yaw, pitch;
};

TEST(FrameDraw, CameraBackdropAndSpecularReset) {
    DistinctTextureNames names;
    // The cases mix both entry modes with zero, one and seven for backdropOff, and include a
    // camera far from the origin with fractional angles.
    const FrameCase cases[] = {
        {GL_MODELVIEW, 0, 12.5f, -3, 400, 30.5f, -12.25f},
        {GL_PROJECTION, 0, -1131.28f, -3048.5f, -2152.95f, 199.9709f, -30.5499f},
        {GL_MODELVIEW, 1, 0, 0, 0, -45, -45},
        {GL_PROJECTION, 7, 5000, 0, 4000, 25, 0},
    };
    for (const FrameCase& f : cases) {
        SCOPED_TRACE(f.backdropOff);
        animationState = InitialAnimationState();
        AnimationState& s = animationState;
        s.sceneIndex = 11; // no renderer: the frame's own calls alone
        s.backdropOff = f.backdropOff;
        s.cameraX = f.x, s.cameraY = f.y, s.cameraZ = f.z;
        s.cameraYaw = f.yaw, s.cameraPitch = f.pitch;
        s.planetSpin = 17.31f, s.cloudSpin = 250.1f;

        // DrawFrame is expected to select the projection matrix itself whatever mode it was
        // entered in, then apply pitch about x, then yaw about y, then move by the negated camera
        // position.
        CallList expected = {
            C("glClear", {colorAndDepth}),
            C("glMatrixMode", {GL_PROJECTION}),
            C("glPushMatrix"),
            C("glRotatef", {f.pitch, 1, 0, 0}),
            C("glRotatef", {360.0f - f.yaw, 0, 1, 0}),
            C("glTranslatef", {-f.x, -f.y, -f.z}),
            C("glMatrixMode", {GL_MODELVIEW}),
        };
        if (f.backdropOff == 0) {
            CallList sky = Capture(DrawSkySphere);
            CallList planet = Capture(DrawPlanet);
            CallList clouds = Capture(DrawCloudShell);
            // The sky sphere is drawn scaled by 4 in every direction with its texture list bound.
            Append(expected, {C("glPushMatrix"), C("glEnable", {GL_TEXTURE_2D}),
                              C("glCallList", {(double)gwiazdyTex}), C("glScalef", {4, 4, 4})});
            Append(expected, sky);
            // The planet is moved to (-2000, -2000, -1000) and spun by planetSpin with blending
            // off; the cloud shell below uses the same place, spun by cloudSpin, with blending on.
            Append(expected,
                   {C("glDisable", {GL_TEXTURE_2D}), C("glPopMatrix"), C("glPushMatrix"),
                    C("glDisable", {GL_BLEND}), C("glEnable", {GL_TEXTURE_2D}),
                    C("glCallList", {(double)ziemiaTex}), C("glTranslatef", {-2000, -2000, -1000}),
                    C("glRotatef", {17.31f, 0, 1, 0})});
            Append(expected, planet);
            Append(expected,
                   {C("glDisable", {GL_TEXTURE_2D}), C("glPopMatrix"), C("glPushMatrix"),
                    C("glEnable", {GL_BLEND}), C("glEnable", {GL_TEXTURE_2D}),
                    C("glCallList", {(double)chmuryTex}), C("glTranslatef", {-2000, -2000, -1000}),
                    C("glRotatef", {250.1f, 0, 1, 0})});
            Append(expected, clouds);
            Append(expected,
                   {C("glDisable", {GL_TEXTURE_2D}), C("glDisable", {GL_BLEND}), C("glPopMatrix")});
        }
        // The specular reset to white comes after the backdrop in every case, and the projection
        // pop closes the camera push before the flush.
        Append(expected, {C("glMaterialfv", {GL_FRONT_AND_BACK, GL_SPECULAR, 1, 1, 1, 1}),
                          C("glMatrixMode", {GL_PROJECTION}), C("glPopMatrix"), C("glFlush")});

        fakegl::Reset();
        // The mode is set before the marker, so this glMatrixMode stays out of the section being
        // compared.
        glMatrixMode(f.entryMode);
        fakegl::Mark("frame");
        DrawFrame();
        EXPECT_TRUE(SameCalls(fakegl::Section("frame"), expected));
        EXPECT_TRUE(fakegl::Problems().empty());
        // The frame ends in projection mode with both stacks back at depth 1, whichever mode it
        // started in.
        EXPECT_EQ(fakegl::GetState().matrixMode, (GLenum)GL_PROJECTION);
        EXPECT_EQ(fakegl::GetState().projectionDepth, 1);
        EXPECT_EQ(fakegl::GetState().modelviewDepth, 1);
        // The backdrop leaves texturing and blending off for the scene.
        if (f.backdropOff == 0) {
            EXPECT_FALSE(Enabled(GL_TEXTURE_2D));
            EXPECT_FALSE(Enabled(GL_BLEND));
        }
    }
}

// The camera turn on the projection matrix takes the camera to the eye and
// its heading to the eye's -z.
TEST(FrameDraw, CameraLooksAlongItsHeading) {
    // Each case pairs a heading with the direction it should face in world space.
    struct Case {
        float yaw, pitch;
        double ahead[3]; // a point 100 units ahead of the camera, from the camera
    } cases[] = {
        {0, 0, {0, 0, -100}},  {90, 0, {-100, 0, 0}}, {180, 0, {0, 0, 100}},
        {-90, 0, {100, 0, 0}}, {0, 90, {0, -100, 0}}, // a positive pitch looks down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        animationState = InitialAnimationState();
        // Index -1 draws no scene and backdropOff 1 skips the backdrop, so only the camera calls
        // matter here.
        animationState.sceneIndex = -1;
        animationState.backdropOff = 1;
        animationState.cameraX = 300, animationState.cameraY = -20, animationState.cameraZ = 45;
        animationState.cameraYaw = c.yaw, animationState.cameraPitch = c.pitch;
        fakegl::Reset();
        DrawFrame();
        // Calls 2 to 5 follow glClear and glMatrixMode: the push, the pitch turn, the yaw turn and
        // the move.
        CallList camera = Slice(fakegl::Calls(), 2, 4); // push, two turns, move
        Matrix view = Replay(camera);
        double atCamera[4] = {300, -20, 45, 1}, eye[4];
        // The move by the negated position alone takes the camera to the origin; the turns then
        // keep it there.
        Transform(view, atCamera, eye);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(eye[i], 0, 1e-3);
        // For yaw 90 the turn is 270 degrees about y, which takes the world offset (-100, 0, 0) to
        // (0, 0, -100). For pitch 90 the x turn takes (0, -100, 0) to (0, 0, -100).
        double ahead[4] = {300 + c.ahead[0], -20 + c.ahead[1], 45 + c.ahead[2], 1};
        Transform(view, ahead, eye);
        EXPECT_NEAR(eye[0], 0, 1e-3);
        EXPECT_NEAR(eye[1], 0, 1e-3);
        EXPECT_NEAR(eye[2], -100, 1e-3);
    }
}

TEST(FrameDraw, DispatchesOnSceneIndex) {
    DistinctTextureNames names;
    // Indices 0 to 6 have renderers; -1, 11, 12 and both int limits must draw no scene at all, so
    // their expected list stays empty.
    const int sceneIndices[] = {0, 1, 2, 3, 4, 5, 6, -1, 11, 12, INT_MIN, INT_MAX};
    for (int scene : sceneIndices) {
        SCOPED_TRACE(scene);
        animationState = InitialAnimationState();
        animationState.tick = 6400; // before the signpost breaks away
        animationState.backdropOff = 1;
        animationState.approach = 35;

        // What the renderer sends on its own, from the same state.
        CallList expected;
        bool whole = true;
        // Capturing a renderer can change the animation state, so the state is saved here and
        // restored before the frame is drawn from the same start.
        AnimationState before = animationState;
        switch (scene) {
        case 0:
            expected = Capture(DrawSplash1Scene);
            break;
        case 1:
            expected = Capture(DrawSplash2Scene);
            break;
        case 2:
            expected = Capture(DrawTitleGlowScene);
            break;
        case 3:
            expected = Capture(DrawTextCrawlScene);
            break;
        case 4:
            expected = Capture(DrawSunFlareScene);
            break;
        // Only a prefix is compared, since the calls after this translate depend on the exhaust
        // having been moved.
        case 5: // up to the Korvan, which moves the exhaust when drawn
            expected = Capture(DrawSunFlareScene);
            Append(expected, {C("glPushMatrix"), C("glTranslated", {-1700, -2900, -2700})});
            whole = false;
            break;
        case 6:
            // Scene 6 is checked only up to its first push and translate.
            expected = {C("glPushMatrix"), C("glTranslated", {5000, -80, 3750})};
            whole = false;
            break;
        default:
            break;
        }
        animationState = before;
        animationState.sceneIndex = scene;

        fakegl::Reset();
        DrawFrame();
        const CallList& calls = fakegl::Calls();
        // glClear, 6 camera calls, the specular reset; then the scene up to
        // the closing glMatrixMode, glPopMatrix, glFlush.
        ASSERT_GE(calls.size(), 11u);
        ASSERT_EQ(calls[7].name, "glMaterialfv");
        // Eight calls come before the scene (glClear, six camera calls, glMaterialfv) and three
        // after it, eleven in all; for example 20 recorded calls leave a scene part of 9 calls
        // starting at index 8.
        CallList scenePart = Slice(calls, 8, calls.size() - 11);
        if (whole)
            EXPECT_TRUE(SameCalls(scenePart, expected));
        else
            EXPECT_TRUE(SameCalls(Slice(scenePart, 0, expected.size()), expected));
        EXPECT_TRUE(fakegl::Problems().empty());
        EXPECT_EQ(fakegl::GetState().projectionDepth, 1);
        EXPECT_EQ(fakegl::GetState().modelviewDepth, 1);
        EXPECT_EQ(calls.back().name, "glFlush");
    }
}

TEST(TexturedQuad, CornersNormalAndWinding) {
    struct Case {
        float halfWidth, halfHeight;
        QuadNormal normal;
    } cases[] = {
        {60, 55, quadNormalPosZ},
        {900, 900, quadNormalNegZ},
        {0.5f, 0.5f, quadNormalNone},
        {80, 320, quadNormalPosZ},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.halfWidth);
        fakegl::Reset();
        DrawTexturedQuad(c.halfWidth, c.halfHeight, c.normal);
        const double w = c.halfWidth, h = c.halfHeight;
        // The strip's four corners go top right, top left, bottom right, bottom left, each texture
        // coordinate matching its corner; a normal is sent only for the two z directions.
        CallList expected = {C("glBegin", {GL_TRIANGLE_STRIP})};
        if (c.normal == quadNormalPosZ)
            expected.push_back(C("glNormal3f", {0, 0, 1}));
        if (c.normal == quadNormalNegZ)
            expected.push_back(C("glNormal3f", {0, 0, -1}));
        Append(expected,
               {C("glTexCoord2d", {1, 1}), C("glVertex3f", {w, h, 0}), C("glTexCoord2d", {0, 1}),
                C("glVertex3f", {-w, h, 0}), C("glTexCoord2d", {1, 0}), C("glVertex3f", {w, -h, 0}),
                C("glTexCoord2d", {0, 0}), C("glVertex3f", {-w, -h, 0}), C("glEnd")});
        EXPECT_TRUE(SameCalls(fakegl::Calls(), expected));

        // Both strip triangles turn counter-clockwise seen from +z (the second
        // one is taken in the strip's alternating order).
        std::vector<Call> v = fakegl::Find("glVertex3f");
        ASSERT_EQ(v.size(), 4u);
        // The z part of the cross product of the edges a→b and a→d; it is positive when a, b, d
        // turn counter-clockwise seen from +z. For the 60 by 55 case, corners 0, 1, 2 give
        // (-120)(-110) - 0 = 13200.
        auto crossZ = [&](int a, int b, int d) {
            return (v[b].args[0] - v[a].args[0]) * (v[d].args[1] - v[a].args[1]) -
                   (v[b].args[1] - v[a].args[1]) * (v[d].args[0] - v[a].args[0]);
        };
        EXPECT_GT(crossZ(0, 1, 2), 0);
        // A strip's second triangle, corners 1, 2, 3, has the opposite winding, so it is taken as
        // 2, 1, 3 to check the facing that is actually drawn.
        EXPECT_GT(crossZ(2, 1, 3), 0);
        EXPECT_TRUE(fakegl::Problems().empty());
    }
}

} // namespace
