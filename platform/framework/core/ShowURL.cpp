/*
 * Forwards the address, as a string view, to the backend's URL opener.
 */
#include "platform/framework/core/ShowURL.h"

#include "platform/framework/PlatformServices.h"
#include "platform/runtime/String.h"

void ShowURL(String* address) {
    QtBackend::OpenUrl(String::ViewOf(address));
}
