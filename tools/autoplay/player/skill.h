#pragma once

namespace autoplay {

// What sets one player apart from another.
struct Skill {
    const char* name;
    int aims;         // Directions that it considers.
    float aimError;   // Standard deviation, in degrees.
    float leastWait;  // Seconds from one shot to the next...
    float extraWait;  // ...and up to so many more.
    float overlooks;  // The share of the possible shots that it does not notice.
    float swapShare;  // Of the turns on which it thinks of the other ball.
    float bankShare;  // Of the turns on which it thinks of the walls.
    bool looksAhead;
};

inline constexpr Skill kExpert{.name = "expert",
                               .aims = 130,
                               .aimError = 0,
                               .leastWait = 0.65f,
                               .extraWait = 0.15f,
                               .overlooks = 0,
                               .swapShare = 1,
                               .bankShare = 1,
                               .looksAhead = true};

inline constexpr Skill kCasual{.name = "casual",
                               .aims = 66,
                               .aimError = 1.5f,
                               .leastWait = 1.2f,
                               .extraWait = 1.2f,
                               .overlooks = 0.15f,
                               .swapShare = 0.45f,
                               .bankShare = 0.45f,
                               .looksAhead = false};

}  // namespace autoplay
