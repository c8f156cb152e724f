/*
 * Loads a sheet with its table of named rectangles and cuts pieces from it, in bulk from a list of
 * bindings or one by one on request; both ways go through Bind().
 */
#include "game/assets/atlas.h"

#include <fmt/core.h>

#include "framework/graphics/resource_files.h"

Atlas::Atlas(std::string_view stem, std::span<const PieceBinding> pieces) : image_(std::string(stem) + ".png") {
    image_.LoadAtlas(std::string(stem) + ".xml");
    for (const PieceBinding& piece : pieces) Bind(piece);
}

// After this body the members go in reverse order, so pieces_ empties its handles while the map
// that holds some of them still exists.
Atlas::~Atlas() {
    if (wholeHandle_ && *wholeHandle_ == &image_) *wholeHandle_ = nullptr;
}

PCImage** Atlas::Handle(std::string_view name, int cols, int rows) {
    auto found = handles_.find(name);
    if (found == handles_.end()) {
        // The entry comes first because Bind() needs an address to fill. Map nodes do not move, so
        // that address stays valid as more pieces are added.
        found = handles_.emplace(name, nullptr).first;
        Bind({&found->second, name, cols, rows});
    }
    return &found->second;
}

void Atlas::Bind(const PieceBinding& piece) {
    PCImage& image = pieces_.Fill(piece.handle, std::make_unique<PCImage>(&image_, piece.name));
    image.SetCols(piece.cols);
    image.SetRows(piece.rows);

    // Cels would creep across such a sheet, which is easy to overlook on the screen.
    const bool uneven = image.GetWidth() % image.GetCols() != 0 || image.GetHeight() % image.GetRows() != 0;
    if (uneven && Has(piece.name)) {
        LogMissing(fmt::format("whole cels: {} is {} x {} for a grid of {} x {}", piece.name, image.GetWidth(),
                               image.GetHeight(), piece.cols, piece.rows));
    }
}

void Atlas::BindWhole(PCImage** handle) {
    wholeHandle_ = handle;
    *handle = &image_;
}
