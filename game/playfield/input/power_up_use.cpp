/*
 * Books one power-up as used in the stock, the attempt, the profile and the analytics. It does not
 * check the stock, so callers must do that first: the bumper is booked on the press, the others at
 * launch.
 */
#include "game/playfield/input/power_up_use.h"

#include "framework/bridges/analytics.h"
#include "game/playfield/game_board.h"
#include "game/profile/player_profile.h"

void UsePowerUp(GameBoard& board, PowerUp powerUp) {
    const PowerUpInfo& info = GetPowerUpInfo(powerUp);
    SpendPowerUp(powerUp);
    board.attempt.usedPowerUp[IndexOf(powerUp)] = true;
    gPlayerProfile.SetExtraData(info.unusedLevels, 0);

    if (powerUp == PowerUp::Bumper) {
        ++GameBoard::sUsedBumpers;
    } else {
        // Whatever is neither bumper nor steel ball counts as a grenade here, so a new PowerUp
        // value would need its own case.
        const bool steel = powerUp == PowerUp::SteelBall;
        ++(steel ? GameBoard::sUsedSteelBalls : GameBoard::sUsedGrenades);
        gPlayerProfile.SetExtraData(steel ? ExtraSlot::SteelBallsFromOrbs : ExtraSlot::GrenadesFromOrbs, 0);
        if (board.attempt.bossSeen) gPlayerProfile.SetExtraData(ExtraSlot::BossLevelsFailed, 0);
    }
    IwAnalytics::SendResourceUsed("ingame", info.reportId, info.reportId, 1);
    DDNAHelper::PowerupUsed(gPlayerProfile.LevelPack(), gPlayerProfile.Level() + 1, info.reportName);
}
