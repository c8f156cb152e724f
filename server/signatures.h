#pragma once

#include <string>
#include <string_view>

namespace server {

// The signing strings, which the game must have too.
struct Secrets {
    std::string score;
    std::string contest;

    static Secrets Random();  // Both are empty when the system has no randomness to give.
};

// The figures that a signature covers besides the id. A contest's has no stars or levels.
struct SignedFigures {
    int score = 0;
    int stars = 0;
    int levels = 0;
    int shots = 0;
    int pops = 0;
    int minutes = 0;
};

// In lower-case hex; empty where the system forbids MD5.
std::string Md5(std::string_view text);

std::string ScoreSignature(const Secrets& secrets, std::string_view id, const SignedFigures& figures);
std::string ContestSignature(const Secrets& secrets, std::string_view id, const SignedFigures& figures);

// Takes the same time wherever they differ.
bool SignatureMatches(std::string_view given, std::string_view expected);

}  // namespace server
