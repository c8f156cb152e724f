#pragma once

#include <memory>
#include <utility>
#include <vector>

// Owns the assets that it puts into handles, and empties those handles when it goes.
template <typename Asset>
class HandleOwner {
public:
    HandleOwner() = default;
    HandleOwner(const HandleOwner&) = delete;
    HandleOwner& operator=(const HandleOwner&) = delete;

    ~HandleOwner() {
        for (const auto& [handle, asset] : entries_) {
            if (*handle == asset.get()) *handle = nullptr;  // A newer owner may have refilled it.
        }
    }

    Asset& Fill(Asset** handle, std::unique_ptr<Asset> asset) {
        *handle = asset.get();
        entries_.emplace_back(handle, std::move(asset));
        return **handle;
    }

private:
    std::vector<std::pair<Asset**, std::unique_ptr<Asset>>> entries_;
};
