// PNG screenshots of the framebuffer: 8-bit RGB, one image pixel per screen pixel.
#pragma once
#include <cstdint>
#include <string>

#include "platform/graphics.h"

namespace plat {

// Writes `width` x `height` palette indices through `palette` as an RGB PNG.
// Returns false (with a reason in `error`) when the file cannot be written.
bool write_png(const std::string& path, const uint8_t* indices, int width, int height,
               const gfx::Rgb* palette, std::string& error);

}  // namespace plat
