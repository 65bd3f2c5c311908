#include "shell/timeline.h"

#include <cmath>

#include "scenes/particles.h"
#include "shell/single_precision.h"

AnimationState InitialAnimationState() {
    AnimationState s = {};
    s.approach = -1500;
    s.duelFlameScale = 80;
    s.creditsWhiteAlpha = 1;
    return s;
}

AnimationState animationState = InitialAnimationState();

static void SetCameraPosition(AnimationState& s, float x, float y, float z) {
    s.cameraX = x;
    s.cameraY = y;
    s.cameraZ = z;
}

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

    s.tick += 1;
    const int t = s.tick;

    // The wrap tests look at the unrounded sums.
    if (Accumulate(s.cloudSpin, -(double)0.1f) < 0)
        s.cloudSpin = 360;
    if (Accumulate(s.planetSpin, (double)0.03f) > 360)
        s.planetSpin = 0;

    if (t < 139) {
        Accumulate(s.approach, 10.0);
        Accumulate(s.splashAlpha, 0.006);
    }
    if (289 < t && t < 500) {
        if (s.splashAlpha > 0)
            Accumulate(s.splashAlpha, -0.005);
    }
    if (500 < t && t < 1000) {
        s.sceneIndex = 1;
        if (500 < t && t < 600 && s.splashAlpha < 1)
            Accumulate(s.splashAlpha, 0.01);
        if (700 < t && t < 1000 && s.splashAlpha > 0)
            Accumulate(s.splashAlpha, -0.005);
    }
    if (1000 < t && t < 1500) {
        s.sceneIndex = 2;
        if (1000 < t && t < 1250)
            Accumulate(s.titleDepth, -2.3);
        if (1250 < t && t < 1350)
            Accumulate(s.objectYaw, -0.5);
        if (1350 < t && t < 1400)
            Accumulate(s.titleDepth, 2.0);
        if (1400 < t && t < 1500)
            Accumulate(s.titleDepth, -50.0);
    }
    if (1500 < t && t < 5300) {
        s.sceneIndex = 3;
        Accumulate(s.approach, 0.2);
    }
    if (5300 < t && t < 6250) {
        s.sceneIndex = 4;
        s.approach = 0;
        if (5300 < t && t < 5500) {
            Accumulate(s.cameraPitch, (double)0.2f);
            Accumulate(s.cameraYaw, (double)0.18f);
            s.cameraHeading = s.cameraYaw;
        }
        if (5500 < t && t < 5970)
            FlyThrough(s);
    }
    if (6250 < t && t < 6400) {
        s.sceneIndex = 5;
        Accumulate(s.approach, (double)40.0f);
        Accumulate(s.cameraYaw, 0.2);
        Accumulate(s.cameraPitch, 0.15);
    }
    if (t == 6400) {
        s.sceneIndex = 6;
        SetCameraPosition(s, 5000, 0, 4000);
        s.cameraYaw = 25;
        s.cameraPitch = 0;
        s.approach = 0;
        s.objectYaw = 8;
        s.objectPitch = 0;
    }
    if (6400 < t && t < 6700) {
        s.objectPitch = Wave(std::sin, (double)(t - 6400), 30, 8);
        s.objectYaw = Wave(std::cos, (double)(t - 6400), 35, 8);
        Accumulate(s.approach, (double)80.0f);
    }
    if (t == 6700) {
        s.sceneIndex = 7;
        SetCameraPosition(s, 4000, 0, 2000);
        s.cameraYaw = -5;
        s.cameraPitch = 20;
        s.approach = 0;
        s.korvanRoll = 0;
    }
    if (6750 < t && t < 6900)
        Accumulate(s.cameraYaw, 0.25);
    if (6700 < t && t < 7150) {
        Accumulate(s.chaseDriftX, 20.0);
        Accumulate(s.chaseDriftY, 16.0);
        Accumulate(s.chaseDriftZ, 20.0);
        Accumulate(s.cameraX, 20.0);
        Accumulate(s.cameraY, 16.0);
        Accumulate(s.cameraZ, 20.0);
        if (7100 < t && t < 7150) {
            Accumulate(s.korvanRoll, 4.0);
            Accumulate(s.approach, 2.0);
        }
    }
    if (t == 7150) {
        s.sceneIndex = 8;
        SetCameraPosition(s, 11000, 5000, 9000);
        s.cameraYaw = 270;
        s.cameraPitch = 15;
        s.korvanRoll = 0;
        s.approach = 0;
    }
    if (7150 < t && t < 7405) {
        double swing = std::sin((double)(t - 7150) / 25.0) * 35.0;
        s.korvanRoll = (float)(std::exp((double)(7150 - t) / 200.0) * swing);
        if (7150 < t && t < 7250)
            Accumulate(s.cameraYaw, std::sin((double)(t - 7150) / 31.83) * 1.47);
        if (7200 < t && t < 7405) {
            double wave = std::sin((double)(t - 7200) / 190.98593);
            s.approach = (float)(wave * 450.0);
            s.cameraZ = (float)(wave * -450.0 + 9000.0);
        }
    }
    if (t == 7405) {
        s.sceneIndex = 9;
        SetCameraPosition(s, 0, 0, 0);
        s.cameraYaw = -45;
        s.cameraPitch = -45;
        s.korvanRoll = 0;
        s.approach = 0;
        s.korvanYaw = 0;
        s.korvanPitch = 0;
        InitExplosionParticles();
    }
    if (t == 7750) {
        s.sceneIndex = 10;
        SetCameraPosition(s, 0, 0, 0);
        s.cameraYaw = 0;
        s.cameraPitch = 0;
        s.korvanRoll = 0;
        s.approach = 0;
        s.korvanYaw = 0;
        s.korvanPitch = 0;
        s.backdropOff = 1;
    }
    return t == lastTick;
}
