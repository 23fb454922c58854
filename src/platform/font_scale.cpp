/*
 * Gives the shared character-size globals their single definition and starting values.
 */
#include "platform/font_scale.h"

// Starts at 4/5 = 0.8 horizontally, 3/5 = 0.6 vertically.
int FONTmx = 4, FONTdx = 5, FONTmy = 3, FONTdy = 5;
