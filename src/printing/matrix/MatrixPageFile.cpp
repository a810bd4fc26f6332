/*
 * Saves and loads a matrix page as a JSON object holding the format numbers and two parallel
 * arrays with one entry per line: the trimmed text, and a mask with '*' under bold cells. Loading
 * checks the format fields against fixed ranges before any page is built, and cleans every text
 * through matrixPrintable. Saving hands the JSON bytes to FileWriter.
 */
#include "MatrixPageFile.h"

#include "Error.h"
#include "MatrixText.h"
#include "files/FileWriter.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kivo {

namespace {
constexpr int MaxLines = 1000;
constexpr int MaxColumns = 1000;

Error unreadable(const QString &path)
{
    return Error(QStringLiteral("O arquivo %1 não contém uma impressão válida.").arg(path));
}

bool validPitch(int value)
{
    return value == 10 || value == 12 || value == 17 || value == 20;
}
} // namespace

void MatrixPageFile::save(const MatrixPage &page, const QString &path)
{
    const MatrixPageFormat &format = page.format();
    QJsonArray text;
    QJsonArray bold;
    for (int line = 1; line <= format.lines; ++line) {
        const QString characters = page.lineText(line);
        // The mask is only as long as the trimmed text, so bold on trailing blanks is not kept;
        // the encoder never prints those blanks anyway.
        QString mask(characters.size(), QLatin1Char(' '));
        for (int column = 1; column <= characters.size(); ++column)
            if (page.cell(line, column).bold)
                mask[column - 1] = QLatin1Char('*');
        text.append(characters);
        bold.append(mask);
    }
    const QJsonObject root{{QStringLiteral("linesPerInch"), format.linesPerInch},
                           {QStringLiteral("lines"), format.lines},
                           {QStringLiteral("columns"), format.columns},
                           {QStringLiteral("pitch"), static_cast<int>(format.pitch)},
                           {QStringLiteral("text"), text},
                           {QStringLiteral("bold"), bold}};
    FileWriter::write(path, QJsonDocument(root).toJson());
}

MatrixPage MatrixPageFile::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(path, file.errorString()));
    // Malformed JSON or a root that is not an object yields an empty object. Its missing fields
    // read as 0 and fail the checks below, so a broken file throws the same unreadable error.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    MatrixPageFormat format;
    format.linesPerInch = root.value(QStringLiteral("linesPerInch")).toInt();
    format.lines = root.value(QStringLiteral("lines")).toInt();
    format.columns = root.value(QStringLiteral("columns")).toInt();
    const int pitch = root.value(QStringLiteral("pitch")).toInt();
    if ((format.linesPerInch != 6 && format.linesPerInch != 8) || !validPitch(pitch)
        || format.lines < 1 || format.lines > MaxLines || format.columns < 1 || format.columns > MaxColumns)
        throw unreadable(path);
    format.pitch = static_cast<MatrixPitch>(pitch);

    const QJsonArray text = root.value(QStringLiteral("text")).toArray();
    const QJsonArray bold = root.value(QStringLiteral("bold")).toArray();
    // Fewer text lines than the format holds is accepted and the remaining lines stay blank; more
    // lines reject the file instead of being cut.
    if (text.size() > format.lines)
        throw unreadable(path);
    MatrixPage page(format);
    for (int line = 1; line <= text.size(); ++line) {
        // A file is outside input: nothing in it may reach the printer as a command.
        const QString characters = matrixPrintable(text.at(line - 1).toString());
        // QJsonArray::at gives an undefined value past the end, whose string is empty, and mid
        // past the end of the mask is empty too. A short or missing bold array therefore leaves
        // those cells normal.
        const QString mask = bold.at(line - 1).toString();
        for (int column = 1; column <= characters.size(); ++column)
            page.setCell(line, column,
                         {characters.at(column - 1), mask.mid(column - 1, 1) == QLatin1String("*")});
    }
    return page;
}

} // namespace kivo
