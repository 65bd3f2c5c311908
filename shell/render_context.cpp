#include "shell/context.h"

#include <GL/glu.h>

#include "scenes/frame.h"
#include "scenes/particles.h"
#include "textures/textures.h"

const unsigned filmTimer = 1;
const unsigned filmTimerMilliseconds = 20;

const PixelFormatDescriptor pixelFormatDescriptor = {
    sizeof(PixelFormatDescriptor),
    1,
    pfdDrawToWindow | pfdSupportOpenGL | pfdDoubleBuffer,
    pfdTypeRgba,
    24,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0, // colour bits and shifts: any
    0,
    0,
    0,
    0,
    0, // no accumulation buffer
    32,
    0, // no stencil
    0, // no auxiliary buffers
    pfdMainPlane,
    0,
    0,
    0,
    0,
};

void ApplyPixelFormat(DeviceContextHandle dc) {
    int format = HostChoosePixelFormat(dc, &pixelFormatDescriptor);
    HostSetPixelFormat(dc, format, &pixelFormatDescriptor);
}

// The largest level of a channel, as stored in a byte.
static int ChannelMax(int bits) {
    return bits >= 8 ? 255 : (1 << bits) - 1;
}

// Entry i's byte for one channel: its level spread evenly over 0..255. A
// channel without bits stays 0.
static uint8_t ChannelLevel(int i, int shift, int max) {
    if (max == 0)
        return 0;
    int level = (shift < 8 ? i >> shift : 0) & max;
    return (uint8_t)(level * 255.0 / max);
}

PaletteHandle BuildPalette(DeviceContextHandle dc) {
    PixelFormatDescriptor format = {};
    if (!HostDescribePixelFormat(dc, HostGetPixelFormat(dc), sizeof format, &format))
        return nullptr; // no format was set
    if (!(format.dwFlags & pfdNeedPalette))
        return nullptr;
    if (format.cColorBits > 8)
        return nullptr; // a logical palette holds at most 256 entries

    // Never more than 256 entries, so the block needs no allocation.
    LogPalette block = {};
    int count = 1 << format.cColorBits;
    block.palVersion = 0x300;
    block.palNumEntries = (uint16_t)count;
    int redMax = ChannelMax(format.cRedBits);
    int greenMax = ChannelMax(format.cGreenBits);
    int blueMax = ChannelMax(format.cBlueBits);
    for (int i = 0; i < count; ++i) {
        PaletteEntry& entry = block.palPalEntry[i];
        entry.peRed = ChannelLevel(i, format.cRedShift, redMax);
        entry.peGreen = ChannelLevel(i, format.cGreenShift, greenMax);
        entry.peBlue = ChannelLevel(i, format.cBlueShift, blueMax);
        entry.peFlags = 0;
    }

    PaletteHandle made = HostCreatePalette(&block);
    if (!made)
        return nullptr;
    HostSelectPalette(dc, made, false);
    HostRealizePalette(dc);
    return made;
}

// No result is tested: without a format or a context the GL calls draw
// nothing, and the timer and timeline go on.
void CreateRenderContext(WindowHandle window) {
    deviceContext = HostGetDC(window);
    ApplyPixelFormat(deviceContext);
    palette = BuildPalette(deviceContext);
    renderContext = HostCreateContext(deviceContext);
    HostMakeCurrent(deviceContext, renderContext);
    InitRenderState();
    // This order fixes which random numbers each array gets.
    InitExhaustParticles();
    InitExplosionParticles();
    BuildTextureLists();
    quadric = gluNewQuadric(); // null when it cannot be made: no bolts then
    HostSetTimer(window, filmTimer, filmTimerMilliseconds);
}

void DestroyRenderContext(WindowHandle window) {
    HostMakeCurrent(deviceContext, nullptr);
    HostDeleteContext(renderContext);
    renderContext = nullptr;
    if (palette)
        HostDeleteObject(palette);
    palette = nullptr;
    HostKillTimer(window, filmTimer);
    HostPostQuitMessage(0);
}

LResult QueryNewPalette(WindowHandle window) {
    if (!palette)
        return 0;
    HostSelectPalette(deviceContext, palette, false);
    unsigned realized = HostRealizePalette(deviceContext);
    HostInvalidateRect(window, false);
    return realized;
}

LResult PaletteChanged(WindowHandle window, WindowHandle changedBy) {
    if (palette && changedBy != window) {
        HostSelectPalette(deviceContext, palette, false);
        HostRealizePalette(deviceContext);
        HostUpdateColors(deviceContext);
    }
    return 0;
}
