/*
 * Finds a flag's image by its country code. BindFlags() cuts one piece per code from the atlas and
 * puts it into the handle at the same position in gFlags; GetFlagImage() searches the codes and
 * returns the handle at the position found. That shared position is the only link between the two
 * arrays, and gFlags takes its size from the list, so a new flag needs just its code here and a
 * piece of that name in the atlas.
 */
#include "game/assets/flags.h"

#include <algorithm>
#include <array>

#include "game/assets/atlas.h"

namespace {

// Each code is also the name of its flag's piece.
// clang-format off
constexpr std::string_view kCountryCodes[] = {
    "ad", "ae", "af", "ag", "ai", "al", "am", "an", "ao", "ar", "as", "at", "au", "aw", "ax", "az", "ba", "bb",
    "bd", "be", "bf", "bg", "bh", "bi", "bj", "bm", "bn", "bo", "br", "bs", "bt", "bv", "bw", "by", "bz", "ca",
    "cc", "cd", "cf", "cg", "ch", "ci", "ck", "cl", "cm", "cn", "co", "cr", "cs", "cu", "cv", "cx", "cy", "cz",
    "de", "dj", "dk", "dm", "do", "dz", "ec", "ee", "eg", "eh", "er", "es", "et", "fam", "fi", "fj", "fk", "fm",
    "fo", "fr", "ga", "gb", "gd", "ge", "gf", "gh", "gi", "gl", "gm", "gn", "gp", "gq", "gr", "gs", "gt", "gu",
    "gw", "gy", "hk", "hm", "hn", "hr", "ht", "hu", "id", "ie", "il", "in", "io", "iq", "ir", "is", "it", "jm",
    "jo", "jp", "ke", "kg", "kh", "ki", "km", "kn", "kp", "kr", "kw", "ky", "kz", "la", "lb", "lc", "li", "lk",
    "lr", "ls", "lt", "lu", "lv", "ly", "ma", "mc", "md", "me", "mg", "mh", "mk", "ml", "mm", "mn", "mo", "mp",
    "mq", "mr", "ms", "mt", "mu", "mv", "mw", "mx", "my", "mz", "na", "nc", "ne", "nf", "ng", "ni", "nl", "no",
    "np", "nr", "nu", "nz", "om", "pa", "pe", "pf", "pg", "ph", "pk", "pl", "pm", "pn", "pr", "ps", "pt", "pw",
    "py", "qa", "re", "ro", "rs", "ru", "rw", "sa", "sb", "sc", "sd", "se", "sg", "sh", "si", "sj", "sk", "sl",
    "sm", "sn", "so", "sr", "st", "sv", "sy", "sz", "tc", "td", "tf", "tg", "th", "tj", "tk", "tl", "tm", "tn",
    "to", "tr", "tt", "tv", "tw", "tz", "ua", "ug", "um", "us", "uy", "uz", "va", "vc", "ve", "wf", "vg", "vi",
    "vn", "ws", "vu", "ye", "yt", "za", "zm", "zw",
};
// clang-format on

std::array<PCImage*, std::size(kCountryCodes)> gFlags{};

}  // namespace

void BindFlags(Atlas& atlas) {
    // The atlas keeps the address of each element and empties it when it goes, so no stale pointer
    // is left for a later lookup.
    for (size_t i = 0; i < gFlags.size(); ++i) atlas.Bind({&gFlags[i], kCountryCodes[i]});
}

PCImage* GetFlagImage(std::string_view code) {
    // A linear search, since the list is not fully sorted: "wf" stands before "vg", and a binary
    // search could miss codes.
    const auto found = std::ranges::find(kCountryCodes, code);
    return found == std::end(kCountryCodes) ? nullptr : gFlags[found - std::begin(kCountryCodes)];
}
