#pragma once

#include "framework/scene/board.h"

// An invisible screen that keeps input from the main menu until the terms are accepted and consent is settled.
class NewConsentBoard : public Board {
public:
    NewConsentBoard();

    Board* UpdateF(float ticks) override;

private:
    enum class State { AwaitingAge, AwaitingConsent, Done };

    void AskForConsent();

    State state_ = State::AwaitingAge;
};
