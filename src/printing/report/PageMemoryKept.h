#pragma once

namespace kivo {

// While pages are drawn on a PDF or a printer, the C library keeps the memory freed at the top
// of the heap instead of giving it back to the system. Qt's PDF writer takes and frees about a
// quarter of a megabyte for every page it compresses; given back and taken again, that memory
// costs a system call and the clearing of fresh pages each time, more than drawing the page.
// Where the C library offers no such setting this does nothing.
class PageMemoryKept {
public:
    PageMemoryKept();
    ~PageMemoryKept();
    PageMemoryKept(const PageMemoryKept &) = delete;
    PageMemoryKept &operator=(const PageMemoryKept &) = delete;
};

} // namespace kivo
