#pragma once
// Reads the signature and the image header of a PNG file, enough to tell a real picture
// from an empty or foreign file.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace sk::test {

struct PngHeader {
    std::uint32_t width = 0, height = 0;
    std::uintmax_t file_bytes = 0;
};

inline std::optional<PngHeader> read_png_header(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Signature, then the first chunk: length 13, type IHDR, width and height big-endian.
    static const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < 24 || bytes.compare(0, 8, kSignature) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    const auto be32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return PngHeader{be32(16), be32(20), bytes.size()};
}

}  // namespace sk::test
