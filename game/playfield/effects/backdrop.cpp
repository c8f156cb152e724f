// The colour, tint and flash laid over the background picture.

#include "game/playfield/game_board.h"

// Each channel drops its fraction: halfway from 100 to 201 is 150.
Color FieldBackdrop::Mix(Color from, Color to, float share) {
    const auto channel = [share](float a, float b) { return static_cast<int>(Blend(a, b, share)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

Color FieldBackdrop::BlendedColor() const { return blend < 1 ? Mix(color, wanted, blend) : color; }

void GameBoard::BGUpdateColor(float ticks) {
    FieldBackdrop& backdrop = effects.backdrop;
    if (backdrop.blend < 1) {
        backdrop.blend = MoveTowards(backdrop.blend, 1, backdrop.blendSpeed * ticks);
        // Storing the reached colour here lets BlendedColor return color unmixed from then on.
        if (backdrop.blend >= 1) backdrop.color = backdrop.wanted;
    }
    backdrop.tintProgress = MoveTowards(backdrop.tintProgress, 1, backdrop.tintSpeed * ticks);
    backdrop.flashProgress = MoveTowards(backdrop.flashProgress, 1, backdrop.flashSpeed * ticks);
}

void GameBoard::BGSetWantedColor(Color color, float speed) {
    FieldBackdrop& backdrop = effects.backdrop;
    // Freezes the mix now on screen as the new start, so a change in mid-blend doesn't jump. It
    // has to run before wanted and blend are overwritten.
    backdrop.color = backdrop.BlendedColor();
    backdrop.wanted = color;
    backdrop.blend = 0;
    backdrop.blendSpeed = speed;
}

void GameBoard::BGSetTempColor(Color color, float speed) { BGSetTempColorWithScale(color, 1, {}, speed); }

void GameBoard::BGSetTempColorWithScale(Color color, float scale, Point center, float speed) {
    FieldBackdrop& backdrop = effects.backdrop;
    // A tint still in progress is left to finish and the new request is dropped.
    if (backdrop.tintProgress < 1) return;
    backdrop.tint = color;
    backdrop.tintProgress = 0;
    backdrop.tintSpeed = speed;
    // The tint fades in, holds and fades out, while the scale goes from 1 to the given value and
    // back.
    backdrop.tintCurve = {{0, 1}, {1, scale}, {1, scale}, {0, 1}};
    backdrop.zoomCenter = center;
}

void GameBoard::BGAdditiveFlash(float peak, float speed) {
    FieldBackdrop& backdrop = effects.backdrop;
    // As with the tint, a running flash wins over a new one.
    if (backdrop.flashProgress < 1) return;
    backdrop.flashProgress = 0;
    backdrop.flashSpeed = speed;
    backdrop.flashCurve = {0, peak, peak, 0};
}
