// Our own pictures for the film's 24 texture files, drawn procedurally:
// deterministic, power-of-two sides, written as uncompressed 24-bit
// bottom-up bitmaps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An RGB picture, row 0 at the top, channels 0..1.
struct Canvas {
    int width = 0, height = 0;
    std::vector<float> rgb;

    Canvas(int w, int h) : width(w), height(h), rgb((size_t)w * h * 3, 0.0f) {}
    float* At(int x, int y) { return &rgb[((size_t)y * width + x) * 3]; }
    const float* At(int x, int y) const { return &rgb[((size_t)y * width + x) * 3]; }
};

struct PictureFile {
    const char* path; // relative to the film's folder
    Canvas (*draw)();
};

const int pictureCount = 24;
extern const PictureFile pictureFiles[pictureCount];

// Half the width and height, each pixel the mean of a 2 x 2 block.
Canvas Halve(const Canvas& canvas);

// The file's bytes: bottom row first, blue, green, red, rows padded to 4.
std::vector<uint8_t> EncodeBitmap(const Canvas& canvas);

// Writes every picture under folder, making folder/graf. False when a file
// cannot be written.
bool WritePictures(const std::string& folder);

// Text in the embedded font. x, y: the top left of the first letter's
// capital height; cell: canvas pixels per font pixel, across and down.
// Adds colour × coverage onto the canvas.
struct TextStyle {
    float cellWidth = 2, cellHeight = 2;
    float r = 1, g = 1, b = 1;
};
void DrawText(Canvas& canvas, const std::string& text, float x, float y, const TextStyle& style);
// Width in canvas pixels of a line of text, from the first letter's left edge
// to the last letter's right edge.
float TextWidth(const std::string& text, float cellWidth);
// Letters other than spaces that DrawText has met and could not draw.
int LettersWithoutGlyph();
// Font pixels from one line's top to the next's.
const int fontLineCells = 11;
