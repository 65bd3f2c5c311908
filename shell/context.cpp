#include "shell/context.h"

#include "scenes/frame.h"

// Plain handles, kept apart from the code that makes them so that anything
// drawing bolts can link without a window system.
DeviceContextHandle deviceContext;
PaletteHandle palette;
RenderContextHandle renderContext;
GLUquadric* quadric;
