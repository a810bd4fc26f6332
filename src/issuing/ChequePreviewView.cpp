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
    // A cheque laid along a portrait page (its texts turned) is shown turned back, so the
    // counter reads it as it will look on the cheque.
    const bool turned = page.height() > page.width();
    const QSizeF shown = turned ? page.transposed() : page;
    const double scale = qMin((width() - 2 * margin) / shown.width(), (height() - 2 * margin) / shown.height());
    const QSizeF drawn = shown * scale;
    painter.translate((width() - drawn.width()) / 2, margin);
    if (turned) {
        painter.translate(drawn.width(), 0);
        painter.rotate(90);
    }
    painter.setPen(QColor(150, 150, 140));
    painter.setBrush(QColor(252, 250, 238));
    painter.drawRect(QRectF(QPointF(0, 0), page * scale));
    painter.setClipRect(QRectF(QPointF(0, 0), page * scale)); // what passes the edge is not on the cheque
    ReportPainter::paintPage(painter, m_document.pages.first(), scale);
}

} // namespace kivo
