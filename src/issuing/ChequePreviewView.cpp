#include "ChequePreviewView.h"

#include "report/ReportPainter.h"

#include <QPainter>

namespace kivo {

ChequePreviewView::ChequePreviewView(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(240, 110);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void ChequePreviewView::setDocument(ReportDocument document)
{
    m_document = std::move(document);
    update();
}

void ChequePreviewView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QSizeF page = m_document.page.size();
    if (m_document.pages.isEmpty() || page.width() <= 0 || page.height() <= 0)
        return;
    const double margin = 6;
    const double scale = qMin((width() - 2 * margin) / page.width(), (height() - 2 * margin) / page.height());
    const QSizeF drawn = page * scale;
    const QPointF origin((width() - drawn.width()) / 2, margin);
    painter.translate(origin);
    painter.setPen(QColor(150, 150, 140));
    painter.setBrush(QColor(252, 250, 238));
    painter.drawRect(QRectF(QPointF(0, 0), drawn));
    ReportPainter::paintPage(painter, m_document.pages.first(), scale);
}

} // namespace kivo
