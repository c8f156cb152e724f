#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/playfield/game_board.h"
#include "tests/support/game_test.h"
#include "tools/autoplay/field.h"

// A play field for a player who needs no tutorial and whose levels are not dressed.
class FieldTest : public GameTest {
protected:
    // Rows as autoplay::SketchLevel reads them.
    using Rows = std::array<std::string_view, 8>;

    // Sketches hang under a steel roof. A small key behind it keeps the level from being won.
    static constexpr int kRoofRows = 2;
    // Straight above the launcher, under the fifth and sixth cells of a sketch's first row.
    static constexpr GridPos kMiddle{4, kRoofRows + 1};

    FieldTest() {
        autoplay::SkipTutorials();
        profile.SetSpeedLevel(/*tournament=*/false, 0);
    }

    static LevelFile UnderRoof(const Rows& rows) {
        return autoplay::SketchLevel({"28 67 67 67 67 67 67 67 67 67", "67 67 67 67 67 67 67 67 67", rows[0], rows[1],
                                      rows[2], rows[3], rows[4], rows[5], rows[6], rows[7]});
    }

    void Play(const LevelFile& level, const LevelInfo& info = autoplay::QuietLevelInfo()) {
        board = &autoplay::OpenField(level, info);
        EXPECT_TRUE(autoplay::WaitUntilReady(driver, *board));
    }
    void PlayUnderRoof(const Rows& rows) { Play(UnderRoof(rows)); }

    void Shoot(ShotKind ball = ShotKind::Red, GridPos target = kMiddle) {
        EXPECT_TRUE(autoplay::WaitUntilReady(driver, *board));
        board->launcher.loaded.kind = ball;
        autoplay::ShootAt(driver, *board, target);
    }

    // Until the pops are over and the last faller has scored.
    void Settle() {
        EXPECT_TRUE(autoplay::WaitUntilReady(driver, *board));
        driver.Step(autoplay::kFramesPerSecond / 2);
    }

    void Press(HudButton id) {
        const Point center = board->buttons.GetButton(id)->touchRect().Center();
        driver.Tap(center.x, center.y);
    }

    // The cells as a sketch, with a slash between rows and without the empty cells at any end. Every cell of a big
    // obstacle reads "#".
    std::string Picture(int firstRow = kRoofRows) const {
        std::string picture;
        for (int row = firstRow; row < kGridRows; ++row) {
            for (GridPos pos : Grid::Row(row)) picture += NameOf(board->cells[pos]) + " ";
            picture.erase(picture.find_last_not_of(". ") + 1);
            picture += " / ";
        }
        return picture.erase(picture.find_last_not_of("/ ") + 1);
    }

    GameBoard* board = nullptr;

private:
    static std::string NameOf(const GridPiece& piece) {
        const CellType type = piece.HasSpecial() ? piece.special : piece.type;
        if (IsMarble(type)) return {"RCYGMBO"[ColorOf(type)]};
        return type == CellType::Empty ? "." : type == CellType::Obstacle ? "#" : std::to_string(Code(type));
    }
};
