#include "PageMemoryKept.h"

#include <cstdlib> // names the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kivo {

#if defined(__GLIBC__)

namespace {

// Beyond what a run of pages frees at once (a page's compressor and its output).
constexpr int keptWhileDrawing = 64 * 1024 * 1024;
// The C library's own threshold.
constexpr int givenBackAfterwards = 128 * 1024;

} // namespace

PageMemoryKept::PageMemoryKept()
{
    mallopt(M_TRIM_THRESHOLD, keptWhileDrawing);
}

PageMemoryKept::~PageMemoryKept()
{
    // Back to the usual threshold, and what the drawing kept is given back now, once.
    mallopt(M_TRIM_THRESHOLD, givenBackAfterwards);
    malloc_trim(0);
}

#else

PageMemoryKept::PageMemoryKept() = default;
PageMemoryKept::~PageMemoryKept() = default;

#endif

} // namespace kivo
