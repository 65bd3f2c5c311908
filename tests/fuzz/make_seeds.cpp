// make_seeds DIR: a handful of small bitmaps to start the fuzzer from.
#include <string>

#include "tests/bitmap_fixture.h"

// Writes seed bitmaps into the directory given as the only argument, and returns 2 when there is
// not exactly one. The nine shapes go through MakeBitmap into seed0.bmp to seed8.bmp in order, and
// an RLE8 bitmap from MakeRle8Bitmap(16, 2) follows as seed9.bmp.
int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    const fixture::BitmapShape shapes[] = {
        {4, 4},
        {5, 2},
        {1, 3},
        {3, 1},
        {2, 2, 24, 0, 32},
        {6, 2, 8, 0, 0, 1024},
        {8, 8, 8, 1, 64, 64},
        {2, 2, 32},
        {9, 3, 1, 0, 0, 8},
    };
    std::string dir = argv[1];
    int n = 0;
    for (const fixture::BitmapShape& shape : shapes)
        fixture::WriteFile(dir + "/seed" + std::to_string(n++) + ".bmp",
                           fixture::MakeBitmap(shape));
    fixture::WriteFile(dir + "/seed" + std::to_string(n++) + ".bmp",
                       fixture::MakeRle8Bitmap(16, 2));
    return 0;
}
