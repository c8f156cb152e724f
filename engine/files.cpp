/*
 * Keeps the resource and writable folders, and reads and writes whole files. Paths go through
 * FullPath, so that relative ones land in the resource folder. Writing goes to a temporary file
 * beside the target, which Commit renames over it; any other end of the writer removes it.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Ends the name of a file that is still being written. The X's become letters that no other writer has.
constexpr std::string_view kUnfinishedEnding = ".unfinished-XXXXXX";
constexpr std::string_view kUnfinishedMark = kUnfinishedEnding.substr(0, kUnfinishedEnding.find('X'));

// Appending an empty path adds the closing slash only where it is missing, so "data" and "data/"
// both end in one, and callers can add a file name directly.
std::string AsFolder(const fs::path& path) {
    std::error_code error;
    return (fs::absolute(path, error) / "").string();
}

struct Folders {
    std::string resources;
    std::string writable;
};

Folders& TheFolders() {
    static Folders folders = [] {
        std::error_code error;
        const fs::path home = fs::read_symlink("/proc/self/exe", error).parent_path();
        return Folders{AsFolder(home / "resources"), AsFolder(home / "data")};
    }();
    return folders;
}

}  // namespace

const std::string& ResourceFolder() { return TheFolders().resources; }

const std::string& WritableFolder() { return TheFolders().writable; }

bool SetWritableFolder(std::string_view folder) {
    TheFolders().writable = AsFolder(folder);
    // This would also take the temporary file of a writer still at work in the folder, whose
    // Commit would then fail, so call it before any is open there. The probe below is never
    // committed: its destructor removes it, and no file named "probe" appears.
    RemoveUnfinishedFiles(WritableFolder());
    return CreateFolder(WritableFolder()) && AtomicFileWriter(WritableFolder() + "probe").IsOpen();
}

void SetResourceFolder(std::string_view folder) { TheFolders().resources = AsFolder(folder); }

std::string FullPath(std::string_view path) {
    return path.starts_with('/') ? std::string(path) : ResourceFolder() + std::string(path);
}

bool FileExists(std::string_view path) {
    std::error_code error;
    return fs::is_regular_file(FullPath(path), error);
}

bool FolderExists(std::string_view path) {
    std::error_code error;
    return fs::is_directory(FullPath(path), error);
}

bool CreateFolder(std::string_view path) {
    std::error_code error;
    fs::create_directories(FullPath(path), error);
    return FolderExists(path);
}

bool RemoveFile(std::string_view path) { return unlink(FullPath(path).c_str()) == 0; }

void RemoveUnfinishedFiles(std::string_view folder) {
    std::error_code error;
    // An error turns the iterator into the end one, so a missing or unreadable folder just ends
    // the loop.
    for (fs::directory_iterator file(FullPath(folder), error); file != fs::directory_iterator();
         file.increment(error)) {
        // The extension starts at the last dot: "save.dat.unfinished-a1B2c3" gives
        // ".unfinished-a1B2c3", whose 18 characters match the ending's length.
        const std::string extension = file->path().extension().string();
        if (extension.size() == kUnfinishedEnding.size() && extension.starts_with(kUnfinishedMark)) {
            RemoveFile(file->path().string());
        }
    }
}

std::optional<Bytes> ReadFile(std::string_view path) {
    const std::string fullPath = FullPath(path);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(fullPath, error);
    if (error) return std::nullopt;

    Bytes bytes(size);
    std::ifstream file(fullPath, std::ios::binary);
    // An empty file reads as empty bytes, not as nothing. One that shrinks after its size was
    // taken fails here.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool WriteFile(std::string_view path, std::span<const std::uint8_t> bytes) {
    AtomicFileWriter writer(path);
    return writer.Write(bytes) && writer.Commit();
}

// The order of the members matters, as each is made from the one before. mkostemp puts the chosen
// letters into temporaryPath_ itself, which later names the file to rename or remove.
AtomicFileWriter::AtomicFileWriter(std::string_view path)
    : path_(FullPath(path)),
      temporaryPath_(path_ + std::string(kUnfinishedEnding)),
      descriptor_(mkostemp(temporaryPath_.data(), O_CLOEXEC)) {}

AtomicFileWriter::~AtomicFileWriter() { Abandon(); }

bool AtomicFileWriter::Write(std::span<const std::uint8_t> bytes) {
    while (IsOpen() && !bytes.empty()) {
        // A write may take only part: if 4 of 10 bytes go, the loop comes back with the other 6.
        // An interrupted call is tried again; any other failure abandons the file, which also ends
        // the loop.
        const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
        if (written > 0) {
            bytes = bytes.subspan(written);
        } else if (written == 0 || errno != EINTR) {
            Abandon();
        }
    }
    return IsOpen();
}

bool AtomicFileWriter::Commit() {
    if (!IsOpen()) return false;
    const bool committed =
        close(std::exchange(descriptor_, -1)) == 0 && rename(temporaryPath_.c_str(), path_.c_str()) == 0;
    if (!committed) RemoveFile(temporaryPath_);
    return committed;
}

void AtomicFileWriter::Abandon() {
    if (!IsOpen()) return;
    close(std::exchange(descriptor_, -1));
    RemoveFile(temporaryPath_);
}

TemporaryFolder::TemporaryFolder() {
    std::error_code error;
    std::string pattern = (fs::temp_directory_path(error) / "zingbolt-XXXXXX").string();
    // Should this fail, the path names no folder, and whoever writes there is told so.
    path_ = AsFolder(mkdtemp(pattern.data()) ? pattern : "/dev/null");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    // After a failed mkdtemp the path is no folder, so nothing is removed.
    if (FolderExists(path_)) fs::remove_all(path_, error);
}

}  // namespace engine
