#pragma once

// The three places where the game reports what players do. No service is attached, so every event is dropped.
// Worlds and levels count from 1, and any text may be null.

// The switch that each facade has; it is turned on once the player has answered the consent request.
template <typename Facade>
class AnalyticsFacade {
public:
    using Text = const char*;

    static void SetEnabled(bool enabled) { enabled_ = enabled; }
    static bool IsEnabled() { return enabled_; }

private:
    friend Facade;
    AnalyticsFacade() = default;

    static inline bool enabled_ = false;
};

// Events of the game's economy and missions.
class DDNAHelper : public AnalyticsFacade<DDNAHelper> {
public:
    static void LevelStart(int /*world*/, int /*level*/) {}
    static void LevelFailed(int /*world*/, int /*level*/) {}
    static void LevelCompleted(int /*world*/, int /*level*/, Text /*currency*/, int /*amount*/) {}
    static void DailyMissionStart(Text /*name*/, Text /*code*/) {}
    static void DailyMissionFailed(Text /*name*/, Text /*code*/) {}
    static void DailyMissionCompleted(Text /*name*/, Text /*code*/, Text /*currency*/, int /*amount*/) {}
    static void PowerupPurchased(int /*world*/, int /*level*/, Text /*transaction*/, Text /*item*/, Text /*itemType*/,
                                 int /*quantity*/, Text /*currency*/, int /*price*/) {}
    static void PowerupUsed(int /*world*/, int /*level*/, Text /*powerup*/) {}
    static void PowerupCollected(int /*world*/, int /*level*/, Text /*source*/, Text /*powerup*/) {}
    static void VirtualCurrencyCollected(int /*world*/, int /*level*/, Text /*source*/, Text /*currency*/,
                                         int /*amount*/) {}
    static void VirtualCurrencyReward(int /*world*/, int /*level*/, Text /*reason*/, Text /*currency*/,
                                      int /*amount*/) {}
    static void Achievement(int /*world*/, int /*level*/, Text /*title*/, Text /*id*/) {}
};

// Screens, levels and purchases.
class FirebaseHelper : public AnalyticsFacade<FirebaseHelper> {
public:
    static void SetScreenName(Text /*name*/) {}
    static void SendLevelStart(int /*world*/, int /*level*/, int /*value*/) {}
    static void SendLevelCompleted(int /*world*/, int /*level*/, int /*value*/) {}
    static void SendLevelFailed(int /*world*/, int /*level*/, int /*value*/) {}
    static void SendPowerupPurchased(Text /*item*/, Text /*place*/, int /*world*/, int /*level*/) {}
    static void SendIAPPurchased(Text /*product*/, Text /*place*/, int /*world*/, int /*level*/) {}
};

// Progression, resources, ads and button presses.
class IwAnalytics : public AnalyticsFacade<IwAnalytics> {
public:
    static bool Init(Text /*gameKey*/, Text /*secretKey*/, Text /*version*/) { return false; }
    static bool isReady() { return false; }

    static void AddResourceItemType(Text /*name*/) {}
    static void SubmitResourceItemTypes(Text /*last*/) {}
    static void AddResourceCurrency(Text /*name*/) {}
    static void SubmitResourceCurrencies(Text /*last*/) {}
    static void SendLevelStart(Text /*world*/, Text /*stage*/, Text /*level*/) {}
    static void SendLevelComplete(Text /*world*/, Text /*stage*/, Text /*level*/, int /*value*/, int /*score*/) {}
    static void SendLevelFailed(Text /*world*/, Text /*stage*/, Text /*level*/, int /*score*/) {}
    static void SendAchievementEarnt(Text /*title*/) {}
    static void SendResourceGained(Text /*itemType*/, Text /*itemId*/, Text /*currency*/, int /*amount*/) {}
    static void SendResourceUsed(Text /*itemType*/, Text /*itemId*/, Text /*currency*/, int /*amount*/) {}
    static void SendAdShown(Text /*placement*/) {}
    static void SendEvent(Text /*name*/) {}
};

inline void SetAnalyticsEnabled(bool enabled) {
    IwAnalytics::SetEnabled(enabled);
    DDNAHelper::SetEnabled(enabled);
    FirebaseHelper::SetEnabled(enabled);
}
