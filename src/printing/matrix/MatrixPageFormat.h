#pragma once

namespace kivo {

// Characters per inch of a matrix printer's fixed-pitch font.
enum class MatrixPitch { Cpi10 = 10, Cpi12 = 12, Cpi17 = 17, Cpi20 = 20 };

// The character grid of one matrix page: how many lines and columns, and how tall and wide
// each cell is on paper.
struct MatrixPageFormat {
    int linesPerInch = 6; // 6 or 8
    int lines = 20;
    int columns = 80;
    MatrixPitch pitch = MatrixPitch::Cpi10;

    bool operator==(const MatrixPageFormat &) const = default;
};

} // namespace kivo
