/*
 * Maps a finishing place to its prize tier by scanning a table of inclusive place ranges: place 7
 * gives tier 4, place 51 gives kNoPrize.
 */
#pragma once

#include <iterator>

// The places that win each prize, from tier 1 on.
struct PrizePlaces {
    int first;
    int last;
};

inline constexpr PrizePlaces kPrizePlaces[] = {{1, 1}, {2, 2}, {3, 3}, {4, 10}, {11, 25}, {26, 50}};
inline constexpr int kPrizeTiers = std::size(kPrizePlaces);
inline constexpr int kNoPrize = 0;

constexpr int PrizeTierOf(int place) {
    for (int tier = 1; tier <= kPrizeTiers; ++tier) {
        if (place >= kPrizePlaces[tier - 1].first && place <= kPrizePlaces[tier - 1].last) return tier;
    }
    return kNoPrize;
}
