#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "framework/particles/particle_manager.h"
#include "framework/scene/board.h"
#include "framework/widgets/alpha_button_manager.h"
#include "game/actors/obstacle_kind.h"
#include "game/playfield/model/actors.h"
#include "game/playfield/model/attempt.h"
#include "game/playfield/model/cell_images.h"
#include "game/playfield/model/descent.h"
#include "game/playfield/model/effects.h"
#include "game/playfield/model/field_layout.h"
#include "game/playfield/model/grid.h"
#include "game/playfield/model/hud.h"
#include "game/playfield/model/launcher.h"
#include "game/playfield/model/level_setup.h"
#include "game/playfield/model/messages.h"
#include "game/playfield/model/scoring.h"
#include "game/playfield/model/shot.h"
#include "game/playfield/model/tutorial_state.h"

class IntroDialog;
class PCImage;
class SoundEffect;
enum class RewardType;
enum class Shape;
struct FlyingImage;
struct FlyingTexts;
struct LevelFile;

// The play-field screen. It conducts the parts below, and lives for one visit from the map: a replay loads the
// level into the same board again. Each group of operations names the file that holds it.
// Points are on screen unless they are called field points.
class GameBoard : public Board {
public:
    using GridPiece = ::GridPiece;
    using PathPos = GridPos;

    // Starts the profile's current level.
    explicit GameBoard(bool tournament);
    ~GameBoard() override;

    // The board on the screen stack, if there is one.
    static GameBoard* Current();

    // ---- The parts. They are open to the play field's own files and its actors.

    // Kept for the whole visit.
    const bool tournament;
    const bool swapAvailable;
    FieldLayout layout;
    CellImages cellImages;
    AlphaButtonManager buttons;
    ParticleManager fieldLayer;   // Over the grid, under the texts and the HUD.
    ParticleManager hudLayer;     // Over the HUD.
    ParticleManager rewardLayer;  // On top of everything.
    std::unique_ptr<FlyingTexts> texts;
    std::unique_ptr<PCImage> background;

    // Reset for each attempt.
    Grid cells;
    Census census;
    LevelSetup setup;
    Attempt attempt;
    Descent descent;
    Launcher launcher;
    Shot shot;
    Scoring scoring;
    Effects effects;
    Hud hud;
    TutorialState tutorials;
    Actors actors;

    // Reported with the level's result.
    static inline int sCollectedHourGlasses = 0;
    static inline int sUsedBumpers = 0;
    static inline int sUsedSteelBalls = 0;
    static inline int sUsedGrenades = 0;

    static inline bool sMusicPaused = false;  // By the pause button, until the pause screen closes.

    bool IsTournamentMode() const { return tournament; }
    bool LevelInProgress() const { return false; }
    int GetTopInterfaceYOffset() const { return GetTopInset(); }

    // ---- setup/: building a level

    void initLevelData();
    void LoadLevel();
    void LoadLevel(const LevelFile& file, const LevelInfo& info);
    void ResetLevelSpeed();
    void AddSplitFireObstacle(Shape shape, GridPos base);
    void AddRandomMarbleIfPossible(GridPos pos, std::span<const int> colors);
    void Plotify();
    CellType GetPlotType2(GridPos pos, int blockOdds);
    void LoadCollectedOrbs();
    void SaveCollectedOrbs();
    void TreasureChestOpened(GridPos base);

    // ---- grid/coordinates.cpp

    Point toScreenF(GridPos pos) const;  // Top left.
    Point GetDrawPos(GridPos pos, bool withOffsets = true) const;
    Point GetDrawCenter(GridPos pos) const;  // With the slide and the wobble.
    Point drawOffset(GridPos pos) const;
    Point CellCenter(GridPos pos) const { return descent.ToScreen(pos.Center()); }
    Point toScreen(GridPos pos) const;  // The centre, in whole pixels.
    Point LoadedBallCenter() const { return {static_cast<float>(layout.launcherX), launcher.ballY}; }
    int toScreenX(GridPos pos) const { return pos.CenterX(); }
    float toScreenY(int row) const { return worldToScreenY(toWorldY(row)); }
    float toWorldY(int row) const { return static_cast<float>(RowCenterY(row)); }
    float gridToWorldY(int row) const { return toWorldY(row); }
    float gridToWorldX(GridPos pos) const { return pos.Center().x; }
    float worldToScreenY(float y) const { return y - descent.scroll; }
    int worldToGridY(float y) const;
    int worldToGridX(Point field) const;
    GridPos ScreenToGrid(Point point) const;
    GridPos toGrid(Point point) const;  // Truncates the point and the scroll apart.
    int screenToGridY(int y) const;
    int distance(Point point, GridPos pos) const;
    float GetGroundY(float x) const;
    float GetWorldGroundY(float x) const { return GetGroundY(x) + descent.scroll; }
    int GameOverY() const { return layout.dangerLineY; }
    int GameOverGridY() const { return screenToGridY(GameOverY()); }

    // ---- grid/queries.cpp

    bool grid(GridPos pos) const;  // Whether it stops a ball; the ceiling does.
    CellType gridType(GridPos pos) const;
    CellType gridTypeAt(GridPos pos) const { return cells.SettledTypeAt(pos); }
    CellType gridTypeEvenIfItsAboutToPopAt(GridPos pos) const { return cells.TypeAt(pos); }
    CellType obstacleGridTypeAt(GridPos pos) const;
    bool gridEmptyAt(GridPos pos) const;
    bool gridBallTest2(GridPos pos) const;  // gridBallTest without collecting.
    bool flipable(GridPos pos) const { return cells.IsSettled(pos); }
    bool gridTypeIsOkForMoley(GridPos pos) const;
    bool visibleY(int row) const { return row >= descent.firstVisibleRow; }
    int minPopY(bool visible) const { return visible ? descent.firstVisibleRow : descent.passThroughRow; }
    int MaxGridY() const { return cells.LowestSettledRow(); }
    int HighestGridYForColumn(int col, int nth) const;
    bool CanFallFree(GridPos pos) const;
    bool ObstacleAt(int x, int y) const;
    ObstacleKind GetBigObstacleType(GridPos pos) const;
    std::optional<GridPos> closeToA(CellType type, GridPos pos) const { return cells.SettledNeighbor(pos, type); }
    std::optional<GridPos> closeToBigObstacleType(GridPos pos, ObstacleKind kind) const;

    // ---- grid/services.cpp: how actors change the field

    void PossessBall(GridPos pos, CellType type, BigObstacle* owner, bool popFirst);
    void UnreferenceBigObstacle(const BigObstacle* obstacle, bool popCells);
    bool MoveBall(GridPos from, GridPos to);
    void SpawnRandomMarbleIfEmpty(GridPos pos);
    void AddRandomScaledBallAt(GridPos pos);
    void AddScaledObstacle(CellType type, GridPos pos);
    bool PutBossBall(CellType type, GridPos pos);
    void UnfreezeBall(GridPos pos, CellType type);
    void TotallyRemoveMarble(GridPos pos);
    void PaintBall(GridPos pos, CellType type);
    void FreezeBall(GridPos pos, bool fill);
    bool TransformToMeteorite(GridPos pos);
    void AddMoleyHole(GridPos pos);
    void RemoveMoleyHoles();
    void RemoveChanger(GridPos pos);
    void SetPopTimer(GridPos pos, float ticks);
    void CacheBossBallDestinations(GridPos around);
    std::optional<GridPos> GetBossBallDestination();
    void RefreshLowestRow();

    bool HasFlyingBall() const { return shot.IsFlying(); }
    const Shot* GetFlyingBall() const { return shot.IsFlying() ? &shot : nullptr; }
    float GetBallX() const { return shot.position.x; }
    float GetBallY() const { return shot.position.y; }
    float* GetAffectableBallDXPtr();
    float* GetAffectableBallDYPtr();
    void PopFlyingBall();
    void IncBossHits(int hits) { attempt.bossHits += hits; }
    void Shake() { effects.shakeTime = 0; }
    void SetWantedScrollY(float y) { descent.wantedScroll = y; }
    void SetScrollSpeed(float speed) { descent.speed = descent.targetSpeed = speed; }
    void SetBossSpeedEffect(float factor) { descent.bossFactor = factor; }
    CellType GridGhostType() const { return MarbleOfColor(effects.ghostColor); }
    float GridGhostEffect() const { return effects.ghostHighlight; }

    // ---- grid/wobble.cpp: every spread clears the visited marks and starts at its origin

    void RecursiveUndirectionalBounce(GridPos origin, float radius, float strength, float delay = 0,
                                      bool pulse = false);
    void RecursiveDirectionalBounce(GridPos origin, float radius, Point push, bool delayFirstRing);
    void RecursiveMidRangeBounce(GridPos origin, float radius, float strength, float delay, bool pulse = false);
    void RecursiveTwirl(GridPos origin, float radius, float strength, float delay);
    // These take their strength in units of 32 pixels.
    void Bounce(GridPos origin, Point direction, float radius, float strength, float delay, bool flag);
    void MidRangeBounce(GridPos origin, float radius, float strength, float delay);
    void Twirl(GridPos origin, float radius, float strength, float delay);
    void VerticalBounce(int row, float radius, float strength, float delay);  // The band push.
    void AddEffect(GridPos pos, Point target, float strength, float speed);
    void SpinAround(GridPos spinner);
    void AddGridEffect(const GridEffect& effect);
    void UpdateGridEffects(float ticks);
    void DisposeGridEffects() { effects.gridEffects.clear(); }

    // ---- input/: touches, buttons and launching

    void TouchBegan(int x, int y, unsigned id) override;
    void TouchMoved(int x, int y, unsigned id) override;
    void TouchEnded(int x, int y, unsigned id) override;
    void UseDarnedGrenadeBallButton();
    void UseDarnedSteelBallButton();
    void Bump();
    void ReviveBump(bool paid);
    void Launch();
    void AimAt(int x, int y);
    bool LaunchGrenade();
    bool LaunchWingedBall();
    bool GetBallPath(std::vector<PathPos>& path, GridPos target) const;
    // How far the help would last. A longer stride, in pixels, makes a quicker guess.
    ClearPath AimHelp(Point from, Point to, int stride = 1) const;
    // On success both set the shot's clear-path y.
    bool BeKind(Point from, Point to);
    bool StraightWay(Point from, Point to);
    bool NotCloseToAnything(GridPos pos) const;
    Point GetADamnSpot() const;

    // ---- shots/: dealing, flying and landing

    void GetNextBall();
    bool HasVisibleType2(CellType type, bool bottomOnly) const;
    CellType GetRandomBallType() const;
    void UpdateFlyingBall(float ticks);
    void UpdateFlyingDank(float ticks);       // The steel ball.
    void UpdateFlyingSuperBall(float ticks);  // The exploding ball.
    void UpdateFlyingGrenade(float ticks);
    void UpdateFlyingGhostBall(float ticks);
    void UpdateSearchBall(float ticks);  // The fire ball.
    void UpdateAimPath2(ShotKind kind);
    bool gridBallTest(GridPos pos);
    static bool compatibleTypes(CellType ball, CellType neighbor, ObstacleKind owner);
    GridPos MakeSafePos(GridPos taken, Point ball) const;
    void PutBall(GridPos pos, float delay, bool place);
    void MakeSoundFrom(GridPos pos);
    int popEm(GridPos pos, float delay);
    int markEm(GridPos pos, CellType type);
    int markEm2(GridPos pos, CellType type) { return markEm(pos, type); }
    static bool BigMatch(const BigObstacle& obstacle, CellType marble);

    // ---- rules/: popping, falling and what special cells do

    void PopAt(GridPos pos, bool timerRan);
    bool CreateMeltParticle(GridPos pos);
    int makeFall(int ballInfoId);
    int countFall(bool openChain, int ballInfoId);
    int bombEm(GridPos pos, HitType blast, float delay, float extraRadius);
    bool badBomb(GridPos pos, bool loud);
    bool bombAt(GridPos pos, bool loud);
    void bombEmBad(GridPos pos, bool loud);
    bool skull(GridPos pos);
    void ColorLine(GridPos pos, CellType marble);  // Anything but a marble picks a colour at random.
    int colorMine(GridPos pos, int ballInfoId);
    int colorMineFrom(GridPos pos, int ballInfoId);
    int PopVisible(CellType marble, GridPos mine, int ballInfoId);
    int lightning(GridPos pos, int ballInfoId);
    int lightningFrom(GridPos pos, int ballInfoId);
    MarbleLaser* MarbleLaserAt(GridPos pos) const;
    MarbleLaser* getMarbleLaserAt(GridPos pos) const { return MarbleLaserAt(pos); }
    void MoveMarbleLaser(GridPos from, GridPos to);
    void AddBadFaller(Point point, float radians);
    void CheckBadFallers();
    void AddTeleporters();
    void RemoveTeleporters();
    bool UpdateTeleporters(float ticks);
    bool TeleportOK(GridPos pos) const;
    void TeleportFrom(GridPos entry);

    // ---- rules/obstacle_hits.cpp

    int BigObstaclesHit(GridPos landed);
    bool HitBigObstacle(GridPos pos, HitType hit, GridPos from);
    void ResetBigObstaclesHitTests();
    // A big marble scores once, for itself; its cells only make way.
    void PopBigMarble(BigObstacle& marble, float delay, float bounce, bool melt);
    void RemoveBigObstacleWithAchievementCheck(BigObstacle* obstacle);  // Counts it, then retires it.
    void RetireBigObstacle(BigObstacle* obstacle);                      // Takes it off the list without counting.
    void DestroyBigObstacle(BigObstacle* obstacle);                     // Pops its cells, counts it and retires it.
    void UpdateBigObstacles(float ticks);

    // ---- scoring/

    void GoodShot(int popped, float pause, bool skullHit, int ballInfoId);
    void ApplyScoreChainScore(int chain, Point point);
    void addScoreFromFaller(int chain, Point point);
    void AddScore(int tens);
    void IncScoreChain() { scoring.NextChain(); }
    BallInfo* GetBallInfo(int id);
    void AddScoreToBallInfo(int id, int tens);
    void SetBallInfoLightningFlag(int id, bool flag);
    void SetBallInfoColorMineFlag(int id, bool flag);
    void SetBallInfoFireInTheHoleFlag(int id, bool flag);
    void CountPops(int pops);
    void StampPops(int pops);
    void CheckStamps();
    void addFlyingScore(int tens, Point point, int size, int pause);
    int addFlyingImage(const FlyingImage& image, Point point);  // Answers the x it was placed at.
    void updateFlyingTexts(float ticks);
    void drawFlyingTexts(Graphics* g);

    // ---- scoring/rewards.cpp

    void AddFlyingOrb(Point from, RewardType type, bool sound, int coins = 0, float pause = 0);
    void AddFlyingTreasure(RewardType type, Point from);
    void GotToken(int coins);
    void GotOrb(RewardType type);
    void GotSmallKey();
    void GotReviveBonus(int coins, int steelBalls, int bumpers, int flyingBombs);
    int SmallKeysLeft() const { return setup.smallKeys - attempt.smallKeysCollected; }
    void PauseTokenUpCount() { hud.coinsPaused = true; }
    void UnpauseTokenUpCount() { hud.coinsPaused = false; }

    // ---- flow/: the frame, and the way through a level

    Board* UpdateF(float ticks) override;
    void UpdateIdleF(float ticks) override;
    void Update(float ticks);  // The grid's step.
    void UpdateInterface(float ticks);
    float GetSpringOffset() const;
    void MoveDownALittle();
    void BumpScore();
    void BumpTopScore();

    void KeyModeLevelComplete(Point key);
    void SmallKeysModeLevelComplete();
    void TimeModeTimeUp();
    void BossLevelComplete();
    void PopWhatIsLeft();
    void GameOver(int row, bool continueOffer, bool keepMotion);
    void CheckPowerupUsage();
    void SendBetaData(LevelEndReason reason);
    void GetCurrentLevelInfo(LevelResult* result) const;

    void Popped(IntCode message) override;
    void BackButtonPressed() override;
    void MenuButtonPressed() override;
    void FadeInCompleted(IntCode message) override;
    void Pause(bool pauseMusic);

    // ---- flow/top_scores.cpp: these outlive the board

    static void ClearTopScores();
    static void AddTopScore(int score, std::string_view name, PCImage* portrait);  // In ascending order.
    static int GetTopScoreCount();
    static int GetTopScore(int index);
    static std::string_view GetTopScoreName(int index);
    static PCImage* GetTopScoreImage(int index);

    static int LastPlayedLevelPack();
    static int LastPlayedLevel();
    static bool LastPlayedLevelWasReplay();
    static bool LastPlayedLevelWasTourament();
    static bool LastPlayedLevelWasAchievement();
    static void ResetLastPlayedLevel();
    void RememberLastPlayedLevel() const;

    // ---- tutorials/: the Show functions answer whether they opened a dialog

    TutorialFlag GetUnseenIntroTutorial();
    void UpdateIntroTutorials();
    bool ShowHint();
    bool ShowPowerUpReminder();
    bool ShowFirstSightTutorial(ShotKind kind, bool onLauncher);
    void BossBecameVisible();
    void AddIntroDialog(std::unique_ptr<IntroDialog> dialog);
    void ResetTutorials();
    bool LevelHasType(CellType type) const;
    bool LevelHasSpecial(CellType special) const;
    bool LevelHasBigObstacleType(ObstacleKind kind) const;
    std::optional<GridPos> HasVisibleType(CellType type) const;
    std::optional<GridPos> HasVisibleSpecial(CellType special) const;
    BigObstacle* HasVisibleBigObstacle(ObstacleKind kind) const;

    // ---- effects/

    void AddPopEffect(Point point, ShotKind kind, bool sound);
    void AddExplosion(Point point);
    void AddMineBlast(Point point);  // Of a marble mine thrown to the ground.
    void AddWallBounceEffect(Point point, Point velocity, SoundEffect* sound, float volume);
    void AddSearcherBoom(Point point);
    void AddLavaBurst(Point point);  // The hiss and the two puffs of flame.
    void AddBadFallerEffect(Point point, bool hitsShot);
    void AddSkullEffect(Point point);
    void AddColorSplat(GridPos pos, CellType marble);
    void LevelFailedBallParticleDone(Point topLeft, ShotKind kind);
    void AddFireworks(int stars);
    void AddStarEffect(int star);  // From 1.
    void StarEffectDone(int star);
    void AddInterfaceParticle();

    void BGUpdateColor(float ticks);
    void BGSetWantedColor(Color color, float speed);
    void BGSetTempColor(Color color, float speed);
    void BGSetTempColorWithScale(Color color, float scale, Point center, float speed);
    void BGAdditiveFlash(float peak, float speed);

    // ---- drawing/

    void Draw(Graphics* g) override;
    void BGDraw(Graphics* g, int alpha);
    void DrawGrid(Graphics* g);
    void DrawTeleporters(Graphics* g);
    void DrawFlyingBall(Graphics* g);
    void DrawInterface(Graphics* g);
    void DrawGhostMarbleEffect(Graphics* g, Point center, int color, float strength, float scale, float angle) const;
    int GhostBallAlpha() const;
};
