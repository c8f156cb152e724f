#pragma once

// The platform's game services: sign-in, one leaderboard and the achievements.
class GCManager {
public:
    static void Initialize(bool);
    static void AutoSignIn() {}  // The host signs in by itself when it can.
    static void SignIn();
    static bool SignedIn();

    static void SubmitScore(const char* leaderboardId, int score);
    static void ShowLeaderboard(const char* leaderboardId);

    static void RevealAchievement(const char* achievementId);
    static void RevealWorldAchievements(int /*world*/) {}  // These services reveal them one by one.
    static void IncrementAchievement(const char* achievementId, int steps);
    static void CompleteAchievement(const char* achievementId);
    static void ShowAchievements();
};
