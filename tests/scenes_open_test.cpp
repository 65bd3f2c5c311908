/*
 * Tests the film's opening scenes (title cards, title glow, text crawl, sun and flare, the
 * Korvan's pass and the asteroid) by driving the shared animationState through the timeline and
 * recording GL calls in fakegl. PlayTo rebuilds a known moment by restarting the film, resetting
 * fakegl and advancing tick by tick with recording off. Tests then capture a scene's calls and
 * compare them with a hand-built expected list, or replay the recorded transforms into a Matrix to
 * check where things end up in space. Some values advance only when a scene is drawn, so several
 * tests pick which ticks get frames.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>

#include "models/asteroid/asteroid.h"
#include "models/backdrop/backdrop.h"
#include "scenes/frame.h"
#include "tests/scene_calls.h"

using namespace scenecalls;

namespace {

// Plays the timeline from the film's start up to `lastTickToRun`, drawing
// the frames of the ticks that `drawFrame` picks (none by default: only the
// values the draw code advances need frames).
void PlayTo(int lastTickToRun, bool (*drawFrame)(int tick) = nullptr) {
    // The film must restart and fakegl must be reset before the start-up state is entered, so
    // every PlayTo begins from the same state whatever an earlier test left.
    StartFilm();
    fakegl::Reset();
    // Calls made while catching up are not kept, so a later Capture or Calls() holds only what the
    // test itself draws.
    fakegl::SetRecording(false);
    EnterStartUpState();
    for (int t = 0; t <= lastTickToRun; ++t) {
        // Tick 0 is the start state itself, so reaching tick N takes exactly N advances; the
        // assert below relies on this.
        if (t > 0)
            AdvanceTimeline();
        if (drawFrame && drawFrame(t))
            DrawFrame();
    }
    // Recording is turned back on before returning, because every test records the scene it draws
    // next.
    fakegl::SetRecording(true);
    ASSERT_EQ(animationState.tick, lastTickToRun);
}

// Lets expected lists include a whole textured quad without spelling out its vertex calls.
CallList Quad(float halfWidth, float halfHeight, QuadNormal normal) {
    return Capture([=] { DrawTexturedQuad(halfWidth, halfHeight, normal); });
}

TEST(OpeningScenes, TitleCards) {
    DistinctTextureNames names;
    struct Case {
        int tick;
        void (*draw)();
        const GLuint* card;
        float approach;
    } cases[] = {
        {0, DrawSplash1Scene, &splash1Tex, -1500},
        {100, DrawSplash1Scene, &splash1Tex, -500},
        {300, DrawSplash1Scene, &splash1Tex, -120},
        {600, DrawSplash2Scene, &splash2Tex, -120}, // where the first card stopped
        {990, DrawSplash2Scene, &splash2Tex, -120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tick);
        PlayTo(c.tick);
        // The first card closes in from -1500 (tick 0) through -500 (tick 100) to -120 by tick
        // 300, and the second card keeps that -120.
        EXPECT_FLOAT_EQ(animationState.approach, c.approach);
        // Alpha is read back rather than written into each row, so this test pins the approach and
        // the call order, not the fade.
        const float alpha = animationState.splashAlpha;
        // The order is: texture and blend on, bind the card through its list, push, move along z
        // by the approach, white at the fade alpha, a 60 by 55 quad facing +Z, then pop and switch
        // off in reverse.
        CallList expected = {
            C("glEnable", {GL_TEXTURE_2D}),        C("glEnable", {GL_BLEND}),
            C("glCallList", {(double)*c.card}),    C("glPushMatrix"),
            C("glTranslatef", {0, 0, c.approach}), C("glColor4f", {1, 1, 1, alpha})};
        Append(expected, Quad(60, 55, quadNormalPosZ));
        Append(expected,
               {C("glPopMatrix"), C("glDisable", {GL_BLEND}), C("glDisable", {GL_TEXTURE_2D})});
        EXPECT_TRUE(SameCalls(Capture(c.draw), expected));
    }
}

bool Scene2Frames(int tick) {
    // Selects ticks 1001 to 1500, the frames of scene 2, whose drawing advances values the
    // timeline alone does not.
    return 1000 < tick && tick <= 1500;
}

TEST(OpeningScenes, TitleGlowStacksSixteenCopiesAndResetsApproach) {
    PlayTo(1300, Scene2Frames);
    const AnimationState& s = animationState;
    ASSERT_EQ(s.sceneIndex, 2);
    EXPECT_EQ(s.approach, 0); // the frames of scene 2 so far
    // Approach is set away from 0 on purpose, so the checks below show that drawing the glow
    // brings it back to 0.
    animationState.approach = -120;

    // The logo is captured once and expected unchanged inside each of the sixteen copies.
    CallList logo = Capture(DrawTitleLogo);
    CallList expected = {C("glDisable", {GL_CULL_FACE}), C("glEnable", {GL_BLEND})};
    // Copy i sits 2*i further along z and is dimmer by 1/i: copy 1 is (0.25, 0.25, 0.1) and copy
    // 16 is (0.015625, 0.015625, 0.00625).
    for (int i = 1; i <= 16; ++i) {
        Append(expected,
               {C("glPushMatrix"), C("glTranslatef", {0, -30, 100}),
                C("glTranslatef", {0, 0, s.titleDepth}), C("glRotatef", {50, 0, 1, 0}),
                C("glRotatef", {s.objectYaw, 0, 1, 0}), C("glTranslatef", {0, 0, 2.0 * i}),
                C("glColor3f", {Single((double)0.25f / i), Single((double)0.25f / i),
                                Single((double)0.1f / i)})});
        Append(expected, logo);
        expected.push_back(C("glPopMatrix"));
    }
    Append(expected, {C("glDisable", {GL_BLEND}), C("glEnable", {GL_CULL_FACE})});

    CallList first = Capture(DrawTitleGlowScene);
    EXPECT_TRUE(SameCalls(first, expected));
    EXPECT_EQ(s.approach, 0);
    // Drawn again at the same tick it changes nothing more.
    EXPECT_TRUE(SameCalls(Capture(DrawTitleGlowScene), first));
    EXPECT_EQ(s.approach, 0);

    // Copy 1 and copy 16 as the film shows them.
    std::vector<Call> colors = fakegl::Find("glColor3f");
    ASSERT_EQ(colors.size(), 16u);
    EXPECT_EQ(colors[0].args, std::vector<double>({0.25f, 0.25f, 0.1f}));
    // 0.25/16 = 0.015625 and 0.1/16 = 0.00625, the last and faintest copy.
    EXPECT_EQ(colors[15].args, std::vector<double>({0.015625, 0.015625, 0.00625f}));
}

TEST(OpeningScenes, TextCrawlSlidesOnFromTheTitleScene) {
    DistinctTextureNames names;
    struct Case {
        bool (*drawFrame)(int);
        float firstSlide;
    } cases[] = {
        {Scene2Frames, 0.2f},
        {nullptr, -119.8f}, // without a frame of scene 2 the cards' -120 stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstSlide);
        // Tick 1501 is the first tick of scene 3.
        PlayTo(1501, c.drawFrame);
        ASSERT_EQ(animationState.sceneIndex, 3);
        CallList expected = {C("glEnable", {GL_TEXTURE_2D}),
                             C("glEnable", {GL_BLEND}),
                             C("glCallList", {(double)napisTex}),
                             C("glPushMatrix"),
                             C("glTranslatef", {0, -250, 150}),
                             C("glRotatef", {-45, 1, 0, 0}),
                             C("glTranslatef", {0, animationState.approach, 0}),
                             C("glColor4f", {1, 1, 1, 1})};
        Append(expected, Quad(80, 320, quadNormalPosZ));
        Append(expected,
               {C("glPopMatrix"), C("glDisable", {GL_BLEND}), C("glDisable", {GL_TEXTURE_2D})});
        EXPECT_TRUE(SameCalls(Capture(DrawTextCrawlScene), expected));
        EXPECT_FLOAT_EQ(animationState.approach, c.firstSlide);
    }

    // Only scene 2's ticks are drawn on the way to 5300, so the crawl's slide seen here comes from
    // the timeline.
    PlayTo(5300, Scene2Frames);
    ASSERT_EQ(animationState.sceneIndex, 3);
    fakegl::Reset();
    DrawTextCrawlScene();
    std::vector<Call> moves = fakegl::Find("glTranslatef");
    // The first translate places the tilted plane and the second slides the picture along it;
    // about 759.83 is expected by tick 5300.
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_NEAR(moves[1].args[1], 759.83, 0.01);

    // The picture's centre climbs the tilted plane.
    CallList toQuad;
    // Calls before glBegin are the transforms in force when the quad's vertices are sent.
    for (const Call& c : fakegl::Calls()) {
        if (c.name == "glBegin")
            break;
        toQuad.push_back(c);
    }
    Matrix place = Replay(toQuad);
    double centre[4] = {0, 0, 0, 1}, at[4];
    Transform(place, centre, at);
    // Turning -45 degrees about x sends a slide v along y to (y = v*0.7071, z = -v*0.7071); with v
    // about 759.83 the centre lands near y = 287.3, z = -387.3.
    EXPECT_NEAR(at[1], -250 + 0.7071068 * moves[1].args[1], 1e-3);
    EXPECT_NEAR(at[2], 150 - 0.7071068 * moves[1].args[1], 1e-3);
}

TEST(SunScenes, DiscRaysAndFlareRingsFollowTheSpinsAndTheCamera) {
    DistinctTextureNames names;
    struct Case {
        float cameraYaw, cloudSpin;
    } cases[] = {{180, 0}, {0, 359.9f}, {35.82f, 123.4f}, {199.9709f, 0.0872f}};
    // Ring i is shifted by d*xFactor[i], d*yFactor[i] with d = 180 - cameraYaw; at yaw 0, d = 180
    // and ring 4 moves by (14400, -3600).
    const double xFactor[5] = {60, -40, 30, -80, 80};
    const double yFactor[5] = {-15, 10, -7.5, 20, -20};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cameraYaw);
        animationState = InitialAnimationState();
        animationState.cameraYaw = c.cameraYaw;
        animationState.cloudSpin = c.cloudSpin;

        // The sun is placed from the identity: 5000 along z, half a turn about y, 18.43 degrees
        // about y and x, then 500 further out, with depth testing off for the disc, rays and
        // rings.
        CallList expected = {
            C("glPushMatrix"),
            C("glLoadIdentity"),
            C("glEnable", {GL_TEXTURE_2D}),
            C("glEnable", {GL_BLEND}),
            C("glTranslated", {0, 0, 5000}),
            C("glRotated", {180, 0, 1, 0}),
            C("glRotatef", {18.43f, 0, 1, 0}),
            C("glRotatef", {18.43f, 1, 0, 0}),
            C("glTranslated", {0, 0, 500}),
            C("glDisable", {GL_DEPTH_TEST}),
            C("glPushMatrix"),
            C("glCallList", {(double)slonceTex}),
            C("glRotatef", {c.cloudSpin * 2.0f, 0, 0, 1}),
            C("glColor4f", {1, 1, 1, 1}),
        };
        Append(expected, Quad(900, 900, quadNormalNegZ));
        Append(expected,
               {C("glPopMatrix"), C("glPushMatrix"), C("glTranslated", {0, 0, 20}),
                C("glCallList", {(double)promienieTex}),
                C("glRotatef", {-c.cloudSpin * 2.0f, 0, 0, 1}), C("glColor4f", {1, 1, 1, 1})});
        Append(expected, Quad(900, 900, quadNormalNegZ));
        expected.push_back(C("glPopMatrix"));
        // Rings reuse textures: kolocTex for rings 0 and 3, kolonTex for rings 2 and 4.
        const GLuint ringTex[5] = {kolocTex, kolozTex, kolonTex, kolocTex, kolonTex};
        const float half[5] = {900, 600, 400, 800, 1500};
        const double d = 180.0 - (double)c.cameraYaw;
        for (int i = 0; i < 5; ++i) {
            Append(expected,
                   {C("glPushMatrix"),
                    C("glTranslatef", {Single(d * xFactor[i]), Single(d * yFactor[i]), 0}),
                    C("glCallList", {(double)ringTex[i]}), C("glColor4f", {1, 1, 1, 0.12f})});
            Append(expected, Quad(half[i], half[i], quadNormalNegZ));
            expected.push_back(C("glPopMatrix"));
        }
        Append(expected, {C("glEnable", {GL_DEPTH_TEST}), C("glDisable", {GL_BLEND}),
                          C("glDisable", {GL_TEXTURE_2D}), C("glPopMatrix")});

        fakegl::Reset();
        EnterStartUpState();
        // The mark is set after the start-up calls, so Section("sun") holds the scene's calls
        // alone.
        fakegl::Mark("sun");
        DrawSunFlareScene();
        EXPECT_TRUE(SameCalls(fakegl::Section("sun"), expected));
        EXPECT_TRUE(fakegl::Problems().empty());
        // A depth of 1 means every push in the scene is matched by a pop.
        EXPECT_EQ(fakegl::GetState().modelviewDepth, 1);
        EXPECT_TRUE(Enabled(GL_DEPTH_TEST));
        EXPECT_FALSE(Enabled(GL_BLEND));
        EXPECT_FALSE(Enabled(GL_TEXTURE_2D));
        // The last ring's colour, alpha 0.12, is left current after the scene returns.
        EXPECT_EQ(fakegl::GetState().color[3], 0.12f);

        // The rings' shifts as the film shows them.
        std::vector<Call> moves = fakegl::Find("glTranslatef");
        ASSERT_EQ(moves.size(), 5u);
        // At yaw 180, d is 0, so every ring sits on the sun with no shift.
        if (c.cameraYaw == 180) {
            for (const Call& m : moves)
                EXPECT_EQ(m.args, std::vector<double>({0, 0, 0}));
        }
        if (c.cameraYaw == 0) {
            EXPECT_EQ(moves[4].args, std::vector<double>({14400, -3600, 0}));
        }
    }
}

TEST(SunScenes, SunStandsInWorldCoordinates) {
    animationState = InitialAnimationState();
    fakegl::Reset();
    DrawSunFlareScene();
    const CallList& calls = fakegl::Calls();
    // Whatever the caller's modelview, the sun is placed from the identity.
    Matrix callers = Multiply(Translation(300, -40, 7), Rotation(33, 0.3, 1, 0.2));
    // The first ten calls run up to and including the glDisable of the depth test, after which the
    // sun's place is set.
    CallList placing = Slice(calls, 0, 10); // up to and with the depth test off
    Matrix sun = Replay(placing, callers);
    double centre[4] = {0, 0, 0, 1}, front[4] = {0, 0, 1, 0}, at[4], facing[4];
    Transform(sun, centre, at);
    Transform(sun, front, facing);
    EXPECT_NEAR(at[0], -150, 1);
    EXPECT_NEAR(at[1], -158, 1);
    EXPECT_NEAR(at[2], 4550, 1);
    EXPECT_NEAR(facing[0], -0.30, 0.01);
    EXPECT_NEAR(facing[1], -0.32, 0.01);
    EXPECT_NEAR(facing[2], -0.90, 0.01);
    // And the caller's matrix is back on return.
    Matrix after = Replay(calls, callers);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(after.m[i], callers.m[i]);
}

TEST(SunScenes, KorvanPassesNoseFirstAtFortyFiveDegrees) {
    PlayTo(6300);
    ASSERT_EQ(animationState.sceneIndex, 5);
    animationState.korvanYaw = 0;
    const float approach = animationState.approach;
    // Fifty ticks of scene 5 at 40 units each give 2000.
    EXPECT_EQ(approach, 50 * 40); // ticks 6251 to 6300

    // Building the expected list runs draw code that can change the film's state, so a snapshot is
    // taken and restored before the real draw.
    const FilmSnapshot before = SaveFilm();
    CallList expected = Capture(DrawSunFlareScene);
    Append(expected, {C("glPushMatrix"), C("glTranslated", {-1700, -2900, -2700}),
                      C("glTranslatef", {approach, 0, approach}), C("glRotatef", {45, 0, 1, 0})});
    // The expected plumes are built as the scene builds them, after it has set the ship's yaw to
    // 45.
    animationState.korvanYaw = 45;             // the plumes undo the ship's turn
    Append(expected, KorvanWithPlumes(false)); // the ship, then its glow over it
    expected.push_back(C("glPopMatrix"));
    RestoreFilm(before);

    fakegl::Reset();
    DrawSunPassScene();
    EXPECT_TRUE(SameCalls(fakegl::Calls(), expected));
    EXPECT_EQ(fakegl::GetState().modelviewDepth, 1);
    // Drawing the pass leaves the ship's yaw at 45 for the scenes after it.
    EXPECT_EQ(animationState.korvanYaw, 45);
}

TEST(AsteroidScene, RockAndKorvanPlacement) {
    struct Case {
        int tick;
        float objectPitch, objectYaw, approach;
    } cases[] = {
        {6400, 0, 8, 0},
        {6450, (float)(std::sin(50 / 30.0) * 8), (float)(std::cos(50 / 35.0) * 8), 50 * 80},
    };
    const AnimationState& s = animationState;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tick);
        // Only tick 6399, a scene 5 frame, is drawn, which is what sets the ship's yaw to 45.
        PlayTo(c.tick, [](int tick) { return tick == 6399; }); // scene 5 sets the Korvan's yaw
        ASSERT_EQ(s.sceneIndex, 6);
        const float yawBefore = s.korvanYaw, pitchBefore = s.korvanPitch;

        // The rock is still whole before tick 6498; the Korvan's plumes lie
        // under the ship.
        const FilmSnapshot before = SaveFilm();
        // The rock stands at (5000, -80, 3750) turned 160 degrees; the Korvan is turned 50 and
        // -19.4 degrees, moved forward by the approach and drawn at half size.
        CallList expected = {
            C("glPushMatrix"), C("glTranslated", {5000, -80, 3750}), C("glRotated", {160, 0, 1, 0}),
            C("glRotatef", {c.objectPitch, 1, 0, 0}), C("glRotatef", {c.objectYaw, 0, 1, 0})};
        Append(expected, Capture(DrawAsteroidWithSign));
        Append(expected, {C("glPopMatrix"), C("glPushMatrix"),
                          C("glTranslated", {-800, -2600, -1000}), C("glRotatef", {50, 0, 1, 0}),
                          C("glRotatef", {-19.4f, 1, 0, 0}), C("glTranslatef", {0, 0, c.approach}),
                          C("glPushMatrix"), C("glScalef", {0.5f, 0.5f, 0.5f})});
        Append(expected, KorvanWithPlumes(true));
        Append(expected, {C("glPopMatrix"), C("glPopMatrix")});
        RestoreFilm(before);

        fakegl::Reset();
        DrawAsteroidScene();
        EXPECT_TRUE(SameCalls(fakegl::Calls(), expected));
        EXPECT_EQ(fakegl::GetState().modelviewDepth, 1);
        // The scene leaves the Korvan's turn as scene 5 set it.
        EXPECT_EQ(s.korvanYaw, yawBefore);
        EXPECT_EQ(s.korvanPitch, pitchBefore);
        EXPECT_EQ(s.korvanYaw, 45);
    }

    // At tick 6499 the Korvan passes close by the rock.
    PlayTo(6499);
    fakegl::Reset();
    DrawAsteroidScene();
    // Up to the Korvan's half-size scale, wherever the flying sign leaves it.
    size_t scale = 0;
    // Searches the recorded calls for the half-size scale, so the ship's origin can be found
    // whatever calls the sign draws before it.
    while (scale < fakegl::Calls().size() &&
           !(fakegl::Calls()[scale].name == "glScalef" &&
             fakegl::Calls()[scale].args == std::vector<double>{0.5f, 0.5f, 0.5f}))
        ++scale;
    CallList toShip = Slice(fakegl::Calls(), 0, scale + 1);
    Matrix ship = Replay(toShip);
    double origin[4] = {0, 0, 0, 1}, at[4];
    Transform(ship, origin, at);
    // Distance from the ship's origin to the rock's centre (5000, -80, 3750), expected about 145
    // at tick 6499.
    double gap = std::sqrt((at[0] - 5000) * (at[0] - 5000) + (at[1] + 80) * (at[1] + 80) +
                           (at[2] - 3750) * (at[2] - 3750));
    EXPECT_NEAR(gap, 145, 1);
}

// What each scene finds and leaves, handed on from the backdrop and the
// scene before.
TEST(OpeningScenes, RenderStateHandedOn) {
    struct Case {
        int tick;
        float shininess;
        float specular[4];
        float color[4];
        bool splashAlpha;
    } cases[] = {
        {300, 1, {1, 1, 1, 1}, {1, 1, 1, 0}, true},
        {600, 1, {1, 1, 1, 1}, {1, 1, 1, 0}, true},
        {1300, 6, {0.01f, 0.01f, 0.01f, 1}, {0.015625f, 0.015625f, 0.00625f, 1}, false},
        {2000, 1, {1, 1, 1, 1}, {1, 1, 1, 1}, false},
        {5400, 1, {1, 1, 1, 1}, {1, 1, 1, 0.12f}, false},
        {6300, 1, {1, 1, 1, 1}, {1, 1, 1, 0.12f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tick);
        PlayTo(c.tick);
        // The first frame from the start-up state, then a frame from what the
        // first one left.
        DrawFrame();
        DrawFrame();
        const fakegl::State& state = fakegl::GetState();
        EXPECT_TRUE(fakegl::Problems().empty());
        EXPECT_FALSE(Enabled(GL_TEXTURE_2D));
        EXPECT_FALSE(Enabled(GL_BLEND));
        EXPECT_TRUE(Enabled(GL_DEPTH_TEST));
        EXPECT_TRUE(Enabled(GL_CULL_FACE));
        EXPECT_TRUE(Enabled(GL_LIGHTING));
        // In scene 5 the ship sets its own material, so only the enables are checked.
        if (animationState.sceneIndex == 5)
            continue; // the Korvan's own material follows
        // The quads take the cloud shell's shininess and the frame's white
        // specular; the logo sets its own.
        for (int face = 0; face < 2; ++face) {
            EXPECT_EQ(state.shininess[face], c.shininess);
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(state.specular[face][i], c.specular[i]);
        }
        // Splash rows take the live fade alpha; the 1300 row expects the last glow copy's colour
        // and the logo's shininess of 6.
        float alpha = c.splashAlpha ? animationState.splashAlpha : c.color[3];
        EXPECT_EQ(state.color[0], c.color[0]);
        EXPECT_EQ(state.color[1], c.color[1]);
        EXPECT_EQ(state.color[2], c.color[2]);
        EXPECT_EQ(state.color[3], alpha);
    }
}

// Scenes 0 to 6 as the film plays them, a frame every fourth tick and at
// every scene change (every tick would only repeat the same calls).
TEST(OpeningScenes, FilmRunsCleanThroughTheAsteroid) {
    DistinctTextureNames names;
    StartFilm();
    fakegl::Reset();
    EnterStartUpState();
    int lastScene = -1;
    int frames = 0;
    for (int t = 0; t < 6700; ++t) {
        if (t > 0)
            AdvanceTimeline();
        // Starting lastScene at -1 makes tick 0 count as a scene start.
        bool sceneStart = animationState.sceneIndex != lastScene;
        lastScene = animationState.sceneIndex;
        if (t % 4 != 0 && !sceneStart)
            continue;
        // Only every 97th tick and scene starts are recorded; the other frames are still drawn and
        // their problems, matrix mode and stack depths still checked.
        bool keep = t % 97 == 0 || sceneStart;
        fakegl::SetRecording(keep);
        DrawFrame();
        ++frames;
        ASSERT_TRUE(fakegl::Problems().empty()) << "tick " << t << ": " << fakegl::Problems()[0];
        const fakegl::State& state = fakegl::GetState();
        // Every frame must end in projection mode with both matrix stacks back at depth 1.
        ASSERT_EQ(state.matrixMode, (GLenum)GL_PROJECTION) << "tick " << t;
        ASSERT_EQ(state.projectionDepth, 1) << "tick " << t;
        ASSERT_EQ(state.modelviewDepth, 1) << "tick " << t;
        if (keep) {
            ASSERT_TRUE(AllFinite(fakegl::Calls())) << "tick " << t;
            ASSERT_EQ(fakegl::Calls().back().name, "glFlush");
            // Keep memory small; the next frame starts from the start-up
            // enables instead of this frame's.
            fakegl::Reset();
            EnterStartUpState();
            glMatrixMode(GL_PROJECTION);
        }
    }
    fakegl::SetRecording(true);
    EXPECT_EQ(animationState.sceneIndex, 6);
    // Multiples of 4 alone give 6700/4 = 1675 frames, so anything above 1600 shows that drawing
    // did not stop early.
    EXPECT_GT(frames, 1600);
}

} // namespace
