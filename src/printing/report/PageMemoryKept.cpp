#include "PageMemoryKept.h"

#include <cstdlib> // names the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kivo {

#if defined(__GLIBC__)

namespace {

// Beyond what a page takes and frees at once (its compressor and its compressed output).
constexpr int keptWhileDrawing = 64 * 1024 * 1024;
constexpr int fromTheHeapWhileDrawing = 32 * 1024 * 1024;
// The C library's own thresholds.
constexpr int givenBackAfterwards = 128 * 1024;
constexpr int fromTheHeapAfterwards = 128 * 1024;

} // namespace

PageMemoryKept::PageMemoryKept()
{
    mallopt(M_TRIM_THRESHOLD, keptWhileDrawing);
    // Blocks this large would otherwise each be mapped from the system and unmapped at free.
    mallopt(M_MMAP_THRESHOLD, fromTheHeapWhileDrawing);
}

PageMemoryKept::~PageMemoryKept()
{
    // Back to the usual threshold, and what the drawing kept is given back now, once.
    mallopt(M_TRIM_THRESHOLD, givenBackAfterwards);
    mallopt(M_MMAP_THRESHOLD, fromTheHeapAfterwards);
    malloc_trim(0);
}

#else

PageMemoryKept::PageMemoryKept() = default;
PageMemoryKept::~PageMemoryKept() = default;

#endif

} // namespace kivo
