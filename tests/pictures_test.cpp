/*
 * Checks the generated pictures: each entry of pictureFiles is drawn and encoded as a bitmap once
 * and cached, then the bytes are checked for header fields, size, black edges on additively
 * blended pictures, no seam on repeating ones, blank crawl margins, loading through
 * BuildTextureLists, identical output on redrawing and failure to write. The expected table is
 * indexed like textureFiles, which the first test checks entry by entry. The last three tests run
 * the encoder, halving and text drawing on small canvases with hand-worked values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/bitmap_fixture.h"
#include "tests/fakegl/fakegl.h"
#include "textures/textures.h"
#include "tools/pictures.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Every picture drawn once per test run.
const std::vector<Bytes>& Drawn() {
    // The lambda runs once, on first use; later tests compare fresh drawings and written files
    // against these bytes.
    static std::vector<Bytes> files = [] {
        std::vector<Bytes> out;
        for (const PictureFile& p : pictureFiles)
            out.push_back(EncodeBitmap(p.draw()));
        return out;
    }();
    return files;
}

uint32_t U32(const Bytes& b, size_t at) {
    // Little-endian read; casting the top byte to uint32_t keeps the shift by 24 out of the sign
    // bit of int.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | (uint32_t)b[at + 3] << 24;
}

struct Expected {
    const char* path;
    int width, height;
    bool blackEdges; // drawn on a quad with additive blending
    bool repeats;    // wraps around a sphere or repeats on a mesh
};

// Must follow the order of textureFiles, since entry i is checked against textureFiles[i] and
// against the i-th glTexImage2D call.
const Expected expected[pictureCount] = {
    {"graf/hullside1.bmp", 128, 128, false, true}, {"graf/hullbtm.bmp", 128, 128, false, true},
    {"graf/hulltop1.bmp", 128, 128, false, true},  {"graf/hulltop2.bmp", 128, 128, false, true},
    {"graf/wing1.bmp", 128, 128, false, true},     {"graf/wing2.bmp", 128, 128, false, true},
    {"graf/backgzmo.bmp", 128, 128, false, true},  {"Particle.bmp", 16, 16, true, false},
    {"gwiazdy.bmp", 1024, 512, false, true},       {"splash1.bmp", 256, 256, true, false},
    {"splash2.bmp", 256, 256, true, false},        {"napis.bmp", 256, 1024, true, false},
    {"ziemia.bmp", 512, 256, false, true},         {"chmury.bmp", 512, 256, false, true},
    {"slonce.bmp", 256, 256, true, false},         {"promienie.bmp", 256, 256, true, false},
    {"koloc.bmp", 128, 128, true, false},          {"kolon.bmp", 128, 128, true, false},
    {"koloz.bmp", 128, 128, true, false},          {"tablica.bmp", 256, 256, false, false},
    {"rock.bmp", 256, 256, false, true},           {"wybuch.bmp", 64, 64, true, false},
    {"plomien.bmp", 256, 256, true, false},        {"outro.bmp", 256, 1024, true, false},
};

// Byte (0 to 255) of channel ch at column x, stored row y.
int Channel(const Bytes& b, int x, int y, int ch) {
    int width = (int)U32(b, 18);
    // Rows are padded to a multiple of four bytes: width 2 needs 6 bytes, stored as 8. Pixel data
    // starts after the 54-byte header, and channel 0 is blue because pixels are stored blue,
    // green, red.
    size_t stride = ((size_t)width * 3 + 3) / 4 * 4;
    return b[54 + y * stride + 3 * x + ch];
}

TEST(Pictures, AreTheFilmsFilesAsUncompressedTwentyFourBitBitmaps) {
    for (int i = 0; i < pictureCount; ++i) {
        const Expected& e = expected[i];
        const Bytes& b = Drawn()[i];
        SCOPED_TRACE(e.path);
        EXPECT_STREQ(pictureFiles[i].path, textureFiles[i]);
        EXPECT_STREQ(e.path, textureFiles[i]);
        ASSERT_GE(b.size(), 54u);
        EXPECT_EQ(b[0], 'B');
        EXPECT_EQ(b[1], 'M');
        // Header fields: file size at 2, pixel offset 54 at 10, info header size 40 at 14, bits
        // per pixel 24 at 28, no compression at 30.
        EXPECT_EQ(U32(b, 2), b.size());
        EXPECT_EQ(U32(b, 10), 54u);
        EXPECT_EQ(U32(b, 14), 40u);
        EXPECT_EQ((int)U32(b, 18), e.width);
        EXPECT_EQ((int)U32(b, 22), e.height); // positive: bottom row first
        EXPECT_EQ(b[28] | b[29] << 8, 24);
        EXPECT_EQ(U32(b, 30), 0u);
        // For example, 16 × 16: rows of 48 bytes need no padding, so 54 + 768 bytes.
        EXPECT_EQ(b.size(), 54 + ((size_t)e.width * 3 + 3) / 4 * 4 * e.height);
        for (int side : {e.width, e.height})
            EXPECT_EQ(side & (side - 1), 0) << side << " is not a power of two";
    }
    EXPECT_EQ(LettersWithoutGlyph(), 0);
}

TEST(Pictures, AdditivePicturesFadeToBlackAtTheirEdges) {
    for (int i = 0; i < pictureCount; ++i) {
        const Expected& e = expected[i];
        if (!e.blackEdges)
            continue;
        SCOPED_TRACE(e.path);
        const Bytes& b = Drawn()[i];
        int bright = 0;
        for (int y = 0; y < e.height; ++y)
            for (int x = 0; x < e.width; ++x) {
                // Every channel of a border pixel must be zero; bright counts channels above 128
                // to show the picture is not all black.
                bool edge = x == 0 || y == 0 || x == e.width - 1 || y == e.height - 1;
                for (int ch = 0; ch < 3; ++ch) {
                    if (edge) {
                        ASSERT_EQ(Channel(b, x, y, ch), 0) << x << ", " << y;
                    }
                    bright += Channel(b, x, y, ch) > 128;
                }
            }
        EXPECT_GT(bright, 12) << "nothing drawn";
    }
}

// A picture that repeats shows no seam: its last column follows on to its
// first about as smoothly as any column follows on to the next.
TEST(Pictures, RepeatingPicturesHaveNoSeam) {
    for (int i = 0; i < pictureCount; ++i) {
        const Expected& e = expected[i];
        if (!e.repeats)
            continue;
        SCOPED_TRACE(e.path);
        const Bytes& b = Drawn()[i];
        // Mean absolute channel difference between two columns, over all rows and the three
        // channels.
        auto step = [&](int x0, int x1) {
            double sum = 0;
            for (int y = 0; y < e.height; ++y)
                for (int ch = 0; ch < 3; ++ch)
                    sum += std::abs(Channel(b, x0, y, ch) - Channel(b, x1, y, ch));
            return sum / (3 * e.height);
        };
        double typical = 0;
        for (int x = 0; x + 1 < e.width; ++x)
            typical += step(x, x + 1);
        typical /= e.width - 1;
        // The wrap from the last column to the first may be at most three times the typical step
        // plus 2; the 2 lets nearly flat pictures pass.
        EXPECT_LE(step(e.width - 1, 0), 3 * typical + 2);
    }
}

TEST(Pictures, CrawlKeepsItsTextInTheMiddleTwoThirds) {
    const Bytes& b = Drawn()[11];
    ASSERT_STREQ(pictureFiles[11].path, "napis.bmp");
    int inked = 0;
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 256; ++x) {
            int v = Channel(b, x, y, 0) + Channel(b, x, y, 1) + Channel(b, x, y, 2);
            // 256 / 6 is 42 in integer division, so 42 columns on each side must be black.
            if (x < 256 / 6 || x >= 256 - 256 / 6) {
                ASSERT_EQ(v, 0) << x << ", " << y;
            }
            inked += v > 0;
        }
    // At least one twentieth of the pixels, 13107, must have ink.
    EXPECT_GT(inked, 256 * 1024 / 20);
}

TEST(Pictures, LoadThroughTheTextureLists) {
    fixture::ScratchDir dir;
    ASSERT_TRUE(WritePictures("."));
    for (int i = 0; i < pictureCount; ++i)
        EXPECT_EQ(fixture::ReadFile(textureFiles[i]), Drawn()[i]) << textureFiles[i];
    // Zeroing the lists makes BuildTextureLists build every texture again instead of keeping
    // earlier ones.
    for (int i = 0; i < textureFileCount; ++i)
        *textureLists[i] = 0;
    fakegl::Reset();
    BuildTextureLists();
    std::vector<fakegl::Call> images = fakegl::Find("glTexImage2D");
    // One image per texture, 24 in all; args 3 and 4 are width and height, and the data has no row
    // padding, width × 3 × height bytes.
    ASSERT_EQ(images.size(), 24u);
    for (int i = 0; i < textureFileCount; ++i) {
        SCOPED_TRACE(textureFiles[i]);
        EXPECT_NE(*textureLists[i], 0u);
        EXPECT_EQ(images[i].args[3], expected[i].width);
        EXPECT_EQ(images[i].args[4], expected[i].height);
        EXPECT_EQ(images[i].data.size(), (size_t)expected[i].width * 3 * expected[i].height);
    }
    // Four texture parameters per texture: 24 × 4 = 96.
    EXPECT_EQ(fakegl::Count("glTexParameteri"), 96u);
    EXPECT_TRUE(fakegl::Problems().empty());
    // Zeroed again so later tests do not see lists from this one.
    for (int i = 0; i < textureFileCount; ++i)
        *textureLists[i] = 0;
}

TEST(Pictures, DrawTheSameBytesEveryTime) {
    for (int i = 0; i < pictureCount; ++i)
        EXPECT_EQ(EncodeBitmap(pictureFiles[i].draw()), Drawn()[i]) << pictureFiles[i].path;
}

TEST(Pictures, WritingIntoAnUnwritablePlaceFails) {
    fixture::ScratchDir dir;
    // A plain file named "file" stands where a directory is needed, so writing must fail.
    fixture::WriteFile("file", {1});
    EXPECT_FALSE(WritePictures("file"));
}

TEST(PictureEncoding, StoresTheBottomRowFirstAsBlueGreenRed) {
    Canvas c(2, 2);
    const float colours[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}}; // top row first
    for (int i = 0; i < 4; ++i)
        for (int ch = 0; ch < 3; ++ch)
            c.At(i % 2, i / 2)[ch] = colours[i][ch];
    // Clamping gives 2 → 255 and -1 → 0, and 0.5 is stored as 128.
    c.At(1, 1)[0] = 2; // out of range: clamped
    c.At(1, 1)[1] = 0.5f;
    c.At(1, 1)[2] = -1;
    Bytes b = EncodeBitmap(c);
    ASSERT_EQ(b.size(), 54u + 16);
    // Bottom row first, each row 6 bytes padded to 8: pixel (0, 1) blue is 255, 0, 0; the mixed
    // pixel is blue 0, green 128, red 255.
    const uint8_t pixels[16] = {255, 0, 0,   0, 128, 255, 0, 0,  // bottom: blue, mixed
                                0,   0, 255, 0, 255, 0,   0, 0}; // top: red, green
    EXPECT_EQ(0, std::memcmp(b.data() + 54, pixels, 16));
}

TEST(PictureEncoding, HalvingTakesTheMeanOfEachTwoByTwoBlock) {
    Canvas c(4, 2);
    const float reds[2][4] = {{0, 1, 0.2f, 0.2f}, {1, 0, 0.6f, 1}}; // rows top first
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            c.At(x, y)[0] = reds[y][x];
            c.At(x, y)[2] = (float)x; // blue counts columns
        }
    Canvas half = Halve(c);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    // Red means: (0 + 1 + 1 + 0) / 4 = 0.5 and (0.2 + 0.2 + 0.6 + 1) / 4 = 0.5; blue means of
    // columns 0, 1 and 2, 3 are 0.5 and 2.5; green, never set, stays 0.
    EXPECT_FLOAT_EQ(half.At(0, 0)[0], 0.5f);
    EXPECT_FLOAT_EQ(half.At(1, 0)[0], 0.5f);
    EXPECT_FLOAT_EQ(half.At(0, 0)[2], 0.5f);
    EXPECT_FLOAT_EQ(half.At(1, 0)[2], 2.5f);
    EXPECT_EQ(half.At(1, 0)[1], 0.0f);
}

TEST(PictureText, DrawsLettersFromTheirTopLeft) {
    Canvas c(16, 12);
    // The letter's top left is at x = 2, y = 1, so font column c lands at x = 2 + c.
    DrawText(c, "I", 2, 1, {1, 1, 1, 0.5f, 0.25f});
    // The I's top bar covers font columns 1 to 3 of row 0, its stem column 2.
    EXPECT_EQ(c.At(2, 1)[0], 0);
    EXPECT_EQ(c.At(3, 1)[0], 1);
    EXPECT_EQ(c.At(5, 1)[0], 1);
    EXPECT_EQ(c.At(6, 1)[0], 0);
    EXPECT_EQ(c.At(4, 4)[0], 1);
    EXPECT_EQ(c.At(3, 4)[0], 0);
    EXPECT_EQ(c.At(4, 4)[1], 0.5f);
    EXPECT_EQ(c.At(4, 4)[2], 0.25f);
    // Two letters at size 2 measure 22, and an empty string measures 0.
    EXPECT_EQ(TextWidth("ab", 2), 22);
    EXPECT_EQ(TextWidth("", 2), 0);
}

} // namespace
