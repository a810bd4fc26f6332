/*
 * Turns the leaf lines that LeafStates derives into the "Controle de Folhas" report. design loads
 * the layout from the library's resources, and prepare and coverage fill its header. rows gives
 * one map per line for the report's data, with per-state 0/1 counters the layout can sum. csv
 * writes the same lines through CsvCells, followed by the totals from LeafStates::totals after a
 * blank row. The small helpers take what a line shows from its cheque or its void, so a line with
 * neither shows blanks.
 */
#include "LeafReport.h"

#include "CsvCells.h"
#include "firebird/Numeric.h"

// Resources of a static library are registered by hand.
static void registerLeafReportResources()
{
    Q_INIT_RESOURCE(reports);
}

namespace kivo {

namespace {

using State = LeafStates::State;
using Line = LeafStates::Line;

const QString outsideBooksTitle = QStringLiteral("Cheques fora dos talões");

QString dateText(const QDate &date)
{
    // An invalid date, as on a line with neither cheque nor void, gives an empty cell rather than
    // text.
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The date a line shows: the register's date of its cheque, or the day a leaf with no cheque
// was voided.
QDate lineDate(const Line &line)
{
    // A voided line that carries a deleted row shows that row's date, not the day of the void.
    if (line.cheque)
        return line.cheque->date;
    return line.voided ? line.voided->at.date() : QDate();
}

QString reasonOf(const Line &line)
{
    if (!line.voided)
        return {};
    const QString description = line.voided->description.trimmed();
    // Reason "E" with description "x" gives "E - Extraviada ou roubada: x"; a blank description
    // adds nothing.
    return LeafStates::reasonText(line.voided->reason) + (description.isEmpty() ? QString() : QStringLiteral(": ") + description);
}

QString whoOf(const Line &line)
{
    if (!line.voided)
        return {};
    // The user, trimmed, then " em " and the void's date and time as dd/MM/yyyy hh:mm.
    return line.voided->user.trimmed() + QStringLiteral(" em ") + line.voided->at.toString(QStringLiteral("dd/MM/yyyy hh:mm"));
}

std::optional<qint64> centsOf(const Line &line)
{
    return line.cheque ? line.cheque->cents : std::nullopt;
}

QString groupTitle(const Line &line, const QList<LeafStates::Book> &books)
{
    // A line with no book belongs to the single outside group; a book id missing from books gives
    // an empty title.
    if (!line.bookId)
        return outsideBooksTitle;
    for (const LeafStates::Book &book : books)
        if (book.id == *line.bookId)
            return LeafReport::bookTitle(book);
    return {};
}

// One counter column per state: each row puts 1 in its own state's column and 0 in the others, so
// a group's sum is its count per state.
const std::pair<State, const char *> stateCounters[] = {
    {State::Printed, "QT_IMPRESSA"}, {State::Voided, "QT_INUTILIZADA"}, {State::Deleted, "QT_EXCLUIDA"},
    {State::Free, "QT_LIVRE"},       {State::Skipped, "QT_PULADA"},
};

} // namespace

ReportTemplate LeafReport::design()
{
    // The static initialiser runs the registration once, on the first call, before the resource
    // path is read.
    static const bool registered = (registerLeafReportResources(), true);
    Q_UNUSED(registered);
    return ReportTemplate::fromFile(QStringLiteral(":/report/layouts/ControleFolhas.json"));
}

void LeafReport::prepare(ReportTemplate &design, const QString &entity, const QString &coverage)
{
    // A label missing from the layout is skipped rather than failing.
    if (ReportElement *label = design.element(QStringLiteral("lblEntidade")))
        label->text = entity;
    if (ReportElement *label = design.element(QStringLiteral("lblFiltro")))
        label->text = coverage;
}

QString LeafReport::bookTitle(const LeafStates::Book &book)
{
    QString title = QStringLiteral("Talão %1: folhas %2 a %3").arg(book.id).arg(book.first).arg(book.last);
    if (book.receivedOn.isValid())
        title += QStringLiteral(", recebido em ") + dateText(book.receivedOn);
    return title;
}

QString LeafReport::coverage(const Account &account, const LeafStates::Scope &scope, const QList<LeafStates::Book> &books)
{
    QString out = QStringLiteral("Banco %1   Agência %2   Conta %3").arg(account.bank, account.agency, account.account);
    // A book takes precedence over a period; if its id is not among books, nothing follows the
    // account.
    if (scope.bookId) {
        for (const LeafStates::Book &book : books)
            if (book.id == *scope.bookId)
                out += QStringLiteral("   ") + bookTitle(book);
    } else if (scope.from || scope.to) {
        out += QStringLiteral("   Período");
        if (scope.from)
            out += QStringLiteral(" de ") + dateText(*scope.from);
        if (scope.to)
            out += QStringLiteral(" até ") + dateText(*scope.to);
    } else {
        out += QStringLiteral("   Todos os talões");
    }
    return out;
}

QList<QVariantMap> LeafReport::rows(const QList<Line> &lines, const QList<LeafStates::Book> &books)
{
    QList<QVariantMap> out;
    out.reserve(lines.size());
    for (const Line &line : lines) {
        QVariantMap row;
        // Lines outside every book share the group value FORA, so they form one group of their
        // own.
        row.insert(QStringLiteral("GRUPO"), line.bookId ? QVariant(*line.bookId) : QVariant(QStringLiteral("FORA")));
        row.insert(QStringLiteral("TALAO"), groupTitle(line, books));
        row.insert(QStringLiteral("FOLHA"), line.number);
        row.insert(QStringLiteral("SITUACAO"), LeafStates::stateText(line.state));
        row.insert(QStringLiteral("DATA"), lineDate(line));
        const std::optional<qint64> cents = centsOf(line);
        // Numeric with scale -2 keeps the value as exact cents; a cheque without VALOR leaves the
        // cell null rather than zero.
        row.insert(QStringLiteral("VALOR"), cents ? QVariant::fromValue(Numeric{*cents, -2}) : QVariant());
        row.insert(QStringLiteral("FAVORECIDO"), line.cheque ? line.cheque->payee : QString());
        row.insert(QStringLiteral("DOCUMENTO"), line.cheque ? line.cheque->document : QString());
        row.insert(QStringLiteral("MOTIVO"), reasonOf(line));
        row.insert(QStringLiteral("RESPONSAVEL"), whoOf(line));
        for (const auto &[state, counter] : stateCounters)
            row.insert(QLatin1String(counter), line.state == state ? 1 : 0);
        // QT_FORA counts lines outside the books whatever their state, as Totals::outsideBooks
        // does.
        row.insert(QStringLiteral("QT_FORA"), line.bookId ? 0 : 1);
        row.insert(QStringLiteral("VALOR_IMPRESSO"),
                   QVariant::fromValue(Numeric{line.state == State::Printed ? cents.value_or(0) : 0, -2}));
        out.append(std::move(row));
    }
    return out;
}

QByteArray LeafReport::csv(const QList<Line> &lines, const QList<LeafStates::Book> &books)
{
    QList<QStringList> out{{QStringLiteral("Talão"), QStringLiteral("Folha"), QStringLiteral("Situação"),
                            QStringLiteral("Data"), QStringLiteral("Valor"), QStringLiteral("Favorecido"),
                            QStringLiteral("Documento"), QStringLiteral("Motivo"), QStringLiteral("Responsável")}};
    for (const Line &line : lines) {
        const std::optional<qint64> cents = centsOf(line);
        out << QStringList{CsvCells::text(groupTitle(line, books)),
                           CsvCells::code(line.number),
                           LeafStates::stateText(line.state),
                           dateText(lineDate(line)),
                           cents ? CsvCells::amount(*cents) : QString(),
                           CsvCells::text(line.cheque ? line.cheque->payee : QString()),
                           CsvCells::text(line.cheque ? line.cheque->document : QString()),
                           CsvCells::text(reasonOf(line)),
                           CsvCells::text(whoOf(line))};
    }
    // The totals come from the same lines, so they agree with the rows above.
    const LeafStates::Totals totals = LeafStates::totals(lines);
    // An empty row separates the lines from the table of counts per state.
    out << QStringList{} << QStringList{QStringLiteral("Situação"), QStringLiteral("Folhas")};
    for (const auto &[state, counter] : stateCounters)
        out << QStringList{LeafStates::stateText(state), QString::number(totals.of(state))};
    out << QStringList{QStringLiteral("Fora dos talões"), QString::number(totals.outsideBooks)}
        << QStringList{QStringLiteral("Valor impresso"), CsvCells::amount(totals.printedCents)};
    return CsvCells::file(out);
}

} // namespace kivo
