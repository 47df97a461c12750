/*
 * Makes Strings and adds or drops their references, accepting nil; TableString keeps its only
 * reference forever.
 */
#include "platform/runtime/String.h"

Ref<String> String::Make(std::string_view text) {
    return Ref<String>::adopt(new String(text));
}

void RuntimeLockString(String* s) {
    if (s)
        s->retain();
}

void RuntimeUnlockString(String* s) {
    if (s)
        s->release();
}

String* TableString(std::string_view text) {
    return String::Make(text).leak();
}
