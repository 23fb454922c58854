// The program's current user character size, FONTmx/FONTdx by FONTmy/FONTdy:
// the pen's font changes set it, and the buttons and text windows put it back
// after drawing their own labels.
#pragma once

namespace gfx {

extern int font_mult_x, font_div_x, font_mult_y, font_div_y;

}  // namespace gfx
