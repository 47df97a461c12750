#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/Counted.h"
#include "platform/runtime/Ref.h"

class Object;
class Variant;

// The framework's counted String: an immutable run of bytes, UTF-8 by convention. A nil String
// reads as the empty string everywhere.
class String final : public Counted {
  public:
    // A new String with one reference for the caller.
    static Ref<String> Make(std::string_view text);

    std::string_view view() const { return text_; }
    const std::string& str() const { return text_; }
    int32_t length() const { return static_cast<int32_t>(text_.size()); }

    // The bytes of a String that may be nil.
    static std::string_view ViewOf(const String* s) { return s ? s->view() : std::string_view(); }

    // Generic accessors of a String stored in an object's instance data at a byte offset. Get
    // returns a new reference (nil for a nil field); Set keeps a reference on the new value and
    // drops the one on the old.
    static Ref<String> Get(Object* obj, int32_t offset);
    static void Set(Object* obj, int32_t offset, String* value);

    struct Introspection {
        static Variant GetValue(void (*getter)(), Object* obj, int32_t word);
        static void SetValue(void (*setter)(), Object* obj, int32_t word, const Variant& value);
    };

  private:
    explicit String(std::string_view text) : Counted(Kind::String), text_(text) {}
    std::string text_;
};

// The framework's names for adding and dropping a String reference. Both accept nil.
void RuntimeLockString(String* s);
void RuntimeUnlockString(String* s);

// A String that a class table keeps for the life of the process: made once, locked once, never
// given back.
String* TableString(std::string_view text);
