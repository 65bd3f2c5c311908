#include "tests/fakehost/fakehost.h"

#include "tests/fakegl/fakegl.h"

namespace fakehost {
namespace {

// Everything Reset clears at once: the answers to give, the call log, and copies of the structures
// and dialog texts the code under test handed over.
struct Recorder {
    Settings settings;
    std::vector<Call> calls;
    WindowClass registered = {};
    PixelFormatDescriptor chosenWith = {};
    LogPalette created = {};
    std::map<int, std::string> dialogTexts;
};

// A function-local static, so the recorder exists on first use from any host call or test,
// whatever the order of static initialisation.
Recorder& R() {
    static Recorder r;
    return r;
}

// The default DescribePixelFormat answer: a double-buffered OpenGL window format with 32 colour
// bits, 8 bits per channel, red at shift 16, green at 8 and blue at 0, plus a 32-bit depth buffer.
PixelFormatDescriptor TrueColour() {
    PixelFormatDescriptor d = {};
    d.nSize = sizeof d;
    d.nVersion = 1;
    d.dwFlags = pfdDrawToWindow | pfdSupportOpenGL | pfdDoubleBuffer;
    d.cColorBits = 32;
    d.cRedBits = d.cGreenBits = d.cBlueBits = 8;
    d.cRedShift = 16;
    d.cGreenShift = 8;
    d.cDepthBits = 32;
    return d;
}

// The marker label is the bare call name, so fakegl::Section("GetDC") yields the GL calls made
// after that host call, up to the next marker.
void Record(const char* name, std::initializer_list<intptr_t> args) {
    R().calls.push_back(Call{name, std::vector<intptr_t>(args)});
    fakegl::Mark(name);
}

// Handles are logged as their integer value, so tests compare arguments against
// Id(fakehost::Window()) and the like.
template <typename T> intptr_t Id(T* handle) {
    return reinterpret_cast<intptr_t>(handle);
}

template <typename T> T* Handle(intptr_t value) {
    return reinterpret_cast<T*>(value);
}

} // namespace

void Reset() {
    R() = Recorder();
    R().settings.described = TrueColour();
}

Settings& Configure() {
    return R().settings;
}

const std::vector<Call>& Calls() {
    return R().calls;
}

std::vector<Call> Find(const std::string& name) {
    std::vector<Call> found;
    for (const Call& c : R().calls)
        if (c.name == name)
            found.push_back(c);
    return found;
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Call& c : R().calls)
        names.push_back(c.name);
    return names;
}

// Each kind of handle gets its own constant, so a logged argument shows which handle was passed,
// and every call returns the same value.
WindowHandle Window() {
    return Handle<HostWindow>(0x1000);
}
DeviceContextHandle DC() {
    return Handle<HostDeviceContext>(0x2000);
}
RenderContextHandle Context() {
    return Handle<HostRenderContext>(0x3000);
}
PaletteHandle Palette() {
    return Handle<HostPalette>(0x4000);
}
DialogHandle Dialog() {
    return Handle<HostDialog>(0x5000);
}

const WindowClass& RegisteredClass() {
    return R().registered;
}
const PixelFormatDescriptor& ChosenWith() {
    return R().chosenWith;
}
const LogPalette& CreatedPalette() {
    return R().created;
}
const std::map<int, std::string>& DialogTexts() {
    return R().dialogTexts;
}

} // namespace fakehost

using fakehost::Handle;
using fakehost::Id;
using fakehost::R;
using fakehost::Record;

bool HostRegisterClass(const WindowClass* windowClass) {
    Record("RegisterClass", {});
    if (R().settings.registerFails)
        return false;
    R().registered = *windowClass;
    // Kept in settings, so a test can also install or replace the procedure directly through
    // Configure.
    R().settings.windowProcedure = windowClass->windowProcedure;
    return true;
}

WindowHandle HostCreateWindow(uint32_t exStyle, const char*, const char*, uint32_t style, int x,
                              int y, int width, int height, WindowHandle parent, int menu,
                              InstanceHandle instance, void* param) {
    // The class name and window title strings are not logged; the two flags, the geometry, menu
    // and the three pointers are.
    Record("CreateWindow", {(intptr_t)exStyle, (intptr_t)style, x, y, width, height, Id(parent),
                            menu, Id(instance), Id(param)});
    if (R().settings.createFails)
        return nullptr;
    WindowHandle window = fakehost::Window();
    if (R().settings.windowProcedure)
        R().settings.windowProcedure(window, wmCreate, 0, 0);
    return window;
}

void HostShowWindow(WindowHandle window, int show) {
    Record("ShowWindow", {Id(window), show});
}

void HostUpdateWindow(WindowHandle window) {
    Record("UpdateWindow", {Id(window)});
}

int HostRunMessageLoop() {
    Record("RunMessageLoop", {});
    return R().settings.loopExitCode;
}

LResult HostDefWindowProc(WindowHandle window, unsigned message, WParam wParam, LParam lParam) {
    Record("DefWindowProc", {Id(window), (intptr_t)message, (intptr_t)wParam, lParam});
    return 0x5EED; // something no handled message returns
}

DeviceContextHandle HostGetDC(WindowHandle window) {
    Record("GetDC", {Id(window)});
    return fakehost::DC();
}

void HostSetTimer(WindowHandle window, unsigned id, unsigned milliseconds) {
    Record("SetTimer", {Id(window), (intptr_t)id, (intptr_t)milliseconds});
}

void HostKillTimer(WindowHandle window, unsigned id) {
    Record("KillTimer", {Id(window), (intptr_t)id});
}

void HostInvalidateRect(WindowHandle window, bool erase) {
    Record("InvalidateRect", {Id(window), erase});
}

void HostValidateRect(WindowHandle window) {
    Record("ValidateRect", {Id(window)});
}

void HostDestroyWindow(WindowHandle window) {
    Record("DestroyWindow", {Id(window)});
    if (R().settings.windowProcedure)
        R().settings.windowProcedure(window, wmDestroy, 0, 0);
}

void HostPostQuitMessage(int exitCode) {
    Record("PostQuitMessage", {exitCode});
}

intptr_t HostDialogBox(InstanceHandle instance, int dialogResource, WindowHandle owner,
                       DialogProcedure dialogProcedure, LParam initParam) {
    Record("DialogBox", {Id(instance), dialogResource, Id(owner),
                         reinterpret_cast<intptr_t>(dialogProcedure), initParam});
    // The dialog procedure is logged but never run; every dialog reports result 1.
    return 1;
}

void HostEndDialog(DialogHandle dialog, intptr_t result) {
    Record("EndDialog", {Id(dialog), result});
}

void HostSetDlgItemText(DialogHandle dialog, int controlId, const char* text) {
    Record("SetDlgItemText", {Id(dialog), controlId});
    // The text goes into the map, not into the argument list; setting the same control again
    // overwrites its entry.
    R().dialogTexts[controlId] = text;
}

int HostChoosePixelFormat(DeviceContextHandle dc, const PixelFormatDescriptor* descriptor) {
    Record("ChoosePixelFormat", {Id(dc)});
    // Only the last descriptor passed is kept.
    R().chosenWith = *descriptor;
    return R().settings.chosenFormat;
}

bool HostSetPixelFormat(DeviceContextHandle dc, int format, const PixelFormatDescriptor*) {
    Record("SetPixelFormat", {Id(dc), format});
    // Succeeds for any format except 0, so setting chosenFormat to 0 makes both the choice and the
    // set fail.
    return format != 0;
}

int HostGetPixelFormat(DeviceContextHandle dc) {
    Record("GetPixelFormat", {Id(dc)});
    // Reports the configured format even when no SetPixelFormat has been made.
    return R().settings.chosenFormat;
}

int HostDescribePixelFormat(DeviceContextHandle dc, int format, unsigned size,
                            PixelFormatDescriptor* descriptor) {
    Record("DescribePixelFormat", {Id(dc), format, (intptr_t)size});
    // On either failure the caller's descriptor is left untouched; the size argument is logged but
    // never checked.
    if (R().settings.describeFails || format == 0)
        return 0;
    *descriptor = R().settings.described;
    return 40; // formats on offer
}

PaletteHandle HostCreatePalette(const LogPalette* logPalette) {
    // Only the version and the entry count are logged; the whole structure is copied below if
    // creation succeeds.
    Record("CreatePalette", {logPalette->palVersion, logPalette->palNumEntries});
    if (R().settings.createPaletteFails)
        return nullptr;
    R().created = *logPalette;
    return fakehost::Palette();
}

PaletteHandle HostSelectPalette(DeviceContextHandle dc, PaletteHandle palette, bool background) {
    Record("SelectPalette", {Id(dc), Id(palette), background});
    // No previous palette is reported to the caller.
    return nullptr;
}

unsigned HostRealizePalette(DeviceContextHandle dc) {
    Record("RealizePalette", {Id(dc)});
    // Defaults to 0 entries realised; tests raise it through Configure.
    return R().settings.realizedEntries;
}

void HostUpdateColors(DeviceContextHandle dc) {
    Record("UpdateColors", {Id(dc)});
}

void HostDeleteObject(PaletteHandle palette) {
    Record("DeleteObject", {Id(palette)});
}

void HostSwapBuffers(DeviceContextHandle dc) {
    Record("SwapBuffers", {Id(dc)});
}

RenderContextHandle HostCreateContext(DeviceContextHandle dc) {
    Record("CreateContext", {Id(dc)});
    return fakehost::Context();
}

bool HostMakeCurrent(DeviceContextHandle dc, RenderContextHandle context) {
    Record("MakeCurrent", {Id(dc), Id(context)});
    return true;
}

bool HostDeleteContext(RenderContextHandle context) {
    Record("DeleteContext", {Id(context)});
    return true;
}
