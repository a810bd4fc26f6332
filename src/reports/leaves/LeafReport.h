#pragma once

#include "LeafStates.h"
#include "report/ReportTemplate.h"

#include <QByteArray>
#include <QVariantMap>

namespace kivo {

// "Controle de Folhas": the leaves of an account's cheque books with their states, a group per
// book (and one for the cheques that lie in no book), the book's counts under it and the totals
// per state at the end; and the same lines as a spreadsheet.
class LeafReport {
public:
    static inline const QString pipeline = QStringLiteral("Folhas");

    // The bank account the report is about, as the header names it.
    struct Account {
        QString bank;
        QString agency;
        QString account;
    };

    static ReportTemplate design();
    // Fills the page header: the entity's name and what the report covers.
    static void prepare(ReportTemplate &design, const QString &entity, const QString &coverage);
    // "Banco 001  Agência 0123-4  Conta 1234-5" with the book ("Talão 7: folhas 101 a 150") or
    // the period ("Período de 01/02/2024 até 29/02/2024") the report was asked for.
    static QString coverage(const Account &account, const LeafStates::Scope &scope, const QList<LeafStates::Book> &books);

    // One map per line: the group (GRUPO, TALAO), the leaf's columns (FOLHA, SITUACAO, DATA,
    // VALOR in exact cents, FAVORECIDO, DOCUMENTO, MOTIVO, RESPONSAVEL) and the counters the
    // totals add up (QT_IMPRESSA ... QT_FORA, VALOR_IMPRESSO).
    static QList<QVariantMap> rows(const QList<LeafStates::Line> &lines, const QList<LeafStates::Book> &books);

    // The lines as a spreadsheet, then the totals per state.
    static QByteArray csv(const QList<LeafStates::Line> &lines, const QList<LeafStates::Book> &books);

    // "Talão 7: folhas 101 a 150, recebido em 02/01/2024" (the date when known).
    static QString bookTitle(const LeafStates::Book &book);
};

} // namespace kivo
