#pragma once

#include <array>

// The kinds of daily mission. The numbers are saved in the profile.
enum class MissionId {
    None = 0,
    YoureOnFire = 1,
    NonStopPopping = 2,
    BigShot = 3,
    QuickShot = 4,
    SmartShot = 5,
    WreckingBall = 6,
    BankRunner = 7,
    Chameleon = 8,
    Ghostbuster = 9,
    MeteorShower = 10,
    GoldDigger10 = 11,
    GoldDigger15 = 12,
    GoldDigger20 = 13,
    BeamMeUp = 14,
    Dragonfire = 15,
    Marbleporter = 16,
    BubblePopper = 17,
    PopYellow = 18,
    PopPink = 19,
    PopRed = 20,
    PopGreen = 21,
    PopBlue = 22,
    PopOrange = 23,
    FasterThanLight = 24,
    MarbleIgniter = 25,
    TripleTrouble = 26,
    WhosThatBoss = 27,
    DefeatBoss = 28,  // Extra value: a BossId.
    Minesweeper = 29,
    TreasureHunter = 30,
    ColorMiner = 31,
    TopScorer = 32,    // Extra value: a world.
    ScaredyCat = 33,   // Jumpy. Extra value of these three: how many times.
    NailIt = 34,       // Spikey.
    PartyPooper = 35,  // Confetti.
    BoldBomber = 36,
    ThirdTimeLucky = 37,
    RightOnTime = 38,
    Keysaver = 39,
    WorldTraveller = 40,  // Extra value: a world.
    Undertaker = 41,
    ThreeStars = 42,  // Extra value: a world.
    Firefighter = 43,
    SuperScorer = 44,  // Extra value of this and of 46 to 48: the score to reach.
    MarblePainter = 45,
    LightningStrike = 46,
    ColorCracker = 47,
    Firestarter = 48,
    SteadyControl = 49,
};

inline constexpr int kMissionKindCount = 50;
inline constexpr int kDailyMissionCount = 3;

inline constexpr MissionId kGoldDiggerMissions[] = {MissionId::GoldDigger10, MissionId::GoldDigger15,
                                                    MissionId::GoldDigger20};

constexpr bool IsMission(MissionId id) { return id > MissionId::None && id < MissionId{kMissionKindCount}; }

// One of the day's missions.
struct DailyMission {
    MissionId id = MissionId::None;
    int count = 0;
    int extra = 0;  // Which variant of its kind it is.
    bool finished = false;
    int reward = 0;             // Coins still to claim.
    std::array<int, 5> keys{};  // The levels already counted; 0 is a free cell.
};
