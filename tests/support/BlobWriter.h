#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Writes property blobs for tests, one entry at a time, in the format the framework reads: the
// name, one 0x20 byte, then the value in the width of the property's type.
class BlobWriter {
public:
    BlobWriter& i4(std::string_view name, int32_t value) {
        head(name);
        auto bits = static_cast<uint32_t>(value);
        for (int shift = 24; shift >= 0; shift -= 8) bytes_ += static_cast<char>(bits >> shift);
        return *this;
    }
    BlobWriter& b(std::string_view name, bool value) {
        head(name);
        bytes_ += static_cast<char>(value ? 1 : 0);
        return *this;
    }
    BlobWriter& c(std::string_view name, uint32_t rgb) {
        head(name);
        bytes_ += static_cast<char>(rgb >> 16);
        bytes_ += static_cast<char>(rgb >> 8);
        bytes_ += static_cast<char>(rgb);
        return *this;
    }
    BlobWriter& s(std::string_view name, std::string_view text) {
        i4(name, static_cast<int32_t>(text.size()));
        bytes_ += text;
        return *this;
    }
    const std::string& bytes() const { return bytes_; }

private:
    void head(std::string_view name) {
        bytes_ += name;
        bytes_ += ' ';
    }
    std::string bytes_;
};
