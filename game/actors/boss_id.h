/*
 * Gives each boss a fixed number and a name to display, with one name shared by two of the
 * numbers.
 */
#pragma once

// The bosses. The numbers continue those of the obstacle kinds, and daily missions save them.
enum class BossId {
    Leafy = 20,
    Confetti = 21,
    Painty = 22,
    Jumpy = 23,
    Flamey = 24,
    Windy = 25,
    Huey = 26,
    Yeti = 27,
    Smokey = 28,
    Moley = 29,
    Scary = 30,
    Bouncy = 31,
    Shieldy = 32,
    Spikey = 33,
    SpikeySpikesOut = 34,
    Foamy = 35,
    Heavy = 36,
    // 37 is skipped, so a range check alone does not prove that a number is a BossId.
    Shrinky = 38,
};

constexpr const char* BossName(BossId id) {
    switch (id) {
        case BossId::Leafy: return "Leafy";
        case BossId::Confetti: return "Confetti";
        case BossId::Painty: return "Painty";
        case BossId::Jumpy: return "Jumpy";
        case BossId::Flamey: return "Flamey";
        case BossId::Windy: return "Windy";
        case BossId::Huey: return "Huey";
        case BossId::Yeti: return "Yeti";
        case BossId::Smokey: return "Smokey";
        case BossId::Moley: return "Moley";
        case BossId::Scary: return "Scary";
        case BossId::Bouncy: return "Bouncy";
        case BossId::Shieldy: return "Shieldy";
        // Both ids give the same name, so a name cannot be turned back into a single id.
        case BossId::Spikey:
        case BossId::SpikeySpikesOut: return "Spikey";
        case BossId::Foamy: return "Foamy";
        case BossId::Heavy: return "Heavy";
        case BossId::Shrinky: return "Shrinky";
    }
    // Reached only by a number cast to BossId that matches no enumerator, such as 37.
    return "Unknown";
}
