/*
 * Holds the outcome of one attempt at a level in a compact form for saving. The setters and the
 * constructor narrow their values to signed bytes through one helper, and the getters widen them
 * again or cast them back to their enums. The score alone keeps its full width. Transfer hands the
 * fields to a file object by reference in a fixed order, which is the layout of the saved record.
 */
#pragma once

#include <cstdint>

#include "game/profile/worlds.h"

// How an attempt ended.
enum class LevelEndReason {
    // The numbers are saved, and IsGameOver treats 2 to 5 as one range, so a new kind of loss has
    // to keep that range unbroken.
    None = 0,
    Completed = 1,
    CrossedLine = 2,
    SmallKeyLost = 3,
    OutOfTime = 4,  // A time level that ended below one star.
    LowScore = 5,   // Any other level that did.
};

// One attempt at a level, as the play log keeps it: every figure but the score is cut to a signed byte.
class LevelResult {
public:
    LevelResult() = default;
    LevelResult(int world, int levelNumber, LevelMode mode, LevelEndReason reason)
        : world_(Low(world)), level_(Low(levelNumber)), mode_(Low(mode)), reason_(Low(reason)) {}

    int World() const { return world_; }
    int Level() const { return level_; }  // Numbered from 1.
    // Cast back unchecked, so a byte that matches no enumerator comes through as it is.
    LevelMode Mode() const { return static_cast<LevelMode>(mode_); }
    LevelEndReason Reason() const { return static_cast<LevelEndReason>(reason_); }
    int Percent() const { return percent_; }
    int SmallKeys() const { return smallKeys_; }
    int LevelSmallKeys() const { return levelSmallKeys_; }
    int Hourglasses() const { return hourglasses_; }
    int BossHits() const { return bossHits_; }
    int UsedBumpers() const { return usedBumpers_; }
    int UsedGrenades() const { return usedGrenades_; }
    int UsedSteelBalls() const { return usedSteelBalls_; }
    int Score() const { return score_; }
    // None and Completed fall outside the range, as does a negative byte.
    bool IsGameOver() const { return Reason() >= LevelEndReason::CrossedLine && Reason() <= LevelEndReason::LowScore; }

    void SetWorld(int world) { world_ = Low(world); }
    void SetLevel(int levelNumber) { level_ = Low(levelNumber); }
    void SetMode(LevelMode mode) { mode_ = Low(mode); }
    void SetReason(LevelEndReason reason) { reason_ = Low(reason); }
    void SetPercent(int percent) { percent_ = Low(percent); }
    void SetSmallKeys(int count) { smallKeys_ = Low(count); }
    void SetLevelSmallKeys(int count) { levelSmallKeys_ = Low(count); }
    void SetHourglasses(int count) { hourglasses_ = Low(count); }
    void SetBossHits(int count) { bossHits_ = Low(count); }
    void SetUsedBumpers(int count) { usedBumpers_ = Low(count); }
    void SetUsedGrenades(int count) { usedGrenades_ = Low(count); }
    void SetUsedSteelBalls(int count) { usedSteelBalls_ = Low(count); }
    void SetScore(int score) { score_ = score; }

    // Passes the fields, in file order, to a SaveFile.
    template <typename File>
    void Transfer(File& file) {
        // Changing the order or a field's type changes the record, and results saved earlier would
        // be misread.
        file.Fields(world_, level_, mode_, reason_, percent_, smallKeys_, levelSmallKeys_, hourglasses_, bossHits_,
                    usedBumpers_, usedGrenades_, usedSteelBalls_, score_);
    }

private:
    template <typename T>
    static std::int8_t Low(T value) {
        // Keeps the low eight bits and does not clamp: 127 survives, but 200 comes back as -56.
        return static_cast<std::int8_t>(value);
    }

    std::int8_t world_ = 0;
    std::int8_t level_ = 0;
    std::int8_t mode_ = 0;
    std::int8_t reason_ = 0;
    std::int8_t percent_ = 0;
    std::int8_t smallKeys_ = 0;
    std::int8_t levelSmallKeys_ = 0;
    std::int8_t hourglasses_ = 0;
    std::int8_t bossHits_ = 0;
    std::int8_t usedBumpers_ = 0;
    std::int8_t usedGrenades_ = 0;
    std::int8_t usedSteelBalls_ = 0;
    int score_ = 0;
};
