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
    const int number = text.toInt(&isNumber);
    if (isNumber)
        return number != 0;
    return text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

void writeBoolean(IniFile &file, const char *key, bool value)
{
    file.writeString(section, QLatin1String(key), value ? QStringLiteral("-1") : QStringLiteral("0"));
}

QString readText(const IniFile &file, const char *key)
{
    return file.readString(section, QLatin1String(key));
}

void writeText(IniFile &file, const char *key, const QString &value)
{
    file.writeString(section, QLatin1String(key), value);
}

// The order in which the close picks the printer to write when the matrix is not chosen.
constexpr PrinterKind savingOrder[] = {PrinterKind::Bematech, PrinterKind::PertoChek, PrinterKind::Sotomaq,
                                       PrinterKind::Chronos,  PrinterKind::Elgin,     PrinterKind::Shalter,
                                       PrinterKind::Laser,    PrinterKind::Slip,      PrinterKind::Menno};

} // namespace

PrinterOptions PrinterOptionsFile::restore(PrinterOptions options) const
{
    const IniFile file(m_path);

    options.printerKind = printerKindFromStationValue(readText(file, "ImpPadrao"));

    const QString serialPort = readText(file, "PortaSerial");
    for (int item = 0; item < 6; ++item)
        if (serialPort == QStringLiteral("COM%1").arg(item + 1))
            options.RgPortaSerial = item;

    const QString parallelPort = readText(file, "Paralela");
    options.cboLPT = parallelPort.isEmpty() ? QStringLiteral("LPT1") : parallelPort;

    const QString speed = readText(file, "Kb");
    if (speed == QLatin1String("128") || speed == QLatin1String("64") || speed == QLatin1String("24")) {
        options.opt128 = speed == QLatin1String("128");
        options.opt64 = speed == QLatin1String("64");
        options.opt24 = speed == QLatin1String("24");
    }

    const QString model = readText(file, "PertoModelo");
    if (model == QLatin1String("501") || model == QLatin1String("502")) {
        options.opt501 = model == QLatin1String("501");
        options.opt502 = model == QLatin1String("502");
    }

    options.ckNegrito = readBoolean(file, "Negrito");
    options.ckCanhoto = readBoolean(file, "Canhoto");

    SourceKind mode;
    if (sourceKindFromStationMode(readText(file, "Emp_OP"), mode))
        options.documentMode = mode;

    options.formsLF = file.readInteger(section, QStringLiteral("FormsLF"), 4);

    options.cheqLayout = readBoolean(file, "LayoutRB");
    options.ckFormulario = readBoolean(file, "Formulario");
    options.chPer = readBoolean(file, "Personalizado");
    options.chVis = readBoolean(file, "Visualizar");

    const QString pertoPort = readText(file, "PertoPorta");
    options.optPertoCOM = pertoPort.isEmpty() || pertoPort == QLatin1String("COM");
    options.optPertoLPT = !options.optPertoCOM;

    // A value that is not an item of the list (or not a number) selects the first format
    // instead of failing the screen's show.
    const QString dateFormat = readText(file, "BematechDATA");
    bool isNumber = false;
    const int item = dateFormat.toInt(&isNumber);
    options.cboData = isNumber && item >= -1 && item <= 1 ? item : 0;
    return options;
}

void PrinterOptionsFile::save(const PrinterOptions &options) const
{
    IniFile file(m_path);

    if (options.printerKind == PrinterKind::Matricial) {
        writeText(file, "ImpPadrao", QStringLiteral("Matricial"));
        writeBoolean(file, "Negrito", options.ckNegrito);
        writeBoolean(file, "Canhoto", options.ckCanhoto);
        writeBoolean(file, "Personalizado", options.chPer);
        writeBoolean(file, "Visualizar", options.chVis);
        writeBoolean(file, "Formulario", options.ckFormulario);
        file.writeInteger(section, QStringLiteral("LinhasMat"), options.linhasPrint);
        writeBoolean(file, "LayoutRB", options.cheqLayout);
        file.writeInteger(section, QStringLiteral("LinhasAntes"), options.linhasRBuilder);
    } else {
        for (const PrinterKind kind : savingOrder) {
            if (options.printerKind == kind) {
                writeText(file, "ImpPadrao", QLatin1String(printerKindInfo(kind).stationValue));
                break;
            }
        }
    }

    if (options.opt128)
        writeText(file, "Kb", QStringLiteral("128"));
    else if (options.opt64)
        writeText(file, "Kb", QStringLiteral("64"));
    else if (options.opt24)
        writeText(file, "Kb", QStringLiteral("24"));
    if (options.opt501)
        writeText(file, "PertoModelo", QStringLiteral("501"));
    else if (options.opt502)
        writeText(file, "PertoModelo", QStringLiteral("502"));

    if (options.RgPortaSerial >= 0 && options.RgPortaSerial <= 5)
        writeText(file, "PortaSerial", QStringLiteral("COM%1").arg(options.RgPortaSerial + 1));
    if (!options.cboLPT.trimmed().isEmpty())
        writeText(file, "Paralela", options.cboLPT);
    writeText(file, "Emp_OP", options.documentMode ? stationModeValue(*options.documentMode) : QString());
    if (options.optPertoCOM)
        writeText(file, "PertoPorta", QStringLiteral("COM"));
    else if (options.optPertoLPT)
        writeText(file, "PertoPorta", QStringLiteral("LPT"));
    file.writeInteger(section, QStringLiteral("BematechDATA"), options.cboData);
}

} // namespace kivo
