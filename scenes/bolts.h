// Laser bolts: thin open tubes on the shared quadric, unlit, in the shooter's
// colour, moved along the shooter's forward axis by a per-bolt offset.
#pragma once

// One bolt, 100 long along +z; left out when there is no quadric.
void DrawBolt();

// A Dromid's pair from its two chin guns, `boltOffset` ahead.
void DrawBoltPair(float boltOffset);

// The firing rule, once per drawn frame: on a multiple of `period` strictly
// inside the window the offset restarts; for 50 ticks after the last firing
// it grows by 50.
void AdvanceBolt(float& boltOffset, int& boltFireTick, int fireAfter, int fireBefore, int period);
