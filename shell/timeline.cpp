/*
 * Moves the film one tick forward by changing the one global AnimationState. AdvanceTimeline
 * raises the tick and turns the two spins. It then runs a chain of tick-range tests, each owning
 * one scene's motion and setting sceneIndex. Scenes 6 to 10 start through EnterScene on their
 * exact first tick, which puts the camera at a fixed pose and sets approach to 0. Every float is
 * stepped through Accumulate, so each step is worked in double and rounded once. The ranges use
 * strict comparisons, so a boundary tick such as 500 or 5500 falls in neither neighbouring range.
 */
#include "shell/timeline.h"

#include <cmath>

#include "scenes/particles.h"
#include "shell/single_precision.h"

// Every field starts at zero except three, so tests can reset the record by assigning this.
AnimationState InitialAnimationState() {
    AnimationState s = {};
    s.approach = -1500;
    s.duelFlameScale = 80;
    s.creditsWhiteAlpha = 1;
    return s;
}

// Set during static initialisation, before any window exists.
AnimationState animationState = InitialAnimationState();

// A cut to a scene that starts from a set camera; `approach` starts again
// from 0 for the scene's own travel.
static void EnterScene(AnimationState& s, int sceneIndex, float cameraX, float cameraY,
                       float cameraZ, float cameraYaw, float cameraPitch) {
    // The whole camera pose is overwritten, so nothing from the scene before carries over.
    // sceneIndex, camera and approach are the only fields set here.
    s.sceneIndex = sceneIndex;
    s.cameraX = cameraX;
    s.cameraY = cameraY;
    s.cameraZ = cameraZ;
    s.cameraYaw = cameraYaw;
    s.cameraPitch = cameraPitch;
    s.approach = 0;
}

// Heading is yaw minus 90 degrees, and each tick moves 7.5 units along it, 6.5 down, with yaw
// +0.35 and pitch -0.15. X uses h in double while Z uses the stored float heading, so the two see
// different roundings. Example: yaw 0 gives h = -90; sin is -1, so X gains 7.5; cos is about 0, so
// Z barely moves.
static void FlyThrough(AnimationState& s) {
    const double k = (double)0.017453292f;
    double h = (double)s.cameraYaw - 90.0;
    s.cameraHeading = (float)h;
    Accumulate(s.cameraX, -(std::sin(h * k) * 7.5));
    Accumulate(s.cameraZ, -(std::cos((double)s.cameraHeading * k) * 7.5));
    Accumulate(s.cameraY, -6.5);
    Accumulate(s.cameraYaw, (double)0.35f);
    Accumulate(s.cameraPitch, -(double)0.15f);
}

bool AdvanceTimeline() {
    AnimationState& s = animationState;

    // The tick is raised first, so the first timer call handles tick 1; tick 0 is the frame
    // painted before any timer.
    s.tick += 1;
    const int t = s.tick;

    // The wrap tests look at the unrounded sums.
    if (Accumulate(s.cloudSpin, -(double)0.1f) < 0)
        s.cloudSpin = 360;
    if (Accumulate(s.planetSpin, (double)0.03f) > 360)
        s.planetSpin = 0;

    // Ticks 1 to 138: approach goes from -1500 to -120 (138 × 10), and splashAlpha reaches about
    // 0.828 (138 × 0.006).
    if (t < 139) {
        Accumulate(s.approach, 10.0);
        Accumulate(s.splashAlpha, 0.006);
    }
    if (289 < t && t < splash1LastTick) {
        // The test comes before the step, so the last step may leave splashAlpha slightly below 0.
        if (s.splashAlpha > 0)
            Accumulate(s.splashAlpha, -0.005);
    }
    if (splash1LastTick < t && t < splash2LastTick) {
        // Set on every tick of the range; on tick 500 itself sceneIndex is still 0.
        s.sceneIndex = 1;
        if (splash1LastTick < t && t < 600 && s.splashAlpha < 1)
            Accumulate(s.splashAlpha, 0.01);
        if (700 < t && t < splash2LastTick && s.splashAlpha > 0)
            Accumulate(s.splashAlpha, -0.005);
    }
    if (splash2LastTick < t && t < titleGlowLastTick) {
        s.sceneIndex = 2;
        // Title motion by phase. Depth falls 2.3 a tick over ticks 1001 to 1249 (about -572.7).
        // Yaw then falls 0.5 a tick over 1251 to 1349, and depth rises 2 a tick over 1351 to 1399.
        // Finally depth falls 50 a tick up to 1499. Ticks 1250, 1350 and 1400 move nothing.
        if (splash2LastTick < t && t < 1250)
            Accumulate(s.titleDepth, -2.3);
        if (1250 < t && t < 1350)
            Accumulate(s.objectYaw, -0.5);
        if (1350 < t && t < 1400)
            Accumulate(s.titleDepth, 2.0);
        if (1400 < t && t < titleGlowLastTick)
            Accumulate(s.titleDepth, -50.0);
    }
    if (titleGlowLastTick < t && t < textCrawlLastTick) {
        s.sceneIndex = 3;
        Accumulate(s.approach, 0.2);
    }
    if (textCrawlLastTick < t && t < sunFlareLastTick) {
        s.sceneIndex = 4;
        // Held at 0 on every tick of scene 4, whatever scene 3 left.
        s.approach = 0;
        // Until 5500 the heading follows the yaw. From 5501 to 5969 FlyThrough takes over. On tick
        // 5500 itself, and from 5970 to 6250, the camera holds still.
        if (textCrawlLastTick < t && t < 5500) {
            Accumulate(s.cameraPitch, (double)0.2f);
            Accumulate(s.cameraYaw, (double)0.18f);
            s.cameraHeading = s.cameraYaw;
        }
        if (5500 < t && t < 5970)
            FlyThrough(s);
    }
    if (sunFlareLastTick < t && t < asteroidFirstTick) {
        s.sceneIndex = 5;
        Accumulate(s.approach, (double)40.0f);
        Accumulate(s.cameraYaw, 0.2);
        Accumulate(s.cameraPitch, 0.15);
    }
    if (t == asteroidFirstTick) {
        EnterScene(s, 6, 5000, 0, 4000, 25, 0);
        s.objectYaw = 8;
        s.objectPitch = 0;
    }
    if (asteroidFirstTick < t && t < chaseFirstTick) {
        // The object rocks by at most ±8 degrees on both axes, timed from the scene's own start.
        s.objectPitch = Wave(std::sin, (double)(t - asteroidFirstTick), 30, 8);
        s.objectYaw = Wave(std::cos, (double)(t - asteroidFirstTick), 35, 8);
        Accumulate(s.approach, (double)80.0f);
    }
    if (t == chaseFirstTick) {
        EnterScene(s, 7, 4000, 0, 2000, -5, 20);
        s.korvanRoll = 0;
    }
    if (6750 < t && t < 6900)
        Accumulate(s.cameraYaw, 0.25);
    // The group drifts and the camera follows it step for step.
    if (chaseFirstTick < t && t < dogfightFirstTick) {
        Accumulate(s.chaseDriftX, 20.0);
        Accumulate(s.chaseDriftY, 16.0);
        Accumulate(s.chaseDriftZ, 20.0);
        Accumulate(s.cameraX, 20.0);
        Accumulate(s.cameraY, 16.0);
        Accumulate(s.cameraZ, 20.0);
        if (7100 < t && t < dogfightFirstTick) {
            Accumulate(s.korvanRoll, 4.0);
            Accumulate(s.approach, 2.0);
        }
    }
    if (t == dogfightFirstTick) {
        EnterScene(s, 8, 11000, 5000, 9000, 270, 15);
        s.korvanRoll = 0;
    }
    if (dogfightFirstTick < t && t < duelFirstTick) {
        // The swing is formed before it is damped: the order of the two
        // products shows in the roll's last digits.
        double swing = std::sin((double)(t - dogfightFirstTick) / 25.0) * 35.0;
        // The damping factor is 1 on the first tick and shrinks toward exp(-254/200) by tick 7404.
        s.korvanRoll = (float)(std::exp((double)(dogfightFirstTick - t) / 200.0) * swing);
        if (dogfightFirstTick < t && t < 7250)
            Accumulate(s.cameraYaw, std::sin((double)(t - dogfightFirstTick) / 31.83) * 1.47);
        if (7200 < t && t < duelFirstTick) {
            double wave = std::sin((double)(t - 7200) / 190.98593);
            // approach and cameraZ swing in opposite directions, so their sum stays 9000 up to
            // float rounding.
            s.approach = (float)(wave * 450.0);
            s.cameraZ = (float)(wave * -450.0 + 9000.0);
        }
    }
    if (t == duelFirstTick) {
        EnterScene(s, 9, 0, 0, 0, -45, -45);
        s.korvanRoll = 0;
        s.korvanYaw = 0;
        s.korvanPitch = 0;
        // A second build after the one made at context creation, so the duel starts from new
        // explosion particles.
        InitExplosionParticles();
    }
    if (t == creditsFirstTick) {
        EnterScene(s, 10, 0, 0, 0, 0, 0);
        s.korvanRoll = 0;
        s.korvanYaw = 0;
        s.korvanPitch = 0;
        // After this cut, no branch here changes the record again; only tick and the two spins
        // move.
        s.backdropOff = 1;
    }
    // True only on the step that reaches lastTick exactly; any later call returns false.
    return t == lastTick;
}
