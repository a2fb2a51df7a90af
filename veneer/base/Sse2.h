#pragma once

// The 16-byte vector paths: every x86-64 processor has SSE2.
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define VENEER_SSE2 1
#endif
