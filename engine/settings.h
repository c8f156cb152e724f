#pragma once

#include <string>

namespace engine {

enum class StoreMode { Sandbox, None };
enum class AdMode { Rewarded, All, None };

// The settings of the build: hosts, page addresses, ids and keys. The defaults make a working game, and an empty page
// address opens nothing. Each field has a row in desktop/settings_file.cpp, through which a JSON file overrides it.
struct Settings {
    std::string windowTitle = "Zingbolt! 2";
    bool tablet = false;  // Dialogs are drawn smaller, as on a large screen.

    // What the desktop offers in place of a phone's store and ads.
    StoreMode store = StoreMode::Sandbox;
    AdMode ads = AdMode::Rewarded;

    bool network = true;  // False: the device is offline, and nothing is sent or served.

    // The score server. With no host, the desktop runs one of its own.
    std::string scoreServerHost;  // A name or address, with an optional port.
    std::string caFile;           // Certificates to trust in place of the system's.
    std::string scoreSecret;      // Signs high scores; the server must have the same.
    std::string contestSecret;    // Signs tournament scores.

    // The maker's pages.
    std::string webSiteHost;     // Also holds the help, privacy and terms pages.
    std::string webAddressText;  // Shown at the foot of the main menu.
    std::string socialPage;
    std::string storePage;  // The share button passes it on, and the rate button opens it.
    std::string supportEmail;

    // What the platform's services know the game by.
    std::string adAppId = "zingbolt2";
    std::string interstitialUnitId1 = "interstitial-1";  // For newer and for paying players.
    std::string interstitialUnitId2 = "interstitial-2";
    std::string interstitialUnitId3 = "interstitial-3";  // For the longest-standing players.
    std::string rewardedUnitId = "rewarded";
    std::string storePublicKey;
    std::string leaderboardId = "Zingbolt2Board0001";
    // An achievement's id is the prefix and, in the achievements' order, two characters of the endings.
    std::string achievementIdPrefix = "Zingbolt2Trophy_";
    std::string achievementIdEndings = "000102030405060708091011121314151617181920212223242526272829303132";
    std::string analyticsGameKey;
    std::string analyticsSecretKey;
};

// Changed only before the game is launched.
Settings& settings();

}  // namespace engine
