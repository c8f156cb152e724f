#pragma once

// Friends' scores and a cloud copy of the player's data. No service is attached: every list is empty, and every
// callback is told of the failure before its function returns.

#include <string>
#include <vector>

struct FriendScore {
    std::string userId;
    int score = 0;
};

struct HighestLevel {
    std::string userId;
    int level = 0;
};

using CloudDataCallback = void (*)(bool ok, const std::string& data);
using CloudResultCallback = void (*)(bool ok);

inline void AWSClearFBScores() {}

inline std::vector<FriendScore> AWSGetScoresForLevel(int /*level*/) { return {}; }

inline std::vector<HighestLevel> AWSGetHighestLevelForWorld() { return {}; }

inline void AWSLoadScoresForFBUser(const std::string& /*userId*/, CloudDataCallback callback) {
    if (callback) callback(false, {});
}

inline void AWSLoadUserData(CloudDataCallback callback) {
    if (callback) callback(false, {});
}

inline void AWSAddOrUpdateMultipleScores(int /*world*/, const char* /*scores*/, CloudResultCallback callback) {
    if (callback) callback(false);
}

inline void AWSAddOrUpdateHighestLevel(int /*level*/, CloudResultCallback callback) {
    if (callback) callback(false);
}
