#pragma once

#include <cstddef>
#include <random>
#include <string>

// Spoils sound input in the ways that readers get wrong. Most changes keep the input's shape, so that it is still
// accepted and its odd values reach the code that uses them. The same seed makes the same changes.
class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    // Text and binary input are told apart by their bytes.
    std::string Mutated(std::string input);

    std::size_t Below(std::size_t limit) { return limit == 0 ? 0 : random_() % limit; }
    bool OneIn(std::size_t count) { return Below(count) == 0; }

private:
    void ChangeWord(std::string& bytes);
    void ChangeNumber(std::string& text);
    void MoveLine(std::string& text);
    void BreakShape(std::string& input);

    std::mt19937 random_;
};
