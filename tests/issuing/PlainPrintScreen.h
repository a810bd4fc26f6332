#pragma once

#include "PrintScreenPort.h"

#include <QWidget>
#include <optional>

namespace kivo::test {

// The issuing screen as the print commands see it, in plain fields: the request they are
// given, and what they set back.
class PlainPrintScreen final : public PrintScreenPort {
public:
    PlainPrintScreen() { owner.setObjectName(QStringLiteral("ImpCheque")); }

    PrintRequest request() override { return held; }
    QWidget *window() override { return &owner; }
    void moveFocus(const QString &field) override { focus = field; }
    void showBankName(const QString &name) override { bankName = name; }
    void chooseBank(const QString &bank) override { chosenBank = bank; }
    void setChequeNumber(const QString &number) override { chequeNumber = number; }
    void setOrderLineNumber(const QString &number) override { orderLineNumber = number; }
    void setPertoChekMode(int item) override { pertoChekMode = item; }
    void unmarkQueueRows(const QList<int> &positions) override { unmarked += positions; }
    void close() override { closed = true; }

    PrintRequest held;
    QWidget owner; // the page reports' template owner
    QString focus;
    QString bankName;
    QString chosenBank;
    std::optional<QString> chequeNumber;
    std::optional<QString> orderLineNumber;
    std::optional<int> pertoChekMode;
    QList<int> unmarked;
    bool closed = false;
};

// Payment order 52 as the screen holds it once loaded: cheque 850002 of 1.000,00 on account
// 1234-5 of bank 001, its line (ORDPG 502, CHEQORD 1) loaded.
inline PrintRequest order52Request(PrinterKind printer)
{
    PrintRequest request;
    ChequeData &c = request.cheque;
    c.sourceKind = SourceKind::PaymentOrder;
    c.bankCode = QStringLiteral("001");
    c.agency = QStringLiteral("0123-4");
    c.account = QStringLiteral("1234-5");
    c.chequeNumber = c.orderChequeNumber = QStringLiteral("850002");
    c.amountText = QStringLiteral("1.000,00");
    c.payee = c.originalPayee = QStringLiteral("JOSE DA CONCEICAO");
    c.city = QStringLiteral("SAO TESTE");
    c.dateText = QStringLiteral("20/03/2024");
    c.paymentOrder = QStringLiteral("52");
    request.document.kind = SourceKind::PaymentOrder;
    request.document.orderLine = OrderLineKey{502, 1};
    request.document.orderFieldsShown = true;
    request.options.printerKind = printer;
    request.options.chPer = false; // the matrix prints in text mode unless a case says otherwise
    request.options.chVis = false; // the personalised layout prints without its preview
    request.chequeDataSetting = QStringLiteral("N");
    return request;
}

} // namespace kivo::test
