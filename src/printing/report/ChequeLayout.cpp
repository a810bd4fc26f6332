/*
 * Positions a cheque report's elements from the bank's LAYOUT_CHEQUE row and keeps the cheque's
 * texts from being cut. read loads the row, and placeChequeElements moves the named elements,
 * sizes the page and then sets fitText on the listed data fields. After rendering, cutChequeFields
 * names the ones that still came out cut. amountLinesProbe and amountLinesRoom work as a pair: the
 * caller renders a row whose amount lines hold the long probe text, and each line's room is the
 * length of what survived.
 */
#include "ChequeLayout.h"

#include "ReportDocument.h"
#include "ReportTemplate.h"
#include "firebird/Attachment.h"
#include "firebird/Statement.h"

namespace kivo {

namespace {

// The fields of the cheque reports that must print whole, with the names the clerk knows
// them by on the screen.
struct WholeField {
    const char *field;
    const char *caption;
};
// Both amount lines share one caption, and so do the three date parts, so a caption is reported
// once however many of its fields are cut.
constexpr WholeField wholeFields[] = {
    {"pVALOR", "Valor"},           {"pLINHA1", "Valor por extenso"}, {"pLINHA2", "Valor por extenso"},
    {"pFAVORECIDO", "Favorecido"}, {"pCIDADE", "Cidade"},            {"pDIA", "Data"},
    {"pMES", "Data"},              {"pANO", "Data"},
};

const WholeField *wholeField(const QString &field)
{
    for (const WholeField &f : wholeFields)
        if (field == QLatin1String(f.field))
            return &f;
    return nullptr;
}

void placeAt(ReportTemplate &design, const QString &name, double top, double left)
{
    // An element name the design lacks is skipped, and the others are still placed.
    if (ReportElement *e = design.element(name)) {
        e->top = top;
        e->left = left;
    }
}

// Longer than the words of the largest amount; a wide letter, so that a design in a
// proportional type is not measured generously.
const QString probeLine(255, u'M');

int roomOf(const ReportDocument &probe, const QString &field)
{
    if (probe.pages.isEmpty())
        return 0;
    // Only the first page is searched; a field not printed there has room 0.
    for (const RenderedItem &item : probe.pages.first().items)
        if (item.field == field)
            return int(item.text.size());
    return 0;
}

} // namespace

ChequeLayout ChequeLayout::read(fb::Attachment &attachment, const QString &bankCode)
{
    fb::Transaction transaction = attachment.begin(fb::TransactionOptions::readOnlyCommitted());
    const auto rows = fb::queryRows(
        transaction,
        QStringLiteral("SELECT TOP1, TOP2, TOP3, TOP4, TOP5, TOP6, TOP7,"
                       " LEFT1, LEFT2, LEFT3, LEFT4, LEFT5, LEFT6, LEFT7,"
                       " COALESCE(ESPACAOEXTENSO, 5), COALESCE(PAGEH, 69), COALESCE(PAGEW, 176)"
                       " FROM LAYOUT_CHEQUE WHERE BANCO = ?"),
        {bankCode});
    transaction.commit();
    ChequeLayout layout;
    if (rows.empty()) {
        // Without a row, every top and left stays 0 and the line spacing becomes 0, while the page
        // keeps 69 × 176 mm.
        layout.wordsLineSpacing = 0;
        return layout;
    }
    const QVariantList &row = rows.front();
    // Columns 0 to 6 are TOP1..TOP7, 7 to 13 are LEFT1..LEFT7, then spacing, height and width.
    for (int i = 0; i < 7; ++i) {
        layout.top[i] = row[i].toDouble();
        layout.left[i] = row[7 + i].toDouble();
    }
    layout.wordsLineSpacing = row[14].toDouble();
    layout.pageHeight = row[15].toDouble();
    layout.pageWidth = row[16].toDouble();
    return layout;
}

void placeChequeElements(ReportTemplate &design, const ChequeLayout &layout, int advanceMm)
{
    const auto &top = layout.top;
    const auto &left = layout.left;
    const double l = advanceMm;
    // The advance moves only the tops. For example, advance 10 and TOP1 20 put ppValor at 30 mm.
    placeAt(design, QStringLiteral("ppValor"), l + top[0], left[0]);
    placeAt(design, QStringLiteral("ppExtenso"), l + top[1], left[1]);
    placeAt(design, QStringLiteral("ppExtensofundo"), l + top[1], left[1]);
    // The second line of the words has no left of its own: it starts under the payee.
    const double secondLineTop = l + top[1] + layout.wordsLineSpacing;
    placeAt(design, QStringLiteral("ppExtenso1"), secondLineTop, left[2]);
    placeAt(design, QStringLiteral("ppExtenso1fundo"), secondLineTop, left[2]);
    placeAt(design, QStringLiteral("ppNome"), l + top[2], left[2]);
    placeAt(design, QStringLiteral("ppCidade"), l + top[3], left[3]);
    placeAt(design, QStringLiteral("ppDia"), l + top[4], left[4]);
    placeAt(design, QStringLiteral("ppMes"), l + top[5], left[5]);
    placeAt(design, QStringLiteral("ppAno"), l + top[6], left[6]);
    design.page.width = layout.pageWidth;
    design.page.height = layout.pageHeight;
    keepChequeTextsWhole(design);
}

void keepChequeTextsWhole(ReportTemplate &design)
{
    for (auto &band : design.bands)
        for (auto &e : band.elements)
            if (e.type == ElementType::DataField && wholeField(e.field))
                e.fitText = true;
}

QStringList cutChequeFields(const ReportDocument &document)
{
    QStringList captions;
    for (const RenderedPage &page : document.pages)
        for (const RenderedItem &item : page.items)
            if (const WholeField *f = item.cut ? wholeField(item.field) : nullptr;
                f && !captions.contains(QLatin1String(f->caption)))
                captions.append(QString::fromLatin1(f->caption));
    return captions;
}

QVariantMap amountLinesProbe(QVariantMap row)
{
    row.insert(QStringLiteral("pLINHA1"), probeLine);
    row.insert(QStringLiteral("pLINHA2"), probeLine);
    return row;
}

AmountLinesRoom amountLinesRoom(const ReportDocument &probe)
{
    return {roomOf(probe, QStringLiteral("pLINHA1")), roomOf(probe, QStringLiteral("pLINHA2"))};
}

} // namespace kivo
