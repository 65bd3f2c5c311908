// Small bitmap files made on the spot, and a scratch folder to read them from.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fixture {

struct BitmapShape {
    int32_t width = 2;
    int32_t height = 2;
    uint16_t bitCount = 24;
    uint32_t compression = 0;
    uint32_t sizeImage = 0;
    uint32_t tableBytes = 0; // colour table between header and pixels
};

inline void PutU16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b[at] = (uint8_t)v;
    b[at + 1] = (uint8_t)(v >> 8);
}
inline void PutU32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = (uint8_t)(v >> (8 * i));
}

// The stored byte of a 24-bit fixture at row r, byte i of the row: every
// pixel byte differs from its neighbours, padding bytes are 0xEE so that a
// copy of them shows.
inline uint8_t PixelByte(int r, int i, int width) {
    if (i >= 3 * width)
        return 0xEE;
    return (uint8_t)(17 + 29 * r + 7 * i);
}

// A bitmap file: headers as given, then a pixel block of padded rows (or
// sizeImage bytes when that is set) filled by PixelByte.
inline std::vector<uint8_t> MakeBitmap(const BitmapShape& s) {
    uint32_t offBits = 54 + s.tableBytes;
    size_t row = ((size_t)std::abs((long long)s.width) * s.bitCount + 31) / 32 * 4;
    size_t pixels = s.sizeImage ? s.sizeImage : row * (size_t)std::abs((long long)s.height);
    std::vector<uint8_t> b(offBits + pixels, 0);
    b[0] = 'B';
    b[1] = 'M';
    PutU32(b, 2, (uint32_t)b.size());
    PutU32(b, 10, offBits);
    PutU32(b, 14, 40);
    PutU32(b, 18, (uint32_t)s.width);
    PutU32(b, 22, (uint32_t)s.height);
    PutU16(b, 26, 1);
    PutU16(b, 28, s.bitCount);
    PutU32(b, 30, s.compression);
    PutU32(b, 34, s.sizeImage);
    for (uint32_t i = 0; i < s.tableBytes; ++i)
        b[54 + i] = (uint8_t)(i * 5 + 1);
    for (size_t i = 0; i < pixels; ++i)
        b[offBits + i] = row ? PixelByte((int)(i / row), (int)(i % row), s.width) : 0x55;
    return b;
}

// A run-length-compressed 8-bit file (BI_RLE8) of width up to 255: each row
// one run of colour 1 closed by an end of line, the last closed by the end
// of the bitmap. The block is far smaller than its rows would be unpacked.
inline std::vector<uint8_t> MakeRle8Bitmap(int32_t width, int32_t height) {
    std::vector<uint8_t> runs;
    for (int32_t r = 0; r < height; ++r)
        runs.insert(runs.end(), {(uint8_t)width, 1, 0, (uint8_t)(r + 1 == height ? 1 : 0)});
    std::vector<uint8_t> b = MakeBitmap({width, height, 8, 1, (uint32_t)runs.size(), 1024});
    std::copy(runs.begin(), runs.end(), b.begin() + 54 + 1024);
    return b;
}

inline void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path().empty()
                                            ? std::filesystem::path(".")
                                            : std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), (std::streamsize)bytes.size());
}

inline std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// A fresh folder that is the working directory while the object lives.
struct ScratchDir {
    std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::path path;
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "film-XXXXXX").string();
        path = mkdtemp(pattern.data());
        std::filesystem::current_path(path);
    }
    ~ScratchDir() {
        std::filesystem::current_path(old);
        std::filesystem::remove_all(path);
    }
};

} // namespace fixture
