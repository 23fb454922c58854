#include "platform/font_scale.h"

namespace gfx {

// The scale of the stroked font set by the pen's font calls, kept until the
// next one.
int font_mult_x = 4, font_div_x = 5, font_mult_y = 3, font_div_y = 5;

}  // namespace gfx
