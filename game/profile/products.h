#pragma once

#include <string_view>

// The store's product ids.
inline constexpr const char* kProductRemoveAds = "removeads";
inline constexpr const char* kProductCoins25000 = "xlcoinspack";
inline constexpr const char* kProductCoins12000 = "lcoinspack";
inline constexpr const char* kProductCoins5750 = "mcoinspack";
inline constexpr const char* kProductCoins3300 = "scoinspack";
inline constexpr const char* kProductCoins1000 = "xscoinspack";
inline constexpr const char* kProductCoins2150 = "xscoinspack2";
inline constexpr const char* kProductSalePack = "mcoinspacksale";
inline constexpr const char* kProductLargeStarterPack = "starterpacklarge";
inline constexpr const char* kProductStarterPack = "starterpack";
inline constexpr const char* kProductGoldStarterPack = "starterpackgold";

// 0 for a product without coins.
int CoinsInProduct(std::string_view productId);

// Where the player opened the store; it labels the reports of a purchase.
enum class PurchaseSource {
    LevelStart = 0,
    InGame = 1,
    LevelFailed = 2,
    Revive = 3,
    ReviveBonus = 4,
    ReviveSuperSale = 5,
    TournamentLevelStart = 6,
    TournamentInGame = 7,
    TournamentLevelFailed = 8,
    TournamentRevive = 9,
};
