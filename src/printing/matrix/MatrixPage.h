#pragma once

#include "MatrixPageFormat.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kivo {

enum class MatrixStyle { Normal, Bold };

struct MatrixCell {
    QChar character = QLatin1Char(' ');
    bool bold = false;

    bool operator==(const MatrixCell &) const = default;
};

// A page of a matrix print job as a grid of characters, line and column counted from 1.
// A text placed later overwrites what it covers; what falls outside the page is cut off,
// because the printer would wrap it onto the next line and spoil the layout.
class MatrixPage {
public:
    explicit MatrixPage(MatrixPageFormat format = {});

    const MatrixPageFormat &format() const { return m_format; }

    // line and column must be at least 1.
    void place(int line, int column, QStringView text, MatrixStyle style = MatrixStyle::Normal);

    const MatrixCell &cell(int line, int column) const;
    void setCell(int line, int column, MatrixCell cell);

    // The characters of a line, trailing blanks removed.
    QString lineText(int line) const;
    // Every line of the page, trailing blanks removed.
    QStringList lines() const;
    // Number of the last line holding something other than blanks; 0 for a blank page.
    int lastUsedLine() const;

    bool operator==(const MatrixPage &) const = default;

private:
    std::size_t index(int line, int column) const;

    MatrixPageFormat m_format;
    std::vector<MatrixCell> m_cells;
};

} // namespace kivo
