/*
 * Reads and writes the issuing screen's PrinterOptions in one INI section. restore starts from the
 * options passed in and only overwrites what the file holds in a form it recognises, so the
 * caller's values survive missing or odd keys. save collects every key into a list and writes them
 * all in one call. Booleans are written as -1 or 0 and read back as any non-zero number or the
 * word True. The two sides are not symmetric: several keys are read on every restore but saved
 * only for the matrix printer, and LinhasMat and LinhasAntes are saved but never read.
 */
#include "PrinterOptionsFile.h"

#include "settings/IniFile.h"

namespace kivo {

namespace {

const QString section = QString::fromLatin1(PrinterOptionsFile::Section);

// A number is true when not zero; the words True and False are known; anything else is false.
bool readBoolean(const IniFile &file, const char *key)
{
    const QString text = file.readString(section, QLatin1String(key));
    bool isNumber = false;
    // "-1" and "1" read true, "0" false, "true" true, and an empty or missing value false.
    const int number = text.toInt(&isNumber);
    if (isNumber)
        return number != 0;
    return text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

// The keys a save writes, in order; they go to the file in one replacement.
using Changes = QList<std::pair<QString, QString>>;

void writeBoolean(Changes &changes, const char *key, bool value)
{
    // -1 rather than 1; readBoolean accepts both.
    changes.append({QLatin1String(key), value ? QStringLiteral("-1") : QStringLiteral("0")});
}

QString readText(const IniFile &file, const char *key)
{
    return file.readString(section, QLatin1String(key));
}

void writeText(Changes &changes, const char *key, const QString &value)
{
    changes.append({QLatin1String(key), value});
}

// The order in which the close picks the printer to write when the matrix is not chosen.
constexpr PrinterKind savingOrder[] = {PrinterKind::Bematech, PrinterKind::PertoChek, PrinterKind::Sotomaq,
                                       PrinterKind::Chronos,  PrinterKind::Elgin,     PrinterKind::Shalter,
                                       PrinterKind::Laser,    PrinterKind::Slip,      PrinterKind::Menno};

} // namespace

PrinterOptions PrinterOptionsFile::restore(PrinterOptions options) const
{
    const IniFile file(m_path);

    // ImpPadrao always replaces the given printer choice, even when the key is absent, so
    // printerKindFromStationValue decides what an empty value gives.
    options.printerKind = printerKindFromStationValue(readText(file, "ImpPadrao"));

    const QString serialPort = readText(file, "PortaSerial");
    // Only COM1..COM6 set the item; any other text keeps the given RgPortaSerial.
    for (int item = 0; item < 6; ++item)
        if (serialPort == QStringLiteral("COM%1").arg(item + 1))
            options.RgPortaSerial = item;

    const QString parallelPort = readText(file, "Paralela");
    // An empty Paralela falls back to LPT1, not to the cboLPT passed in.
    options.cboLPT = parallelPort.isEmpty() ? QStringLiteral("LPT1") : parallelPort;

    const QString speed = readText(file, "Kb");
    // An unknown or missing speed leaves all three as given; a known one checks exactly one of
    // them.
    if (speed == QLatin1String("128") || speed == QLatin1String("64") || speed == QLatin1String("24")) {
        options.opt128 = speed == QLatin1String("128");
        options.opt64 = speed == QLatin1String("64");
        options.opt24 = speed == QLatin1String("24");
    }

    const QString model = readText(file, "PertoModelo");
    // Same rule as the speed: only 501 or 502 change the pair.
    if (model == QLatin1String("501") || model == QLatin1String("502")) {
        options.opt501 = model == QLatin1String("501");
        options.opt502 = model == QLatin1String("502");
    }

    // These reads have no fallback: a missing key reads false, even where the screen's default is
    // true, as for chVis.
    options.ckNegrito = readBoolean(file, "Negrito");
    options.ckCanhoto = readBoolean(file, "Canhoto");

    SourceKind mode;
    // A value that sourceKindFromStationMode rejects keeps the given mode.
    if (sourceKindFromStationMode(readText(file, "Emp_OP"), mode))
        options.documentMode = mode;

    options.formsLF = file.readInteger(section, QStringLiteral("FormsLF"), 4);

    options.cheqLayout = readBoolean(file, "LayoutRB");
    options.ckFormulario = readBoolean(file, "Formulario");
    options.chPer = readBoolean(file, "Personalizado");
    options.chVis = readBoolean(file, "Visualizar");

    const QString pertoPort = readText(file, "PertoPorta");
    // Empty or "COM" selects COM; any other text, such as "LPT", selects LPT, so exactly one is
    // set.
    options.optPertoCOM = pertoPort.isEmpty() || pertoPort == QLatin1String("COM");
    options.optPertoLPT = !options.optPertoCOM;

    // A value that is not an item of the list (or not a number) selects the first format
    // instead of failing the screen's show.
    const QString dateFormat = readText(file, "BematechDATA");
    bool isNumber = false;
    const int item = dateFormat.toInt(&isNumber);
    // Only -1, 0 and 1 are kept: "1" selects item 1, and "5" or "abc" select 0.
    options.cboData = isNumber && item >= -1 && item <= 1 ? item : 0;
    return options;
}

void PrinterOptionsFile::save(const PrinterOptions &options) const
{
    // A disk that fills up halfway must not leave some options new and others old.
    Changes changes;

    // Only this branch writes the option checkboxes and line counts. For any other printer they
    // keep their last saved values.
    if (options.printerKind == PrinterKind::Matricial) {
        writeText(changes, "ImpPadrao", QStringLiteral("Matricial"));
        writeBoolean(changes, "Negrito", options.ckNegrito);
        writeBoolean(changes, "Canhoto", options.ckCanhoto);
        writeBoolean(changes, "Personalizado", options.chPer);
        writeBoolean(changes, "Visualizar", options.chVis);
        writeBoolean(changes, "Formulario", options.ckFormulario);
        writeText(changes, "LinhasMat", QString::number(options.linhasPrint));
        writeBoolean(changes, "LayoutRB", options.cheqLayout);
        writeText(changes, "LinhasAntes", QString::number(options.linhasRBuilder));
    } else {
        // Only kinds in savingOrder write ImpPadrao. With no printer chosen, or a kind outside the
        // list, the key is left as it was.
        for (const PrinterKind kind : savingOrder) {
            if (options.printerKind == kind) {
                writeText(changes, "ImpPadrao", QLatin1String(printerKindInfo(kind).stationValue));
                break;
            }
        }
    }

    // The first checked speed wins; with none checked, Kb is not written.
    if (options.opt128)
        writeText(changes, "Kb", QStringLiteral("128"));
    else if (options.opt64)
        writeText(changes, "Kb", QStringLiteral("64"));
    else if (options.opt24)
        writeText(changes, "Kb", QStringLiteral("24"));
    if (options.opt501)
        writeText(changes, "PertoModelo", QStringLiteral("501"));
    else if (options.opt502)
        writeText(changes, "PertoModelo", QStringLiteral("502"));

    // -1 leaves PortaSerial as it was in the file.
    if (options.RgPortaSerial >= 0 && options.RgPortaSerial <= 5)
        writeText(changes, "PortaSerial", QStringLiteral("COM%1").arg(options.RgPortaSerial + 1));
    // A blank port is not written and the file keeps its value; a non-blank one is written
    // untrimmed.
    if (!options.cboLPT.trimmed().isEmpty())
        writeText(changes, "Paralela", options.cboLPT);
    // Emp_OP is always written, as blank when no mode is chosen.
    writeText(changes, "Emp_OP", options.documentMode ? stationModeValue(*options.documentMode) : QString());
    if (options.optPertoCOM)
        writeText(changes, "PertoPorta", QStringLiteral("COM"));
    else if (options.optPertoLPT)
        writeText(changes, "PertoPorta", QStringLiteral("LPT"));
    // -1 is written as "-1", which restore accepts back.
    writeText(changes, "BematechDATA", QString::number(options.cboData));
    // Keys not in the list keep their values in the file.
    IniFile(m_path).writeStrings(section, changes);
}

} // namespace kivo
