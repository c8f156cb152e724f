#pragma once

#include <optional>
#include <string_view>

#include "framework/files/file.h"

// A file in the data folder that is being either read or written, so that one list of fields serves both ways.
// Reading stops for good at the first field that the file cuts short; that one and the rest keep their values.
class SaveFile {
public:
    static std::optional<SaveFile> Open(std::string_view name);
    static std::optional<SaveFile> Create(std::string_view name);

    bool Reading() const { return reading_; }
    bool Ok() const { return ok_; }

    template <typename... Values>
    void Fields(Values&... values) {
        (Field(values), ...);
    }

    // Writes `count`, or answers the one in the file: 0 when it is negative or missing.
    int Count(int count);

    // Passes `count` entries through `transfer`. Those that `values` has no room for are read and dropped, so that
    // what follows them stays aligned.
    template <typename Values, typename Transfer>
    void Entries(Values& values, int count, Transfer transfer) {
        typename Values::value_type surplus{};
        for (int i = 0; i < count && ok_; ++i) transfer(i < std::ssize(values) ? values[i] : surplus);
    }

    template <typename Values>
    void Entries(Values& values, int count) {
        Entries(values, count, [this](auto& value) { this->Field(value); });
    }

    // The entries with their count before them.
    template <typename Values>
    void CountedEntries(Values& values) {
        Entries(values, Count(static_cast<int>(values.size())));
    }

    // Puts a written file in the place of the old one. False leaves the old one whole.
    bool Commit();

private:
    SaveFile(FileHandle file, bool reading) : file_(std::move(file)), reading_(reading) {}

    template <typename Value>
    void Field(Value& value) {
        if constexpr (std::ranges::range<Value>) {
            for (auto& element : value) Field(element);
        } else {
            ok_ = ok_ && (reading_ ? file_->Read(value) : file_->Write(value));
        }
    }

    FileHandle file_;
    bool reading_;
    bool ok_ = true;
};
