// The program's flag type.
#pragma once
enum BOOLEAN { FALSE = 0, TRUE = 1 };
