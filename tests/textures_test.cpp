/*
 * Tests the bitmap reader, the red-blue converter and the texture loaders against a fake GL that
 * records every call. Bitmaps are built in memory by the fixture, sometimes spoiled byte by byte
 * at BMP header offsets, then written to a scratch directory and read back by relative name.
 * LoadAndSwap follows the read, convert and free order that the texture lists use. ExpectedRgb and
 * ExpectedListImage work out the bytes each path should produce. The texture-list tests share the
 * global textureLists array, so each clears it before building and again at the end. fakegl::Reset
 * comes before each build so that the recorded calls cover that build alone.
 */
#include <gtest/gtest.h>

#include <GL/glu.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/bitmap_fixture.h"
#include "tests/fakegl/fakegl.h"
#include "textures/bitmap.h"
#include "textures/textures.h"

namespace {

using fixture::BitmapShape;
using fixture::MakeBitmap;
using fixture::PutU32;
using fixture::ScratchDir;
using fixture::WriteFile;
using Bytes = std::vector<uint8_t>;

// Bytes in one stored 24-bit row, rounded up to a multiple of four. Width 5 gives 15 bytes, and
// (15 + 3) / 4 * 4 = 16. Width 4 gives exactly 12.
size_t Stride(int width) {
    return ((size_t)width * 3 + 3) / 4 * 4;
}

// What SwapRedBlue must make of a 24-bit fixture: red and blue exchanged,
// padding zero.
Bytes ExpectedRgb(int width, int height) {
    // Starts all zero, so the padding bytes past 3 * width in each row stay zero.
    Bytes out(Stride(width) * height, 0);
    // Output byte c of pixel p takes stored byte 2 - c of that pixel, so bytes 0 and 2 trade
    // places and byte 1 stays. For width 5, output byte 28 (row 1, pixel 4) comes from row offset
    // 14, which is stored byte 30.
    for (int r = 0; r < height; ++r)
        for (int p = 0; p < width; ++p)
            for (int c = 0; c < 3; ++c)
                out[r * Stride(width) + 3 * p + c] = fixture::PixelByte(r, 3 * p + 2 - c, width);
    return out;
}

// Where a file stops: LoadBitmapFile refuses it, SwapRedBlue refuses it, or
// it becomes an image of its colours or a black one. Either refusal ends the
// texture lists at that file.
enum Outcome { NotRead, NotConverted, Colours, Black };

// Result of one read-and-convert round. Black is never set here: a black image also comes back as
// Colours, and the caller tells the two apart by the bytes in rgb.
struct Loaded {
    Outcome outcome = NotRead; // Colours when converted
    // Copied from the info header only when conversion succeeds; otherwise left at 0.
    int width = 0, height = 0;
    // Stride(width) * height bytes of the converted image, padding included.
    Bytes rgb;
};

// Reads the file, converts it and frees everything, as the texture lists do.
Loaded LoadAndSwap(const char* path) {
    Loaded result;
    // A non-null sentinel, so the check below proves that LoadBitmapFile itself writes null into
    // info on failure rather than leaving it untouched.
    BitmapInfoHeader* info = reinterpret_cast<BitmapInfoHeader*>(1);
    unsigned char* pixels = LoadBitmapFile(path, &info);
    if (!pixels) {
        EXPECT_EQ(info, nullptr);
        return result;
    }
    // From here on the file was read; the outcome rises to Colours only if conversion returns an
    // image.
    result.outcome = NotConverted;
    unsigned char* image = SwapRedBlue(info, pixels);
    if (image) {
        result.outcome = Colours;
        result.width = info->biWidth;
        result.height = info->biHeight;
        // Copies whole padded rows, so the converted buffer must hold at least Stride(width) *
        // height bytes.
        result.rgb.assign(image, image + Stride(info->biWidth) * info->biHeight);
    }
    // All three buffers go back through std::free, the image too when it is null, which std::free
    // ignores.
    std::free(image);
    std::free(info);
    std::free(pixels);
    return result;
}

// One file, well-formed or spoiled, and the outcome class it must reach.
struct FileCase {
    const char* name;
    BitmapShape shape;
    std::function<void(Bytes&)> spoil; // may be empty
    Outcome outcome;
};

TEST(BitmapReader, EachFileLoadsOrFailsWhereItShould) {
    // An empty function, which tests false at the spoil step, for cases that keep the fixture
    // bytes as built.
    const auto none = std::function<void(Bytes&)>();
    // Judging by the case names and the block sizes in ReadsBlocksAsStored, the shape's later
    // fields are bits per pixel, compression, declared pixel block size and colour table bytes.
    // Spoilers patch BMP header fields at their standard offsets: 10 is the pixel offset, 18 the
    // width, 22 the height, 28 the bits per pixel (16-bit) and 34 the declared image size. The
    // 8192 x 8192 case needs a 24576-byte stride times 8192 rows, which is 192 MiB.
    const FileCase cases[] = {
        {"plain 4 x 3", {4, 3}, none, Colours},
        {"width 5 needs row padding", {5, 2}, none, Colours},
        {"one pixel wide", {1, 3}, none, Colours},
        {"declared size larger than the rows, file holds it", {3, 2, 24, 0, 40}, none, Colours},
        {"declared size exactly the padded rows", {5, 2, 24, 0, 32}, none, Colours},
        {"bytes after the pixel block",
         {2, 2},
         [](Bytes& b) { b.resize(b.size() + 9, 1); },
         Colours},
        {"8-bit with a colour table", {6, 2, 8, 0, 0, 1024}, none, Black},
        {"compressed, block as large as its rows", {8, 8, 8, 1, 64, 1024}, none, Black},
        {"compressed, block smaller than its rows", {8, 8, 8, 1, 20, 1024}, none, Black},
        {"compressed 1024 x 512, the film's largest picture", {1024, 512, 8, 1, 20}, none, Black},
        {"compressed 8192 x 8192, a black image past 64 MiB",
         {8192, 8192, 8, 1, 20},
         none,
         NotConverted},
        {"24-bit, but compressed", {4, 2, 24, 1}, none, Black},
        {"32-bit", {2, 2, 32}, none, Black},
        {"4-bit, rows of half bytes", {9, 3, 4, 0, 0, 64}, none, Black},
        {"no bits per pixel", {2, 2, 0, 0, 16}, none, Black},
        {"no bits per pixel, no declared size: an empty block", {2, 2, 0}, none, Black},
        {"empty file", {}, [](Bytes& b) { b.clear(); }, NotRead},
        {"file header cut short", {}, [](Bytes& b) { b.resize(10); }, NotRead},
        {"not B, M", {}, [](Bytes& b) { b[1] = 'A'; }, NotRead},
        {"pixel offset below the file header", {}, [](Bytes& b) { PutU32(b, 10, 10); }, NotRead},
        {"pixel offset leaves no room for the info header",
         {},
         [](Bytes& b) { PutU32(b, 10, 26); },
         NotRead},
        {"pixel offset past the end",
         {},
         [](Bytes& b) { PutU32(b, 10, (uint32_t)b.size() + 1); },
         NotRead},
        {"pixel offset of 4 GiB", {}, [](Bytes& b) { PutU32(b, 10, 0xFFFFFFFF); }, NotRead},
        {"info block cut short", {}, [](Bytes& b) { b.resize(40); }, NotRead},
        {"pixel block cut short", {4, 3}, [](Bytes& b) { b.pop_back(); }, NotRead},
        {"declared size smaller than the rows need, file holds them",
         {4, 3},
         [](Bytes& b) { PutU32(b, 34, 35); },
         NotConverted},
        {"declared size larger than the file",
         {4, 3},
         [](Bytes& b) { PutU32(b, 34, 0x7FFFFFF0); },
         NotRead},
        {"huge width and height",
         {},
         [](Bytes& b) {
             // Both dimensions are set to the largest positive 32-bit value, while the file still
             // holds only the fixture's small block.
             PutU32(b, 18, 0x7FFFFFFF);
             PutU32(b, 22, 0x7FFFFFFF);
         },
         NotRead},
        {"width whose row size passes 32 bits",
         {},
         [](Bytes& b) {
             // At three bytes a pixel, width 0x60000000 needs 0x120000000 bytes per row, more than
             // 32 bits can hold.
             PutU32(b, 18, 0x60000000);
             PutU32(b, 22, 1);
         },
         NotRead},
        {"huge compressed picture, no declared size",
         {8, 8, 8, 1, 20},
         [](Bytes& b) {
             // The declared size is cleared to 0 here. The next case keeps the 20-byte block, and
             // it is read but not converted.
             PutU32(b, 18, 0x7FFFFFFF);
             PutU32(b, 22, 0x7FFFFFFF);
             PutU32(b, 34, 0);
         },
         NotRead},
        {"huge compressed picture, small declared block",
         {8, 8, 8, 1, 20},
         [](Bytes& b) {
             PutU32(b, 18, 0x7FFFFFFF);
             PutU32(b, 22, 0x7FFFFFFF);
         },
         NotConverted},
        {"rows whose size wraps past 64 bits",
         {},
         [](Bytes& b) {
             // Width 2^22 at 0x8000 = 32768 bits per pixel gives 2^34 bytes a row. Times 2^30 rows
             // that is 2^64, which wraps to 0 in a 64-bit size.
             PutU32(b, 18, 1u << 22);
             PutU32(b, 22, 1u << 30);
             fixture::PutU16(b, 28, 0x8000);
         },
         NotRead},
        {"zero width", {0, 2}, none, NotConverted},
        {"zero height", {2, 0}, none, NotConverted},
        {"negative width", {-2, 2}, none, NotRead},
        {"negative width, 8-bit", {-2, 2, 8}, none, NotRead},
        {"negative width, declared size", {-2, 2, 24, 0, 16}, none, NotConverted},
        {"top-down (negative height)", {2, -2}, none, NotConverted},
        {"most negative height", {}, [](Bytes& b) { PutU32(b, 22, 0x80000000); }, NotRead},
    };
    // Kept alive across the loop; every case rewrites the same case.bmp.
    ScratchDir dir;
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = MakeBitmap(c.shape);
        if (c.spoil)
            c.spoil(bytes);
        WriteFile("case.bmp", bytes);
        Loaded loaded = LoadAndSwap("case.bmp");
        // Only the two refusal classes are compared directly, since Colours and Black cases both
        // come back as Colours.
        EXPECT_EQ(loaded.outcome == NotRead, c.outcome == NotRead);
        EXPECT_EQ(loaded.outcome == NotConverted, c.outcome == NotConverted);
        if (loaded.outcome != Colours)
            continue;
        EXPECT_EQ(loaded.width, c.shape.width);
        EXPECT_EQ(loaded.height, c.shape.height);
        // A Black case must give an all-zero image of the same padded size that the colours would
        // fill.
        if (c.outcome == Colours)
            EXPECT_EQ(loaded.rgb, ExpectedRgb(c.shape.width, c.shape.height));
        else
            EXPECT_EQ(loaded.rgb, Bytes(Stride(c.shape.width) * c.shape.height, 0));
    }
    // A missing path and a directory both fail at reading.
    EXPECT_EQ(LoadAndSwap("missing.bmp").outcome, NotRead);
    EXPECT_EQ(LoadAndSwap(".").outcome, NotRead); // a folder
}

TEST(BitmapReader, ReadsBlocksAsStored) {
    struct Case {
        const char* name;
        Bytes file;
        size_t infoBytes, pixelBytes;
        bool converts;
    };
    const Case cases[] = {
        // The colour table stays in the info block, after the header.
        {"8-bit with a colour table", MakeBitmap({6, 2, 8, 0, 0, 1024}), 40 + 1024, 16, true},
        // The runs as stored, never unpacked.
        {"run-length compressed", fixture::MakeRle8Bitmap(16, 2), 40 + 1024, 8, true},
        {"top-down", MakeBitmap({3, -2}), 40, 24, false},
    };
    ScratchDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Checks the table itself. The file must be exactly the 14-byte file header plus the two
        // blocks. For example, 6 x 2 8-bit is 14 + 1064 + 16, because its rows of 6 bytes pad to
        // 8.
        ASSERT_EQ(c.file.size(), 14 + c.infoBytes + c.pixelBytes);
        WriteFile("case.bmp", c.file);
        BitmapInfoHeader* info;
        unsigned char* pixels = LoadBitmapFile("case.bmp", &info);
        ASSERT_NE(pixels, nullptr);
        // The info block, colour table included, is compared with the file right after its 14-byte
        // file header.
        EXPECT_EQ(0, std::memcmp(info, c.file.data() + 14, c.infoBytes));
        EXPECT_EQ(0, std::memcmp(pixels, c.file.data() + 14 + c.infoBytes, c.pixelBytes));
        unsigned char* image = SwapRedBlue(info, pixels);
        // The top-down file reads, but conversion of it returns null.
        EXPECT_EQ(image != nullptr, c.converts);
        std::free(image);
        std::free(info);
        std::free(pixels);
    }
}

TEST(SwapRedBlue, PadsRowsOfAnOddWidthWithZeros) {
    // Width 5: 15 pixel bytes and one padding byte per row, in both blocks.
    BitmapInfoHeader info{40, 5, 2, 1, 24, 0, 0, 0, 0, 0, 0};
    Bytes bits = MakeBitmap({5, 2});
    // Drops the 14-byte file header and the 40-byte info header, leaving two padded rows of 16
    // bytes.
    bits.erase(bits.begin(), bits.begin() + 54);
    ASSERT_EQ(bits.size(), 32u);
    unsigned char* image = SwapRedBlue(&info, bits.data());
    ASSERT_NE(image, nullptr);
    Bytes rgb(image, image + 32);
    std::free(image);
    // Byte 15 ends row 0 and byte 31 ends row 1; both are padding.
    EXPECT_EQ(rgb[15], 0);
    EXPECT_EQ(rgb[31], 0);
    // Pixel 4 of row 1: stored blue, green, red at bytes 28, 29, 30.
    EXPECT_EQ(rgb[28], bits[30]);
    EXPECT_EQ(rgb[29], bits[29]);
    EXPECT_EQ(rgb[30], bits[28]);
    EXPECT_EQ(rgb, ExpectedRgb(5, 2));

    BitmapInfoHeader topDown = info;
    topDown.biHeight = -2;
    // The same data with a negative height is refused, so nothing needs freeing.
    EXPECT_EQ(SwapRedBlue(&topDown, bits.data()), nullptr);
}

// One small picture per texture file, each a different size and colour, so
// that a list holding the wrong image shows.
BitmapShape ShapeOf(int i) {
    // Widths cycle 4, 5, 6 and heights 2, 3, so shapes repeat every six files: file 0 is 4 x 2,
    // file 1 is 5 x 3, and file 6 is 4 x 2 again. The tag byte keeps repeated shapes apart.
    return {4 + (i % 3), 2 + (i % 2)};
}

void WriteAllTextureFiles() {
    for (int i = 0; i < textureFileCount; ++i) {
        Bytes bytes = MakeBitmap(ShapeOf(i));
        // Offset 54 is 14 + 40, the first pixel byte. Tags 100 to 123 fit in a byte for the 24
        // files.
        bytes[54] = (uint8_t)(100 + i); // first pixel's blue tells the files apart
        WriteFile(textureFiles[i], bytes);
    }
}

// The image bytes GL reads for list i: the file's colours, tag included, up
// to the end of the last row's pixels.
Bytes ExpectedListImage(int i) {
    BitmapShape shape = ShapeOf(i);
    Bytes expected = ExpectedRgb(shape.width, shape.height);
    expected[2] = (uint8_t)(100 + i); // first pixel's red is the file's tag
    // GL reads the last row only up to its pixels, so that row's padding is cut. Width 6 stores 18
    // pixel bytes in a 20-byte row and loses 2; width 4 loses none.
    expected.resize(expected.size() - (Stride(shape.width) - 3 * shape.width));
    return expected;
}

// Zeroing every slot means a stale id from another test reads as a failed load.
void ClearLists() {
    for (int i = 0; i < textureFileCount; ++i)
        *textureLists[i] = 0;
}

TEST(TextureLists, CompileOneListPerFileInOrder) {
    ScratchDir dir;
    WriteAllTextureFiles();
    ClearLists();
    fakegl::Reset();
    BuildTextureLists();

    const std::vector<fakegl::Call>& calls = fakegl::Calls();
    // Twelve calls per file for 24 files, so any extra or missing call fails before the per-file
    // checks.
    ASSERT_EQ(calls.size(), 24u * 12);
    for (int i = 0; i < textureFileCount; ++i) {
        SCOPED_TRACE(textureFiles[i]);
        GLuint list = *textureLists[i];
        // Ids are expected to come out 1, 2, 3 and so on, in file order, from the fake's
        // glGenLists.
        EXPECT_EQ(list, (GLuint)(i + 1));
        const fakegl::Call* c = &calls[12 * i];
        EXPECT_EQ(c[0].name, "glGenLists");
        EXPECT_EQ(c[1].name, "glNewList");
        EXPECT_EQ(c[1].args, (std::vector<double>{(double)list, GL_COMPILE}));
        const GLenum params[4][2] = {{GL_TEXTURE_WRAP_S, GL_REPEAT},
                                     {GL_TEXTURE_WRAP_T, GL_REPEAT},
                                     {GL_TEXTURE_MAG_FILTER, GL_LINEAR},
                                     {GL_TEXTURE_MIN_FILTER, GL_LINEAR}};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(c[2 + k].name, "glTexParameteri");
            EXPECT_EQ(c[2 + k].args, (std::vector<double>{GL_TEXTURE_2D, (double)params[k][0],
                                                          (double)params[k][1]}));
        }
        // Unpack state is set explicitly, so 4-byte row alignment matches the padded rows the
        // converter produces.
        const GLenum store[4][2] = {{GL_UNPACK_ALIGNMENT, 4},
                                    {GL_UNPACK_ROW_LENGTH, 0},
                                    {GL_UNPACK_SKIP_ROWS, 0},
                                    {GL_UNPACK_SKIP_PIXELS, 0}};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(c[6 + k].name, "glPixelStorei");
            EXPECT_EQ(c[6 + k].args,
                      (std::vector<double>{(double)store[k][0], (double)store[k][1]}));
        }
        BitmapShape shape = ShapeOf(i);
        EXPECT_EQ(c[10].name, "glTexImage2D");
        // Internal format 3, border 0 and the file's own size. Arguments are recorded as doubles,
        // so the enums are compared after conversion.
        EXPECT_EQ(c[10].args,
                  (std::vector<double>{GL_TEXTURE_2D, 0, 3, (double)shape.width,
                                       (double)shape.height, 0, GL_RGB, GL_UNSIGNED_BYTE, 1}));
        // The captured bytes carry the tag, which proves each list holds its own file.
        EXPECT_EQ(c[10].data, ExpectedListImage(i));
        EXPECT_EQ(c[11].name, "glEndList");
    }
    EXPECT_TRUE(fakegl::Problems().empty());
    // The unpack alignment is still 4 after the build.
    EXPECT_EQ(fakegl::GetState().unpackAlignment, 4);
    // Leaves no list ids behind for later tests.
    ClearLists();
}

TEST(TextureLists, StopAtTheFirstFileThatFails) {
    struct Case {
        const char* file;
        std::function<void(const char*)> spoil;
        int loaded; // lists set, from the first on
    };
    // Each spoiler acts on one file in the scratch copy: it removes it, drops its last byte,
    // rewrites it top-down or as 8-bit, or renames it.
    auto remove = [](const char* path) { std::filesystem::remove(path); };
    auto truncate = [](const char* path) {
        Bytes b = fixture::ReadFile(path);
        b.resize(b.size() - 1);
        WriteFile(path, b);
    };
    // Ignores its argument and renames splash2.bmp, so the lower-case name is no longer found.
    auto upperCase = [](const char*) { std::filesystem::rename("splash2.bmp", "SPLASH2.BMP"); };
    auto topDown = [](const char* path) { WriteFile(path, MakeBitmap({4, -2})); };
    auto indexed = [](const char* path) { WriteFile(path, MakeBitmap({4, 2, 8, 0, 0, 64})); };
    // loaded is the failing file's position in textureFiles. Removing the first file leaves 0
    // lists, and removing the last leaves 23. A truncated or top-down file stops the lists like a
    // missing one, while an 8-bit file loads black and all 24 lists are set.
    const Case cases[] = {
        {"splash2.bmp", remove, 10},    {"graf/hullside1.bmp", remove, 0},
        {"outro.bmp", remove, 23},      {"tablica.bmp", truncate, 19},
        {"rock.bmp", topDown, 20},      {"Particle.bmp", indexed, 24},
        {"splash2.bmp", upperCase, 10}, // names are case-sensitive
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ScratchDir dir;
        WriteAllTextureFiles();
        c.spoil(c.file);
        ClearLists();
        fakegl::Reset();
        BuildTextureLists();
        for (int i = 0; i < textureFileCount; ++i)
            EXPECT_EQ(*textureLists[i] != 0, i < c.loaded) << textureFiles[i];
        // No list is opened for the failing file or for any file after it.
        EXPECT_EQ(fakegl::Count("glNewList"), (size_t)c.loaded);
        EXPECT_EQ(fakegl::Count("glEndList"), (size_t)c.loaded);
        EXPECT_TRUE(fakegl::Problems().empty());
    }
    ClearLists();
}

TEST(TextureLists, FileThatIsNotTwentyFourBitUncompressedLoadsBlack) {
    struct Case {
        const char* file;
        Bytes bytes;
        int width, height;
    };
    const Case cases[] = {
        {"Particle.bmp", MakeBitmap({4, 2, 8, 0, 0, 64}), 4, 2},
        {"splash2.bmp", fixture::MakeRle8Bitmap(16, 2), 16, 2},
        {"koloz.bmp", MakeBitmap({4, 2, 0}), 4, 2}, // no bits per pixel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ScratchDir dir;
        WriteAllTextureFiles();
        // Overwrites one of the freshly written files with one that is not 24-bit uncompressed.
        WriteFile(c.file, c.bytes);
        ClearLists();
        fakegl::Reset();
        BuildTextureLists();
        std::vector<fakegl::Call> images = fakegl::Find("glTexImage2D");
        EXPECT_EQ(images.size(), 24u);
        for (int i = 0; i < (int)images.size(); ++i) {
            SCOPED_TRACE(textureFiles[i]);
            EXPECT_NE(*textureLists[i], 0u);
            // Every other list still carries its own tagged image.
            if (std::string(textureFiles[i]) != c.file) {
                EXPECT_EQ(images[i].data, ExpectedListImage(i));
                continue;
            }
            EXPECT_EQ(images[i].args[3], c.width);
            EXPECT_EQ(images[i].args[4], c.height);
            // All zeros, ending at the last row's pixels. For 16 x 2 that is 48 * 1 + 48 = 96
            // bytes.
            EXPECT_EQ(images[i].data, Bytes(Stride(c.width) * (c.height - 1) + 3 * c.width, 0));
        }
    }
    ClearLists();
}

// Expected upload for one picture size; length is ignored for 2D targets.
struct LoaderCase {
    int width, height;
    bool mipmapped;
    const char* call;
    GLenum target;
    int length; // texels of a 1D image
};

TEST(TextureFileLoaders, ChooseTheTargetByShape) {
    // When either dimension is 1, the picture goes to a 1D texture whose length is the other
    // dimension, or 1 for a 1 x 1 picture. Only 8 x 4 stays 2D.
    const LoaderCase cases[] = {
        {1, 1, false, "glTexImage1D", GL_TEXTURE_1D, 1},
        {64, 1, false, "glTexImage1D", GL_TEXTURE_1D, 64},
        {1, 5, false, "glTexImage1D", GL_TEXTURE_1D, 5},
        {8, 4, false, "glTexImage2D", GL_TEXTURE_2D, 0},
        {1, 1, true, "gluBuild1DMipmaps", GL_TEXTURE_1D, 1},
        {64, 1, true, "gluBuild1DMipmaps", GL_TEXTURE_1D, 64},
        {1, 5, true, "gluBuild1DMipmaps", GL_TEXTURE_1D, 5},
        {8, 4, true, "gluBuild2DMipmaps", GL_TEXTURE_2D, 0},
    };
    ScratchDir dir;
    for (const LoaderCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) +
                     (c.mipmapped ? " mipmapped" : ""));
        WriteFile("t.bmp", MakeBitmap({c.width, c.height}));
        fakegl::Reset();
        int result = c.mipmapped ? LoadMipmappedTextureFile("t.bmp") : LoadTextureFile("t.bmp");
        EXPECT_EQ(result, 0);
        const std::vector<fakegl::Call>& calls = fakegl::Calls();
        // Four pixel-store calls, then the upload, then the magnification and minification
        // filters.
        ASSERT_EQ(calls.size(), 7u);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(calls[k].name, "glPixelStorei");
        EXPECT_EQ(calls[4].name, c.call);
        Bytes rgb = ExpectedRgb(c.width, c.height);
        if (c.target == GL_TEXTURE_1D) {
            // Texels back to back: a column loses its row padding.
            Bytes texels;
            // For 1 x 5, each row stores 3 bytes in a 4-byte stride, so 15 of the 20 bytes are
            // kept.
            for (int r = 0; r < c.height; ++r)
                for (int p = 0; p < 3 * c.width; ++p)
                    texels.push_back(rgb[r * Stride(c.width) + p]);
            EXPECT_EQ(calls[4].data, texels);
            // Width is argument 2 of gluBuild1DMipmaps (target, components, width) and argument 3
            // of glTexImage1D (target, level, internal format, width).
            EXPECT_EQ(calls[4].args[c.mipmapped ? 2 : 3], c.length);
        } else {
            EXPECT_EQ(calls[4].data, rgb);
        }
        // Both loaders use nearest magnification; only the mipmapped one takes a mipmap
        // minification filter.
        GLenum minFilter = c.mipmapped ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
        EXPECT_EQ(calls[5].args,
                  (std::vector<double>{(double)c.target, GL_TEXTURE_MAG_FILTER, GL_NEAREST}));
        EXPECT_EQ(calls[6].args, (std::vector<double>{(double)c.target, GL_TEXTURE_MIN_FILTER,
                                                      (double)minFilter}));
    }
}

TEST(TextureFileLoaders, FileThatCannotBeReadTouchesNothing) {
    ScratchDir dir;
    WriteFile("top-down.bmp", MakeBitmap({4, -4}));
    for (const char* path : {"missing.bmp", "top-down.bmp"}) {
        SCOPED_TRACE(path);
        fakegl::Reset();
        EXPECT_EQ(LoadTextureFile(path), -1);
        EXPECT_EQ(LoadMipmappedTextureFile(path), -1);
        // A failed read returns -1 from both loaders before any GL call, pixel store included.
        EXPECT_TRUE(fakegl::Calls().empty());
    }
}

} // namespace

TEST(TextureLists, AFailedListIsNeverCalled) {
    // Some GL implementations report GL_INVALID_VALUE for list 0; a texture
    // that failed to load must bind as a quiet no-op everywhere.
    fakegl::Reset();
    // Id 0 issues no call; id 7 issues exactly one glCallList with 7.
    CallTextureList(0);
    EXPECT_EQ(fakegl::Count("glCallList"), 0u);
    CallTextureList(7);
    ASSERT_EQ(fakegl::Find("glCallList").size(), 1u);
    EXPECT_EQ(fakegl::Find("glCallList")[0].args[0], 7);
}
