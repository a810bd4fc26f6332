#pragma once

#include "MatrixPage.h"

#include <QString>

namespace kivo {

// A matrix page kept in a file, so that a previewed job can be saved and printed later:
// JSON with the page format, its lines as text and a bold mask ("*" under bold characters).
class MatrixPageFile {
public:
    // Both throw Error with a Portuguese message when the file cannot be written or read.
    static void save(const MatrixPage &page, const QString &path);
    static MatrixPage load(const QString &path);
};

} // namespace kivo
