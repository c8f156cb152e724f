#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>

// The bytes of a file, spelled out field by field without the game's own writer.
struct FileBytes {
    FileBytes& Byte(std::initializer_list<int> values);
    FileBytes& Int(std::initializer_list<int> values);
    FileBytes& Long(std::int64_t value);
    FileBytes& Zeros(std::size_t count);

    std::string bytes;
};

// Overwrites a few bytes, sometimes slips in a huge number, and sometimes cuts the end off.
std::string Garbled(std::string_view original, std::mt19937& random);
