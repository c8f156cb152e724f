#pragma once

#include <string>
#include <string_view>

#include "framework/scene/board.h"

// A panel that dims the screens below and swallows every touch until its owner closes it.
class WaitBoard : public Board {
public:
    explicit WaitBoard(std::string_view message);

    // Returns to the screen below without calling its Popped.
    static void Close();

    void Draw(Graphics* g) override;

private:
    std::string message_;
};
