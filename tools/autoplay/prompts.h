#pragma once

// Bringing on, at once, what the game only offers after days of play.

namespace autoplay {

class Driver;

// For a player past level 2-10. It takes their coins.
void MakeSuperSaleDue();

// For a player who may buy power-ups and owns at most one.
void MakePowerUpReminderDue();

// It moves the clock on by three days.
void MakeRatingDue(Driver& driver);

}  // namespace autoplay
