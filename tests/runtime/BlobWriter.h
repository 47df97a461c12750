#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Encodes property blobs for tests and benchmarks: each call appends one entry (the name, one
// 0x20 byte, the value in its type's encoding), so a test states its blob as a list of entries.
class BlobWriter {
  public:
    BlobWriter& i4(std::string_view name, int32_t value) {
        return name_(name).word(static_cast<uint32_t>(value));
    }
    BlobWriter& b(std::string_view name, bool value) {
        name_(name).bytes_.push_back(value ? '\x01' : '\x00');
        return *this;
    }
    BlobWriter& s(std::string_view name, std::string_view text) {
        name_(name).word(static_cast<uint32_t>(text.size())).bytes_.append(text);
        return *this;
    }
    BlobWriter& c(std::string_view name, uint32_t rgb) {
        name_(name);
        for (int shift : {16, 8, 0})
            bytes_.push_back(static_cast<char>((rgb >> shift) & 0xFF));
        return *this;
    }
    // Bytes written as they are, for entries that are malformed on purpose.
    BlobWriter& raw(std::string_view bytes) {
        bytes_.append(bytes);
        return *this;
    }
    const std::string& bytes() const { return bytes_; }

  private:
    BlobWriter& name_(std::string_view name) {
        bytes_.append(name);
        bytes_.push_back(' ');
        return *this;
    }
    BlobWriter& word(uint32_t value) {
        for (int shift : {24, 16, 8, 0})
            bytes_.push_back(static_cast<char>((value >> shift) & 0xFF));
        return *this;
    }
    std::string bytes_;
};
