#include "tests/support/bridge_fixture.h"

#include "framework/bridges/net/downloads.h"
#include "framework/scene/app_delegate.h"
#include "framework/scene/game_delegate.h"

namespace {

template <typename... Args>
void Note(fmt::format_string<Args...> format, Args&&... args) {
    BridgeTest::heard.push_back(fmt::format(format, std::forward<Args>(args)...));
}

class ListeningGame : public GameDelegate {
public:
    std::unique_ptr<Board> CreateFirstBoard() override { return std::make_unique<Board>(); }
    void ConsentSettled() override { Note("consent settled"); }
    void GameServicesSignedIn() override { Note("signed in"); }
    void AchievementLoaded(std::string_view id, int steps, int state) override { Note("{} {} {}", id, steps, state); }
};

}  // namespace

BridgeTest::BridgeTest() {
    heard.clear();
    Relaunch();
}

void BridgeTest::Relaunch() { driver.Launch(std::make_unique<AppDelegate>(std::make_unique<ListeningGame>())); }

void BridgeTest::NoteDownload(const char* body, int length) {
    Note("{}", body ? std::string_view(body, length) : "failed");
}

void BridgeTest::Listener::InputEnded(int inputId, std::optional<std::string_view> text) {
    Note("input {}: {}", inputId, text.value_or("cancelled"));
}

void BridgeTest::Listener::DidReceiveDataFromURL(std::string_view data) {
    Note("download {}: {}", GetDownloadID(), data);
}

void BridgeTest::Listener::DidNotReceiveDataFromURL() { Note("download {} failed", GetDownloadID()); }

void BridgeTest::Listener::ProductPurchased(std::string_view productId) { Note("bought {}", productId); }

void BridgeTest::Listener::ProductPurchaseFailed(std::string_view productId, int error) {
    Note("error {} buying {}", error, productId);
}
