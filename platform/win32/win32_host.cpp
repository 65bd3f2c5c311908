// The Windows host: the film's window on USER32, GDI32 and WGL. The shell's
// calls, structures, message numbers and flags are the Windows ones, so each
// call passes straight through; only the window and dialog procedures need a
// thunk, since on 32-bit Windows the system calls them as __stdcall.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <cstddef>

#include "resources/resources.h"
#include "shell/host.h"
#include "shell/window.h"

// The shell's numbers are the system's.
static_assert(wmCreate == WM_CREATE && wmDestroy == WM_DESTROY && wmSize == WM_SIZE &&
                  wmPaint == WM_PAINT && wmClose == WM_CLOSE && wmKeyDown == WM_KEYDOWN &&
                  wmInitDialog == WM_INITDIALOG && wmCommand == WM_COMMAND && wmTimer == WM_TIMER &&
                  wmQueryNewPalette == WM_QUERYNEWPALETTE && wmPaletteChanged == WM_PALETTECHANGED,
              "message numbers");
// The dialog procedures' command ids reach EndDialog and WM_COMMAND unchanged.
static_assert(idOk == IDOK && idCancel == IDCANCEL, "dialog commands");
static_assert(classStyleHRedraw == CS_HREDRAW && classStyleVRedraw == CS_VREDRAW &&
                  windowStyleOverlappedWindow == WS_OVERLAPPEDWINDOW &&
                  windowStyleClipChildren == WS_CLIPCHILDREN &&
                  windowStyleClipSiblings == WS_CLIPSIBLINGS && showShow == SW_SHOW,
              "window styles");
// The resource flags must match the system's too; a mismatch stops the build instead of giving a
// different dialog at run time.
static_assert(styleChild == WS_CHILD && stylePopup == WS_POPUP && styleVisible == WS_VISIBLE &&
                  styleCaption == WS_CAPTION && styleSysMenu == WS_SYSMENU &&
                  styleGroup == WS_GROUP && styleTabStop == WS_TABSTOP &&
                  styleDialogSetFont == DS_SETFONT && styleDialogModalFrame == DS_MODALFRAME &&
                  styleStaticLeft == SS_LEFT && styleButtonDefPush == BS_DEFPUSHBUTTON &&
                  styleButtonGroupBox == BS_GROUPBOX && resourceLanguage == 0x0409,
              "resource styles");
// The descriptor is handed to the system by a cast, so its flags must mean the same there.
static_assert(pfdDoubleBuffer == PFD_DOUBLEBUFFER && pfdDrawToWindow == PFD_DRAW_TO_WINDOW &&
                  pfdDrawToBitmap == PFD_DRAW_TO_BITMAP && pfdSupportOpenGL == PFD_SUPPORT_OPENGL &&
                  pfdNeedPalette == PFD_NEED_PALETTE && pfdTypeRgba == PFD_TYPE_RGBA &&
                  pfdMainPlane == PFD_MAIN_PLANE,
              "pixel format flags");

// The shell's structures are the system's, field for field.
static_assert(sizeof(PixelFormatDescriptor) == sizeof(PIXELFORMATDESCRIPTOR) &&
                  offsetof(PixelFormatDescriptor, dwFlags) ==
                      offsetof(PIXELFORMATDESCRIPTOR, dwFlags) &&
                  offsetof(PixelFormatDescriptor, cColorBits) ==
                      offsetof(PIXELFORMATDESCRIPTOR, cColorBits) &&
                  offsetof(PixelFormatDescriptor, cDepthBits) ==
                      offsetof(PIXELFORMATDESCRIPTOR, cDepthBits) &&
                  offsetof(PixelFormatDescriptor, iLayerType) ==
                      offsetof(PIXELFORMATDESCRIPTOR, iLayerType) &&
                  offsetof(PixelFormatDescriptor, dwDamageMask) ==
                      offsetof(PIXELFORMATDESCRIPTOR, dwDamageMask),
              "PIXELFORMATDESCRIPTOR");
// A LogPalette is handed to CreatePalette by a cast, so its entries must lie where the system
// reads them.
static_assert(sizeof(PaletteEntry) == sizeof(PALETTEENTRY) &&
                  offsetof(PaletteEntry, peBlue) == offsetof(PALETTEENTRY, peBlue) &&
                  offsetof(LogPalette, palNumEntries) == offsetof(LOGPALETTE, palNumEntries) &&
                  offsetof(LogPalette, palPalEntry) == offsetof(LOGPALETTE, palPalEntry),
              "LOGPALETTE");
// Equal sizes let message parameters and dialog results pass through without truncation on 32-bit
// and 64-bit builds.
static_assert(sizeof(LResult) == sizeof(LRESULT) && sizeof(WParam) == sizeof(WPARAM) &&
                  sizeof(LParam) == sizeof(LPARAM) && sizeof(intptr_t) == sizeof(INT_PTR),
              "message parameters");

namespace {

// The program registers one class and runs one dialog at a time.
WindowProcedure windowProcedure;
// Null while no dialog is running; DialogThunk reports every message as unhandled then.
DialogProcedure dialogProcedure;

// Handles are the system's own values; these helpers only change their type.
HWND Hwnd(WindowHandle window) {
    return reinterpret_cast<HWND>(window);
}
HDC Hdc(DeviceContextHandle dc) {
    return reinterpret_cast<HDC>(dc);
}
HINSTANCE Hinstance(InstanceHandle instance) {
    return reinterpret_cast<HINSTANCE>(instance);
}
HPALETTE Hpalette(PaletteHandle palette) {
    return reinterpret_cast<HPALETTE>(palette);
}
HGLRC Hglrc(RenderContextHandle context) {
    return reinterpret_cast<HGLRC>(context);
}
HWND Hdialog(DialogHandle dialog) {
    return reinterpret_cast<HWND>(dialog);
}

// Uses the procedure stored by HostRegisterClass, which is set before the class exists, so it is
// there for the creation messages CreateWindowExA sends.
LRESULT CALLBACK WindowThunk(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return windowProcedure(reinterpret_cast<WindowHandle>(window), message, wParam, lParam);
}

INT_PTR CALLBACK DialogThunk(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages that arrive with no procedure in place are reported as unhandled.
    if (!dialogProcedure)
        return FALSE;
    return dialogProcedure(reinterpret_cast<DialogHandle>(dialog), message, wParam, lParam);
}

} // namespace

// USER32.

bool HostRegisterClass(const WindowClass* windowClass) {
    // Stored before RegisterClassA, so the thunk never calls a null procedure for a window of this
    // class.
    windowProcedure = windowClass->windowProcedure;
    WNDCLASSA wc = {};
    wc.style = windowClass->style;
    wc.lpfnWndProc = WindowThunk;
    wc.cbClsExtra = windowClass->classExtra;
    wc.cbWndExtra = windowClass->windowExtra;
    wc.hInstance = Hinstance(windowClass->instance);
    // With a null instance, LoadIconA and LoadCursorA load system icons and cursors by number; 0
    // asks for none.
    wc.hIcon =
        windowClass->icon ? LoadIconA(nullptr, MAKEINTRESOURCEA(windowClass->icon)) : nullptr;
    wc.hCursor =
        windowClass->cursor ? LoadCursorA(nullptr, MAKEINTRESOURCEA(windowClass->cursor)) : nullptr;
    wc.hbrBackground = nullptr; // the shell never asks for a brush
    // The menu comes from the executable's resources by number; 0 leaves the class without one.
    wc.lpszMenuName =
        windowClass->menuResource ? MAKEINTRESOURCEA(windowClass->menuResource) : nullptr;
    wc.lpszClassName = windowClass->className;
    // RegisterClassA returns an atom, and 0 means failure.
    return RegisterClassA(&wc) != 0;
}

WindowHandle HostCreateWindow(uint32_t exStyle, const char* className, const char* caption,
                              uint32_t style, int x, int y, int width, int height,
                              WindowHandle parent, int menu, InstanceHandle instance, void* param) {
    HMENU menuHandle = reinterpret_cast<HMENU>((intptr_t)menu); // 0: the class menu
    return reinterpret_cast<WindowHandle>(CreateWindowExA(exStyle, className, caption, style, x, y,
                                                          width, height, Hwnd(parent), menuHandle,
                                                          Hinstance(instance), param));
}

void HostShowWindow(WindowHandle window, int show) {
    ShowWindow(Hwnd(window), show);
}

void HostUpdateWindow(WindowHandle window) {
    UpdateWindow(Hwnd(window));
}

// GetMessageA answers -1 on a failure; that ends the loop as well, rather
// than spinning on it.
int HostRunMessageLoop() {
    MSG message = {};
    // GetMessageA returns 0 for WM_QUIT and -1 on failure; both end the loop.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        // Turns key messages into character messages before dispatch.
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    // After WM_QUIT, wParam holds the code given to PostQuitMessage.
    return (int)message.wParam;
}

LResult HostDefWindowProc(WindowHandle window, unsigned message, WParam wParam, LParam lParam) {
    return DefWindowProcA(Hwnd(window), message, wParam, lParam);
}

DeviceContextHandle HostGetDC(WindowHandle window) {
    return reinterpret_cast<DeviceContextHandle>(GetDC(Hwnd(window)));
}

void HostSetTimer(WindowHandle window, unsigned id, unsigned milliseconds) {
    // With no callback, each expiry posts WM_TIMER to the window with the id in wParam.
    SetTimer(Hwnd(window), id, milliseconds, nullptr);
}

void HostKillTimer(WindowHandle window, unsigned id) {
    KillTimer(Hwnd(window), id);
}

void HostInvalidateRect(WindowHandle window, bool erase) {
    // A null rectangle invalidates the whole client area.
    InvalidateRect(Hwnd(window), nullptr, erase);
}

void HostValidateRect(WindowHandle window) {
    ValidateRect(Hwnd(window), nullptr);
}

void HostDestroyWindow(WindowHandle window) {
    DestroyWindow(Hwnd(window));
}

void HostPostQuitMessage(int exitCode) {
    PostQuitMessage(exitCode);
}

intptr_t HostDialogBox(InstanceHandle instance, int dialogResource, WindowHandle owner,
                       DialogProcedure procedure, LParam initParam) {
    // Saved and restored, so a dialog opened from inside another dialog's procedure hands the
    // outer one back its procedure when it closes.
    DialogProcedure outer = dialogProcedure;
    dialogProcedure = procedure;
    // Runs a modal loop until EndDialog and returns the value given to it, or -1 if the dialog
    // cannot be made.
    INT_PTR result = DialogBoxParamA(Hinstance(instance), MAKEINTRESOURCEA(dialogResource),
                                     Hwnd(owner), DialogThunk, initParam);
    dialogProcedure = outer;
    return result;
}

void HostEndDialog(DialogHandle dialog, intptr_t result) {
    EndDialog(Hdialog(dialog), result);
}

void HostSetDlgItemText(DialogHandle dialog, int controlId, const char* text) {
    SetDlgItemTextA(Hdialog(dialog), controlId, text);
}

// GDI32.

int HostChoosePixelFormat(DeviceContextHandle dc, const PixelFormatDescriptor* descriptor) {
    // The cast holds because the structures are asserted to match field for field.
    return ChoosePixelFormat(Hdc(dc), reinterpret_cast<const PIXELFORMATDESCRIPTOR*>(descriptor));
}

bool HostSetPixelFormat(DeviceContextHandle dc, int format,
                        const PixelFormatDescriptor* descriptor) {
    return SetPixelFormat(Hdc(dc), format,
                          reinterpret_cast<const PIXELFORMATDESCRIPTOR*>(descriptor)) != FALSE;
}

int HostGetPixelFormat(DeviceContextHandle dc) {
    return GetPixelFormat(Hdc(dc));
}

int HostDescribePixelFormat(DeviceContextHandle dc, int format, unsigned size,
                            PixelFormatDescriptor* descriptor) {
    return DescribePixelFormat(Hdc(dc), format, size,
                               reinterpret_cast<PIXELFORMATDESCRIPTOR*>(descriptor));
}

PaletteHandle HostCreatePalette(const LogPalette* logPalette) {
    return reinterpret_cast<PaletteHandle>(
        CreatePalette(reinterpret_cast<const LOGPALETTE*>(logPalette)));
}

PaletteHandle HostSelectPalette(DeviceContextHandle dc, PaletteHandle palette, bool background) {
    return reinterpret_cast<PaletteHandle>(SelectPalette(Hdc(dc), Hpalette(palette), background));
}

unsigned HostRealizePalette(DeviceContextHandle dc) {
    return RealizePalette(Hdc(dc));
}

void HostUpdateColors(DeviceContextHandle dc) {
    UpdateColors(Hdc(dc));
}

void HostDeleteObject(PaletteHandle palette) {
    DeleteObject(Hpalette(palette));
}

void HostSwapBuffers(DeviceContextHandle dc) {
    // Shows the back buffer of a double-buffered format.
    SwapBuffers(Hdc(dc));
}

// WGL.

RenderContextHandle HostCreateContext(DeviceContextHandle dc) {
    // The device context must already have its pixel format set.
    return reinterpret_cast<RenderContextHandle>(wglCreateContext(Hdc(dc)));
}

bool HostMakeCurrent(DeviceContextHandle dc, RenderContextHandle context) {
    return wglMakeCurrent(Hdc(dc), Hglrc(context)) != FALSE;
}

bool HostDeleteContext(RenderContextHandle context) {
    return wglDeleteContext(Hglrc(context)) != FALSE;
}

// Only the instance is used: the film takes no command line and shows its
// window the plain way whatever it was started with.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // The process exit code is whatever FilmMain returns.
    return FilmMain(reinterpret_cast<InstanceHandle>(instance));
}
