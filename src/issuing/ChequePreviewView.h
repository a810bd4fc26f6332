#pragma once

#include "report/ReportDocument.h"

#include <QWidget>

namespace kivo {

// Draws the first page of a rendered cheque, scaled to the widget, on a paper-coloured sheet.
class ChequePreviewView : public QWidget {
    Q_OBJECT
public:
    explicit ChequePreviewView(QWidget *parent = nullptr);

    void setDocument(ReportDocument document);
    const ReportDocument &document() const { return m_document; }

    QSize sizeHint() const override { return {420, 190}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ReportDocument m_document;
};

} // namespace kivo
