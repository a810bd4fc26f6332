/*
 * Paints a page as paper at its printed size. cellSize divides the screen's logical dots per inch
 * by the pitch for the width and by the lines per inch for the height. sizeHint adds a fixed
 * margin around the grid, and setPage resizes the widget to that hint, so an enclosing scroll area
 * can show the whole sheet.
 */
#include "MatrixPageView.h"

#include <QPainter>

namespace kivo {

namespace {
constexpr int Margin = 12;
}

MatrixPageView::MatrixPageView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MatrixPageView"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Dark);
}

void MatrixPageView::setPage(const MatrixPage &page)
{
    m_page = page;
    updateGeometry();
    resize(sizeHint());
    update();
}

QSizeF MatrixPageView::cellSize() const
{
    const MatrixPageFormat &format = m_page.format();
    // For example, at 96 logical dpi, 20 cpi gives cells 4.8 pixels wide, and 6 lines per inch
    // gives cells 16 pixels tall.
    return {logicalDpiX() / static_cast<qreal>(static_cast<int>(format.pitch)),
            logicalDpiY() / static_cast<qreal>(format.linesPerInch)};
}

QSize MatrixPageView::sizeHint() const
{
    const QSizeF cell = cellSize();
    const MatrixPageFormat &format = m_page.format();
    return QSize(qCeil(cell.width() * format.columns), qCeil(cell.height() * format.lines))
        + QSize(2 * Margin, 2 * Margin);
}

void MatrixPageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QSizeF cell = cellSize();
    const MatrixPageFormat &format = m_page.format();
    const QRectF paper(Margin, Margin, cell.width() * format.columns, cell.height() * format.lines);
    painter.fillRect(paper, Qt::white);
    painter.setPen(Qt::black);

    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::TypeWriter);
    // Sized so that one character fills the narrower of the cell's two sides.
    font.setPixelSize(std::max(4, qFloor(std::min(cell.height(), cell.width() / 0.6))));
    QFont boldFont = font;
    boldFont.setBold(true);

    for (int line = 1; line <= format.lines; ++line) {
        for (int column = 1; column <= format.columns; ++column) {
            const MatrixCell &c = m_page.cell(line, column);
            // Blank cells are skipped and stay white paper, so bold on a blank is never drawn.
            if (c.character == QLatin1Char(' '))
                continue;
            painter.setFont(c.bold ? boldFont : font);
            const QRectF box(paper.left() + (column - 1) * cell.width(),
                             paper.top() + (line - 1) * cell.height(), cell.width(), cell.height());
            painter.drawText(box, Qt::AlignCenter, QString(c.character));
        }
    }
}

} // namespace kivo
