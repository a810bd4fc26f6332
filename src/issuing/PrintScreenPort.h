#pragma once

#include "PrintRequest.h"

#include <QList>
#include <QString>

class QWidget;

namespace kivo {

// The issuing screen as the print, queue and copy commands see it: the request it builds, and
// what a print asks back of it (the bank's name shown, the focus, the order line's number, the
// queue's marks, closing). Questions go to the prompt. The screen is one side of it; the
// commands' tests are the other, with plain fields.
class PrintScreenPort {
public:
    virtual ~PrintScreenPort() = default;

    // What to print, as the screen holds it now.
    virtual PrintRequest request() = 0;
    // The screen's window: parent of the progress window, of a failure shown, and owner of the
    // page reports' stored templates (by its objectName). Null when there is none.
    virtual QWidget *window() = 0;

    virtual void moveFocus(const QString &field) = 0;
    // lblBanco: the name of the bank's layout.
    virtual void showBankName(const QString &name) = 0;
    // edBanco, set by a grouped run to the bank of the queue's first row.
    virtual void chooseBank(const QString &bank) = 0;
    // edCheque: the leaf the print took when the number shown was taken by another station.
    virtual void setChequeNumber(const QString &number) = 0;
    // The cheque number the loaded order line carries (varCHEQUE); empty to forget it.
    virtual void setOrderLineNumber(const QString &number) = 0;
    // The Perto Chek mode item chosen for the print.
    virtual void setPertoChekMode(int item) = 0;
    // Unmarks the queue's rows at these positions.
    virtual void unmarkQueueRows(const QList<int> &positions) = 0;
    virtual void close() = 0;
};

} // namespace kivo
