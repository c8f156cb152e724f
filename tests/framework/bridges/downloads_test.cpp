/*
 * Queued downloads are driven frame by frame against a fake HTTP client, and what the callbacks
 * and screens hear is compared with what was really sent. Download only puts a request in the
 * queue; driver steps send it and hand over its answer, so each test steps before it checks. The
 * queue is shared by all callers, which is why cancelling, closing a screen and resetting are
 * tried while other requests stand in it. The server date is fetched through the same queue, and
 * the date arithmetic is tested without it.
 */
#include "framework/bridges/net/downloads.h"

#include "framework/bridges/host_methods.h"
#include "framework/bridges/net/server_time.h"
#include "tests/support/bridge_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using DownloadsTest = BridgeTest;

TEST_F(DownloadsTest, SendsOneAtATimeAndKeepsQueriesOutOfTheLog) {
    http.Answer("/first", "one");
    http.Answer("/empty", "");
    Board* screen = &Board::Push<Listener>();
    Download("https://a/first?r=secret", screen, -2);
    Download("https://a/missing", screen, 7);
    Download("https://a/empty", NoteDownload, 0);

    driver.Step();
    // Three downloads are queued, but a single step sends one, and the next has to wait for its
    // answer.
    EXPECT_THAT(http.Requests("//a/"), SizeIs(1));
    driver.Step(5);
    EXPECT_THAT(heard, ElementsAre("download -2: one", "download 7 failed", ""));
    EXPECT_EQ(GetDownloadID(), 0);
    EXPECT_TRUE(log.Contains("https://a/first"));
    EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(DownloadsTest, CancelledRequestsAndClosedScreensHearNothing) {
    Board* screen = &Board::Push<Listener>();
    Download("https://a/in-flight", NoteDownload, 0);
    Download("https://a/waiting", screen, 1);
    Download("https://a/orphan", screen, 2);
    driver.Step();
    // This request is already sent, so it shows up at the server while its answer is dropped. The
    // one for id 1 is still waiting and is never sent.
    EXPECT_TRUE(CancelDownload(NoteDownload));
    EXPECT_TRUE(CancelDownload(screen, 1));
    EXPECT_FALSE(CancelDownload(screen, 3));
    // Closing a screen does not take its downloads out of the queue: the orphan is still
    // requested, and its answer finds no one to tell.
    Board::PopBoard(0);

    driver.Step(5);
    EXPECT_THAT(http.Requests(), ElementsAre("https://a/in-flight", "https://a/orphan"));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(DownloadsTest, FollowsOnlyHttpsRedirectsWhateverTheHeadersCase) {
    // The header counts in lower case, after a status line and with a tab before the address. A
    // plain http target or a header without an address makes the download fail.
    http.Respond("/moved", {302, "HTTP/2 302\r\nlocation:\t https://b/there\r\n\r\n"});
    http.Respond("/plain", {302, "Location: http://b/there\r\n"});
    http.Respond("/nowhere", {302, "Location:"});
    http.Answer("/there", "arrived");
    for (const char* url : {"https://a/moved", "https://a/plain", "https://a/nowhere"}) Download(url, NoteDownload, 0);
    driver.Step(6);
    EXPECT_THAT(heard, ElementsAre("arrived", "failed", "failed"));
}

TEST_F(DownloadsTest, RefusesWhatCannotBeSent) {
    EXPECT_FALSE(Download("", NoteDownload, 0));
    // An address of 1024 characters is turned down by Download itself, so the callback never hears
    // of it.
    EXPECT_FALSE(Download(std::string(1024, 'a'), NoteDownload, 0));
    host.Answer(NVKSink::kHasConnection, false);
    EXPECT_FALSE(Download("https://a/", NoteDownload, 0));
    driver.Step(3);
    EXPECT_THAT(http.Requests(), IsEmpty());
}

TEST_F(DownloadsTest, AnAnswerFromBeforeAResetIsNotTakenForTheNextRequests) {
    http.Answer("/old", "old");
    http.Answer("/new", "new");
    Download("https://a/old", NoteDownload, 0);
    // The answer to the old request is still outstanding when the reset comes. If it were matched
    // by its place in the queue alone, this request would receive "old".
    UpdateDownloads();
    ResetDownloads();
    Download("https://a/new", NoteDownload, 0);
    driver.Step(3);
    EXPECT_THAT(heard, ElementsAre("new"));
}

TEST_F(DownloadsTest, TheServerDateKeepsItsLastGoodValue) {
    // The rows build on each other, as the last good value carries over from row to row. In the
    // last one the date is good but hour 25 is not, so the date moves to 20240614 and the time
    // stays 101500.
    const struct {
        const char* answer;
        int date;
        int time;
    } kAnswers[] = {
        {"20990101 120000", 0, 0},
        {"20240612 101500", 20240612, 101500},
        {" 20240613 101500", 20240612, 101500},
        {"99999999999999999999999 1", 20240612, 101500},
        {"<html>", 20240612, 101500},
        {"20240614 250000", 20240614, 101500},
    };
    for (const auto& [answer, date, time] : kAnswers) {
        http.Answer("/zingbolt-2/datetime.php", answer);
        EXPECT_TRUE(FetchServerDateAndTime());
        // A second fetch is refused while the first is under way.
        EXPECT_FALSE(FetchServerDateAndTime());
        driver.Step(2);
        EXPECT_EQ(GetServerDate(), date) << answer;
        EXPECT_EQ(GetServerTime(), time) << answer;
    }
}

TEST(ServerTimeTest, StepsOverTheEndsOfMonths) {
    // Each pair is checked in both directions. February 28 leads to the 29th in 2024, a leap year,
    // and straight to March 1 in 2023.
    const std::pair<int, int> kNeighbours[] = {{20240228, 20240229}, {20240229, 20240301}, {20230228, 20230301},
                                               {20231231, 20240101}, {20240430, 20240501}, {20240730, 20240731}};
    for (const auto& [day, next] : kNeighbours) {
        EXPECT_EQ(DayAfter(day), next);
        EXPECT_EQ(DayBefore(next), day);
    }
}

}  // namespace
