/*
 * Plays effects and music and reads back what the driver recorded: path, volume and state of each
 * sound. The fixture keeps a reference to that list, so sounds started later appear in it.
 */
#include "framework/sound/sound_manager.h"
#include "tests/support/scene_test.h"

namespace {

using engine::SoundState;

class Sound : public SceneTest {
protected:
    std::vector<engine::SoundRecord>& played = driver.Recorded().sounds;
};

TEST_F(Sound, AnEffectPlaysAtTheProductOfItsVolumes) {
    SoundEffect pop("sfx/pop");
    pop.SetVolume(0.5f);
    Board::PlaySound(nullptr);
    Board::PlaySound(&pop, 0.5f);
    ASSERT_EQ(played.size(), 1);
    EXPECT_TRUE(played[0].path.ends_with("sfx/pop.ogg"));
    // The effect's own 0.5 times the call's 0.5 times the default sound volume of 0.8.
    EXPECT_FLOAT_EQ(played[0].volume, 0.2f);
}

TEST_F(Sound, ADelayedEffectPlaysOnceUnlessItIsDeletedFirst) {
    const SoundEffect pop("sfx/pop");
    Board::PlaySoundDelayed(&pop, 15);
    // The returned owner dies at the end of this statement, so this effect, due first, must not be
    // played. The other is due at 15 and sounds in the fourth update, at 16 ticks.
    Board::PlaySoundDelayed(SoundManager::LoadSound("sfx/gone").get(), 1);
    for (const std::size_t expected : {0, 0, 0, 1, 1}) {
        SoundManager::UpdateF(4);
        EXPECT_EQ(played.size(), expected);
    }
}

TEST_F(Sound, TheSameTrackRestartsOnlyAfterAStop) {
    Board::PlayMusic("music/menu.mp4", 0.5f, true);
    Board::PlayMusic("music/menu.mp4", 1, true);
    ASSERT_EQ(played.size(), 1);
    EXPECT_FLOAT_EQ(played[0].volume, 0.3f);

    Board::StopMusic();
    Board::PlayMusic("music/menu.mp4", 1, true);
    ASSERT_EQ(played.size(), 2);
    EXPECT_EQ(played[0].state, SoundState::Stopped);

    Board::SetMusicVolume(1.5f);
    EXPECT_EQ(played[1].volume, 1);
    Board::SetMusicFade(-0.2f);
    EXPECT_EQ(played[1].volume, 0);
}

TEST_F(Sound, TheBackgroundHoldsTheMusicButDoesNotWakeAPausedTrack) {
    Board::PlayMusic("music/menu.mp4", 1, true);
    driver.Background();
    EXPECT_EQ(played.at(0).state, SoundState::Paused);
    driver.Foreground();
    EXPECT_EQ(played.at(0).state, SoundState::Playing);

    // Only a pause made by the background is undone by the foreground.
    Board::PauseMusic();
    driver.Background();
    driver.Foreground();
    EXPECT_EQ(played.at(0).state, SoundState::Paused);
}

}  // namespace
