/*
 * Checks BuildPalette, which reads the window's pixel format and, for palette formats, creates a
 * logical palette with evenly spaced levels per colour channel, then selects and realizes it.
 * Before each build, the format that fakehost returns from DescribePixelFormat is set through
 * Configure().described. The recorded host calls and the created LogPalette are then compared with
 * expected values. A final test runs CreateRenderContext when no format could be chosen, to show
 * that start-up still reaches SetTimer without a palette.
 */
#include <gtest/gtest.h>

#include "shell/context.h"
#include "tests/fakegl/fakegl.h"
#include "tests/fakehost/fakehost.h"

namespace {

// Builds a descriptor that asks for a palette, with the given total colour bits and per-channel
// bit counts and shifts; every other field stays zero.
PixelFormatDescriptor PaletteFormat(int colorBits, int red, int redShift, int green, int greenShift,
                                    int blue, int blueShift) {
    PixelFormatDescriptor d = {};
    d.nSize = sizeof d;
    d.nVersion = 1;
    d.dwFlags = pfdDrawToWindow | pfdSupportOpenGL | pfdDoubleBuffer | pfdNeedPalette;
    d.cColorBits = (uint8_t)colorBits;
    d.cRedBits = (uint8_t)red;
    d.cRedShift = (uint8_t)redShift;
    d.cGreenBits = (uint8_t)green;
    d.cGreenShift = (uint8_t)greenShift;
    d.cBlueBits = (uint8_t)blue;
    d.cBlueShift = (uint8_t)blueShift;
    return d;
}

// Resets both recorders, makes fakehost describe the given format, and returns whatever
// BuildPalette gives for fakehost's device context.
PaletteHandle Build(const PixelFormatDescriptor& format) {
    fakegl::Reset();
    fakehost::Reset();
    fakehost::Configure().described = format;
    return BuildPalette(fakehost::DC());
}

TEST(ShellPalette, ThreeThreeTwoFormatSpreadsLevelsEvenly) {
    PaletteHandle made = Build(PaletteFormat(8, 3, 0, 3, 3, 2, 6));
    // On success, the returned handle is the one that CreatePalette produced.
    EXPECT_EQ(made, fakehost::Palette());
    EXPECT_EQ(fakehost::Names(),
              (std::vector<std::string>{"GetPixelFormat", "DescribePixelFormat", "CreatePalette",
                                        "SelectPalette", "RealizePalette"}));
    EXPECT_EQ(fakehost::Find("DescribePixelFormat")[0].args[1], 7); // the window's own format
    EXPECT_EQ(fakehost::Find("SelectPalette")[0].args[2], 0);       // foreground

    // Expected levels are k*255/(2^n-1) rounded down, so for three bits k=3 gives 109.28, stored
    // as 109, and for two bits k=1 gives 85.
    const int eight[] = {0, 36, 72, 109, 145, 182, 218, 255};
    const int four[] = {0, 85, 170, 255};
    const LogPalette& p = fakehost::CreatedPalette();
    EXPECT_EQ(p.palVersion, 0x300);
    // The entry count is 2 to the power cColorBits: 8 bits give 256 and 4 bits give 16.
    ASSERT_EQ(p.palNumEntries, 256);
    // Each channel's level index is (i >> shift) masked to that channel's bits: entry 77 (binary
    // 01 001 101) has red 5, giving 182, green 1, giving 36, and blue 1, giving 85.
    for (int i = 0; i < 256; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.palPalEntry[i].peRed, eight[i & 7]);
        EXPECT_EQ(p.palPalEntry[i].peGreen, eight[(i >> 3) & 7]);
        EXPECT_EQ(p.palPalEntry[i].peBlue, four[(i >> 6) & 3]);
        EXPECT_EQ(p.palPalEntry[i].peFlags, 0);
    }
}

TEST(ShellPalette, ChannelWithoutBitsStaysBlack) {
    // 4-bit format with no blue: 16 entries, red and green four levels each.
    Build(PaletteFormat(4, 2, 0, 2, 2, 0, 4));
    const LogPalette& p = fakehost::CreatedPalette();
    ASSERT_EQ(p.palNumEntries, 16);
    const int four[] = {0, 85, 170, 255};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(p.palPalEntry[i].peRed, four[i & 3]);
        EXPECT_EQ(p.palPalEntry[i].peGreen, four[(i >> 2) & 3]);
        // With cBlueBits 0, every entry keeps blue at 0.
        EXPECT_EQ(p.palPalEntry[i].peBlue, 0);
    }
}

// Copy of the descriptor with the palette-needed flag cleared.
PixelFormatDescriptor WithoutPaletteFlag(PixelFormatDescriptor d) {
    d.dwFlags &= ~pfdNeedPalette;
    return d;
}

TEST(ShellPalette, NoPaletteWhenNoneIsNeededOrNoneCanBeMade) {
    // Each case must yield a null palette with nothing selected or realized. The 16- and 24-bit
    // formats still carry pfdNeedPalette, so the colour-bit count alone rules them out, and a
    // failed describe stops before any palette is created.
    struct Case {
        const char* name;
        PixelFormatDescriptor format;
        bool describeFails, createFails;
    } cases[] = {
        {"true colour needs none", WithoutPaletteFlag(PaletteFormat(32, 8, 16, 8, 8, 8, 0)), false,
         false},
        {"8 bits that need none", WithoutPaletteFlag(PaletteFormat(8, 3, 0, 3, 3, 2, 6)), false,
         false},
        {"16 colour bits", PaletteFormat(16, 5, 0, 6, 5, 5, 11), false, false},
        {"24 colour bits", PaletteFormat(24, 8, 0, 8, 8, 8, 16), false, false},
        {"format cannot be described", PaletteFormat(8, 3, 0, 3, 3, 2, 6), true, false},
        {"palette cannot be created", PaletteFormat(8, 3, 0, 3, 3, 2, 6), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fakegl::Reset();
        fakehost::Reset();
        fakehost::Configure().described = c.format;
        fakehost::Configure().describeFails = c.describeFails;
        fakehost::Configure().createPaletteFails = c.createFails;
        EXPECT_EQ(BuildPalette(fakehost::DC()), nullptr);
        EXPECT_TRUE(fakehost::Find("SelectPalette").empty());
        EXPECT_TRUE(fakehost::Find("RealizePalette").empty());
        // CreatePalette has to be reached for creation to fail, so that case skips this check;
        // every other case must stop before CreatePalette.
        if (!c.createFails) {
            EXPECT_TRUE(fakehost::Find("CreatePalette").empty());
        }
    }
}

TEST(ShellPalette, CreateWithoutFormatBuildsNoPaletteAndGoesOn) {
    fakegl::Reset();
    fakehost::Reset();
    fakehost::Configure().chosenFormat = 0; // nothing could be chosen or set
    // palette is the global that CreateRenderContext fills; it is cleared first so a value left by
    // an earlier test cannot pass the check.
    palette = nullptr;
    CreateRenderContext(fakehost::Window());
    EXPECT_EQ(palette, nullptr);
    // Start-up still ends by setting the timer.
    EXPECT_EQ(fakehost::Names().back(), "SetTimer");
}

} // namespace
