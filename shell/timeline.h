// The film's clock and script: one record of everything that changes while
// the film plays, and the one-tick step that advances it.
#pragma once

struct AnimationState {
    int tick;
    int sceneIndex;
    int backdropOff;
    float cameraX;
    float cameraY;
    float cameraZ;
    float cameraYaw;
    float cameraPitch;
    float cameraHeading;
    float cloudSpin;
    float planetSpin;
    float approach;
    float splashAlpha;
    float titleDepth;
    float objectYaw;
    float objectPitch;
    float korvanYaw;
    float korvanPitch;
    float korvanRoll;
    float signOffsetX;
    float signOffsetY;
    float signSpin;
    float chaseDriftX;
    float chaseDriftY;
    float chaseDriftZ;
    float chaseKorvanBob;
    float chaseKorvanSway;
    float chaseDromid1X;
    float chaseDromid1Roll;
    float chaseDromid1BoltOffset;
    int chaseDromid1BoltFireTick;
    float chaseDromid2X;
    float chaseDromid2Roll;
    float chaseDromid2BoltOffset;
    int chaseDromid2BoltFireTick;
    float dogfightKorvanBob;
    float dogfightKorvanSway;
    float dogfightKorvanBoltOffset;
    int dogfightKorvanBoltFireTick;
    float dogfightDromid1X;
    float dogfightDromid1Y;
    float dogfightDromid1Roll;
    float dogfightDromid1BoltOffset;
    int dogfightDromid1BoltFireTick;
    float dogfightDromid2X;
    float dogfightDromid2Y;
    float dogfightDromid2Roll;
    float dogfightDromid2DriftX;
    float dogfightDromid2DriftY;
    float dogfightDromid2Tumble;
    float dogfightDromid2BoltOffset;
    int dogfightDromid2BoltFireTick;
    float duelSeparation;
    float duelDromidTumble;
    float duelFlameScale;
    float duelWhiteAlpha;
    float creditsScroll;
    float creditsWhiteAlpha;
};

extern AnimationState animationState;

// The start values, as the record holds them before the first tick.
AnimationState InitialAnimationState();

// Where the scenes hand over. Scenes 1 to 5 begin on the tick after the last
// tick of the scene before; scenes 6 to 10 are set up on their first tick.
const int splash1LastTick = 500;
const int splash2LastTick = 1000;
const int titleGlowLastTick = 1500;
const int textCrawlLastTick = 5300;
const int sunFlareLastTick = 6250;
const int asteroidFirstTick = 6400;
const int chaseFirstTick = 6700;
const int dogfightFirstTick = 7150;
const int duelFirstTick = 7405;
const int creditsFirstTick = 7750;

// The film ends at this tick: the step that reaches it reports true.
const int lastTick = 10600;

// One timer tick. Returns true when the film has reached its last tick.
bool AdvanceTimeline();
