// Feeds arbitrary bytes to the bitmap reader, the blue-red swap and the two
// texture-file loaders (over the recording GL stand-in, which reads every
// image it is handed). Any crash, overread, leak or undefined behaviour is a
// finding.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/fakegl/fakegl.h"
#include "textures/bitmap.h"
#include "textures/textures.h"

namespace {

// The input lives in an anonymous in-memory file, reached by path through
// /proc, so nothing is left on disk whichever way the fuzzer exits.
int InputFile() {
    static int fd = memfd_create("bitmap", 0);
    return fd;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int fd = InputFile();
    if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != (ssize_t)size)
        std::abort();
    std::string path = "/proc/self/fd/" + std::to_string(fd);

    BitmapInfoHeader* info;
    unsigned char* pixels = LoadBitmapFile(path.c_str(), &info);
    if (pixels) {
        unsigned char* image = SwapRedBlue(info, pixels);
        std::free(image);
        std::free(info);
        std::free(pixels);
    } else if (info) {
        std::abort(); // a failed load must leave nothing behind
    }

    fakegl::Reset();
    LoadTextureFile(path.c_str());
    LoadMipmappedTextureFile(path.c_str());
    return 0;
}
