#pragma once

namespace desktop {

enum class DialogKind { Terms, Notice, TextInput, Purchase, RewardedVideo, Interstitial, Leaderboard, Achievements };

// Accept is the dialog's OK or Buy; Cancel is also the video's Skip.
enum class DialogButton { Accept, Cancel, Terms, AgeBox, PreviousPage, NextPage };

}  // namespace desktop
