// Entry point of Sonvela. Until the application object lands it only reports
// its version, so that the build and the packaging can be checked.
#include "SonvelaVersion.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf("Usage: sonvela [--version]\n");
            return 0;
        }
    }
    std::printf("Sonvela %s\n", SONVELA_VERSION_STRING);
    return 0;
}
