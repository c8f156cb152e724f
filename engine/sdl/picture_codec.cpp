#include <SDL_image.h>

#include <memory>

#include "engine/files.h"
#include "engine/picture.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Left to itself the library starts each codec on first use, which is not safe on several threads.
void StartCodecs() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

// A surface over the picture's own pixels.
Surface View(Picture& picture) {
    const auto [width, height] = picture.size;
    return {SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), width, height, 8 * sizeof(Pixel),
                                               width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

}  // namespace

std::optional<Picture> DecodePicture(std::span<const std::uint8_t> file) {
    const std::optional<Size> size = ReadPictureSize(file);
    if (!size) return std::nullopt;

    StartCodecs();
    SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    const Surface decoded(IMG_Load_RW(source, /*freesrc=*/1), SDL_FreeSurface);
    if (!decoded || Size{decoded->w, decoded->h} != *size) return std::nullopt;

    Picture picture = Picture::Filled(*size, {.a = 0});
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, View(picture).get(), nullptr) != 0) return std::nullopt;
    return picture;
}

bool SavePng(Picture picture, std::string_view path) {
    StartCodecs();
    const Surface surface = View(picture);
    return surface && IMG_SavePNG(surface.get(), FullPath(path).c_str()) == 0;
}

}  // namespace engine
