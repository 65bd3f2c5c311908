/*
 * Runs the shell's window, timer, paint, dialog, pixel-format and GL-context calls against one
 * in-memory record, so the film draws into an OSMesa buffer instead of onto a display.
 * OffscreenOpen sets the size and calls CreateMainWindow, which only yields a window if
 * HostRegisterClass has stored a procedure and class name first. HostCreateWindow allocates the
 * RGBA buffer, and HostMakeCurrent binds a context to it. Each OffscreenTick sends one wmTimer
 * and, if something invalidated the window, one wmPaint, whose HostSwapBuffers finishes GL so the
 * buffer holds the frame that WriteFramePng flips and saves. Every handle given out is the address
 * of that one record, or of its dialog text map.
 */
#include "platform/offscreen/offscreen_host.h"

#include <GL/osmesa.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "resources/resources.h"
#include "shell/window.h"

namespace {

// OSMesa hands out RGBA with 8 bits a channel and at most 24 depth bits: the
// one format on offer.
const int offeredFormat = 1;
// One constant feeds both the descriptor and the context, so the depth the format reports is the
// depth the context is made with.
const int offeredDepthBits = 24;

// The whole state of the single window; format 0 means no pixel format has been set yet, and the
// requested size stays at 700 by 500 unless OffscreenOpen sets another.
struct Offscreen {
    // Null until HostRegisterClass; HostCreateWindow refuses to run without it.
    WindowProcedure procedure = nullptr;
    std::string className;
    int requestedWidth = 700;
    int requestedHeight = 500;
    bool alive = false;
    int width = 0;
    int height = 0;
    // width * height * 4 bytes that OSMesa draws into; emptied when the window is destroyed.
    std::vector<unsigned char> pixels;
    int format = 0;
    bool timerRunning = false;
    // Sent back as the wParam of each wmTimer, as a desktop timer message would carry it.
    unsigned timerId = 0;
    // Set on creation and by HostInvalidateRect, cleared by HostValidateRect; a tick paints only
    // while it is set.
    bool paintPending = false;
    // Checked by HostRunMessageLoop before each tick, so a posted quit stops the loop before the
    // next frame.
    bool quitPosted = false;
    int quitCode = 0;
    // Text of each addressed control of the current dialog, keyed by control id.
    std::map<int, std::string> dialogTexts;
    bool dialogEnded = false;
    intptr_t dialogResult = 0;
};

// A single instance: the process has at most one window and one dialog at a time.
Offscreen host;

// Handle arguments are ignored throughout, since every handle names this same record.
WindowHandle TheWindow() {
    return reinterpret_cast<WindowHandle>(&host);
}
DeviceContextHandle TheDC() {
    return reinterpret_cast<DeviceContextHandle>(&host);
}
// Points at the text map rather than the record, so a dialog handle differs from the window
// handle.
DialogHandle TheDialog() {
    return reinterpret_cast<DialogHandle>(&host.dialogTexts);
}

} // namespace

// A width or height of zero or less is rejected before any state changes.
bool OffscreenOpen(int width, int height) {
    if (width <= 0 || height <= 0)
        return false;
    host.requestedWidth = width;
    host.requestedHeight = height;
    if (!CreateMainWindow(nullptr))
        return false;
    // The window is only usable if a context is current on the buffer once creation has run.
    if (OSMesaGetCurrentContext())
        return true;
    OffscreenClose(); // a context made but not current goes too
    return false;
}

bool OffscreenTick(bool paint) {
    // A stopped timer also ends ticking, so a film that kills its timer stops the loop.
    if (!host.alive || !host.timerRunning)
        return false;
    host.procedure(TheWindow(), wmTimer, host.timerId, 0);
    // The timer handler may destroy the window, which frees the buffer; no paint may follow then.
    if (!host.alive)
        return false;
    // Paints only when something invalidated the window; the paint handler is expected to validate
    // it again.
    if (paint && host.paintPending)
        host.procedure(TheWindow(), wmPaint, 0, 0);
    return true;
}

void OffscreenClose() {
    HostDestroyWindow(TheWindow());
}

bool OffscreenIsOpen() {
    return host.alive;
}
WindowHandle OffscreenWindow() {
    return TheWindow();
}
int OffscreenWidth() {
    return host.width;
}
int OffscreenHeight() {
    return host.height;
}
const unsigned char* OffscreenPixels() {
    return host.pixels.data();
}

std::string OffscreenDialogText(int controlId) {
    auto it = host.dialogTexts.find(controlId);
    // An id the dialog never had gives an empty string.
    return it == host.dialogTexts.end() ? std::string() : it->second;
}

// libpng reports failure by a long jump back here; nothing is changed
// between the jump's set-up and its landing.
static bool WritePng(FILE* file, int width, int height, png_bytep* rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    // Three channels of eight bits, matching the rows WriteFramePng builds; the rows are already
    // top first, so no transform is set.
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool WriteFramePng(const char* path) {
    // An empty buffer means no window is open.
    if (host.pixels.empty())
        return false;
    const int width = host.width;
    const int height = host.height;
    // For 700 by 500 this is 1,050,000 bytes, against 1,400,000 in the RGBA buffer.
    std::vector<unsigned char> rgb((size_t)width * height * 3);
    std::vector<png_bytep> rows(height);
    for (int y = 0; y < height; ++y) {
        // OSMesa keeps the bottom row first; PNG wants the top row first.
        const unsigned char* from = &host.pixels[(size_t)(height - 1 - y) * width * 4];
        unsigned char* to = &rgb[(size_t)y * width * 3];
        for (int x = 0; x < width; ++x)
            std::memcpy(to + 3 * x, from + 4 * x, 3);
        rows[y] = to;
    }

    FILE* file = std::fopen(path, "wb");
    if (!file)
        return false;
    bool written = WritePng(file, width, height, rows.data());
    // The file is closed even when writing failed, and a failed close also counts as failure,
    // since buffered bytes are written then.
    return std::fclose(file) == 0 && written;
}

// USER32.

bool HostRegisterClass(const WindowClass* windowClass) {
    // Only the procedure and the name are kept; registering again replaces them.
    host.procedure = windowClass->windowProcedure;
    host.className = windowClass->className;
    return true;
}

WindowHandle HostCreateWindow(uint32_t, const char* className, const char*, uint32_t, int, int, int,
                              int, WindowHandle, int, InstanceHandle, void*) {
    // Refuses before registration, for any other class name, and while a window is already alive.
    if (!host.procedure || host.className != className || host.alive)
        return nullptr;
    // The picture is the client area; the outer size asked for has no meaning here.
    host.width = host.requestedWidth;
    host.height = host.requestedHeight;
    // Zeroed, four bytes a pixel, before any message runs, so the context can bind to it during
    // creation.
    host.pixels.assign((size_t)host.width * host.height * 4, 0);
    host.format = 0; // a new window has no pixel format yet
    host.alive = true;
    host.paintPending = true; // a new window needs painting
    // Cleared so that a quit posted for an earlier window does not end this one's loop.
    host.quitPosted = false;
    // wmCreate comes before wmSize, in the order a desktop window receives them.
    host.procedure(TheWindow(), wmCreate, 0, 0);
    host.procedure(TheWindow(), wmSize, 0, MakeLParam(host.width, host.height));
    return TheWindow();
}

// Nothing to show without a display.
void HostShowWindow(WindowHandle, int) {}

void HostUpdateWindow(WindowHandle window) {
    // Paints at once only if a paint is pending, as UpdateWindow does.
    if (host.alive && host.paintPending)
        host.procedure(window, wmPaint, 0, 0);
}

int HostRunMessageLoop() {
    // Ends on a posted quit, on a destroyed window, or once the timer is stopped.
    while (!host.quitPosted && OffscreenTick(true)) {
    }
    // The code of the last HostPostQuitMessage, or 0 if none was ever posted.
    return host.quitCode;
}

LResult HostDefWindowProc(WindowHandle window, unsigned message, WParam, LParam) {
    // Only wmClose has a default here: it destroys the window, as File > Exit would.
    if (message == wmClose)
        HostDestroyWindow(window);
    return 0;
}

DeviceContextHandle HostGetDC(WindowHandle) {
    return TheDC();
}

void HostSetTimer(WindowHandle, unsigned id, unsigned) {
    // One timer only: the interval is ignored, so each tick stands for one period, and a second
    // call replaces the id.
    host.timerRunning = true;
    host.timerId = id;
}

void HostKillTimer(WindowHandle, unsigned) {
    host.timerRunning = false;
}

void HostInvalidateRect(WindowHandle, bool) {
    // The erase flag has no meaning here; without a window nothing is marked.
    if (host.alive)
        host.paintPending = true;
}

void HostValidateRect(WindowHandle) {
    host.paintPending = false;
}

void HostDestroyWindow(WindowHandle window) {
    // Returns at once when no window is alive, so closing twice sends wmDestroy only once.
    if (!host.alive)
        return;
    // wmDestroy is sent while the window still counts as alive, so its handler sees the buffer and
    // the context.
    host.procedure(window, wmDestroy, 0, 0);
    host.alive = false;
    host.paintPending = false;
    // The picture goes with its window; WM_DESTROY has released the context
    // that drew into it.
    std::vector<unsigned char>().swap(host.pixels);
}

void HostPostQuitMessage(int exitCode) {
    // Only sets flags; the loop stops before its next tick.
    host.quitPosted = true;
    host.quitCode = exitCode;
}

intptr_t HostDialogBox(InstanceHandle, int dialogResource, WindowHandle, DialogProcedure procedure,
                       LParam initParam) {
    const DialogResource* resource = FindDialogResource(dialogResource);
    // An unknown resource gives -1 without running the procedure.
    if (!resource)
        return -1;
    host.dialogTexts.clear();
    // Controls marked unaddressed get no entry, so several of them never overwrite one another.
    for (int i = 0; i < resource->controlCount; ++i)
        if (resource->controls[i].id != unaddressedControl)
            host.dialogTexts[resource->controls[i].id] = resource->controls[i].text;
    // Reset so the result of an earlier dialog never carries over.
    host.dialogEnded = false;
    host.dialogResult = 0;
    procedure(TheDialog(), wmInitDialog, 0, initParam);
    if (!host.dialogEnded)
        procedure(TheDialog(), wmCommand, idOk, 0);
    return host.dialogResult;
}

void HostEndDialog(DialogHandle, intptr_t result) {
    host.dialogEnded = true;
    host.dialogResult = result;
}

void HostSetDlgItemText(DialogHandle, int controlId, const char* text) {
    // An id not in the resource gets a new entry.
    host.dialogTexts[controlId] = text;
}

// GDI32.

int HostChoosePixelFormat(DeviceContextHandle, const PixelFormatDescriptor*) {
    // Whatever the descriptor asks for, the single offered format is chosen.
    return offeredFormat;
}

bool HostSetPixelFormat(DeviceContextHandle, int format, const PixelFormatDescriptor*) {
    // A format can be set once per window, as on the desktop; a second call fails.
    if (format != offeredFormat || host.format != 0)
        return false;
    host.format = format;
    return true;
}

int HostGetPixelFormat(DeviceContextHandle) {
    return host.format;
}

int HostDescribePixelFormat(DeviceContextHandle, int format, unsigned size,
                            PixelFormatDescriptor* descriptor) {
    // Returns 1, the number of formats offered, or 0 for any other format or a short buffer.
    if (format != offeredFormat || size < sizeof(PixelFormatDescriptor))
        return 0;
    PixelFormatDescriptor d = {};
    d.nSize = sizeof d;
    d.nVersion = 1;
    // Drawing to a bitmap without double buffering or a palette, as the memory buffer is drawn.
    d.dwFlags = pfdDrawToBitmap | pfdSupportOpenGL;
    d.iPixelType = pfdTypeRgba;
    d.cColorBits = 24;
    d.cRedBits = d.cGreenBits = d.cBlueBits = d.cAlphaBits = 8;
    // Red in the lowest byte and alpha in the highest, matching the buffer's RGBA byte order.
    d.cRedShift = 0;
    d.cGreenShift = 8;
    d.cBlueShift = 16;
    d.cAlphaShift = 24;
    d.cDepthBits = offeredDepthBits;
    d.iLayerType = pfdMainPlane;
    *descriptor = d;
    return 1;
}

// The offered format needs no palette, so these are never reached.
PaletteHandle HostCreatePalette(const LogPalette*) {
    return nullptr;
}
PaletteHandle HostSelectPalette(DeviceContextHandle, PaletteHandle, bool) {
    return nullptr;
}
unsigned HostRealizePalette(DeviceContextHandle) {
    return 0;
}
void HostUpdateColors(DeviceContextHandle) {}
void HostDeleteObject(PaletteHandle) {}

// The picture is the buffer itself; finishing makes it complete.
void HostSwapBuffers(DeviceContextHandle) {
    // Without a current context there is nothing to finish.
    if (OSMesaGetCurrentContext())
        glFinish();
}

// WGL.

RenderContextHandle HostCreateContext(DeviceContextHandle) {
    // A context needs the pixel format set first, as with WGL.
    if (host.format != offeredFormat)
        return nullptr;
    // llvmpipe's rasterizer threads must all stop whenever a texture image in
    // use is specified again, and the film does that at every bind, hundreds
    // of times a frame: drawing on this thread is many times faster. Read
    // when the first context is made; a value already set is kept.
    setenv("LP_NUM_THREADS", "0", 0);
    // RGBA with the offered depth, no stencil or accumulation bits, and no shared context.
    OSMesaContext context = OSMesaCreateContextExt(OSMESA_RGBA, offeredDepthBits, 0, 0, nullptr);
    return reinterpret_cast<RenderContextHandle>(context);
}

bool HostMakeCurrent(DeviceContextHandle, RenderContextHandle context) {
    if (!context)
        return OSMesaMakeCurrent(nullptr, nullptr, 0, 0, 0);
    // Binds the context to the window's buffer at its current size, so the window must exist when
    // this is called.
    return OSMesaMakeCurrent(reinterpret_cast<OSMesaContext>(context), host.pixels.data(),
                             GL_UNSIGNED_BYTE, host.width, host.height);
}

bool HostDeleteContext(RenderContextHandle context) {
    // A null context is refused, so deleting nothing reports failure.
    if (!context)
        return false;
    OSMesaDestroyContext(reinterpret_cast<OSMesaContext>(context));
    return true;
}
