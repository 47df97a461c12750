#pragma once

#include <string_view>

namespace QtBackend {

// True when the address is one the framework hands to the desktop: a well-formed absolute URL
// of the schemes http or https (with a host) or mailto. Everything else, the empty text included,
// is refused, so a file or command address can never be started through the desktop's handlers.
bool IsOpenableUrl(std::string_view address);

// Hands an openable address to QDesktopServices::openUrl (never to a shell); returns whether it
// was handed over and the desktop accepted it. A refused address opens nothing.
bool OpenUrl(std::string_view address);

}  // namespace QtBackend
