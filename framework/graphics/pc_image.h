#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/graphics/atlas_piece.h"
#include "framework/util/geometry.h"

namespace engine {
class Texture;
}
class BufferedGraphics;
class Graphics;

// Where a picture file lives. Downloaded pictures are in the cache or the data folder.
enum class ImageFolder { Resources, Cache, Data };

// A rectangle of a texture: a whole picture, an atlas, a piece of an atlas or a render target, optionally cut into a
// grid of cels. One texture pixel is one virtual unit. A picture that fails to load has no size and draws nothing.
class PCImage {
public:
    // `withResolution` puts the resolution extension before the file's ending.
    explicit PCImage(std::string_view path, bool withResolution = true);
    PCImage(ImageFolder folder, std::string_view path, bool withResolution = false);
    // A piece that the atlas lacks stands for the whole atlas.
    PCImage(const PCImage* atlas, int index);
    PCImage(const PCImage* atlas, std::string_view name);
    // A render target.
    PCImage(int width, int height);
    ~PCImage();
    PCImage(const PCImage&) = delete;
    PCImage& operator=(const PCImage&) = delete;

    bool IsValid() const { return texture_ && !renderTarget_; }
    bool IsHomeMade() const { return renderTarget_; }
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    int GetRealWidth() const { return width_; }
    int GetRealHeight() const { return height_; }

    // Reads the list of named pieces; false when there is none.
    bool LoadAtlas(std::string_view path, bool withResolution = true);
    std::span<const AtlasPiece> GetAtlasPieces() const { return pieces_; }
    bool HasAtlasRect(std::string_view name) const { return GetAtlasIndex(name) >= 0; }
    int GetAtlasIndex(std::string_view name) const;  // -1 when absent.
    Rect GetAtlasRect(std::string_view name) const { return GetAtlasRect(GetAtlasIndex(name)); }
    Rect GetAtlasRect(int index) const;
    int GetAtlasWidth(int index) const;
    int GetAtlasHeight(int index) const;

    // A padded grid has a 2-pixel border inside every cel that is not drawn.
    void SetCols(int cols, bool padded = false, bool nearest = false);
    void SetRows(int rows, bool padded = false, bool nearest = false);
    int GetCols() const { return cols_; }
    int GetRows() const { return rows_; }
    int GetCelCount() const { return cols_ * rows_; }
    // An atlas answers with the size of piece `index`; other images ignore it.
    int GetCelWidth(int index = 0) const;
    int GetCelHeight(int index = 0) const;
    // Cels count row by row. A cel outside the grid gives the whole image.
    Rect GetCelRect(int cel) const;
    Rect GetCelRect(int col, int row) const;
    bool HasCel(int col, int row) const { return col >= 0 && col < cols_ && row >= 0 && row < rows_; }
    Rect WithoutPadding(const Rect& cel) const;

    // The part of the texture that the image stands for.
    const Rect& GetSourceRect() const { return source_; }
    Rect ToSource(const Rect& part) const { return {source_.x + part.x, source_.y + part.y, part.width, part.height}; }
    void ShrinkRect(int border);
    void SetLinearDraw(bool nearest);  // True keeps pixels square; false smooths them.
    const std::shared_ptr<engine::Texture>& GetTexture() const { return texture_; }

    // Drawing into a render target: recorded, or directly through an ordinary context.
    std::unique_ptr<BufferedGraphics> GetGraphics();
    void BeginDraw(Graphics* g);
    void EndDraw(Graphics* g);

    static void SetResolutionExtension(std::string_view extension);
    static const std::string& GetResolutionExtension() { return sResExtension; }
    static void SetUseCleanResourceFolder(bool use) { sUseCleanResourceFolder = use; }

    static inline int sRefCount = 0;  // Images alive.

private:
    void Init(std::string_view path, ImageFolder folder);
    void SetSource(const Rect& source);
    const AtlasPiece* FindPiece(int index) const;
    Rect WholeRect() const;

    static inline bool sUseCleanResourceFolder = false;
    static inline std::string sResExtension;

    std::shared_ptr<engine::Texture> texture_;
    std::vector<AtlasPiece> pieces_;
    Rect source_{};
    int width_ = 0;
    int height_ = 0;
    int cols_ = 1;
    int rows_ = 1;
    bool padded_ = false;
    bool renderTarget_ = false;
    bool loadedTexture_ = false;  // A piece only borrows its atlas's.
    int savedContextWidth_ = 0;
    int savedContextHeight_ = 0;
};
