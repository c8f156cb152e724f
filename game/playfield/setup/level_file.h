#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A level as it is stored: the colours of the first balls, and a code for each cell. A code is a cell type, or from
// 2000 up an object with its base on that cell (see level_objects.h).
struct LevelFile {
    std::string colorLetters;
    std::vector<int> codes;  // In the order of Grid::All(); the cells after the last are empty.
};

std::string LevelFilePath(int world, int levelIndex);

// Logs why, and answers nothing, unless the file is whole, holds only known codes, and has a goal.
std::optional<LevelFile> ReadLevelFile(std::string_view path);
