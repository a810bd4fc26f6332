/*
 * Maps a paper bin name stored with a report to a QPrinter paper source, and applies it to a
 * printer. The name is made plain and searched for the words of the bins table, and the first
 * entry with any contained word wins. The order of the entries therefore settles overlapping
 * names. On Unix other than macOS, apply also writes the entry's InputSlot choice into the CUPS
 * engine's option list, which holds names and values in alternating positions.
 */
#include "PaperBin.h"

#include <QPrintEngine>
#include <array>

namespace kivo {

namespace {

struct BinWords {
    QPrinter::PaperSource source;
    const char *cupsSlot; // the standard PPD InputSlot choice
    std::array<const char *, 4> words;
};

// Checked in order: "Envelope manual" is a manual envelope, not any envelope.
const BinWords bins[] = {
    {QPrinter::Tractor, "Tractor", {"tracion", "trator", "tractor", "continu"}},
    {QPrinter::EnvelopeManual, "EnvManual", {"envelope manual", "manual envelope", "envmanual", nullptr}},
    {QPrinter::Envelope, "Envelope", {"envelope", nullptr, nullptr, nullptr}},
    {QPrinter::Manual, "Manual", {"manual", nullptr, nullptr, nullptr}},
    {QPrinter::LargeCapacity, "LargeCapacity", {"alta capacidade", "large capacity", "largecapacity", nullptr}},
    {QPrinter::Cassette, "Cassette", {"cassete", "cassette", nullptr, nullptr}},
    {QPrinter::Lower, "Lower", {"inferior", "lower", nullptr, nullptr}},
    {QPrinter::Middle, "Middle", {"meio", "middle", "central", nullptr}},
    {QPrinter::Upper, "Upper", {"superior", "upper", nullptr, nullptr}},
    {QPrinter::Auto, "Auto", {"auto", nullptr, nullptr, nullptr}},
};

// Lower case without accents, so "Alimentação Contínua" matches "continu".
QString plain(const QString &text)
{
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            out += c.toLower();
    // simplified collapses runs of spaces, so "Envelope  Manual" still contains "envelope manual".
    return out.simplified();
}

const BinWords *binOf(const QString &bin)
{
    const QString name = plain(bin);
    if (name.isEmpty())
        return nullptr;
    // "Bandeja inferior" becomes "bandeja inferior" and matches Lower; "Envelope manual" stops at
    // EnvelopeManual before the plain Envelope entry is tried.
    for (const auto &b : bins)
        for (const char *word : b.words)
            if (word && name.contains(QLatin1String(word)))
                return &b;
    return nullptr;
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// The CUPS print engine's key for its list of option names and values.
constexpr auto cupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

void setCupsInputSlot(QPrinter &printer, const char *slot)
{
    // Only native printer output with an engine gets the option; PDF output keeps the paper source
    // alone.
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.printEngine())
        return;
    QStringList options = printer.printEngine()->property(cupsOptionsKey).toStringList();
    const int at = options.indexOf(QStringLiteral("InputSlot"));
    // An InputSlot entry is replaced only at an even index (a name) with a value after it;
    // otherwise a new name and value pair is appended.
    if (at >= 0 && at % 2 == 0 && at + 1 < options.size())
        options[at + 1] = QLatin1String(slot);
    else
        options << QStringLiteral("InputSlot") << QLatin1String(slot);
    printer.printEngine()->setProperty(cupsOptionsKey, options);
}
#endif

} // namespace

std::optional<QPrinter::PaperSource> PaperBin::paperSource(const QString &bin)
{
    if (const BinWords *b = binOf(bin))
        return b->source;
    return std::nullopt;
}

void PaperBin::apply(const QString &bin, QPrinter &printer)
{
    const BinWords *b = binOf(bin);
    // An empty or unknown name leaves the printer untouched.
    if (!b)
        return;
    printer.setPaperSource(b->source);
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    setCupsInputSlot(printer, b->cupsSlot);
#endif
}

} // namespace kivo
