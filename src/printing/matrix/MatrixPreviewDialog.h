/*
 * Declares the preview dialog. Its four toolbar actions are public, so callers can find and
 * trigger print, set-up, save and load, while the functions they run stay private.
 */
#pragma once

#include "MatrixDelivery.h"
#include "MatrixPage.h"

#include <QDialog>

class QAction;
class QLabel;

namespace kivo {

class MatrixPageView;
class MatrixPrinter;

// Preview of a matrix job with the actions print, set-up, save and load.
class MatrixPreviewDialog final : public QDialog {
    Q_OBJECT
public:
    MatrixPreviewDialog(const MatrixPage &page, const MatrixDelivery &delivery, MatrixPrinter &printer,
                        QWidget *parent = nullptr);

    const MatrixPage &page() const;

    QAction *actImprimir;
    QAction *actConfigurar;
    QAction *actSalvar;
    QAction *actAbrir;

private:
    void print();
    void configure();
    void save();
    void load();
    void showPage(const MatrixPage &page);

    // Held by value, so the route and caption stay as given at construction for every print from
    // this preview.
    MatrixDelivery m_delivery;
    MatrixPrinter &m_printer;
    MatrixPageView *m_view;
    QLabel *lblFormato;
};

} // namespace kivo
