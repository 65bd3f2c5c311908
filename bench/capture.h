// Records the GL calls of one frame and sends them again, three ways: as
// recorded, and with the same geometry as client vertex arrays, either still
// re-specifying each texture through its list or binding texture objects
// made once. The recording layer stands between the film and OSMesa for the
// whole run; outside a capture it only passes each call on.
#pragma once

#include <cstddef>

// Makes room for a frame's calls; after start-up, so its time is not counted.
void PrepareCapture();
void StartCapture();
void StopCapture();

struct CaptureCounts {
    size_t calls;      // GL calls recorded, GLU's own included
    size_t primitives; // begin and end pairs
    size_t vertices;
    size_t listCalls; // texture images re-specified
};
CaptureCounts CountCapture();

enum ReplayKind {
    replayImmediate,          // every recorded call, as the film sent it
    replayArraysWithLists,    // begin/end runs as client arrays, lists still called
    replayArraysWithTextures, // the same, binding texture objects made once
};

// Sends the captured frame once more. The array replays save and restore
// all GL state around themselves; the immediate replay leaves the state the
// film's own frame left. The caller finishes and times.
void ReplayCapture(ReplayKind kind);

// Makes one texture object per texture list from the film's files, as the
// lists would specify them. False when a file cannot be read.
bool MakeReplayTextures();

// Start-up marks, in seconds on the steady clock, 0 until seen: the first
// list name asked for (the texture lists begin) and the first clear (the
// first frame begins).
extern double firstGenListsTime;
extern double firstClearTime;
double SteadySeconds();
