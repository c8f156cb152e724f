/*
 * Opens files in the data folder, each for reading or for writing, and turns a null handle into an
 * empty optional.
 */
#include "game/profile/storage/save_file.h"

#include <algorithm>

#include "framework/scene/board.h"

namespace {

FileHandle OpenInDataFolder(std::string_view name, std::string_view mode) {
    return s3eFileOpen(Board::GetDataFolder() + std::string(name), mode);
}

}  // namespace

std::optional<SaveFile> SaveFile::Open(std::string_view name) {
    FileHandle file = OpenInDataFolder(name, "rb");
    if (!file) return std::nullopt;
    return SaveFile(std::move(file), /*reading=*/true);
}

std::optional<SaveFile> SaveFile::Create(std::string_view name) {
    FileHandle file = OpenInDataFolder(name, "wb");
    if (!file) return std::nullopt;
    return SaveFile(std::move(file), /*reading=*/false);
}

int SaveFile::Count(int count) {
    // Field leaves its argument alone when the file is cut short, so the zero set here is what a
    // missing count gives.
    if (reading_) count = 0;
    Field(count);
    return std::max(count, 0);
}

bool SaveFile::Commit() { return s3eFileClose(std::move(file_)); }
