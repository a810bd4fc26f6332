/*
 * Builds the texts shared by the personalised cheque and its test print, and checks how they fit a
 * layout's page. The fit checks count from a field's starting column to the page's last one, so
 * room = columns - column + 1.
 */
#include "PersonalizedTexts.h"

#include "TextRoutines.h"

#include <QStringList>

namespace kivo {

QString framedAmount(Money amount)
{
    return QStringLiteral(" #") + amount.format() + QStringLiteral("# ");
}

AmountLines personalizedAmountLines(const QString &words, int width)
{
    const QStringList lines = wrapWords(words, width);
    // The later lines follow the second after a blank: glued, two words would run together.
    return {lines.value(0), lines.mid(1).join(u' ')};
}

std::optional<AmountLines> personalizedWordLines(const QString &words, const PersonalizedLayout &layout)
{
    const AmountLines lines = personalizedAmountLines(words, narrowAmountLine);
    const int columns = layout.pageFormat().columns;
    // With 80 columns and VL1B 30, the first line may have 51 characters; at 52 nothing is
    // returned.
    if (lines.line1.size() > columns - layout.VL1B + 1 || lines.line2.size() > columns - layout.VL2B + 1)
        return std::nullopt;
    return lines;
}

QList<CutField> personalizedCutFields(const ChequeData &data, const PersonalizedLayout &layout)
{
    const int columns = layout.pageFormat().columns;
    QList<CutField> cut;
    const auto check = [&](const char *caption, const QString &text, int column) {
        const int room = columns - column + 1;
        // A column below 1 is not checked. A column past the page gives negative room, which is
        // clamped to 0, so the whole text is listed as cut.
        if (column >= 1 && text.size() > room)
            cut.append({QString::fromLatin1(caption), qMax(room, 0), text.left(qMax(room, 0))});
    };
    check("Favorecido", data.payee, layout.FAVORB);
    check("Cidade", data.city, layout.CIDADEB);
    return cut;
}

QString plainLongMonthName(int month)
{
    // Lowercased after MesPorExtenso.
    return MesPorExtenso(month).toLower();
}

} // namespace kivo
