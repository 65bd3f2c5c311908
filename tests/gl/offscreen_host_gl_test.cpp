/*
 * Runs the offscreen host against a real OSMesa context. Opening a film must set a 60-degree
 * perspective and a full viewport, and each tick must advance the timeline while only painted
 * ticks move the credits. The last credits tick must close the window and free its context and
 * picture, the About command must fill the dialog with real GL strings and pending errors, and
 * WriteFramePng must store rows top first. OpenFilm pairs OffscreenOpen with OffscreenClose so no
 * window outlives a test. Tests that move the global animationState copy it first and restore it
 * at the end.
 */
#include <gtest/gtest.h>

#include <GL/glu.h>
#include <GL/osmesa.h>
#include <png.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/offscreen/offscreen_host.h"
#include "resources/resources.h"
#include "shell/about.h"
#include "shell/timeline.h"
#include "shell/window.h"

namespace {

// Each test opens the one film window and closes it again.
struct OpenFilm {
    // opened keeps OffscreenOpen's answer so each test can stop at once when no window came up.
    OpenFilm(int width, int height) { opened = OffscreenOpen(width, height); }
    // Runs even when the test has already closed the window itself, as the close and last-tick
    // tests do.
    ~OpenFilm() { OffscreenClose(); }
    bool opened;
};

TEST(OffscreenHost, LensReachesOsmesaThroughGlu) {
    OpenFilm film(64, 48);
    ASSERT_TRUE(film.opened);
    GLdouble m[16];
    glGetDoublev(GL_PROJECTION_MATRIX, m);
    // acos(-1) is pi, so this is 1/tan(30 degrees), about 1.732: a 60-degree vertical field of
    // view puts this cotangent of half the angle into m[5].
    double f = 1 / std::tan(std::acos(-1.0) / 6); // 30 degrees
    EXPECT_NEAR(m[5], f, 1e-6);
    // m[0] is the same figure divided by the aspect: 1.732 / (64/48) gives about 1.299.
    EXPECT_NEAR(m[0], f / (64.0 / 48.0), 1e-6);
    // Column-major element 11 is -1 in a perspective projection and 0 in an orthographic one.
    EXPECT_EQ(m[11], -1);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 64);
    EXPECT_EQ(viewport[3], 48);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

// Every frame drawn of the credits raises them by 0.1, so their rise counts
// the frames the host paints.
void EnterCredits(int tick) {
    // Scene 10 with a fresh scroll of 0, so the scroll read after each step counts only that
    // test's painted frames.
    animationState.tick = tick;
    animationState.sceneIndex = 10;
    animationState.backdropOff = 1;
    animationState.creditsScroll = 0;
}

// One tick: the paint flag passed in, the answer expected back, and the tick and scroll expected
// afterwards.
struct Step {
    bool paint;
    bool open; // what the tick answers
    int tick;
    double scroll;
};

void PlaySteps(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        EXPECT_EQ(OffscreenTick(step.paint), step.open);
        EXPECT_EQ(animationState.tick, step.tick);
        // The scroll is checked with a tolerance because repeated steps of 0.1 do not add up
        // exactly in floating point.
        EXPECT_NEAR(animationState.creditsScroll, step.scroll, 1e-6) << "tick " << step.tick;
    }
}

void ExpectWindowGone() {
    EXPECT_FALSE(OffscreenIsOpen());
    EXPECT_EQ(OSMesaGetCurrentContext(), nullptr);
    EXPECT_EQ(OffscreenPixels(), nullptr); // the picture went with the window
    int tick = animationState.tick;
    EXPECT_FALSE(OffscreenTick(true)); // no window, no timer
    EXPECT_EQ(animationState.tick, tick);
}

// One window per test: the shell never frees its quadric, so a second
// window in one process would leave the first one's behind.
TEST(OffscreenHost, TicksOnePaintEachAndCloseReleasesTheContext) {
    // animationState is global, so it is copied here and restored at the end for the tests that
    // run after this one.
    const AnimationState saved = animationState;
    OpenFilm film(32, 24);
    ASSERT_TRUE(film.opened);
    EnterCredits(8000);
    // The tick rises on every step, but the scroll stays at 0.2 on the unpainted one: 8000 to 8004
    // gives four ticks and three painted frames.
    PlaySteps({{true, true, 8001, 0.1},
               {true, true, 8002, 0.2},
               {false, true, 8003, 0.2},
               {true, true, 8004, 0.3}});
    // The window is closed by hand here, before the guard's destructor closes it again.
    OffscreenClose();
    ExpectWindowGone();
    animationState = saved;
}

TEST(OffscreenHost, TheLastTickDrawsNothingAndTakesTheWindow) {
    const AnimationState saved = animationState;
    OpenFilm film(32, 24);
    ASSERT_TRUE(film.opened);
    EnterCredits(10598);
    // 10598 becomes 10599 with one frame drawn. The tick to 10600 answers false and leaves the
    // scroll at 0.1 even though paint was asked for.
    PlaySteps({{true, true, 10599, 0.1}, {true, false, 10600, 0.1}});
    ExpectWindowGone();
    animationState = saved;
}

TEST(OffscreenHost, AboutShowsTheRealStringsAndPendingErrors) {
    OpenFilm film(32, 24);
    ASSERT_TRUE(film.opened);
    // glEnable with an invalid enumerant sets GL_INVALID_ENUM and leaves it unread, so the dialog
    // must report it.
    glEnable(0x7FFF); // an invalid enumerant, left pending
    // The About command goes through the same window procedure the shell uses.
    MainWindowProc(OffscreenWindow(), wmCommand, commandAbout, 0);

    EXPECT_FALSE(OffscreenDialogText(idVendorText).empty());
    EXPECT_FALSE(OffscreenDialogText(idRendererText).empty());
    EXPECT_NE(OffscreenDialogText(idVersionText).find('.'), std::string::npos);
    EXPECT_NE(OffscreenDialogText(idExtensionsText).find("GL_"), std::string::npos);
    EXPECT_NE(OffscreenDialogText(idGluVersionText).find('.'), std::string::npos);
    // The first error line is the pending invalid enum, and the next shows the no-error string
    // once the queue is drained. The third line stays empty.
    EXPECT_EQ(OffscreenDialogText(idFirstErrorLine),
              reinterpret_cast<const char*>(gluErrorString(GL_INVALID_ENUM)));
    EXPECT_EQ(OffscreenDialogText(idFirstErrorLine + 1),
              reinterpret_cast<const char*>(gluErrorString(GL_NO_ERROR)));
    EXPECT_EQ(OffscreenDialogText(idFirstErrorLine + 2), "");
    EXPECT_TRUE(OffscreenIsOpen()); // the film goes on after the dialog
}

TEST(OffscreenHost, PngHoldsThePictureTopRowFirst) {
    OpenFilm film(8, 6);
    ASSERT_TRUE(film.opened);
    // Red over the top two rows, blue elsewhere.
    glDisable(GL_SCISSOR_TEST);
    // The whole buffer is cleared blue first, with the scissor off so nothing limits the clear.
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // GL rows count from the bottom, so rows 4 and 5 of 6 are the top two.
    glScissor(0, 4, 8, 2);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    // Drawing is finished before the frame is read back for the PNG.
    glFinish();

    std::string path = testing::TempDir() + "offscreen_frame.png";
    ASSERT_TRUE(WriteFramePng(path.c_str()));

    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    EXPECT_EQ(image.width, 8u);
    EXPECT_EQ(image.height, 6u);
    // Asking for RGB drops alpha, so each pixel takes 3 bytes and the buffer is 8 * 6 * 3 = 144
    // bytes.
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
    // A row stride of 0 tells libpng the rows are packed with no padding.
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            const unsigned char* p = &rgb[(y * 8 + x) * 3];
            // PNG row 0 is the image's top, so red must appear at y 0 and 1: this shows the writer
            // flipped GL's bottom-up rows.
            bool top = y < 2;
            EXPECT_EQ(p[0], top ? 255 : 0) << x << "," << y;
            EXPECT_EQ(p[1], 0);
            EXPECT_EQ(p[2], top ? 0 : 255) << x << "," << y;
        }
    // The temporary file is deleted only after every check has run.
    std::remove(path.c_str());
}

} // namespace
