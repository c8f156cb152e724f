#pragma once

#include "framework/scene/board.h"

// Covers the screen or uncovers it, and tells the screen that asked when it has finished.
class Transition : public Board {
public:
    enum class State { Idle, FadingIn, FadingOut };

    // Ends in target->FadeOutCompleted(message), if the target is still the current screen by then.
    virtual void FadeOut(Board* target, IntCode message, int delayTicks = 0);
    // Ends in target->FadeInCompleted(message), likewise. The target may be null.
    virtual void FadeIn(Board* target, IntCode message);
    virtual void SetState(State state) { state_ = state; }
    virtual State GetState() const { return state_; }
    virtual IntCode GetMessage() const { return message_; }
    virtual void Done();

    // The scene's frame step: waits out the delay, then updates.
    void Advance(float ticks);
    // Stops reporting to a screen that is about to be deleted.
    void Forget(const Board* board);

private:
    IntCode message_;
    Board* target_ = nullptr;
    State state_ = State::Idle;
    float delay_ = 0;
};

// The game's one transition: a fade through a solid colour, black unless set.
class FadeTransition : public Transition {
public:
    void FadeOut(Board* target, IntCode message, int delayTicks = 0) override;
    void FadeIn(Board* target, IntCode message) override;
    Board* UpdateF(float ticks) override;
    void Draw(Graphics* graphics) override;

    void SetColor(int red, int green, int blue);

private:
    float alpha_ = 0;
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    bool covered_ = false;  // The full cover has been shown, so a slow load behind it cannot be seen.
};
