// The program's one window: its class, creation, message handling and the
// viewport and lens set on every resize.
#pragma once

#include "shell/host.h"

extern InstanceHandle appInstance;
// Both the window class name and the caption.
extern const char* const windowTitle;

const int windowX = 30;
const int windowY = 30;
const int windowWidth = 700; // outer size
const int windowHeight = 500;

// The entry point's work: builds the meshes (BuildModels), registers the
// class, creates, shows and paints the window (tick 0), and runs the message
// loop. Returns the exit code, 0 also when the class or the window cannot be
// made.
int FilmMain(InstanceHandle instance);

// FilmMain up to the message loop, for hosts that drive the messages
// themselves. Null when the class or the window cannot be made.
WindowHandle CreateMainWindow(InstanceHandle instance);

LResult MainWindowProc(WindowHandle window, unsigned message, WParam wParam, LParam lParam);

// Viewport over the whole client area and a 60-degree lens on the projection
// matrix; leaves the modelview current and the identity.
void ResizeViewport(int width, int height);
