// PNG files of the framebuffer and of other pictures: 8-bit RGB, or RGBA
// where a picture has transparent parts (the icons).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics.h"

namespace plat {

// Writes `width` x `height` palette indices through `palette` as an RGB PNG,
// one image pixel per screen pixel, or scaled to `out_width` x `out_height`
// by area averaging when those are given (> 0).  Returns false (with a reason
// in `error`) when the file cannot be written.
bool write_png(const std::string& path, const uint8_t* indices, int width, int height,
               const gfx::Rgb* palette, std::string& error, int out_width = 0, int out_height = 0);

// Palette indices as RGBA; the index `transparent` (if 0..15) gets alpha 0.
std::vector<uint8_t> to_rgba(const uint8_t* indices, int width, int height, int stride, const gfx::Rgb* palette,
                             int transparent = -1);

// Scales RGBA pixels to `out_width` x `out_height` by averaging the area each
// new pixel covers (colours weighted by their alpha).
std::vector<uint8_t> resample_rgba(const std::vector<uint8_t>& rgba, int width, int height, int out_width,
                                   int out_height);

// Writes RGBA pixels as a PNG, with the alpha channel or without it.
bool write_rgba_png(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height, bool alpha,
                    std::string& error);

}  // namespace plat
