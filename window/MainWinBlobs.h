#pragma once

#include <string>
#include <vector>

#include "platform/runtime/BlobEncoder.h"

// The main window's design-time definition as property blobs: one for the window and one for
// each of its seven controls, each kept as its entries and as the bytes encoded from them (once,
// on first use). The bytes are what SetProperties_ receives.
namespace MainWin::Blobs {

// The maker's web page: the link label's text and the address it opens.
inline constexpr const char* kLinkAddress = "http://www.example.com/Pelloran";

struct DesignBlob {
    std::vector<BlobEntry> entries;
    std::string bytes;
};

const DesignBlob& Window();
const DesignBlob& StaticText1();
const DesignBlob& StaticText2();
const DesignBlob& decreaseButton();
const DesignBlob& increaseButton();
const DesignBlob& Timer1();
const DesignBlob& delayField();
const DesignBlob& ShowURLText1();

}  // namespace MainWin::Blobs
