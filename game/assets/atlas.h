#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "framework/graphics/pc_image.h"
#include "game/assets/handle_owner.h"
#include "game/assets/piece_list.h"

// An atlas together with the pieces cut from it, for the catalogue and for any screen or boss with art of its own.
// Pieces live as long as the atlas, and the handles that it filled are emptied when it goes.
class Atlas {
public:
    // `stem` is the path without ".png" and ".xml", such as "graphics/perm_atlas".
    explicit Atlas(std::string_view stem, std::span<const PieceBinding> pieces = {});
    ~Atlas();

    bool Has(std::string_view name) const { return image_.HasAtlasRect(name); }
    PCImage* Image() { return &image_; }

    // A piece is cut, with its grid, the first time that it is asked for.
    PCImage* Piece(std::string_view name, int cols = 1, int rows = 1) { return *Handle(name, cols, rows); }
    // The same piece as buttons, particles and animations hold it.
    PCImage** Handle(std::string_view name, int cols = 1, int rows = 1);

    // These fill a handle that lives elsewhere and outlives the atlas.
    void Bind(const PieceBinding& piece);
    void BindWhole(PCImage** handle);

private:
    PCImage image_;
    PCImage** wholeHandle_ = nullptr;
    std::map<std::string, PCImage*, std::less<>> handles_;
    HandleOwner<PCImage> pieces_;
};
