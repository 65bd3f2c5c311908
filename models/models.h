// The film's mesh data, built in one visible step of start-up.
#pragma once

// Builds every model's part meshes: the Korvan, the Dromid, the backdrop and
// title logo, then the asteroid set piece. The first call does the work
// (a few hundred milliseconds); later calls do nothing. The shell makes it
// before the window is created, so the first frame finds every part built.
void BuildModels();
