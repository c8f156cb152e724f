#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/picture.h"

namespace engine {

// Pixels as a Picture has them, but left where the decoder put them: for an atlas, a copy costs a third of its loading.
using DecodedPixels = std::shared_ptr<const Pixel[]>;

// Null for what DecodePicture refuses. The size is that of ReadPictureSize.
DecodedPixels DecodePixels(std::span<const std::uint8_t> file);

}  // namespace engine
