#pragma once

#include "framework/util/int_code.h"

class Graphics;

enum class IOState { ComingIn = 0, In = 1, GoingOut = 2, Out = 3 };

// Brings a screen or its buttons in and takes them out again, carrying the message that the screen acts on once it
// is out. A screen calls In() at once, UpdateF every frame, and Execute before it draws what the effect animates.
class IOEffect {
public:
    virtual ~IOEffect() = default;

    void In(IntCode message = 0);
    void Out(IntCode message = 0);

    virtual void UpdateF(float /*dt*/) {}
    // Sets up the drawing that follows; the caller undoes the translation and the scale afterwards. An effect counts
    // as out only once it has been drawn so.
    virtual void Execute(Graphics*) {}
    // 0 when out, 1 when in.
    float GetParam() const { return param_; }

    IOState State() const { return state_; }
    bool IsIn() const { return state_ == IOState::In; }
    bool IsOut() const { return state_ == IOState::Out; }
    IntCode Message() const { return message_; }
    void SetMessage(IntCode message) { message_ = message; }

protected:
    virtual void OnIn() {}
    virtual void OnOut() {}

    // Spends dt on a delay. False when none was left, and the update is free for moving.
    static bool WaitOut(float& delay, float dt);
    // Sets the colour to white with an opacity from 0 to 1.
    static void FadeColor(Graphics* g, float opacity);

    IOState state_ = IOState::In;
    float param_ = 0;

private:
    IntCode message_;
};

// An effect whose parameter runs evenly from 0 to 1, and back from wherever it has got to.
class LinearIOEffect : public IOEffect {
public:
    void SetDuration(float seconds) { speed_ = kSecondsPerTick / seconds; }
    void SetDelay(float ticks) { delay_ = ticks; }

    void UpdateF(float dt) override;
    void Execute(Graphics* g) override { Execute(g, 1.0f); }
    // The same with a further factor on the scale, for dialogs that are drawn smaller on tablets.
    void Execute(Graphics* g, float factor);
    void Execute(Graphics*, int) = delete;  // A factor of 0 would draw nothing.

protected:
    explicit LinearIOEffect(float seconds) { SetDuration(seconds); }

    void OnIn() override { param_ = 0; }
    virtual void OnAdvanced() {}
    virtual void Apply(Graphics* g, float factor) const = 0;

    // A scale that starts at 1 + zoom and settles at 1.
    float ZoomScale(float zoom) const;

private:
    static constexpr float kSecondsPerTick = 0.01f;

    float speed_ = 0;
    float delay_ = 0;
};
