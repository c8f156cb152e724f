#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/bytes.h"

// A relative path names a file in the resource folder; an absolute path is taken as it is.
namespace engine {

// Both are absolute and end in a slash.
const std::string& ResourceFolder();
const std::string& WritableFolder();

// Makes the writable folder if need be, tidies it, and answers whether files can be written there.
bool SetWritableFolder(std::string_view folder);
void SetResourceFolder(std::string_view folder);  // Until this is called: "resources" beside the executable.

std::string FullPath(std::string_view path);
bool FileExists(std::string_view path);
bool FolderExists(std::string_view path);
bool CreateFolder(std::string_view path);  // With its parents. True when it is there afterwards.
bool RemoveFile(std::string_view path);

// Removes what an AtomicFileWriter left in a folder because its process was killed.
void RemoveUnfinishedFiles(std::string_view folder);

// The whole file, or nothing when it cannot be read.
std::optional<Bytes> ReadFile(std::string_view path);

// Replaces the whole file, or leaves the old one as it was and answers false.
bool WriteFile(std::string_view path, std::span<const std::uint8_t> bytes);

// Writes a file under a temporary name and renames it on Commit, so that a crash or a full disk never costs the
// old one. A writer destroyed without Commit leaves no trace.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::string_view path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // False when the file could not be made, once a write has failed, and after Commit.
    bool IsOpen() const { return descriptor_ >= 0; }
    bool Write(std::span<const std::uint8_t> bytes);
    bool Commit();

private:
    void Abandon();

    std::string path_;
    std::string temporaryPath_;
    int descriptor_ = -1;
};

// A new, empty folder that is removed with all it holds when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path_; }  // Ends in a slash.

private:
    std::string path_;
};

}  // namespace engine
