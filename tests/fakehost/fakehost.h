// A recording stand-in for the window system. Unit tests link it in place of
// a real host: every call is kept with its arguments, and also marked in the
// GL stand-in's stream ("#GetDC", ...) so that the order of window-system and
// GL calls can be read from one list.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "shell/host.h"

namespace fakehost {

struct Call {
    std::string name;
    std::vector<intptr_t> args;
};

// What the fake answers; Reset restores these defaults.
struct Settings {
    bool registerFails = false;
    bool createFails = false;
    int chosenFormat = 7;
    bool describeFails = false;
    PixelFormatDescriptor described = {}; // default: 32-bit true colour
    bool createPaletteFails = false;
    unsigned realizedEntries = 0;
    int loopExitCode = 0;
    // Receives WM_CREATE from HostCreateWindow and WM_DESTROY from
    // HostDestroyWindow; set by HostRegisterClass.
    WindowProcedure windowProcedure = nullptr;
};

void Reset();
Settings& Configure();

const std::vector<Call>& Calls();
std::vector<Call> Find(const std::string& name);
// Names of the calls, in order.
std::vector<std::string> Names();

// The handles the fake hands out.
WindowHandle Window();
DeviceContextHandle DC();
RenderContextHandle Context();
PaletteHandle Palette();
DialogHandle Dialog();

// What was handed to the calls that take structures.
const WindowClass& RegisteredClass();
const PixelFormatDescriptor& ChosenWith();
const LogPalette& CreatedPalette();
// Text of each dialog control set with HostSetDlgItemText.
const std::map<int, std::string>& DialogTexts();

} // namespace fakehost
