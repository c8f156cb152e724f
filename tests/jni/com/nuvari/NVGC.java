package com.nuvari;

import static com.nuvari.BridgeCheck.note;

// Game services that know one achievement.
public final class NVGC {
    public static void init() { note(); }
    public static void signIn() { note(); signedIn(); }
    public static boolean isSignedIn() { note(); return true; }
    public static void submitScore(String leaderboardId, int score) { note(leaderboardId, score); }
    public static void revealAchievement(String id) { note(id); }
    public static void incrementAchievement(String id, int steps) { note(id, steps); }
    public static void completeAchievement(String id) { note(id); }
    public static void showLeaderboard(String leaderboardId) { note(leaderboardId); }
    public static void showAchievements() { note(); }
    public static void loadAchievements() { note(); achievementLoaded("trophy", 40, 1); }

    static native void signedIn();
    static native void achievementLoaded(String achievementId, int steps, int state);
}
