#pragma once

namespace kivo {

// An element of a template being designed: its band's index and its index in that band.
struct ElementRef {
    int band = -1;
    int element = -1;

    friend bool operator==(const ElementRef &, const ElementRef &) = default;
    friend bool operator<(const ElementRef &a, const ElementRef &b)
    {
        return a.band != b.band ? a.band < b.band : a.element < b.element;
    }
};

} // namespace kivo
