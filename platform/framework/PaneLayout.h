#pragma once

#include <cstdint>

// The pane interface, the headers through which the framework and its Qt side (platform/qt) meet:
// PaneLayout.h, Panes.h, PlatformServices.h and UserInput.h. They name no Qt type and no framework
// class, and include only std and runtime headers. This one: where the window and control classes
// store the properties that the panes show.

// Where the framework's window and control classes keep their properties in an object's instance
// data. Every property that a design-time blob can set is a stored field here, so a value set
// before the Qt pane exists is simply found in the instance when the pane is made. The Qt panes
// read these offsets; the setters store first and then tell the pane which offset changed.
namespace ControlLayout {

// Control
constexpr int32_t kName = 24;   // s
constexpr int32_t kIndex = 28;  // i4
constexpr int32_t kControlSize = 32;

// RectControl
constexpr int32_t kLeft = 32;
constexpr int32_t kTop = 36;
constexpr int32_t kWidth = 40;
constexpr int32_t kHeight = 44;
constexpr int32_t kLockLeft = 48;
constexpr int32_t kLockTop = 49;
constexpr int32_t kLockRight = 50;
constexpr int32_t kLockBottom = 51;
constexpr int32_t kTabPanelIndex = 52;
constexpr int32_t kTabIndex = 56;
constexpr int32_t kTabStop = 60;
constexpr int32_t kVisible = 61;
constexpr int32_t kEnabled = 62;
constexpr int32_t kAutoDeactivate = 63;
constexpr int32_t kInitialParent = 64;  // s
constexpr int32_t kHelpTag = 68;        // s
constexpr int32_t kRectControlSize = 72;

// The text block that labels, buttons and text fields share, at the same offsets in each.
constexpr int32_t kText = 72;       // s: Text of a label or field, Caption of a button
constexpr int32_t kAlignment = 76;  // i4: TextAlign / Alignment; ButtonStyle in a button
constexpr int32_t kTextColor = 80;  // c
constexpr int32_t kBackColor = 84;  // c
constexpr int32_t kTextFont = 88;   // s
constexpr int32_t kTextSize = 92;   // f4, 0 for the platform's size
constexpr int32_t kTextUnit = 96;   // u1 FontUnits
constexpr int32_t kBold = 97;       // b
constexpr int32_t kItalic = 98;     // b
constexpr int32_t kUnderline = 99;  // b
constexpr int32_t kHasBackColor = 100;
constexpr int32_t kDataSource = 104;  // s
constexpr int32_t kDataField = 108;   // s

// Label
constexpr int32_t kMultiLine = 101;
constexpr int32_t kSelectable = 102;
constexpr int32_t kTransparent = 103;
constexpr int32_t kLabelSize = 160;

// PushButton
constexpr int32_t kDefault = 101;
constexpr int32_t kCancel = 102;
constexpr int32_t kPushButtonSize = 112;

// TextEdit and TextField
constexpr int32_t kBorder = 101;
constexpr int32_t kReadOnly = 102;
constexpr int32_t kUseFocusRing = 103;
constexpr int32_t kLimitText = 112;  // i4, 0 for no limit
constexpr int32_t kFormat = 116;     // s
constexpr int32_t kSpellCheck = 120;
constexpr int32_t kPassword = 121;
constexpr int32_t kAcceptTabs = 122;
constexpr int32_t kCueText = 124;  // s
constexpr int32_t kMask = 128;     // s
constexpr int32_t kSelStart = 132;
constexpr int32_t kSelLength = 136;
constexpr int32_t kTextEditSize = 140;

}  // namespace ControlLayout

namespace WindowLayout {

constexpr int32_t kPlacement = 24;
constexpr int32_t kWidth = 28;
constexpr int32_t kHeight = 32;
constexpr int32_t kMinWidth = 36;
constexpr int32_t kMinHeight = 40;
constexpr int32_t kMaxWidth = 44;
constexpr int32_t kMaxHeight = 48;
constexpr int32_t kFrame = 52;
constexpr int32_t kComposite = 56;
constexpr int32_t kHasBackColor = 57;
constexpr int32_t kVisible = 58;
constexpr int32_t kFullScreen = 59;
constexpr int32_t kBackColor = 60;  // c
constexpr int32_t kTitle = 64;      // s
constexpr int32_t kMenuBarVisible = 68;
constexpr int32_t kCloseButton = 69;
constexpr int32_t kResizeable = 70;
constexpr int32_t kLiveResize = 71;
constexpr int32_t kMaximizeButton = 72;
constexpr int32_t kMinimizeButton = 73;
constexpr int32_t kContentsChanged = 74;
constexpr int32_t kMacProcId = 76;
constexpr int32_t kLeft = 80;
constexpr int32_t kTop = 84;
constexpr int32_t kMenuBar = 88;  // o<MenuBar>, counted
constexpr int32_t kInstanceSize = 204;

}  // namespace WindowLayout
