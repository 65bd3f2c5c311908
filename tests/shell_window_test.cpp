/*
 * Exercises FilmMain and the main window procedure message by message. It checks the host calls
 * that fakehost records and the single stream fakegl records, in which host calls appear with a
 * leading '#'. The shell keeps its animation state, contexts, palette, quadric and texture lists
 * in globals, so every test begins with ResetAll. Creation is compared with a full expected call
 * list; destruction, timer ticks, painting, menu commands, keys, sizing and palette messages are
 * then sent one at a time. Stepping and drawing stay apart: a timer message steps and requests a
 * repaint, and painting draws without stepping.
 */
#include <gtest/gtest.h>

#include <GL/glu.h>

#include <cstring>
#include <string>
#include <vector>

#include "resources/resources.h"
#include "scenes/frame.h"
#include "scenes/particles.h"
#include "scenes/random.h"
#include "shell/about.h"
#include "shell/context.h"
#include "shell/timeline.h"
#include "shell/window.h"
#include "tests/bitmap_fixture.h"
#include "tests/fakegl/fakegl.h"
#include "tests/fakehost/fakehost.h"
#include "tests/scene_calls.h"
#include "textures/textures.h"

namespace {

using namespace scenecalls;

typedef std::vector<std::string> Names;

// The window procedure reads and writes these globals, so each case starts from the initial
// animation state with no context, palette or quadric.
void ResetAll() {
    fakegl::Reset();
    fakehost::Reset();
    animationState = InitialAnimationState();
    deviceContext = nullptr;
    palette = nullptr;
    renderContext = nullptr;
    quadric = nullptr;
}

// Calls the main window procedure with fakehost's window handle, as the message loop would when
// delivering a message.
LResult Send(unsigned message, WParam wParam = 0, LParam lParam = 0) {
    return MainWindowProc(fakehost::Window(), message, wParam, lParam);
}

// Recorded host call arguments are stored as intptr_t, so handles are compared as integers.
intptr_t Id(const void* handle) {
    return reinterpret_cast<intptr_t>(handle);
}

// Position of the first call with this name in the GL stream (host calls
// appear there as "#Name"), or -1.
int IndexOf(const std::string& name, size_t from = 0) {
    const std::vector<fakegl::Call>& calls = fakegl::Calls();
    for (size_t i = from; i < calls.size(); ++i)
        if (calls[i].name == name)
            return (int)i;
    return -1;
}

// Zeroes the list id behind each texture pointer, so tests that follow do not see the ids that
// creation stored.
void ClearTextureLists() {
    for (int i = 0; i < textureFileCount; ++i)
        *textureLists[i] = 0;
}

// FilmMain runs with loopExitCode 0; the recorded calls show the whole start-up path, from class
// registration through context creation to the message loop.
TEST(ShellWindow, StartsTheFilmInOrder) {
    ResetAll();
    fakehost::Configure().loopExitCode = 0;
    EXPECT_EQ(FilmMain(nullptr), 0);
    EXPECT_EQ(fakehost::Names(),
              (Names{"RegisterClass", "CreateWindow", "GetDC", "ChoosePixelFormat",
                     "SetPixelFormat", "GetPixelFormat", "DescribePixelFormat", "CreateContext",
                     "MakeCurrent", "SetTimer", "ShowWindow", "UpdateWindow", "RunMessageLoop"}));

    // The registered class routes its messages to MainWindowProc, so every later test drives that
    // same procedure.
    const WindowClass& wc = fakehost::RegisteredClass();
    EXPECT_EQ(wc.style, classStyleHRedraw | classStyleVRedraw);
    EXPECT_EQ(wc.windowProcedure, &MainWindowProc);
    EXPECT_EQ(wc.icon, 0);
    EXPECT_EQ(wc.cursor, cursorArrow);
    EXPECT_EQ(wc.background, 0);
    EXPECT_EQ(wc.menuResource, 101);
    EXPECT_STREQ(wc.className, "Projekt z Grafiki komputerowej - VELTRAX: Korvan kontra Dromid");

    fakehost::Call create = fakehost::Find("CreateWindow")[0];
    EXPECT_EQ(create.args, (std::vector<intptr_t>{0, 0x06CF0000, 30, 30, 700, 500, 0, 0, 0, 0}));
    EXPECT_EQ(fakehost::Find("ShowWindow")[0].args[1], 5); // SW_SHOW, not the launch value
}

// When RegisterClass or CreateWindow fails, FilmMain returns 0 rather than the configured loop
// code 99, and makes no host call after the one that failed.
TEST(ShellWindow, ExitsWithZeroWhenClassOrWindowCannotBeMade) {
    struct Case {
        bool registerFails, createFails;
        Names calls;
    } cases[] = {
        {true, false, {"RegisterClass"}},
        {false, true, {"RegisterClass", "CreateWindow"}},
    };
    for (const Case& c : cases) {
        ResetAll();
        fakehost::Configure().registerFails = c.registerFails;
        fakehost::Configure().createFails = c.createFails;
        fakehost::Configure().loopExitCode = 99;
        EXPECT_EQ(FilmMain(nullptr), 0);
        EXPECT_EQ(fakehost::Names(), c.calls);
    }
}

// The film's 24 files, each a 24-bit picture one row high and as wide as its
// place in the load order, so every image call shows which file it holds.
void WriteTinyPictures() {
    for (int i = 0; i < textureFileCount; ++i)
        fixture::WriteFile(textureFiles[i], fixture::MakeBitmap({i + 1, 1}));
}

// Everything WM_CREATE sends, window system ("#...") and GL in one stream,
// when all 24 pictures load.
CallList ExpectedStartUp() {
    const double ambient = Single(0.05), diffuse = Single(0.5);
    CallList expected = {
        C("#GetDC"),
        C("#ChoosePixelFormat"),
        C("#SetPixelFormat"),
        C("#GetPixelFormat"),
        C("#DescribePixelFormat"),
        C("#CreateContext"),
        C("#MakeCurrent"),
        // The start-up render state.
        C("glEnable", {GL_DEPTH_TEST}),
        C("glFrontFace", {GL_CCW}),
        C("glEnable", {GL_CULL_FACE}),
        C("glDepthFunc", {GL_LEQUAL}),
        C("glTexEnvi", {GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE}),
        C("glEnable", {GL_LIGHTING}),
        C("glLightfv", {GL_LIGHT0, GL_AMBIENT, ambient, ambient, ambient, 1}),
        C("glLightfv", {GL_LIGHT0, GL_DIFFUSE, diffuse, diffuse, diffuse, 1}),
        C("glLightfv", {GL_LIGHT0, GL_SPECULAR, 1, 1, 1, 1}),
        C("glLightfv", {GL_LIGHT0, GL_POSITION, 0, 0, 5000, 1}),
        C("glEnable", {GL_LIGHT0}),
        C("glEnable", {GL_COLOR_MATERIAL}),
        C("glEnable", {GL_TEXTURE_2D}),
        C("glShadeModel", {GL_SMOOTH}),
        C("glEnable", {GL_BLEND}),
        C("glBlendFunc", {GL_SRC_ALPHA, GL_ONE}),
        C("glHint", {GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST}),
        C("glHint", {GL_POINT_SMOOTH_HINT, GL_NICEST}),
        C("glColorMaterial", {GL_FRONT, GL_AMBIENT_AND_DIFFUSE}),
        C("glMaterialfv", {GL_FRONT, GL_SPECULAR, 1, 1, 1, 1}),
        C("glMateriali", {GL_FRONT, GL_SHININESS, 128}),
        C("glEnable", {GL_NORMALIZE}),
        C("glClearColor", {0, 0, 0, 1}),
        C("glColor3f", {0, 0, 0}),
    };
    // The particles make no calls; the texture lists come next, in file order.
    for (int i = 0; i < textureFileCount; ++i) {
        // Lists are numbered from 1 in load order, so file i gets list i+1 and, being i+1 pixels
        // wide, a glTexImage2D width of i+1; the third file gets list 3 and width 3.
        const double list = i + 1;
        Append(expected,
               {C("glGenLists", {1}), C("glNewList", {list, GL_COMPILE}),
                C("glTexParameteri", {GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT}),
                C("glTexParameteri", {GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT}),
                C("glTexParameteri", {GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR}),
                C("glTexParameteri", {GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR}),
                C("glPixelStorei", {GL_UNPACK_ALIGNMENT, 4}),
                C("glPixelStorei", {GL_UNPACK_ROW_LENGTH, 0}),
                C("glPixelStorei", {GL_UNPACK_SKIP_ROWS, 0}),
                C("glPixelStorei", {GL_UNPACK_SKIP_PIXELS, 0}),
                C("glTexImage2D", {GL_TEXTURE_2D, 0, 3, list, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, 1}),
                C("glEndList")});
    }
    // The quadric is made only after every texture, and SetTimer is the last step of WM_CREATE.
    Append(expected, {C("gluNewQuadric"), C("#SetTimer")});
    return expected;
}

// The pictures are written to a scratch directory, the particle arrays are zeroed and the shared
// random sequence is restarted, so the armed particle values checked below are exact.
TEST(ShellWindow, CreateSetsUpEverythingInOrder) {
    fixture::ScratchDir dir;
    WriteTinyPictures();
    ResetAll();
    std::memset(exhaustParticles, 0, sizeof exhaustParticles);
    std::memset(explosionParticles, 0, sizeof explosionParticles);
    ResetFilmRand();

    EXPECT_EQ(Send(wmCreate), 0);
    // The host and GL calls must match in one interleaved order, and fakegl must report no
    // problems.
    EXPECT_TRUE(SameCalls(fakegl::Calls(), ExpectedStartUp()));
    EXPECT_TRUE(fakegl::Problems().empty());

    EXPECT_EQ(fakehost::Find("SetPixelFormat")[0].args,
              (std::vector<intptr_t>{Id(fakehost::DC()), 7}));
    EXPECT_EQ(fakehost::Find("MakeCurrent")[0].args,
              (std::vector<intptr_t>{Id(fakehost::DC()), Id(fakehost::Context())}));
    // The timer uses id 1 on the main window, the same id that KillTimer receives on destroy.
    EXPECT_EQ(fakehost::Find("SetTimer")[0].args,
              (std::vector<intptr_t>{Id(fakehost::Window()), 1, 20}));
    EXPECT_EQ(deviceContext, fakehost::DC());
    EXPECT_EQ(renderContext, fakehost::Context());
    // The default described format needs no palette, so none is built.
    EXPECT_EQ(palette, nullptr);
    EXPECT_NE(quadric, nullptr);
    // Each texture pointer now holds the list made for its file.
    for (int i = 0; i < textureFileCount; ++i)
        EXPECT_EQ(*textureLists[i], (GLuint)(i + 1)) << textureFiles[i];

    // The requested format: double-buffered RGBA, 24 colour and 32 depth bits,
    // nothing else.
    const PixelFormatDescriptor& asked = fakehost::ChosenWith();
    EXPECT_EQ(asked.nSize, 40);
    EXPECT_EQ(asked.nVersion, 1);
    EXPECT_EQ(asked.dwFlags, 0x25u);
    EXPECT_EQ(asked.iPixelType, 0);
    EXPECT_EQ(asked.cColorBits, 24);
    EXPECT_EQ(asked.cDepthBits, 32);
    EXPECT_EQ(asked.cAlphaBits + asked.cAccumBits + asked.cStencilBits + asked.cAuxBuffers, 0);

    // The exhaust is armed first, from the start of the shared sequence
    // (41, 18467, 6334, 26500, ...); the explosion gets draws 801 to 804.
    struct Armed {
        // The particle is held by reference, so the checks read the live arrays as WM_CREATE left
        // them.
        const char* name;
        const Particle& particle;
        float fadeRate, velX, velY, velZ, spin;
    } armed[] = {
        {"exhaust 0", exhaustParticles[0], 0.044f, 17, 4, 10, 0},
        {"exhaust 1", exhaustParticles[1], 0.072f, -26, -12, -12, 0},
        {"explosion 0", explosionParticles[0], 0.039f, -7, 5, 0, 186},
    };
    for (const Armed& a : armed) {
        SCOPED_TRACE(a.name);
        EXPECT_EQ(a.particle.active, 1);
        EXPECT_EQ(a.particle.fadeRate, a.fadeRate);
        EXPECT_EQ(a.particle.velX, a.velX);
        EXPECT_EQ(a.particle.velY, a.velY);
        EXPECT_EQ(a.particle.velZ, a.velZ);
        EXPECT_EQ(a.particle.spin, a.spin);
    }
    // Removes the list ids set here, so later tests start without them.
    ClearTextureLists();
}

TEST(ShellWindow, QuadricStaysNullWhenItCannotBeMade) {
    ResetAll();
    quadric = reinterpret_cast<GLUquadric*>(0x77); // left over from before
    // When the quadric cannot be made, WM_CREATE must overwrite the old pointer with null.
    fakegl::FailQuadric(true);
    Send(wmCreate);
    EXPECT_EQ(quadric, nullptr);
    EXPECT_EQ(fakehost::Names().back(), "SetTimer"); // the film plays on without bolts
}

// Runs once without and once with a palette; the recorder is reset after WM_CREATE, so only the
// teardown calls are compared.
TEST(ShellWindow, DestroyReleasesContextPaletteAndTimerThenQuits) {
    for (bool withPalette : {false, true}) {
        ResetAll();
        if (withPalette) {
            // An 8-bit described format that needs a palette makes WM_CREATE build one.
            fakehost::Configure().described.dwFlags |= pfdNeedPalette;
            fakehost::Configure().described.cColorBits = 8;
        }
        Send(wmCreate);
        ASSERT_EQ(palette != nullptr, withPalette);
        fakehost::Reset();
        EXPECT_EQ(Send(wmDestroy), 0);

        Names expected = {"MakeCurrent", "DeleteContext", "KillTimer", "PostQuitMessage"};
        // With a palette, DeleteObject comes after the context is deleted and before the timer is
        // killed.
        if (withPalette)
            expected.insert(expected.begin() + 2, "DeleteObject");
        EXPECT_EQ(fakehost::Names(), expected);
        // No context is made current on the device context before the render context is deleted.
        EXPECT_EQ(fakehost::Find("MakeCurrent")[0].args,
                  (std::vector<intptr_t>{Id(fakehost::DC()), 0}));
        EXPECT_EQ(fakehost::Find("DeleteContext")[0].args[0], Id(fakehost::Context()));
        EXPECT_EQ(fakehost::Find("KillTimer")[0].args,
                  (std::vector<intptr_t>{Id(fakehost::Window()), 1}));
        EXPECT_EQ(fakehost::Find("PostQuitMessage")[0].args[0], 0);
        if (withPalette) {
            EXPECT_EQ(fakehost::Find("DeleteObject")[0].args[0], Id(fakehost::Palette()));
        }
    }
}

// Every timer message adds one to tick, whatever the timer id, and passes the window and 0 to
// InvalidateRect. Going from 10598 to 10599 does nothing more, but going from 10599 to 10600 calls
// DestroyWindow first.
TEST(ShellWindow, EachTimerMessageStepsOnceAndAsksForOneRepaint) {
    struct Case {
        int tickBefore;
        WParam timerId;
        Names calls;
    } cases[] = {
        {0, 1, {"InvalidateRect"}},
        {0, 42, {"InvalidateRect"}}, // any timer identifier
        {10598, 1, {"InvalidateRect"}},
        {10599, 1, {"DestroyWindow", "InvalidateRect"}}, // the film has ended
    };
    for (const Case& c : cases) {
        ResetAll();
        animationState.tick = c.tickBefore;
        EXPECT_EQ(Send(wmTimer, c.timerId), 0);
        EXPECT_EQ(animationState.tick, c.tickBefore + 1);
        EXPECT_EQ(fakehost::Names(), c.calls) << c.tickBefore;
        fakehost::Call invalidate = fakehost::Find("InvalidateRect")[0];
        EXPECT_EQ(invalidate.args, (std::vector<intptr_t>{Id(fakehost::Window()), 0}));
        EXPECT_EQ(fakegl::Count("glClear"), 0u); // nothing is drawn in a tick
    }
}

// DestroyWindow is configured to call MainWindowProc, so the teardown for WM_DESTROY runs inside
// the last tick, and the order shows all of it finishes before InvalidateRect.
TEST(ShellWindow, TheLastTickTearsDownBeforeTheRepaintRequest) {
    ResetAll();
    fakehost::Configure().windowProcedure = MainWindowProc; // DestroyWindow sends WM_DESTROY
    Send(wmCreate);
    animationState.tick = 10599;
    // The reset drops the calls made at creation, and the procedure is configured again after it.
    fakehost::Reset();
    fakehost::Configure().windowProcedure = MainWindowProc;
    Send(wmTimer, 1);
    EXPECT_EQ(fakehost::Names(), (Names{"DestroyWindow", "MakeCurrent", "DeleteContext",
                                        "KillTimer", "PostQuitMessage", "InvalidateRect"}));
}

// deviceContext is set by hand because no WM_CREATE has run; painting draws, flushes, swaps on
// that context and then validates.
TEST(ShellWindow, PaintDrawsSwapsThenValidates) {
    ResetAll();
    deviceContext = fakehost::DC();
    EXPECT_EQ(Send(wmPaint), 0);
    EXPECT_EQ(fakehost::Names(), (Names{"SwapBuffers", "ValidateRect"}));
    EXPECT_EQ(fakehost::Find("SwapBuffers")[0].args[0], Id(fakehost::DC()));
    int swap = IndexOf("#SwapBuffers");
    // The swap cannot come first, because the frame's glClear must precede it.
    ASSERT_GT(swap, 0);
    EXPECT_EQ(fakegl::Calls()[0].name, "glClear"); // the frame is drawn first
    // glFlush comes directly before the swap in the shared stream.
    EXPECT_EQ(fakegl::Calls()[swap - 1].name, "glFlush");
    EXPECT_EQ(fakegl::Calls().back().name, "#ValidateRect");
    EXPECT_EQ(animationState.tick, 0); // painting never steps the film
}

// Only the low word of wParam selects the command: 40001 destroys the window, 40002 opens the
// about dialog, and any other value, idOk included, makes no call.
TEST(ShellWindow, MenuCommands) {
    struct Case {
        WParam wParam;
        Names calls;
    } cases[] = {
        {40001, {"DestroyWindow"}},
        {(1u << 16) | 40001, {"DestroyWindow"}}, // only the low word is the command
        {40002, {"DialogBox"}},
        {40003, {}},
        {idOk, {}},
        {0, {}},
    };
    for (const Case& c : cases) {
        ResetAll();
        // appInstance is set to a known value so the DialogBox arguments can be checked against
        // it.
        appInstance = reinterpret_cast<InstanceHandle>(0x99);
        EXPECT_EQ(Send(wmCommand, c.wParam), 0);
        EXPECT_EQ(fakehost::Names(), c.calls) << c.wParam;
    }
    ResetAll();
    appInstance = reinterpret_cast<InstanceHandle>(0x99);
    Send(wmCommand, 40002);
    // DialogBox receives the instance, resource 102, the main window as owner, and
    // AboutDialogProc.
    EXPECT_EQ(fakehost::Find("DialogBox")[0].args,
              (std::vector<intptr_t>{0x99, 102, Id(fakehost::Window()),
                                     reinterpret_cast<intptr_t>(&AboutDialogProc), 0}));
}

// Key presses return 0, make no host call and leave tick unchanged.
TEST(ShellWindow, KeysAreSwallowedAndOtherMessagesGoToDefaultHandling) {
    ResetAll();
    EXPECT_EQ(Send(wmKeyDown, 'A', 1), 0);
    EXPECT_EQ(Send(wmKeyDown, 0x1B, 1), 0); // Escape too
    EXPECT_TRUE(fakehost::Calls().empty());
    EXPECT_EQ(animationState.tick, 0);

    // The close box: the default handling destroys the window.
    EXPECT_EQ(Send(wmClose, 3, 4), 0x5EED);
    // Close goes to DefWindowProc with its own wParam and lParam, and that call's result is
    // returned unchanged.
    EXPECT_EQ(fakehost::Find("DefWindowProc")[0].args,
              (std::vector<intptr_t>{Id(fakehost::Window()), wmClose, 3, 4}));
}

// A resize sets a viewport of the full size and a 60-degree perspective with near 1 and far
// 100000, then leaves model-view mode current.
TEST(ShellWindow, SizeSetsViewportAndLens) {
    struct Case {
        unsigned width, height;
        int viewportHeight;
        // Aspect is divided in float and then widened: 684 by 441 expects (double)(684.0f/441.0f).
        // A zero height gives 700/1 = 700, and a zero width gives 0/300 = 0.
        double aspect;
    } cases[] = {
        {684, 441, 441, (double)(684.0f / 441.0f)}, // rounded to single precision
        {1920, 1080, 1080, (double)(1920.0f / 1080.0f)},
        {700, 0, 1, 700}, // a zero height counts as 1
        {0, 300, 300, 0}, // a zero width is passed on
    };
    for (const Case& c : cases) {
        ResetAll();
        EXPECT_EQ(Send(wmSize, 0, MakeLParam(c.width, c.height)), 0);
        const std::vector<fakegl::Call>& calls = fakegl::Calls();
        // Exactly six calls: a resize issues nothing else.
        ASSERT_EQ(calls.size(), 6u);
        EXPECT_EQ(calls[0].name, "glViewport");
        EXPECT_EQ(calls[0].args,
                  (std::vector<double>{0, 0, (double)c.width, (double)c.viewportHeight}));
        EXPECT_EQ(calls[1].name, "glMatrixMode");
        EXPECT_EQ(calls[1].args[0], GL_PROJECTION);
        EXPECT_EQ(calls[2].name, "glLoadIdentity");
        EXPECT_EQ(calls[3].name, "gluPerspective");
        EXPECT_EQ(calls[3].args, (std::vector<double>{60, c.aspect, 1, 100000}));
        EXPECT_EQ(calls[4].name, "glMatrixMode");
        EXPECT_EQ(calls[4].args[0], GL_MODELVIEW);
        EXPECT_EQ(calls[5].name, "glLoadIdentity");
        // The mode recorded last is model-view, not projection.
        EXPECT_EQ(fakegl::GetState().matrixMode, (GLenum)GL_MODELVIEW);
    }
}

// With no palette, both messages return 0 and make no call. With a palette, wmQueryNewPalette
// reselects it in the foreground, realizes it, repaints and returns the realized count, 236 here.
// wmPaletteChanged from another window reselects, realizes and calls UpdateColors, but it does
// nothing when wParam names this window.
TEST(ShellWindow, PaletteMessages) {
    struct Case {
        bool hasPalette;
        unsigned message;
        bool fromThisWindow;
        LResult result;
        Names calls;
    } cases[] = {
        {false, wmQueryNewPalette, false, 0, {}},
        {false, wmPaletteChanged, false, 0, {}},
        {true,
         wmQueryNewPalette,
         false,
         236,
         {"SelectPalette", "RealizePalette", "InvalidateRect"}},
        {true, wmPaletteChanged, false, 0, {"SelectPalette", "RealizePalette", "UpdateColors"}},
        {true, wmPaletteChanged, true, 0, {}}, // our own change
    };
    for (const Case& c : cases) {
        ResetAll();
        deviceContext = fakehost::DC();
        palette = c.hasPalette ? fakehost::Palette() : nullptr;
        fakehost::Configure().realizedEntries = 236;
        // wParam carries the window that changed the palette; null stands for some other window.
        WindowHandle changer = c.fromThisWindow ? fakehost::Window() : nullptr;
        EXPECT_EQ(Send(c.message, reinterpret_cast<WParam>(changer)), c.result);
        EXPECT_EQ(fakehost::Names(), c.calls);
        if (!c.calls.empty()) {
            EXPECT_EQ(fakehost::Find("SelectPalette")[0].args,
                      (std::vector<intptr_t>{Id(fakehost::DC()), Id(fakehost::Palette()), 0}));
            EXPECT_EQ(fakehost::Find("RealizePalette")[0].args[0], Id(fakehost::DC()));
        }
        if (c.message == wmQueryNewPalette && c.hasPalette) {
            EXPECT_EQ(fakehost::Find("InvalidateRect")[0].args,
                      (std::vector<intptr_t>{Id(fakehost::Window()), 0}));
        }
    }
}

} // namespace
