// window_pixels WINDOW X Y WIDTH HEIGHT: reads a rectangle of a window on $DISPLAY, in window
// coordinates, and prints what the whole-program tests ask of a picture: a digest of the pixels
// (to see whether a control's look changed) and, for each colour, how many pixels have it and the
// longest horizontal run of it (a long run is a line, such as a link's underline, not a glyph).
//
//   digest 5f1c0e2a9b3d4c71
//   colour 0000c0 pixels 412 run 181
//
// Colours come sorted by how many pixels have them, most first. The picture is read from the
// server (XGetImage), so it is what a user sees, not what the program believes it drew.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "XClient.h"

namespace {

struct ColourUse {
    unsigned long pixels = 0;
    int longestRun = 0;
};

bool ParseNumber(const char* text, unsigned long* out) {
    char* end = nullptr;
    *out = std::strtoul(text, &end, 0);
    return *text != '\0' && *end == '\0';
}

// The pixel's colour as 0xRRGGBB, whatever the visual's masks.
uint32_t Rgb(XImage* image, int x, int y) {
    unsigned long pixel = XGetPixel(image, x, y);
    auto channel = [pixel](unsigned long mask) {
        if (mask == 0)
            return 0u;
        int shift = __builtin_ctzl(mask);
        unsigned long value = (pixel & mask) >> shift;
        unsigned long top = mask >> shift;
        return static_cast<unsigned>(value * 255 / top);
    };
    return (channel(image->red_mask) << 16) | (channel(image->green_mask) << 8) |
           channel(image->blue_mask);
}

}  // namespace

int main(int argc, char** argv) {
    unsigned long id = 0, x = 0, y = 0, width = 0, height = 0;
    if (argc != 6 || !ParseNumber(argv[1], &id) || !ParseNumber(argv[2], &x) ||
        !ParseNumber(argv[3], &y) || !ParseNumber(argv[4], &width) ||
        !ParseNumber(argv[5], &height) || width == 0 || height == 0) {
        std::fprintf(stderr, "usage: window_pixels WINDOW X Y WIDTH HEIGHT\n");
        return 2;
    }
    Display* display = xclient::OpenDisplay("window_pixels");
    if (!display)
        return 1;
    XImage* image =
        XGetImage(display, static_cast<Window>(id), static_cast<int>(x), static_cast<int>(y),
                  static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "window_pixels: cannot read %lux%lu at %lu,%lu of window 0x%lx\n",
                     width, height, x, y, id);
        XCloseDisplay(display);
        return 1;
    }
    // FNV-1a over the colours row by row: equal pictures give equal digests.
    uint64_t digest = 14695981039346656037ull;
    std::map<uint32_t, ColourUse> uses;
    for (int row = 0; row < image->height; ++row) {
        uint32_t runColour = 0;
        int run = 0;
        for (int column = 0; column < image->width; ++column) {
            uint32_t rgb = Rgb(image, column, row);
            for (int shift = 0; shift < 24; shift += 8) {
                digest ^= (rgb >> shift) & 0xff;
                digest *= 1099511628211ull;
            }
            run = (column > 0 && rgb == runColour) ? run + 1 : 1;
            runColour = rgb;
            ColourUse& use = uses[rgb];
            ++use.pixels;
            use.longestRun = std::max(use.longestRun, run);
        }
    }
    XDestroyImage(image);
    XCloseDisplay(display);

    std::vector<std::pair<uint32_t, ColourUse>> sorted(uses.begin(), uses.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a.second.pixels > b.second.pixels;
    });
    std::printf("digest %016llx\n", static_cast<unsigned long long>(digest));
    for (const auto& [rgb, use] : sorted)
        std::printf("colour %06x pixels %lu run %d\n", rgb, use.pixels, use.longestRun);
    return 0;
}
