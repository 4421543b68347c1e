#pragma once
// The few base types that the game data library and the framework share.
#include <cstdint>

typedef int32_t BOOL;
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
