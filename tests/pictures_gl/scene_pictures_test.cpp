#include <gtest/gtest.h>

#include <functional>

#include "platform/offscreen/offscreen_host.h"
#include "shell/timeline.h"

// The film played offscreen with our pictures from the working directory:
// a frame of each opening scene shows what it should where it should. The
// checks look at regions and colours, not at exact pixel values.
namespace {

const int width = 350, height = 250;

struct Pixel {
    int r, g, b;
};

// x and y as fractions of the picture, y from the top.
Pixel At(int x, int y) {
    const unsigned char* p = OffscreenPixels() + ((height - 1 - y) * width + x) * 4;
    return {p[0], p[1], p[2]};
}

struct Region {
    double left, top, right, bottom;
};

// Pixels of a region that pass a test, and their centre.
struct Found {
    int count = 0;
    double x = 0, y = 0;
};

Found Count(Region region, const std::function<bool(Pixel)>& test) {
    Found found;
    for (int y = (int)(region.top * height); y < (int)(region.bottom * height); ++y)
        for (int x = (int)(region.left * width); x < (int)(region.right * width); ++x)
            if (test(At(x, y))) {
                ++found.count;
                found.x += x;
                found.y += y;
            }
    if (found.count) {
        found.x /= found.count * (double)width;
        found.y /= found.count * (double)height;
    }
    return found;
}

const Region whole = {0, 0, 1, 1};

bool White(Pixel p) {
    return p.r > 230 && p.g > 230 && p.b > 230;
}

bool Light(Pixel p) {
    return p.r + p.g + p.b > 300;
}

// One timer step per tick up to the tick before, then the frame of `tick`.
void PlayTo(int tick) {
    while (animationState.tick < tick - 1)
        ASSERT_TRUE(OffscreenTick(false));
    ASSERT_TRUE(OffscreenTick(true));
    ASSERT_EQ(animationState.tick, tick);
}

TEST(ScenePictures, EachOpeningSceneShowsItsPicture) {
    ASSERT_TRUE(OffscreenOpen(width, height));

    // The first card: light lettering in the middle of the picture, which
    // is otherwise night sky.
    PlayTo(100);
    Found card = Count({0.35, 0.4, 0.65, 0.6}, Light);
    EXPECT_GT(card.count, 40);
    EXPECT_NEAR(card.x, 0.5, 0.05);

    // The title logo, glowing yellow across the middle of the picture.
    PlayTo(1200);
    Found logo = Count(whole, [](Pixel p) { return p.r > 90 && p.g > 90 && p.b * 2 < p.r; });
    EXPECT_GT(logo.count, width * height / 30);
    EXPECT_NEAR(logo.y, 0.5, 0.1);

    // The crawl: light text on the tilted plane, below the horizon.
    PlayTo(2000);
    Found crawl = Count({0.2, 0.3, 0.8, 1}, Light);
    EXPECT_GT(crawl.count, 300);

    // The camera has come round to the sun: a white disc right of centre,
    // a little below it.
    PlayTo(6100);
    Found sun = Count(whole, White);
    EXPECT_GT(sun.count, 50);
    EXPECT_NEAR(sun.x, 0.61, 0.06);
    EXPECT_NEAR(sun.y, 0.61, 0.06);

    // The sign board, green, to the right of the picture above the rock.
    PlayTo(6450);
    Found board = Count({0.5, 0, 1, 0.7}, [](Pixel p) { return p.g > p.r + 40 && p.g > p.b + 20; });
    EXPECT_GT(board.count, 1000);

    // The credits, white lettering in the middle column, once the white
    // overlay has cleared; it clears frame by frame, so every frame is drawn.
    PlayTo(7750);
    while (animationState.tick < 8600)
        ASSERT_TRUE(OffscreenTick(true));
    Found credits = Count({0.2, 0, 0.8, 1}, Light);
    EXPECT_GT(credits.count, 500);
    EXPECT_EQ(Count({0, 0, 0.15, 1}, Light).count, 0); // no backdrop behind the credits

    OffscreenClose();
}

} // namespace
