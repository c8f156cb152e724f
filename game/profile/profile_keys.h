#pragma once

// What the profile keeps in the key-value store instead of its own files.
inline constexpr const char* kSpeedLevelKey = "sadj";
inline constexpr const char* kLastForegroundDayKey = "adfd";
inline constexpr const char* kInstallVersionKey = "iver";
inline constexpr const char* kIdConvertedKey = "idfix";  // The score server needs no conversion of this player's id.
inline constexpr const char* kLevelsWithoutSynchKey = "lcws";

// The play field's markers for showing a level's introduction again.
inline constexpr const char* kShootTutorialKey = "tuts";
inline constexpr const char* kMiniKeyTutorialKey = "tutm";
inline constexpr const char* kTimeTutorialKey = "tutt";
