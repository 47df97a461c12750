/*
 * Builds the main window's property blobs. Each accessor assembles a list of typed entries and
 * encodes it once with EncodeBlob. It keeps both the entries and the bytes in a function-local
 * static, so every later call returns that same object. The six visual controls share a
 * twelve-entry prefix from Placed, followed by their class's own entries. StaticTextBlob and
 * ButtonBlob supply those entries for the two labels and the two buttons, while the field and the
 * link list theirs inline. The window's and the timer's blobs have no prefix.
 */
#include "window/MainWinBlobs.h"

#include <cstdint>

namespace MainWin::Blobs {

namespace {

using namespace blob;

// The encoding is made on the first statement because the second moves the entries out; after that
// move the vector's contents are unspecified, so encoding them later would not give these bytes.
DesignBlob Encoded(std::vector<BlobEntry> entries) {
    std::string bytes = EncodeBlob(entries);
    return {std::move(entries), std::move(bytes)};
}

// The twelve entries with which every visual control's blob begins. None of the controls is an
// element of a control array: each is found by its name alone.
struct Placement {
    // Written as the first entry, "Name"; the same strings are the names under which CreateControl
    // registers and later fetches each control.
    const char* name;
    // Written as Left, Top, Width and Height. For example, kDelayField spans 104 to 158 across and
    // 14 to 36 down.
    int32_t left, top, width, height;
    // Written as the four Lock entries. Every control here locks left and top, except the link,
    // which locks only the bottom.
    bool lockLeft, lockTop, lockRight, lockBottom;
    int32_t tabIndex;
};

// Writes the twelve shared entries in a fixed order, then appends the class's own entries after
// them in their listed order. Index is INT32_MIN and TabPanelIndex is 0 for every control.
std::vector<BlobEntry> Placed(const Placement& p, std::initializer_list<BlobEntry> rest) {
    std::vector<BlobEntry> entries = {
        S("Name", p.name),           I4("Index", INT32_MIN),
        I4("Left", p.left),          I4("Top", p.top),
        I4("Width", p.width),        I4("Height", p.height),
        B("LockLeft", p.lockLeft),   B("LockTop", p.lockTop),
        B("LockRight", p.lockRight), B("LockBottom", p.lockBottom),
        I4("TabPanelIndex", 0),      I4("TabIndex", p.tabIndex),
    };
    entries.insert(entries.end(), rest);
    return entries;
}

// The row at the top: the label "Audio delay:", the field, the label "ms"; the two buttons side
// by side below it; the link at the foot, locked to the window's bottom edge.
constexpr Placement kStaticText1{"StaticText1", 20, 15, 83, 20, true, true, false, false, 1};
// "ms" follows the field: the field ends at 104 + 54 = 158 and this label starts at 164.
// StaticText1 ends at 20 + 83 = 103, just before the field.
constexpr Placement kStaticText2{"StaticText2", 164, 14, 28, 20, true, true, false, false, 2};
// Both buttons sit at top 53: decrease spans 20 to 100 and increase spans 112 to 192. Their right
// edge matches the right edge of "ms" (164 + 28 = 192).
constexpr Placement kDecreaseButton{"decreaseButton", 20, 53, 80, 20, true, true, false, false, 3};
constexpr Placement kIncreaseButton{"increaseButton", 112, 53, 80, 20, true, true, false, false, 4};
// Its TabIndex of 5 comes after both buttons, so the tab order does not follow the top row from
// left to right.
constexpr Placement kDelayField{"delayField", 104, 14, 54, 22, true, true, false, false, 5};
// From left 3 with width 207, the link ends at 210 inside the window's 212. From top 85 with
// height 20, it ends at 105 against the window's height of 107.
constexpr Placement kShowURLText1{"ShowURLText1", 3, 85, 207, 20, false, false, false, true, 6};

// Gives both labels the same appearance entries; only the placement and the Text differ between
// them.
DesignBlob StaticTextBlob(const Placement& placement, const char* text) {
    return Encoded(Placed(placement, {
                                         B("TabStop", true),
                                         S("InitialParent", ""),
                                         B("Visible", true),
                                         S("HelpTag", ""),
                                         B("AutoDeactivate", true),
                                         B("Enabled", true),
                                         S("Text", text),
                                         I4("TextAlign", 0),
                                         C("TextColor", 0x000000),
                                         B("Multiline", false),
                                         B("Selectable", false),
                                         B("Transparent", false),
                                         S("TextFont", "System"),
                                         B("Bold", false),
                                         B("Italic", false),
                                         B("Underline", false),
                                         S("DataSource", ""),
                                         S("DataField", ""),
                                     }));
}

// Gives both buttons the same entries, with ButtonStyle written as an enum of type
// PushButton.ButtonFrameStyle. Only the placement and the Caption differ.
DesignBlob ButtonBlob(const Placement& placement, const char* caption) {
    return Encoded(Placed(placement, {
                                         B("TabStop", true),
                                         S("Caption", caption),
                                         B("Default", false),
                                         B("Cancel", false),
                                         B("Enabled", true),
                                         B("Visible", true),
                                         S("HelpTag", ""),
                                         B("AutoDeactivate", true),
                                         Enum("ButtonStyle", "i4<PushButton.ButtonFrameStyle>", 0),
                                         S("TextFont", "System"),
                                         B("Bold", false),
                                         B("Italic", false),
                                         B("Underline", false),
                                         S("InitialParent", ""),
                                     }));
}

}  // namespace

// Has no Placed prefix. Its 212 by 107 size is the area the control placements fit into. Layout
// applies these bytes after setting the menu bar.
const DesignBlob& Window() {
    static const DesignBlob blob = Encoded({
        I4("Placement", 0),         I4("Width", 212),
        I4("Height", 107),          I4("MinWidth", 64),
        I4("MinHeight", 64),        I4("MaxWidth", 32000),
        I4("MaxHeight", 32000),     I4("Frame", 0),
        B("Composite", false),      B("HasBackColor", false),
        C("BackColor", 0xFFFFFF),   S("Title", "Quorvant"),
        B("Visible", true),         B("FullScreen", false),
        B("MenuBarVisible", true),  B("CloseButton", true),
        B("Resizeable", false),     B("LiveResize", false),
        B("MaximizeButton", false), B("MinimizeButton", true),
        I4("MacProcID", 0),
    });
    return blob;
}

const DesignBlob& StaticText1() {
    static const DesignBlob blob = StaticTextBlob(kStaticText1, "Audio delay:");
    return blob;
}

const DesignBlob& StaticText2() {
    static const DesignBlob blob = StaticTextBlob(kStaticText2, "ms");
    return blob;
}

const DesignBlob& decreaseButton() {
    static const DesignBlob blob = ButtonBlob(kDecreaseButton, "Decrease");
    return blob;
}

const DesignBlob& increaseButton() {
    static const DesignBlob blob = ButtonBlob(kIncreaseButton, "Increase");
    return blob;
}

// Mode 2 repeats; the period is in milliseconds.
const DesignBlob& Timer1() {
    // Has no placement prefix. Its Action reaches Timer1_Action only after CreateControl binds it,
    // which happens once this blob has been applied.
    static const DesignBlob blob = Encoded({I4("Mode", 2), I4("Period", 1000)});
    return blob;
}

const DesignBlob& delayField() {
    // The field starts with the text "100". Because the TextChange binding comes after this blob,
    // setting that text does not run delayField_TextChange.
    static const DesignBlob blob =
        Encoded(Placed(kDelayField, {
                                        B("TabStop", true),
                                        B("Border", true),
                                        B("Password", false),
                                        B("UseFocusRing", true),
                                        C("TextColor", 0x000000),
                                        C("BackColor", 0xFFFFFF),
                                        B("Enabled", true),
                                        S("Format", ""),
                                        B("Visible", true),
                                        S("HelpTag", ""),
                                        B("AutoDeactivate", true),
                                        S("TextFont", "System"),
                                        B("Bold", false),
                                        B("Italic", false),
                                        B("Underline", false),
                                        S("CueText", ""),
                                        S("Text", "100"),
                                        S("Mask", ""),
                                        B("ReadOnly", false),
                                        I4("LimitText", 0),
                                        B("AcceptTabs", false),
                                        I4("Alignment", 0),
                                        B("AutomaticallyCheckSpelling", false),
                                        S("DataSource", ""),
                                        S("DataField", ""),
                                    }));
    return blob;
}

// "Multiline" must be found for "URL", which stands after it, to be read at all. The link has no
// "TabStop" entry, unlike the other controls.
const DesignBlob& ShowURLText1() {
    // Text and URL are both kLinkAddress, so the label shows the address it opens. Underline is
    // the only style it turns on.
    static const DesignBlob blob = Encoded(Placed(kShowURLText1, {
                                                                     S("Text", kLinkAddress),
                                                                     I4("TextAlign", 1),
                                                                     C("TextColor", 0x000000),
                                                                     B("Multiline", false),
                                                                     B("Enabled", true),
                                                                     B("Visible", true),
                                                                     B("Selectable", false),
                                                                     B("Transparent", false),
                                                                     S("HelpTag", ""),
                                                                     B("AutoDeactivate", true),
                                                                     S("TextFont", "System"),
                                                                     B("Bold", false),
                                                                     B("Italic", false),
                                                                     B("Underline", true),
                                                                     S("DataSource", ""),
                                                                     S("DataField", ""),
                                                                     S("InitialParent", ""),
                                                                     S("URL", kLinkAddress),
                                                                 }));
    return blob;
}

}  // namespace MainWin::Blobs
