"""Tests the level format, its rules and the files baked from it."""
import struct
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))

from bake import BakeError, Output
from levels.campaign import LEVEL_COUNTS
from levels.files import all_levels, catalogue_entry, level_file
from levels.rules import campaign_problems, level_problems
from levels.source import read_level
from levels.tuning import estimate, read_tunings

KEY_LEVEL, SMALL_KEY_LEVEL, TIME_LEVEL, BOSS_LEVEL = (5, 53), (5, 52), (5, 55), (5, 57)
ROOF = "rrrrrrrrrr rrrrrrrrr "
KEY_ROOF = ROOF + "rrrrKrrrrr "
FULL_ROWS = "bbbbbbbbb bbbbbbbbbb "


def level(level_id, rows, head=""):
    picture = "\n".join(" ".join(row) for row in rows.split())
    return read_level(level_id, f"title: Test\nidea: None\nballs: rbyrb\n{head}".rstrip() + f"\n\n{picture}\n")


def problems(*arguments):
    try:
        return "\n".join(level_problems(level(*arguments)))
    except BakeError as error:
        return str(error)


class RulesTest(unittest.TestCase):
    def test_sound_levels_pass(self):
        for case in [
            (KEY_LEVEL, KEY_ROOF + "..b2..... ..b.......", "bomb: 7"),
            (SMALL_KEY_LEVEL, ROOF + "k...bb...k"),
            (TIME_LEVEL, ROOF + "h.h.h.h..."),
            (BOSS_LEVEL, ".......... ...@@.... ...@@@.... ...@@.... ....b.....", "@: Yeti"),
        ]:
            with self.subTest(case):
                self.assertEqual(problems(*case), "")

    def test_each_fault_is_named_with_its_level_and_row(self):
        yeti = "....@@.... ...@@@... ....@@...."
        for expected, *case in [
            ("5-53: balls must be five", KEY_LEVEL, KEY_ROOF, "balls: rgb"),
            ("5-53: the bomb chance", KEY_LEVEL, KEY_ROOF, "bomb: 6"),
            ('5-53: cannot read "r: Yeti"', KEY_LEVEL, KEY_ROOF, "r: Yeti"),
            ("row 80: more than 80", KEY_LEVEL, KEY_ROOF + FULL_ROWS * 39),
            ("row 3: 10 cells where 9", KEY_LEVEL, KEY_ROOF + "rrrrrrrrrr"),
            ('row 3: unknown symbol "?"', KEY_LEVEL, KEY_ROOF + "?........"),
            ("row 4: 1 cell(s) from here down hang", KEY_LEVEL, KEY_ROOF + "2........ b........."),
            ("row 4: 2 cell(s) from here down hang", KEY_LEVEL, KEY_ROOF + "......... Jb........"),
            ("row 3: big red is not drawn whole", KEY_LEVEL, KEY_ROOF + ".......RR .......RRR .......R."),
            ("row 3: 2 of key where 1", KEY_LEVEL, KEY_ROOF + "K........"),
            ("row 1: the key must lie", KEY_LEVEL, "rrrrrrrrrr K........"),
            ("row 2: key in a boss level", BOSS_LEVEL, KEY_ROOF),
            ("3 of hourglass where 4", TIME_LEVEL, ROOF + "h.h.h....."),
            ("row 2: the two halves", SMALL_KEY_LEVEL, ROOF + "k...b....k"),
            ("row 2: the boss here is Yeti", BOSS_LEVEL, ROOF + yeti, "@: Foamy"),
            ("row 3: a spinner needs six", KEY_LEVEL, KEY_ROOF + "%........"),
            ("row 3: a spinner cannot move key", KEY_LEVEL, KEY_ROOF + "....%...."),
            ("row 3: x2 lies below", KEY_LEVEL, KEY_ROOF + "2........"),
            ("1-6, row 3: wood is first met in 1-8", (1, 6), KEY_ROOF + "WW......."),
            ("1-8, row 7: must show wood", (1, 8), KEY_ROOF + "w........ bbbbbbbbbb " + FULL_ROWS + "b........"),
            ("1-6: bomb is first met in 1-13", (1, 6), KEY_ROOF, "bomb: 9"),
            ("3-36: a flying bomb chance", (3, 36), KEY_ROOF, "flying bomb: 9"),
            ("1-1, row 11: the lowest row needs a pair", (1, 1), KEY_ROOF + FULL_ROWS * 4 + "..rrr...."),
            ("1-7, row 2: the bank-shot", (1, 7), KEY_ROOF),
            ("2-33: the lightning tutorial", (2, 33), KEY_ROOF + "z........"),
        ]:
            with self.subTest(expected):
                self.assertIn(expected, problems(*case))

    def test_a_rule_of_the_campaign_waits_for_its_levels(self):
        levels = {(1, number): level((1, number), KEY_ROOF) for number in range(1, 9)}
        self.assertEqual(campaign_problems(levels), [])
        levels[1, 9] = level((1, 9), KEY_ROOF)
        self.assertIn("the missions need 50 of bubble by 1-9, not 0", campaign_problems(levels))

    def test_a_ball_that_a_mission_asks_for_is_dealt_in_time(self):
        levels = {(1, number): level((1, number), KEY_ROOF) for number in range(1, 15)}
        problem = "the missions need a bomb chance by 1-14"
        self.assertIn(problem, campaign_problems(levels))
        levels[1, 14] = level((1, 14), KEY_ROOF, "bomb: 9")
        self.assertNotIn(problem, campaign_problems(levels))

    def test_tuning_is_checked(self):
        self.assertEqual(read_tunings("# note\n2-3 0.2 1 2 3 9 8 7 6\n"), {(2, 3): (0.2, [1, 2, 3], [9, 8, 7, 6])})
        for line in ["2-3 0.2 0 2 3 9 8 7 6", "2-3 0.2 1 3 3 9 8 7 6", "2-3 0.2 1 2 3 6 7 8 9", "2-3 0.2 1 2 3",
                     "2-40 0.2 1 2 3 9 8 7 6", "2-3 fast"]:
            with self.subTest(line), self.assertRaises(BakeError):
                read_tunings(line)


class FilesTest(unittest.TestCase):
    def test_a_large_piece_leaves_one_code_in_its_top_left_cell(self):
        data = level_file(level(KEY_LEVEL, "rWW.II...4 ...III... ....II...I", "4: blue mine"))
        rows = [1, 2014, 0, 0, 2005, 0, 0, 0, 0, 17] + [0] * 9 + [0] * 9 + [2000]
        self.assertEqual(data, struct.pack("<i5si29i", 5, b"RBYRB", 3, *rows))

    def test_shrinky_leaves_his_code_in_the_middle(self):
        rows = [("@" * width).center(10 - row % 2, ".") for row, width in enumerate((0, 5, 6, 7, 8, 9, 8, 7, 6, 5))]
        [boss] = level((4, 51), " ".join(rows), "@: Shrinky").placed
        self.assertEqual((boss.anchor, boss.code), ((4, 5), 3090))

    def test_the_catalogue_counts_pieces_and_ends_what_the_last_level_had(self):
        sample = level(KEY_LEVEL, KEY_ROOF + "ww.WW.bb.", "ghost: 12")
        lines = catalogue_entry(53, sample, estimate(KEY_LEVEL, sample)).splitlines()
        self.assertEqual(lines[0], "LEVEL 53")
        self.assertLessEqual({"WOODEN 2", "BIGWOOD 1", "BALLTYPES 2", "GHOSTCHANCE 12", "TELEPORTER 0"}, set(lines))

    def test_every_world_gets_tables_for_all_its_levels(self):
        out = Output()
        all_levels(out)
        for world, count in LEVEL_COUNTS.items():
            self.assertIn(f"LEVEL {count}\n".encode(), out.files[f"levels/levels{world}.txt"])
            self.assertEqual(len(out.files[f"levels/w{world}s.dat"]), 4 + 16 * count)
            self.assertEqual(len(out.files.get(f"levels/w{world}hs.dat", b"")), 4 + 20 * count if world else 0)


if __name__ == "__main__":
    unittest.main()
