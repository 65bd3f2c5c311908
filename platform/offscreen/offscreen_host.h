// The film without a display: the window procedure driven on an OSMesa
// picture in memory, one timer step and one paint per tick. Serves the
// film_offscreen tool, tests and benchmarks. One film per process: the
// film's state is never reset.
#pragma once

#include <string>

#include "shell/host.h"

// Makes the window on a picture of this size, as a desktop would: create
// (the whole start-up set-up), size, show and the first paint, tick 0.
// Textures are read from the working directory. False when the picture
// cannot be made or OSMesa gives no context; no window is left open then.
bool OffscreenOpen(int width, int height);

// One timer tick and then, when paint is true, the frame it asks for.
// Returns false once the film has ended and the window is gone; the tick
// that ends the film draws nothing.
bool OffscreenTick(bool paint);

// Destroys the window if it is still there, as File > Exit does; its
// context and picture go with it.
void OffscreenClose();

bool OffscreenIsOpen();
WindowHandle OffscreenWindow();
int OffscreenWidth();
int OffscreenHeight();

// The picture: RGBA bytes, bottom row first; none once the window is gone.
const unsigned char* OffscreenPixels();

// Writes the picture as an 8-bit RGB PNG, top row first.
bool WriteFramePng(const char* path);

// The text of a control of the last dialog run; the offscreen host answers
// every dialog with OK as soon as it has opened.
std::string OffscreenDialogText(int controlId);
