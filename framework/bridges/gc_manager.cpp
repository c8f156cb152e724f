/*
 * Passes the game's calls to the host's NVGC methods and keeps no state of its own. Answers come
 * back through the two NVGC callbacks: once the host reports a sign-in, the game delegate is told
 * and the achievements are requested, and each one then arrives in a call of its own and goes on
 * to the delegate.
 */
#include "framework/bridges/gc_manager.h"

#include "engine/log.h"
#include "framework/bridges/host_callbacks.h"
#include "framework/bridges/host_methods.h"
#include "framework/scene/game_delegate.h"

using engine::CallNative;
using engine::NativeText;

void GCManager::Initialize(bool) { CallNative(NVGC::kInit); }

void GCManager::SignIn() { CallNative(NVGC::kSignIn); }

bool GCManager::SignedIn() { return engine::CallNativeBool(NVGC::kIsSignedIn); }

void GCManager::SubmitScore(const char* leaderboardId, int score) {
    CallNative(NVGC::kSubmitScore, {NativeText(leaderboardId), score});
}

void GCManager::ShowLeaderboard(const char* leaderboardId) {
    CallNative(NVGC::kShowLeaderboard, {NativeText(leaderboardId)});
}

void GCManager::RevealAchievement(const char* achievementId) {
    CallNative(NVGC::kRevealAchievement, {NativeText(achievementId)});
}

void GCManager::IncrementAchievement(const char* achievementId, int steps) {
    CallNative(NVGC::kIncrementAchievement, {NativeText(achievementId), steps});
}

void GCManager::CompleteAchievement(const char* achievementId) {
    CallNative(NVGC::kCompleteAchievement, {NativeText(achievementId)});
}

void GCManager::ShowAchievements() { CallNative(NVGC::kShowAchievements); }

void NVGC::signedIn() {
    engine::Trace("NVGC signedIn");
    GameDelegate::Get().GameServicesSignedIn();
    // The delegate hears of the sign-in before this request, so it has dealt with it even if the
    // host answers inside the call.
    CallNative(kLoadAchievements);
}

void NVGC::achievementLoaded(const char* achievementId, int steps, int state) {
    if (!achievementId) return;
    engine::Trace("NVGC achievementLoaded {}", achievementId);
    GameDelegate::Get().AchievementLoaded(achievementId, steps, state);
}
