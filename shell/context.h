// The rendering context joined to the window: device context, pixel format,
// palette, OpenGL context, the start-up render state, and the set-up and
// tear-down the window procedure runs on create and destroy.
#pragma once

#include "shell/host.h"

// Null until the window is created.
extern DeviceContextHandle deviceContext;
extern PaletteHandle palette; // null when the pixel format needs none
extern RenderContextHandle renderContext;

// Double-buffered RGBA, 24 colour bits, 32 depth bits.
extern const PixelFormatDescriptor pixelFormatDescriptor;

void ApplyPixelFormat(DeviceContextHandle dc);
// Null when the window's format needs no palette; otherwise the palette,
// already selected and realised.
PaletteHandle BuildPalette(DeviceContextHandle dc);
void InitRenderState();

// WM_CREATE, WM_DESTROY and the two palette messages.
void CreateRenderContext(WindowHandle window);
void DestroyRenderContext(WindowHandle window);
LResult QueryNewPalette(WindowHandle window);
LResult PaletteChanged(WindowHandle window, WindowHandle changedBy);
