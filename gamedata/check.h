#pragma once
// The fatal check of the game data library. A broken precondition here means the program's own
// state is wrong, so the check names the expression, file, function and line on standard error and
// stops; data from a file must never reach one of these (loaders clamp instead).
#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void gdCheckFailed(const char* pszExpr, const char* pszFile, const char* pszFunc, int nLine)
{
    std::fprintf(stderr, "Check failed: %s, file %s, function %s, line %d\n", pszExpr, pszFile, pszFunc, nLine);
    std::fflush(stderr);
    std::abort();
}

#define GD_CHECK(expr) ((expr) ? (void)0 : gdCheckFailed(#expr, __FILE__, __func__, __LINE__))
