/*
 * Builds binary test files with the lowest byte of each number first, and spoils existing ones at
 * random.
 */
#include "tests/support/file_bytes.h"

namespace {

void AppendLittleEndian(std::string& bytes, std::int64_t value, int size) {
    // The value 258 in four bytes becomes 2, 1, 0, 0; bits beyond the size are dropped.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

FileBytes& FileBytes::Byte(std::initializer_list<int> values) {
    for (const int value : values) AppendLittleEndian(bytes, value, 1);
    return *this;
}

FileBytes& FileBytes::Int(std::initializer_list<int> values) {
    for (const int value : values) AppendLittleEndian(bytes, value, 4);
    return *this;
}

FileBytes& FileBytes::Long(std::int64_t value) {
    AppendLittleEndian(bytes, value, 8);
    return *this;
}

FileBytes& FileBytes::Zeros(std::size_t count) {
    bytes.append(count, '\0');
    return *this;
}

// The text must not be empty, since positions are taken modulo its size. The same generator state
// gives the same result.
std::string Garbled(std::string_view original, std::mt19937& random) {
    std::string text(original);
    for (int hit = 0; hit < 3; ++hit) text[random() % text.size()] = static_cast<char>(random());
    if (random() % 2 == 0) text.insert(random() % text.size(), 1 + random() % 200, '9');
    if (random() % 4 == 0) text.resize(random() % text.size());
    return text;
}
