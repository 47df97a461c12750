#pragma once

#include <string_view>

// Type codes name types in class tables: "b", "i1".."i8", "u1".."u8", "f4", "f8", "e", "c", "s",
// "v", "p", "o<Class>", "A" rank then an element code, an integer code then "<Enum>", "?<Outside>".

// True when the text is one whole, well-formed type code.
bool IsValidTypeCode(std::string_view code);

// True when the text is a signature code: "%", the result's type code (nothing for none), "%",
// then the parameters' type codes one after another ("%%", "%f8%", "%b%i4i4", "%%o<PushButton>").
bool IsValidSignatureCode(std::string_view code);

// How a property blob encodes a value of the type: the four encodings that blobs carry, and
// Unsupported for every other type (which a blob cannot hold).
enum class BlobEncoding { Int32, Boolean, String, Color, Unsupported };
BlobEncoding BlobEncodingOf(std::string_view typeCode);
