/*
 * Stores a page as a flat vector of cells, lines times columns, laid out line by line and
 * addressed by 1-based positions. Writes through place and setCell are clipped silently at the
 * page edges, and reads outside the page return a shared blank cell. The text accessors rebuild
 * trimmed lines from the cells on every call.
 */
#include "MatrixPage.h"

#include <algorithm>

namespace kivo {

MatrixPage::MatrixPage(MatrixPageFormat format)
    : m_format(format)
{
    // Negative sizes are raised to 0 so the vector size cannot wrap. A page with 0 lines or 0
    // columns holds no cells, so every position on it counts as outside.
    m_format.lines = std::max(0, m_format.lines);
    m_format.columns = std::max(0, m_format.columns);
    m_cells.resize(static_cast<std::size_t>(m_format.lines) * static_cast<std::size_t>(m_format.columns));
}

std::size_t MatrixPage::index(int line, int column) const
{
    return static_cast<std::size_t>(line - 1) * static_cast<std::size_t>(m_format.columns)
        + static_cast<std::size_t>(column - 1);
}

void MatrixPage::place(int line, int column, QStringView text, MatrixStyle style)
{
    if (line < 1 || column < 1 || line > m_format.lines)
        return;
    const bool bold = style == MatrixStyle::Bold;
    // For example, with 80 columns, column 75 and a 10-character text, fits = min(10, 80-75+1) =
    // 6, so the last four characters are dropped. A column past the edge gives fits = 0.
    const int fits = std::min<qsizetype>(text.size(), std::max(0, m_format.columns - column + 1));
    for (int i = 0; i < fits; ++i)
        m_cells[index(line, column + i)] = {text[i], bold};
}

const MatrixCell &MatrixPage::cell(int line, int column) const
{
    // A single static blank is returned for every position outside the page, so callers may walk
    // past the edges without checking.
    static const MatrixCell outside;
    if (line < 1 || column < 1 || line > m_format.lines || column > m_format.columns)
        return outside;
    return m_cells[index(line, column)];
}

void MatrixPage::setCell(int line, int column, MatrixCell cell)
{
    if (line >= 1 && column >= 1 && line <= m_format.lines && column <= m_format.columns)
        m_cells[index(line, column)] = cell;
}

QString MatrixPage::lineText(int line) const
{
    QString text;
    if (line < 1 || line > m_format.lines)
        return text;
    text.reserve(m_format.columns);
    for (int column = 1; column <= m_format.columns; ++column)
        text.append(m_cells[index(line, column)].character);
    // Only spaces are trimmed. Cells hold a space by default, so unused columns disappear from the
    // text.
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

QStringList MatrixPage::lines() const
{
    QStringList out;
    for (int line = 1; line <= m_format.lines; ++line)
        out << lineText(line);
    return out;
}

int MatrixPage::lastUsedLine() const
{
    // Scans upward from the bottom, rebuilding each line's text, so a blank page costs a full pass
    // over every cell.
    for (int line = m_format.lines; line >= 1; --line)
        if (!lineText(line).isEmpty())
            return line;
    return 0;
}

} // namespace kivo
