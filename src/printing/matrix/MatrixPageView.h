#pragma once

#include "MatrixPage.h"

#include <QWidget>

namespace kivo {

// Draws a matrix page as it lands on paper: each character in its cell, the cell as wide as
// the pitch and as tall as the line spacing say, bold where printed bold.
class MatrixPageView final : public QWidget {
    Q_OBJECT
public:
    explicit MatrixPageView(QWidget *parent = nullptr);

    void setPage(const MatrixPage &page);
    const MatrixPage &page() const { return m_page; }

    QSizeF cellSize() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    MatrixPage m_page;
};

} // namespace kivo
