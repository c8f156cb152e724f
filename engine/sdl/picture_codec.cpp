#include "engine/sdl/picture_codec.h"

#include <SDL_image.h>
#include <malloc.h>

#include <memory>

#include "engine/files.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Left to itself the library starts each codec on first use, which is not safe on several threads.
void StartCodecs() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

// Once the allocator has seen one picture freed, it would keep the memory of all later ones, in a heap for each thread.
void ReturnFreedPicturesToSystem() {
#ifdef M_MMAP_THRESHOLD
    constexpr int kSmallPictureBytes = 1 << 20;
    constexpr int kSpareHeapBytes = 32 << 20;  // Or software GL would fetch its scratch memory anew in each frame.
    [[maybe_unused]] static const bool set =
        mallopt(M_MMAP_THRESHOLD, kSmallPictureBytes) && mallopt(M_TRIM_THRESHOLD, kSpareHeapBytes);
#endif
}

// A surface over the picture's own pixels.
Surface View(Picture& picture) {
    const auto [width, height] = picture.size;
    return {SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), width, height, 8 * sizeof(Pixel),
                                               width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

}  // namespace

DecodedPixels DecodePixels(std::span<const std::uint8_t> file) {
    const std::optional<Size> size = ReadPictureSize(file);
    if (!size) return nullptr;

    StartCodecs();
    ReturnFreedPicturesToSystem();
    SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    Surface decoded(IMG_Load_RW(source, /*freesrc=*/1), SDL_FreeSurface);
    if (!decoded || Size{decoded->w, decoded->h} != *size) return nullptr;
    if (decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!decoded || decoded->pitch != size->width * static_cast<int>(sizeof(Pixel))) return nullptr;

    const auto* pixels = static_cast<const Pixel*>(decoded->pixels);
    return {std::shared_ptr<SDL_Surface>(std::move(decoded)), pixels};
}

std::optional<Picture> DecodePicture(std::span<const std::uint8_t> file) {
    const std::optional<Size> size = ReadPictureSize(file);
    const DecodedPixels pixels = DecodePixels(file);
    if (!size || !pixels) return std::nullopt;
    const std::span all(pixels.get(), static_cast<std::size_t>(size->width) * size->height);
    return Picture{*size, {all.begin(), all.end()}};
}

bool SavePng(Picture picture, std::string_view path) {
    StartCodecs();
    const Surface surface = View(picture);
    return surface && IMG_SavePNG(surface.get(), FullPath(path).c_str()) == 0;
}

}  // namespace engine
