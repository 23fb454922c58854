// The program's icon: the title's initial in the yellow stroked type of the
// title screen on a blue rounded square.  The window shows it, and the build
// writes it for the desktop (numbrook --write-icon).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

constexpr int kIconGridSize = 256;   // the icon is drawn at this size and averaged down

// The icon as size x size RGBA pixels (straight alpha, transparent corners).
// It is drawn in the framebuffer, whose picture is lost: call it before the
// program draws (initgraph starts afresh), or where the picture is not needed.
std::vector<uint8_t> icon_rgba(int size);

// Writes the icon to `path`: a PNG of size x size, or, for a name ending in
// ".svg", the same drawing as scalable vector graphics.
bool write_icon(const std::string& path, int size, std::string& error);

}  // namespace plat
