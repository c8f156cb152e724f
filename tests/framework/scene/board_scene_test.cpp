/*
 * Runs frames of the board stack through a driver and compares the exact order of what the screens
 * experience. Spy screens append short strings to one shared list; the Scene fixture empties it
 * before an action and returns what the action added. The same spy serves as board, notification
 * and overlay, so one list shows how updates, drawing and deletion interleave. Later tests use
 * small working screens, a spy game delegate and several window shapes.
 */
#include "framework/scene/board_scene.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/effects/slide_io.h"
#include "framework/util/strings.h"
#include "framework/widgets/alpha_button_manager.h"
#include "tests/support/scene_test.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

using Events = std::vector<std::string>;

// A screen that writes down what happens to it.
class Spy : public Notification {
public:
    Spy(Events& events, std::string name, int id = 0, bool seeThrough = false)
        : events_(events), name_(std::move(name)) {
        boardId_ = id;
        drawBoardsBelow_ = seeThrough;
    }
    ~Spy() override { Note("deleted"); }

    // A board on the stack stays when this returns null, but an overlay ends, so tests set stays
    // to keep an overlay alive. A successor wins over both.
    Board* UpdateF(float ticks) override {
        Note("update");
        lastTicks = ticks;
        if (!successor.empty()) return ReplaceWith<Spy>(events_, successor);
        return stays ? this : nullptr;
    }
    void UpdateIdleF(float) override { Note("idle"); }
    void Draw(Graphics*) override { Note("draw"); }
    void TouchBegan(int x, int y, unsigned) override { Note(FormatString("touch %d,%d", x, y)); }
    void BackButtonPressed() override { Note("back"); }
    void Popped(IntCode message) override { Note("popped " + std::to_string(message)); }
    void FadeOutCompleted(IntCode message) override { Note("covered " + std::to_string(message)); }
    void AppDidBecomeActive() override { Note("active"); }

    std::string successor;
    bool stays = false;
    float lastTicks = 0;

private:
    void Note(const std::string& event) { events_.push_back(name_ + " " + event); }

    Events& events_;
    std::string name_;
};

class Scene : public SceneTest {
protected:
    // events is destroyed before the base class's driver, so the screens must be deleted here, in
    // the destructor body, while their log still exists.
    ~Scene() override { driver.Close(); }  // The spies write to the end.

    Events During(const std::function<void()>& action) {
        events.clear();
        action();
        return events;
    }

    Events NextFrame() {
        return During([this] { driver.Step(); });
    }

    template <typename Add>
    Spy& Queue(Add add, const std::string& name) {
        auto spy = std::make_unique<Spy>(events, name);
        Spy& queued = *spy;
        add(std::move(spy));
        return queued;
    }

    Events events;
};

// Only the top screen updates; the ones below idle from the top down. Drawing starts at the
// nearest screen that is not see-through: offer and store let map show, and map hides menu, which
// therefore has no draw.
TEST_F(Scene, StackedScreensIdleAndShowThroughDialogs) {
    Board::SetBoard<Spy>(events, "menu", 1);
    const Spy& map = Board::Push<Spy>(events, "map", 1);
    Board::Push<Spy>(events, "store", 2, /*seeThrough=*/true);
    Board::Push<Spy>(events, "offer", 3, /*seeThrough=*/true);

    EXPECT_THAT(NextFrame(), ElementsAre("offer update", "store idle", "map idle", "menu idle", "map draw",
                                         "store draw", "offer draw"));
    EXPECT_EQ(Board::GetBoardLevel(3), 0);
    // Levels count from 0 at the top. Map and menu both carry id 1, and the upper one is found, so
    // the answer is 2 and not 3.
    EXPECT_EQ(Board::GetBoardLevel(1), 2);
    EXPECT_EQ(Board::GetBoardLevel(4), -1);
    EXPECT_EQ(Board::GetBoard(1), &map);
    EXPECT_THAT(During([this] { driver.Close(); }),
                ElementsAre("offer deleted", "store deleted", "map deleted", "menu deleted"));
}

// Popping tells the screen below at once and hides the dialog from lookups, but the object is
// deleted in the next frame, between update and draw. That delay lets QuestionDialog pop itself
// from its own UpdateF.
TEST_F(Scene, APoppedScreenLivesUntilTheFrameEnds) {
    Board::SetBoard<Spy>(events, "map");
    const Spy* dialog = &Board::Push<Spy>(events, "dialog");

    EXPECT_THAT(During([] { Board::PopBoard(7); }), ElementsAre("map popped 7"));
    EXPECT_FALSE(Board::BoardExists(dialog));
    EXPECT_THAT(NextFrame(), ElementsAre("map update", "dialog deleted", "map draw"));
}

TEST_F(Scene, PopAllNeedsAStackAndLeavesNoScreen) {
    const Spy& map = Board::SetBoard<Spy>(events, "map");
    EXPECT_FALSE(Board::PopAllBoards());
    EXPECT_EQ(Board::GetTopBoard(), &map);

    Board::Push<Spy>(events, "dialog");
    EXPECT_TRUE(Board::PopAllBoards());
    EXPECT_THAT(NextFrame(), ElementsAre("map deleted", "dialog deleted"));
    driver.Tap(1, 1);
    driver.Back();
    EXPECT_EQ(Board::GetTopBoard(), nullptr);
}

// The successor is drawn in the frame that deletes the loader, so no frame goes without a screen.
// Its first update comes later.
TEST_F(Scene, AnUpdateMayNameItsSuccessor) {
    Board::SetBoard<Spy>(events, "loader").successor = "menu";
    EXPECT_THAT(NextFrame(), ElementsAre("loader update", "loader deleted", "menu draw"));
}

TEST_F(Scene, AnOverlayFreezesEverythingAndTakesTheInput) {
    Board::SetBoard<Spy>(events, "map");
    Queue(Board::AddNotification, "banner");
    Spy& overlay = Queue(Board::AddOverlayBoard, "overlay");
    overlay.stays = true;

    EXPECT_THAT(During([this] { driver.Press(30, 40); }), ElementsAre("overlay touch 30,40"));
    // Pressing ran no frame, but Back runs one, hence the update and draws in its list. Map and
    // banner get neither update nor idle under the overlay, yet are still drawn beneath it.
    EXPECT_THAT(During([this] { driver.Back(); }),
                ElementsAre("overlay back", "overlay update", "map draw", "banner draw", "overlay draw"));
    overlay.stays = false;
    EXPECT_THAT(NextFrame(), ElementsAre("overlay update", "overlay deleted", "map draw", "banner draw"));
}

TEST_F(Scene, BannersShowOneAtATime) {
    Spy& first = Queue(Board::AddNotification, "first");
    Queue(Board::AddNotification, "second");
    EXPECT_THAT(NextFrame(), ElementsAre("first idle", "first draw"));
    first.Done();
    // A banner gets its time through UpdateIdleF. Done takes effect during the next frame, after
    // one last idle, and the second banner takes over in time for that frame's draw.
    EXPECT_THAT(NextFrame(), ElementsAre("first idle", "first deleted", "second draw"));
}

TEST_F(Scene, AFadeOutEndsOnceAndOnlyAfterTheCoverWasDrawn) {
    Spy& menu = Board::SetBoard<Spy>(events, "menu");
    Board::GetTransition()->FadeOut(&menu, 5);
    // These updates go straight to the scene and draw nothing, so 30 of them do not finish the
    // fade. A 0.1 second step reaches the screen as 4 ticks.
    for (int i = 0; i < 30; ++i) Board::GetBoardScene()->updatef(0.1f);
    EXPECT_EQ(menu.lastTicks, 4);

    // The first drawn frame shows the cover, the next frame's update reports it, and the third
    // frame shows no second report.
    EXPECT_THAT(NextFrame(), ElementsAre("menu update", "menu draw"));
    EXPECT_THAT(NextFrame(), ElementsAre("menu update", "menu covered 5", "menu draw"));
    EXPECT_THAT(NextFrame(), ElementsAre("menu update", "menu draw"));
}

TEST_F(Scene, AFadeWhoseScreenIsGoneOrCoveredEndsSilently) {
    const auto expectSilentEnd = [this] {
        EXPECT_THAT(During([this] { driver.Step(60); }), Each(Not(testing::HasSubstr("covered"))));
        EXPECT_EQ(Board::GetTransition()->GetState(), Transition::State::Idle);
    };
    Board::GetTransition()->FadeOut(&Board::SetBoard<Spy>(events, "menu"), 1);
    Board::Push<Spy>(events, "dialog");
    expectSilentEnd();

    Board::GetTransition()->FadeOut(Board::GetTopBoard(), 1);
    Board::PopBoard(0);
    driver.Step();
    // The dialog is already deleted, so the new spy may get its memory. A fade that knew its
    // screen by address alone would then report to the wrong screen.
    Board::Push<Spy>(events, "likely at the same address");
    expectSilentEnd();
}

// Starts at 1 because the dialog's TouchEnded treats a code of 0 as no click.
enum class Answer { Leave = 1 };
constexpr int kFarewellId = 9;

// Pops in, and closes with the answer of its one button.
class QuestionDialog : public Board {
public:
    QuestionDialog() {
        drawBoardsBelow_ = true;
        buttons_.add<InvisibleButton>(Answer::Leave, 200, 500, 240, 100);
        effect_.In();
    }

    void TouchBegan(int x, int y, unsigned) override {
        if (effect_.IsIn()) buttons_.TouchBegan(x, y);
    }
    void TouchMoved(int x, int y, unsigned) override { buttons_.TouchMoved(x, y); }
    void TouchEnded(int x, int y, unsigned) override {
        // The click's code travels as the message of the slide out, comes back from Message once
        // the dialog is out, and reaches the lobby through PopBoard and Popped.
        if (const IntCode clicked = buttons_.TouchEnded(x, y)) effect_.Out(clicked);
    }
    Board* UpdateF(float ticks) override {
        effect_.UpdateF(ticks);
        if (effect_.IsOut()) PopBoard(effect_.Message());
        return nullptr;
    }
    void Draw(Graphics* graphics) override {
        effect_.Execute(graphics);
        graphics->ResetDraw();
    }

private:
    AlphaButtonManager buttons_;
    SlideIO effect_;
};

class Farewell : public Board {
public:
    // The id is taken only when the fade in completes, so a lookup of kFarewellId succeeds after
    // the whole transition and not merely when this screen is created.
    Farewell() { GetTransition()->FadeIn(this, kFarewellId); }
    void FadeInCompleted(IntCode message) override { boardId_ = message; }
};

// Asks on any touch, and fades to the farewell when told to leave.
class Lobby : public Board {
public:
    void TouchEnded(int, int, unsigned) override { Push<QuestionDialog>(); }
    void Popped(IntCode message) override {
        if (message == Answer::Leave) GetTransition()->FadeOut(this, 0);
    }
    void FadeOutCompleted(IntCode) override { SetBoard<Farewell>(); }
};

TEST_F(Scene, TouchesLeadThroughADialogAndAFadeToTheNextScreen) {
    const Board* lobby = &Board::SetBoard<Lobby>();
    driver.Tap(10, 10);
    const Board* dialog = Board::GetTopBoard();
    ASSERT_NE(dialog, lobby);

    driver.Tap(320, 550);  // Too early: the dialog is still coming in.
    driver.Step(60);
    driver.Drag({320, 550}, {320, 900});  // Slid off the button.
    driver.Step(60);
    ASSERT_EQ(Board::GetTopBoard(), dialog);

    driver.Tap(320, 550);
    ASSERT_TRUE(driver.RunUntil([&] { return Board::GetTopBoard() == lobby; }));
    EXPECT_EQ(Board::GetTransition()->GetState(), Transition::State::FadingOut);
    EXPECT_TRUE(driver.RunUntil([] { return Board::BoardExists(kFarewellId); }));
}

class SpyGame : public GameDelegate {
public:
    explicit SpyGame(Events& events) : events_(events) {}
    ~SpyGame() override { events_.emplace_back(Board::GetDataFolder().empty() ? "game lost" : "game deleted"); }

    std::unique_ptr<Board> CreateFirstBoard() override { return std::make_unique<Spy>(events_, "first"); }
    void SecondPlayed() override { ++seconds; }
    void ReturnedToForeground(std::int64_t awayMs) override { events_.push_back("away " + std::to_string(awayMs)); }

    int seconds = 0;

private:
    Events& events_;
};

TEST_F(Scene, TheGameHearsOfPlayTimeAndAbsencesAndOutlivesItsScreens) {
    auto game = std::make_unique<SpyGame>(events);
    const int& seconds = game->seconds;
    EXPECT_THAT(During([&] { Launch(std::move(game)); }), ElementsAre("first update"));
    // At about 60 frames a second, 150 frames are 2.5 seconds, of which 2 are complete.
    driver.Step(150);
    EXPECT_EQ(seconds, 2);
    EXPECT_NEAR(Board::GetFPS(), 60, 2);

    driver.Background();
    driver.AdvanceClock(2min);
    EXPECT_THAT(During([this] { driver.Foreground(); }), ElementsAre("first active", "away 120000"));
    EXPECT_THAT(During([this] { driver.Close(); }), ElementsAre("first deleted", "game deleted"));
}

TEST_F(Scene, ASecondLaunchStartsAfresh) {
    Board::SetSoundVolume(0);
    Board::PlayMusic("music/menu.mp4", 1, true);
    Launch();
    EXPECT_FLOAT_EQ(Board::GetSoundVolume(), 0.8f);
    // The same track would normally play on without a new start; the second count shows that the
    // launch forgot it.
    Board::PlayMusic("music/menu.mp4", 1, true);
    EXPECT_EQ(driver.TimesPlayed("music/menu"), 2);
}

TEST_F(Scene, DatesAndCountriesTakeTheirShortForms) {
    driver.SetDate({.year = 2024, .month = 1, .day = 31, .hour = 9, .minute = 30, .second = 15});
    EXPECT_EQ(Board::GetDate(), 20240131);
    EXPECT_EQ(Board::GetHMS(), 93015);

    for (const auto& [given, stored] : {std::pair{"re", "fr"}, {"RE", "RE"}, {"sjm", "no"}, {"x", "x"}}) {
        Board::SetCountryCode(given);
        EXPECT_EQ(Board::GetCountryCode(), stored);
    }
}

TEST(VirtualScreen, FollowsTheWindowsShapeWithinLimits) {
    for (const auto& [shape, height] : {std::pair{1136, 1136}, {1600, 1386}, {800, 960}}) {
        // Declared before the driver and so destroyed after it, because screens and game write to
        // it while the driver shuts down.
        Events events;
        autoplay::Driver driver({.height = shape, .pixelScale = 2});
        driver.Launch(std::make_unique<AppDelegate>(std::make_unique<SpyGame>(events)));
        EXPECT_EQ(Board::GetWidth(), 640);
        EXPECT_EQ(Board::GetHeight(), height);

        driver.Press(100, static_cast<float>(shape) / 2 + 0.5f);
        EXPECT_EQ(events.back(), FormatString("first touch 100,%d", height / 2));
    }
}

// A window too wide or too narrow for the game shows it between bars, at one scale across and down.
TEST(VirtualScreen, KeepsItsShapeInAWindowOfAnother) {
    // At a width of 640 the first window would give a height of about 366, which is raised to 960,
    // and the second 1920, which is lowered to 1386. The third gives 640 * 1280 / 720, or 1137.8,
    // cut to 1137.
    for (const auto& [window, height] :
         {std::pair{engine::Size{1400, 800}, 960}, {{400, 1200}, 1386}, {{720, 1280}, 1137}}) {
        Events events;
        autoplay::Driver driver({.display = autoplay::Display::Offscreen, .window = window});
        driver.Launch(std::make_unique<AppDelegate>(std::make_unique<SpyGame>(events)));
        EXPECT_EQ(Board::GetHeight(), height) << window.width;
        const float scale = static_cast<float>(Board::GetRealWidth()) / static_cast<float>(Board::GetWidth());
        EXPECT_NEAR(scale * static_cast<float>(height), static_cast<float>(Board::GetRealHeight()), 1) << window.width;
    }
}

}  // namespace
