// The window-system calls the shell makes, as one narrow interface that each
// host implements: the desktop host, the offscreen host, and a native
// Windows host. Calls, structures, message numbers and flags follow USER32,
// GDI32 and WGL, so a Windows host passes them straight through; the names
// differ from <windows.h> so that both can be included together.
#pragma once

#include <cstdint>

// Opaque handles (HWND, HDC, HPALETTE, HGLRC, HINSTANCE on Windows). A dialog
// is a window there as well.
typedef struct HostWindow* WindowHandle;
typedef struct HostDeviceContext* DeviceContextHandle;
typedef struct HostPalette* PaletteHandle;
typedef struct HostRenderContext* RenderContextHandle;
typedef struct HostInstance* InstanceHandle;
typedef struct HostDialog* DialogHandle;

typedef uintptr_t WParam;
typedef intptr_t LParam;
typedef intptr_t LResult;

typedef LResult (*WindowProcedure)(WindowHandle window, unsigned message, WParam wParam,
                                   LParam lParam);
typedef intptr_t (*DialogProcedure)(DialogHandle dialog, unsigned message, WParam wParam,
                                    LParam lParam);

// Message numbers, as Windows numbers them.
enum : unsigned {
    wmCreate = 0x0001,
    wmDestroy = 0x0002,
    wmSize = 0x0005,
    wmPaint = 0x000F,
    wmClose = 0x0010,
    wmKeyDown = 0x0100,
    wmInitDialog = 0x0110,
    wmCommand = 0x0111,
    wmTimer = 0x0113,
    wmQueryNewPalette = 0x030F,
    wmPaletteChanged = 0x0311,
};

inline unsigned LowWord(uintptr_t value) {
    return (unsigned)(value & 0xFFFF);
}
inline unsigned HighWord(uintptr_t value) {
    return (unsigned)((value >> 16) & 0xFFFF);
}
inline LParam MakeLParam(unsigned low, unsigned high) {
    return (LParam)(((high & 0xFFFF) << 16) | (low & 0xFFFF));
}

// Dialog command identifiers.
const int idOk = 1;
const int idCancel = 2;

// Window class and window styles.
const uint32_t classStyleVRedraw = 0x0001;
const uint32_t classStyleHRedraw = 0x0002;
const uint32_t windowStyleOverlappedWindow = 0x00CF0000;
const uint32_t windowStyleClipSiblings = 0x04000000;
const uint32_t windowStyleClipChildren = 0x02000000;
const int showShow = 5;        // SW_SHOW
const int cursorArrow = 32512; // IDC_ARROW

struct WindowClass {
    uint32_t style;
    WindowProcedure windowProcedure;
    int classExtra;
    int windowExtra;
    InstanceHandle instance;
    int icon;       // 0: none
    int cursor;     // a system cursor such as cursorArrow
    int background; // 0: no brush, nothing is erased
    int menuResource;
    const char* className;
};

// The Windows PIXELFORMATDESCRIPTOR, field for field.
struct PixelFormatDescriptor {
    uint16_t nSize;
    uint16_t nVersion;
    uint32_t dwFlags;
    uint8_t iPixelType;
    uint8_t cColorBits;
    uint8_t cRedBits;
    uint8_t cRedShift;
    uint8_t cGreenBits;
    uint8_t cGreenShift;
    uint8_t cBlueBits;
    uint8_t cBlueShift;
    uint8_t cAlphaBits;
    uint8_t cAlphaShift;
    uint8_t cAccumBits;
    uint8_t cAccumRedBits;
    uint8_t cAccumGreenBits;
    uint8_t cAccumBlueBits;
    uint8_t cAccumAlphaBits;
    uint8_t cDepthBits;
    uint8_t cStencilBits;
    uint8_t cAuxBuffers;
    uint8_t iLayerType;
    uint8_t bReserved;
    uint32_t dwLayerMask;
    uint32_t dwVisibleMask;
    uint32_t dwDamageMask;
};
static_assert(sizeof(PixelFormatDescriptor) == 40, "laid out as PIXELFORMATDESCRIPTOR");

const uint32_t pfdDoubleBuffer = 0x01;
const uint32_t pfdDrawToWindow = 0x04;
const uint32_t pfdDrawToBitmap = 0x08;
const uint32_t pfdSupportOpenGL = 0x20;
const uint32_t pfdNeedPalette = 0x80;
const uint8_t pfdTypeRgba = 0;
const uint8_t pfdMainPlane = 0;

// The Windows LOGPALETTE with room for the largest palette ever built.
struct PaletteEntry {
    uint8_t peRed;
    uint8_t peGreen;
    uint8_t peBlue;
    uint8_t peFlags;
};
const int maxPaletteEntries = 256;
struct LogPalette {
    uint16_t palVersion;
    uint16_t palNumEntries;
    PaletteEntry palPalEntry[maxPaletteEntries];
};

// USER32.
bool HostRegisterClass(const WindowClass* windowClass);
// WM_CREATE (and, as on Windows, WM_SIZE with the client size) is sent to the
// class's window procedure before this returns. Null when no window is made.
WindowHandle HostCreateWindow(uint32_t exStyle, const char* className, const char* caption,
                              uint32_t style, int x, int y, int width, int height,
                              WindowHandle parent, int menu, InstanceHandle instance, void* param);
void HostShowWindow(WindowHandle window, int show);
// Sends WM_PAINT at once when the window needs painting.
void HostUpdateWindow(WindowHandle window);
// Dispatches messages until WM_QUIT; returns its exit code.
int HostRunMessageLoop();
LResult HostDefWindowProc(WindowHandle window, unsigned message, WParam wParam, LParam lParam);
DeviceContextHandle HostGetDC(WindowHandle window);
void HostSetTimer(WindowHandle window, unsigned id, unsigned milliseconds);
void HostKillTimer(WindowHandle window, unsigned id);
// The whole client area.
void HostInvalidateRect(WindowHandle window, bool erase);
void HostValidateRect(WindowHandle window);
// Sends WM_DESTROY; a window gone is ignored by every later call.
void HostDestroyWindow(WindowHandle window);
void HostPostQuitMessage(int exitCode);
// Runs a modal dialog from a dialog resource; returns what EndDialog was given.
intptr_t HostDialogBox(InstanceHandle instance, int dialogResource, WindowHandle owner,
                       DialogProcedure dialogProcedure, LParam initParam);
void HostEndDialog(DialogHandle dialog, intptr_t result);
void HostSetDlgItemText(DialogHandle dialog, int controlId, const char* text);

// GDI32.
int HostChoosePixelFormat(DeviceContextHandle dc, const PixelFormatDescriptor* descriptor);
bool HostSetPixelFormat(DeviceContextHandle dc, int format,
                        const PixelFormatDescriptor* descriptor);
int HostGetPixelFormat(DeviceContextHandle dc);
// The number of formats on success, 0 when the format cannot be described.
int HostDescribePixelFormat(DeviceContextHandle dc, int format, unsigned size,
                            PixelFormatDescriptor* descriptor);
PaletteHandle HostCreatePalette(const LogPalette* logPalette);
PaletteHandle HostSelectPalette(DeviceContextHandle dc, PaletteHandle palette, bool background);
unsigned HostRealizePalette(DeviceContextHandle dc);
void HostUpdateColors(DeviceContextHandle dc);
void HostDeleteObject(PaletteHandle palette);
void HostSwapBuffers(DeviceContextHandle dc);

// WGL.
RenderContextHandle HostCreateContext(DeviceContextHandle dc);
// A null context makes none current.
bool HostMakeCurrent(DeviceContextHandle dc, RenderContextHandle context);
bool HostDeleteContext(RenderContextHandle context);
