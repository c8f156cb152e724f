/*
 * Silences music and sounds and requests an interstitial ad at construction, then pops itself with
 * its message on the first update that finds the ad not showing.
 */
#include "game/screens/fullscreen_ad_board.h"

#include "engine/log.h"
#include "framework/bridges/ad_manager.h"
#include "framework/sound/sound_manager.h"

FullscreenAdBoard::FullscreenAdBoard(IntCode message) : message_(message) {
    StopMusic();
    SoundManager::StopAllSounds();
    engine::Trace("NVADMOB created fullscreenboard");
    AdManager::ResetInterstitialPlayCount();
    AdManager::ShowInterstitial();
}

Board* FullscreenAdBoard::UpdateF(float /*ticks*/) {
    if (AdManager::InterstitialStatus() != AD_SHOWING) PopBoard(message_);
    return nullptr;
}
