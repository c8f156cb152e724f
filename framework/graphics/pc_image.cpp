/*
 * Ties a texture to the rectangle of it that an image shows. A picture comes from a file, from a
 * piece of an atlas or from a new render target; each way sets the texture and then, through
 * SetSource, the rectangle and the size. Atlas pieces and grid cels are looked up as rectangles
 * relative to the image, and a failed lookup falls back to the whole image. BeginDraw and EndDraw
 * must be paired around drawing into a target, as they swap the context's size and restore it.
 */
#include "framework/graphics/pc_image.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/texture.h"
#include "framework/graphics/buffered_graphics.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/resource_files.h"
#include "framework/scene/board.h"
#include "framework/util/geometry_ops.h"

namespace {

constexpr int kCelPadding = 2;
constexpr size_t kMaxResolutionExtension = 15;
constexpr engine::Color kNewTargetColor{1, 1, 1, 0.25f};

// The clean flag matters only for resources; the data and cache folders ignore it.
const std::string& FolderPath(ImageFolder folder, bool clean) {
    if (folder == ImageFolder::Data) return Board::GetDataFolder();
    if (folder == ImageFolder::Cache) return Board::GetCacheFolder();
    return clean ? Board::GetCleanResourceFolder() : Board::GetResourceFolder();
}

}  // namespace

PCImage::PCImage(std::string_view path, bool withResolution) : PCImage(ImageFolder::Resources, path, withResolution) {}

PCImage::PCImage(ImageFolder folder, std::string_view path, bool withResolution) {
    ++sRefCount;
    Init(ResolvedName(path, withResolution), folder);
}

// Shares the atlas's texture, so the piece stays drawable after the atlas is deleted. A render
// target is not IsValid, so its pieces get a rectangle but no texture.
PCImage::PCImage(const PCImage* atlas, int index) {
    ++sRefCount;
    if (atlas->IsValid()) texture_ = atlas->texture_;
    SetSource(atlas->GetAtlasRect(index));
}

// An absent name becomes index -1, which FindPiece rejects and GetAtlasRect turns into the whole
// atlas; the body only logs it.
PCImage::PCImage(const PCImage* atlas, std::string_view name) : PCImage(atlas, atlas->GetAtlasIndex(name)) {
    if (!atlas->HasAtlasRect(name)) LogMissing(fmt::format("PCIMAGE: Atlas does NOT contain image {}", name));
}

PCImage::PCImage(int width, int height) : texture_(engine::CreateRenderTarget({width, height})), renderTarget_(true) {
    ++sRefCount;
    // Without a texture the size stays 0 by 0, and BeginDraw and EndDraw do nothing.
    if (!texture_) return;
    SetSource(RectOf(0, 0, width, height));
    engine::renderer().BeginTarget(*texture_);
    engine::renderer().Clear(kNewTargetColor);
    engine::renderer().EndTarget();
}

PCImage::~PCImage() {
    --sRefCount;
    // Pieces and render targets never set loadedTexture_, so deleting a piece leaves its atlas's
    // cache entry alone.
    if (loadedTexture_) engine::UncacheTexture(*texture_);
}

void PCImage::Init(std::string_view path, ImageFolder folder) {
    if (folder == ImageFolder::Data) engine::Trace("pcimage from data");
    // Folder and path are joined without a separator, so one of them has to bring it.
    texture_ = engine::LoadTexture(FolderPath(folder, sUseCleanResourceFolder) + std::string(path));
    loadedTexture_ = texture_ != nullptr;
    if (texture_) return SetSource(RectOf(0, 0, texture_->Width(), texture_->Height()));

    // A download may well be absent; a resource may not.
    const auto log = folder == ImageFolder::Resources ? LogMissing : engine::LogLine;
    log(fmt::format("pcimage could not load {}", path));
}

void PCImage::SetSource(const Rect& source) {
    source_ = source;
    width_ = static_cast<int>(source.width);
    height_ = static_cast<int>(source.height);
}

Rect PCImage::WholeRect() const { return RectOf(0, 0, width_, height_); }

// A file that cannot be opened keeps the earlier pieces. One that opens replaces them, even when
// none of its lines parses and the result is false.
bool PCImage::LoadAtlas(std::string_view path, bool withResolution) {
    const std::string name = ResolvedName(path, withResolution);
    const auto lines = ReadResourceLines(name);
    if (!lines) {
        LogMissing("COULD NOT LOAD ATLAS " + name);
        return false;
    }
    pieces_.clear();
    for (const std::string& line : *lines) {
        if (auto piece = ParseAtlasPiece(line)) pieces_.push_back(std::move(*piece));
    }
    return !pieces_.empty();
}

const AtlasPiece* PCImage::FindPiece(int index) const {
    return index >= 0 && index < std::ssize(pieces_) ? &pieces_[index] : nullptr;
}

// When names repeat, the first piece in the file wins.
int PCImage::GetAtlasIndex(std::string_view name) const {
    const auto found = std::ranges::find(pieces_, name, &AtlasPiece::name);
    return found == pieces_.end() ? -1 : static_cast<int>(found - pieces_.begin());
}

Rect PCImage::GetAtlasRect(int index) const {
    const AtlasPiece* piece = FindPiece(index);
    return piece ? piece->rect : WholeRect();
}

int PCImage::GetAtlasWidth(int index) const { return static_cast<int>(GetAtlasRect(index).width); }

int PCImage::GetAtlasHeight(int index) const { return static_cast<int>(GetAtlasRect(index).height); }

void PCImage::SetCols(int cols, bool padded, bool nearest) {
    // At least one column, and likewise one row, keeps the divisions in GetCelRect and the cel
    // lookup from dividing by zero.
    cols_ = std::max(cols, 1);
    // Padding can only be switched on: a later call without it, such as SetRows after a padded
    // SetCols, keeps it.
    padded_ |= padded;
    if (nearest) SetLinearDraw(true);
}

void PCImage::SetRows(int rows, bool padded, bool nearest) {
    rows_ = std::max(rows, 1);
    SetCols(cols_, padded, nearest);
}

int PCImage::GetCelWidth(int index) const {
    return pieces_.empty() ? static_cast<int>(WithoutPadding(GetCelRect(0)).width) : GetAtlasWidth(index);
}

int PCImage::GetCelHeight(int index) const {
    return pieces_.empty() ? static_cast<int>(WithoutPadding(GetCelRect(0)).height) : GetAtlasHeight(index);
}

// With 4 columns, cel 6 is column 6 % 4 = 2 in row 6 / 4 = 1. A negative cel gives a negative
// column or row, which HasCel refuses.
Rect PCImage::GetCelRect(int cel) const { return GetCelRect(cel % cols_, cel / cols_); }

Rect PCImage::GetCelRect(int col, int row) const {
    if (!HasCel(col, row)) return WholeRect();
    // Whole-number division leaves spare pixels at the right and bottom outside the grid: 130
    // pixels in 4 columns make cels of 32 and leave 2.
    const int width = width_ / cols_;
    const int height = height_ / rows_;
    return RectOf(col * width, row * height, width, height);
}

// Takes the border off each side, so a padded cel 32 pixels wide is drawn 28 wide.
Rect PCImage::WithoutPadding(const Rect& cel) const { return padded_ ? Grown(cel, -kCelPadding) : cel; }

// Changes the source alone; GetWidth, GetHeight and the cel sizes stay as they were, and repeated
// calls add up.
void PCImage::ShrinkRect(int border) { source_ = Grown(source_, -border); }

// The filter belongs to the texture, so it changes for every image that shares it.
void PCImage::SetLinearDraw(bool nearest) {
    if (texture_) texture_->SetFilter(nearest ? engine::Filter::Nearest : engine::Filter::Linear);
}

std::unique_ptr<BufferedGraphics> PCImage::GetGraphics() { return std::make_unique<BufferedGraphics>(this); }

void PCImage::BeginDraw(Graphics* g) {
    if (!renderTarget_ || !texture_) return;
    // There is one saved size per image, so a second BeginDraw before EndDraw would overwrite the
    // one to restore.
    savedContextWidth_ = g->GetWidth();
    savedContextHeight_ = g->GetHeight();
    g->SetSize(width_, height_);
    // Flushes before the target is bound; otherwise quads still waiting for the screen would land
    // in this image.
    g->ResetDraw();
    engine::renderer().BeginTarget(*texture_);
}

void PCImage::EndDraw(Graphics* g) {
    if (!renderTarget_ || !texture_) return;
    g->ResetDraw();  // Flushes, and takes a leftover scale off the target's matrix rather than the screen's.
    engine::renderer().EndTarget();
    g->SetSize(savedContextWidth_, savedContextHeight_);
}

// Affects names resolved from now on; images already loaded keep their textures.
void PCImage::SetResolutionExtension(std::string_view extension) {
    sResExtension = extension.substr(0, kMaxResolutionExtension);
    engine::Trace("SETTING RESOLUTION EXTENSION TO {}", sResExtension);
}
