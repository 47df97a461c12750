#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Where the window and each of its controls stand and what text each shows, written down once from
// the window's design and apart from window/MainWinBlobs.cpp, so that the blobs and the widgets on
// screen are held against something other than the entry lists that built the blobs: a control
// moved or a caption misspelt there would agree with itself.
struct Designed {
    const char* name;
    // In pixels, a control's in the window's coordinates. What the design leaves out (the
    // window's position, all of the timer) is absent, and no blob may set it either.
    std::optional<int32_t> left, top, width, height;
    // The property that carries the text the object shows, and that text; none for the timer.
    const char* textName;
    const char* text;
};

inline constexpr Designed kDesignedWindow = {"Window", {}, {}, 212, 107, "Title", "Quorvant"};

inline constexpr Designed kDesignedControls[] = {
    {"StaticText1", 20, 15, 83, 20, "Text", "Audio delay:"},
    {"StaticText2", 164, 14, 28, 20, "Text", "ms"},
    {"decreaseButton", 20, 53, 80, 20, "Caption", "Decrease"},
    {"increaseButton", 112, 53, 80, 20, "Caption", "Increase"},
    {"Timer1", {}, {}, {}, {}, nullptr, nullptr},
    {"delayField", 104, 14, 54, 22, "Text", "100"},
    {"ShowURLText1", 3, 85, 207, 20, "Text", "http://www.example.com/Pelloran"},
};

// The row of that name ("Window" for the window's own), or nullptr.
inline const Designed* DesignedNamed(std::string_view name) {
    if (name == kDesignedWindow.name)
        return &kDesignedWindow;
    for (const Designed& control : kDesignedControls) {
        if (name == control.name)
            return &control;
    }
    return nullptr;
}
