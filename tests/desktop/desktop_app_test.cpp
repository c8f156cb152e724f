/*
 * Checks how the desktop app shares input between the game and a modal on top of it, by recording
 * what each receives from a scripted driver.
 */
#include "desktop/desktop_app.h"

#include <gmock/gmock.h>

#include "tests/support/engine_fixtures.h"

namespace desktop {
namespace {

using testing::ElementsAre;

class ClosesOnKey : public EventRecorder<Modal> {
public:
    using EventRecorder::EventRecorder;
    void OnKeyReleased(engine::Key) override { Close(); }
};

TEST(DesktopAppTest, ModalTakesTheInputButEachTouchEndsWhereItBegan) {
    std::vector<std::string> game;
    std::vector<std::string> modal;
    autoplay::Driver driver({.height = 1000});
    auto owned = std::make_unique<DesktopApp>(std::make_unique<EventRecorder<>>(game));
    DesktopApp& app = *owned;
    driver.Launch(std::move(owned));

    // Arrives as 1,999, since y is counted from the other edge of the 1000 high window. The
    // release still goes to the game, although the modal is up by then.
    driver.Press(1, 1);
    app.ShowModal(std::make_unique<ClosesOnKey>(modal));
    driver.Release(1, 1);
    driver.Type("é");
    driver.Press(2, 2);
    // Closes the modal while the second touch is down, so that touch's release reaches nobody.
    driver.Back();
    driver.Release(2, 2);
    driver.Menu();

    EXPECT_THAT(game, ElementsAre("began 1,999", "ended 1,999", "key 18"));
    EXPECT_THAT(modal, ElementsAre("text é", "began 2,998", "destroyed"));
}

}  // namespace
}  // namespace desktop
