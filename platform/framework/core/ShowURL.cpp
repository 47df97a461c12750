#include "platform/framework/core/ShowURL.h"

#include "platform/qt/UrlOpener.h"
#include "platform/runtime/String.h"

void ShowURL(String* address) {
    QtBackend::OpenUrl(String::ViewOf(address));
}
