#include "engine/picture.h"

#include "engine/bytes.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

// The signature, then the length and name of the header chunk.
constexpr std::string_view kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr std::string_view kJpegStart = "\xff\xd8";

// Both formats store their numbers high byte first.
unsigned ReadBigEndian(ByteReader& reader, int byteCount) {
    unsigned value = 0;
    for (const std::uint8_t byte : reader.ReadBytes(byteCount)) value = value << 8 | byte;
    return value;
}

Size ReadPngSize(ByteReader reader) {
    reader.Skip(kPngStart.size());
    const auto width = static_cast<int>(ReadBigEndian(reader, 4));
    const auto height = static_cast<int>(ReadBigEndian(reader, 4));
    return {width, height};
}

Size ReadJpegSize(ByteReader reader) {
    constexpr int kMarker = 0xff;
    constexpr int kFirstFrameKind = 0xc0;  // Baseline, extended and progressive follow each other.
    constexpr int kLastFrameKind = 0xc2;
    constexpr int kFirstBareKind = 0xd0;  // Restarts and the like have no length, and no place before the frame.
    constexpr int kLastBareKind = 0xda;

    reader.Skip(kJpegStart.size());
    while (reader.ReadU8() == kMarker) {
        int kind = reader.ReadU8();
        while (kind == kMarker) kind = reader.ReadU8();
        if (kind < kFirstFrameKind || (kind >= kFirstBareKind && kind <= kLastBareKind)) break;

        const unsigned length = ReadBigEndian(reader, 2);
        if (kind <= kLastFrameKind) {
            reader.Skip(1);  // Bits a sample.
            const auto height = static_cast<int>(ReadBigEndian(reader, 2));
            const auto width = static_cast<int>(ReadBigEndian(reader, 2));
            return {width, height};
        }
        reader.Skip(length - 2);  // The length counts itself.
    }
    return {};
}

}  // namespace

Picture Picture::Filled(Size size, Pixel pixel) {
    return {size, std::vector<Pixel>(static_cast<std::size_t>(size.width) * size.height, pixel)};
}

bool IsValidPictureSize(Size size) {
    return size.width > 0 && size.height > 0 && size.width <= kMaxPictureSide && size.height <= kMaxPictureSide;
}

std::optional<Size> ReadPictureSize(std::span<const std::uint8_t> file) {
    Size size;
    if (AsText(file).starts_with(kPngStart)) size = ReadPngSize(ByteReader(file));
    if (AsText(file).starts_with(kJpegStart)) size = ReadJpegSize(ByteReader(file));
    return IsValidPictureSize(size) ? std::optional(size) : std::nullopt;
}

}  // namespace engine
