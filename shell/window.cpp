#include "shell/window.h"

#include <GL/glu.h>

#include "models/models.h"
#include "resources/resources.h"
#include "scenes/frame.h"
#include "shell/about.h"
#include "shell/context.h"
#include "shell/timeline.h"

InstanceHandle appInstance;
const char* const windowTitle = "Projekt z Grafiki komputerowej - VELTRAX: Korvan kontra Dromid";

WindowHandle CreateMainWindow(InstanceHandle instance) {
    appInstance = instance;
    // Every mesh before the window: its creation and first frame then run as
    // on a film whose meshes are constants.
    BuildModels();

    WindowClass windowClass = {};
    windowClass.style = classStyleHRedraw | classStyleVRedraw;
    windowClass.windowProcedure = MainWindowProc;
    windowClass.classExtra = 0;
    windowClass.windowExtra = 0;
    windowClass.instance = appInstance;
    windowClass.icon = 0;
    windowClass.cursor = cursorArrow;
    windowClass.background = 0; // nothing is erased behind the picture
    windowClass.menuResource = mainMenuResource;
    windowClass.className = windowTitle;
    if (!HostRegisterClass(&windowClass))
        return nullptr;

    WindowHandle window = HostCreateWindow(
        0, windowTitle, windowTitle,
        windowStyleOverlappedWindow | windowStyleClipChildren | windowStyleClipSiblings, windowX,
        windowY, windowWidth, windowHeight, nullptr, 0, appInstance, nullptr);
    if (!window)
        return nullptr;

    HostShowWindow(window, showShow);
    HostUpdateWindow(window); // the first frame, tick 0, before any timer tick
    return window;
}

int FilmMain(InstanceHandle instance) {
    if (!CreateMainWindow(instance))
        return 0;
    return HostRunMessageLoop();
}

void ResizeViewport(int width, int height) {
    if (height == 0)
        height = 1;
    glViewport(0, 0, width, height);
    GLfloat aspect = (GLfloat)width / (GLfloat)height;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(60, aspect, 1, 100000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

static void Paint(WindowHandle window) {
    DrawFrame();
    HostSwapBuffers(deviceContext);
    HostValidateRect(window);
}

// One tick. The window system delivers the repaint asked for here before the
// next tick, so each tick normally gets one frame and a slow frame slows the
// film instead of skipping ticks.
static void Tick(WindowHandle window) {
    if (AdvanceTimeline())
        HostDestroyWindow(window);
    HostInvalidateRect(window, false); // a window already gone ignores it
}

static void Command(WindowHandle window, unsigned command) {
    if (command == commandExit)
        HostDestroyWindow(window);
    else if (command == commandAbout)
        HostDialogBox(appInstance, aboutDialogResource, window, AboutDialogProc, 0);
}

LResult MainWindowProc(WindowHandle window, unsigned message, WParam wParam, LParam lParam) {
    switch (message) {
    case wmCreate:
        CreateRenderContext(window);
        return 0;
    case wmDestroy:
        DestroyRenderContext(window);
        return 0;
    case wmSize:
        ResizeViewport((int)LowWord((uintptr_t)lParam), (int)HighWord((uintptr_t)lParam));
        return 0;
    case wmPaint:
        Paint(window);
        return 0;
    case wmTimer:
        Tick(window);
        return 0;
    case wmCommand:
        Command(window, LowWord(wParam));
        return 0;
    case wmKeyDown:
        return 0; // the film takes no keys; menu access keys come as system keys
    case wmQueryNewPalette:
        return QueryNewPalette(window);
    case wmPaletteChanged:
        return PaletteChanged(window, reinterpret_cast<WindowHandle>(wParam));
    }
    return HostDefWindowProc(window, message, wParam, lParam);
}
