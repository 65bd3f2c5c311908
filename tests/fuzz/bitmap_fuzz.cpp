// Feeds arbitrary bytes to the bitmap reader, the blue-red swap and the two
// texture-file loaders (over the recording GL stand-in, which reads every
// image it is handed). Any crash, overread, leak or undefined behaviour is a
// finding.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/fakegl/fakegl.h"
#include "textures/textures.h"

namespace {

const std::string& InputPath() {
    static std::string path = [] {
        char pattern[] = "/tmp/bitmap-fuzz-XXXXXX";
        int fd = mkstemp(pattern);
        if (fd >= 0)
            close(fd);
        std::atexit([] { unlink(InputPath().c_str()); });
        return std::string(pattern);
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* path = InputPath().c_str();
    FILE* f = std::fopen(path, "wb");
    if (!f)
        std::abort();
    if (size)
        std::fwrite(data, 1, size, f);
    std::fclose(f);

    BitmapInfoHeader* info;
    unsigned char* pixels = LoadBitmapFile(path, &info);
    if (pixels) {
        unsigned char* image = SwapRedBlue(info, pixels);
        std::free(image);
        std::free(info);
        std::free(pixels);
    } else if (info) {
        std::abort(); // a failed load must leave nothing behind
    }

    fakegl::Reset();
    LoadTextureFile(path);
    LoadMipmappedTextureFile(path);
    return 0;
}
