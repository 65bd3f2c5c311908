// make_pictures DIR: writes the film's 24 pictures into DIR (and DIR/graf).
#include <cstdio>

#include "tools/pictures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures DIR\n");
        return 2;
    }
    if (!WritePictures(argv[1])) {
        std::fprintf(stderr, "make_pictures: cannot write the pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
