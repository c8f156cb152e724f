/*
 * Publishes news on a test server and follows it from download to splash, button and opened link.
 * Most tests restart the game through RestartAndCheck, so they also cover what is kept on disk
 * between runs. The cases with bad links, bad pictures or a bad button file check that nothing
 * unwanted is opened or fetched and that earlier good news stays in use.
 */
#include "framework/files/settings_store.h"
#include "game/map/map_board.h"
#include "game/online/news/news_manager.h"
#include "game/screens/menus/main_menu_board.h"
#include "tests/support/online_game_test.h"
#include "tools/autoplay/online.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NewsTest : public OnlineGameTest {
protected:
    // Waits until the downloads have finished, so that callers can check their outcome at once.
    void RestartAndCheck() {
        Relaunch();
        NewsManager::CheckForNews();
        Settle();
    }

    void TapSplash() {
        ASSERT_TRUE(WaitFor<NewsManager>());
        Tap(NewsManager::Button::Splash);
    }

    const std::vector<std::string>& Opened() { return driver.Recorded().openedAddresses; }
};

TEST_F(NewsTest, TheSplashShowsOnceAndTheButtonBringsItBack) {
    // The splash link is given as http and must be opened as https. The button's link is a special
    // value that shows the splash again instead of opening an address.
    autoplay::PublishNews(scoreServer, /*version=*/3, "http://example.org/new", NewsManager::kShowSplashLink);
    autoplay::WinUpTo({kRainbowForest, 2});
    autoplay::SkipTutorials();
    profile.Save();
    driver.AdvanceClock(std::chrono::hours(25));
    Board::SetBoard<MainMenuBoard>(false);
    TapSplash();
    EXPECT_THAT(Opened(), ElementsAre("https://example.org/new"));

    RestartAndCheck();
    EXPECT_FALSE(NewsManager::ShouldShowSplash());
    // Counts both runs together: the splash and button pictures are each fetched once, and the
    // restart must not fetch them again.
    EXPECT_EQ(scoreServer.Requests(".png").size(), 2u);
    Board::SetBoard<MapBoard>(kRainbowForest + 1, /*centreOnNextLevel=*/false);
    Tap(MapBoard::Button::News);
    ASSERT_TRUE(WaitFor<NewsManager>());
    Tap(NewsManager::Button::Close);
    EXPECT_TRUE(WaitFor<MapBoard>());
}

TEST_F(NewsTest, OtherSchemesAreNeitherOpenedNorFetched) {
    autoplay::PublishNews(scoreServer, /*version=*/1, "file:///etc/passwd", "javascript:alert(1)");
    RestartAndCheck();
    // A link with a scheme that is not accepted reads as empty.
    EXPECT_EQ(NewsManager::GetButtonLink(), "");
    NewsManager::ShowSplash(/*fromButton=*/false);
    TapSplash();
    EXPECT_THAT(Opened(), IsEmpty());

    // Both picture addresses end in odd.png, so one search of the requests covers the ftp and the
    // file one.
    scoreServer.PublishNews("games2.txt", engine::AsBytes("2\n1\nftp://a/odd.png\nx\n2\nfile:///odd.png\nx\n"));
    RestartAndCheck();
    EXPECT_THAT(scoreServer.Requests("odd.png"), IsEmpty());
}

TEST_F(NewsTest, ABadDownloadKeepsTheGoodPictures) {
    autoplay::PublishNews(scoreServer, /*version=*/1, "https://example.org/", "market://details?id=one");
    RestartAndCheck();
    autoplay::PublishNews(scoreServer, /*version=*/2, "https://example.org/", "https://example.org/two");
    // Replaces both pictures with data that starts like a PNG but is none, while the version and
    // the link are new.
    for (const char* name : {"splash.png", "button.png"}) scoreServer.PublishNews(name, engine::AsBytes("\x89PNG?"));
    RestartAndCheck();

    EXPECT_FALSE(NewsManager::ShouldShowSplash());
    EXPECT_EQ(NewsManager::GetButtonLink(), "market://details?id=one");
    // A splash without a picture closes itself, as the next test shows, so staying open means that
    // the old picture survived.
    NewsManager::ShowSplash(/*fromButton=*/true);
    EXPECT_TRUE(WaitFor<NewsManager>());
    EXPECT_EQ(UDGetInteger("splver"), 0);
}

TEST_F(NewsTest, ASplashWithoutAPictureRemovesItself) {
    NewsManager::ShowSplash(/*fromButton=*/true);
    EXPECT_EQ(Board::GetTopBoard(), stage);
}

TEST_F(NewsTest, AButtonFileWithAnImpossibleLinkLengthCountsAsNone) {
    // Tries both sides of each limit: 0 and 255 are accepted, -1 and 256 are not.
    for (const int length : {-1, 0, 255, 256}) {
        engine::ByteWriter file;
        file.WriteI32(1);
        file.WriteBool(false);
        for (const int value : {20240612, 0, length}) file.WriteI32(value);
        // The text field is 300 long, more than the largest length tried, so a refusal is due to
        // the length and not to a short file.
        file.WriteText("https://example.org/", 300);
        engine::WriteFile(Board::GetDataFolder() + "bnbutton.bin", file.Data());
        NewsManager::Reset();
        EXPECT_EQ(NewsManager::ShouldShowButton(), length == 0 || length == 255) << length;
    }
}

}  // namespace
