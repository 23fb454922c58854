#include "platform/font_scale.h"

namespace gfx {

int FONTmx = 4, FONTdx = 5, FONTmy = 3, FONTdy = 5;

}  // namespace gfx
