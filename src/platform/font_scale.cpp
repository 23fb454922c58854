#include "platform/font_scale.h"

namespace gfx {

int font_mult_x = 4, font_div_x = 5, font_mult_y = 3, font_div_y = 5;

}  // namespace gfx
