#pragma once

class PCImage;

// The pictures of bosses that others draw too. Each is null unless its boss's resources are loaded.
inline PCImage* IMAGE__BOSS_CONFETTI = nullptr;
inline PCImage* IMAGE__BOSS_FOAMY = nullptr;
inline PCImage* IMAGE__BOSS_FOAMY_EYE = nullptr;
inline PCImage* IMAGE__BOSS_JUMPY = nullptr;
inline PCImage* IMAGE__BOSS_MOLEY_HOLE = nullptr;
inline PCImage* IMAGE__BOSS_SPIKEY_EYE = nullptr;
inline PCImage* IMAGE__BOSS_SPIKEY_SPIKES_OUT = nullptr;
