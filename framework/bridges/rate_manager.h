#pragma once

// Decides when to ask the player for a rating, from plays and returns to the game counted in "rd.bin".
class RateManager {
public:
    // Forgets the counters in memory; the next use reads the file again.
    static void Reset();

    static void IncPlayCount();
    static void OnPause();
    static void OnResume();

    static bool TimeForDialog(bool);
    // Whether the dialog should offer "never ask again".
    static bool ShouldHaveNoButton();
    static void RateLater();
    static void DidRate();
    static void DontRate();

    // The game always shows its own dialog.
    static bool CustomDialogAllowed() { return true; }
    static void ShowNativeDialog() {}
};
