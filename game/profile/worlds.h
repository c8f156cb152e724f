#pragma once

// Worlds, also called level packs, are plain numbers: they are counted through, saved and shown. Levels are
// addressed by index from 0; only what the player reads numbers them from 1.
inline constexpr int kAchievementWorld = 0;  // The bonus levels that claimed achievements open.
inline constexpr int kRainbowForest = 1;
inline constexpr int kMysticalJungle = 2;
inline constexpr int kIceyHills = 3;
inline constexpr int kShiftingSands = 4;
inline constexpr int kDeepBlueReef = 5;

inline constexpr int kFirstWorld = kRainbowForest;
inline constexpr int kLastWorld = kDeepBlueReef;
inline constexpr int kWorldCount = 6;
inline constexpr int kMaxLevelsPerWorld = 100;
inline constexpr int kMaxStars = 3;

// For the profile's operations that take a level index.
inline constexpr int kCurrentLevel = -1;

constexpr bool IsWorld(int world) { return world >= 0 && world < kWorldCount; }
constexpr bool IsRegularWorld(int world) { return world >= kFirstWorld && world <= kLastWorld; }

// The name of a regular world; empty for any other number.
constexpr const char* WorldName(int world) {
    constexpr const char* kNames[] = {"Rainbow Forest", "Mystical Jungle", "Icey Hills", "Shifting Sands",
                                      "Deep Blue Reef"};
    return IsRegularWorld(world) ? kNames[world - kFirstWorld] : "";
}

// A level as the player reads it: {2, 10} is level 2-10, whose index is 9.
struct LevelNumber {
    int world = 0;
    int number = 0;
};

// What wins a level: its type in the catalogue and its mode on the play field.
enum class LevelMode { Key = 0, SmallKeys = 1, Time = 2, Boss = 3 };
