#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Writes property blobs for tests the way a design-time definition writes them: the name, one
// 0x20 byte, then the value in the width of the property's type.
struct BlobWriter {
    std::string bytes;

    BlobWriter& i4(std::string_view name, int32_t value) {
        head(name);
        be32(static_cast<uint32_t>(value));
        return *this;
    }
    BlobWriter& b(std::string_view name, bool value) {
        head(name);
        bytes += static_cast<char>(value ? 1 : 0);
        return *this;
    }
    BlobWriter& c(std::string_view name, uint32_t rgb) {
        head(name);
        bytes += static_cast<char>((rgb >> 16) & 0xFF);
        bytes += static_cast<char>((rgb >> 8) & 0xFF);
        bytes += static_cast<char>(rgb & 0xFF);
        return *this;
    }
    BlobWriter& s(std::string_view name, std::string_view text) {
        head(name);
        be32(static_cast<uint32_t>(text.size()));
        bytes += text;
        return *this;
    }

    // Bytes written as they are, for entries that are malformed on purpose.
    BlobWriter& raw(std::string_view text) {
        bytes += text;
        return *this;
    }

  private:
    void head(std::string_view name) {
        bytes += name;
        bytes += ' ';
    }
    void be32(uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>((v >> shift) & 0xFF);
    }
};
