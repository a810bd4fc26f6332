/*
 * Declares the fields of the two cheque data files and writes and reads them through
 * DataPacketFile, joining each file name to the folder given. The cheque file takes any number of
 * rows, while the copy file is written with the single row passed. Reading names the pipeline as
 * the built-in reports expect it, "Cheque" or "Copia".
 */
#include "ChequeDataFiles.h"

#include "BuiltInReports.h"

#include <QDir>

namespace kivo {

namespace {
using Type = DataPacketFile::FieldType;
}

const QList<DataPacketFile::Field> &ChequeDataFiles::chequeFields()
{
    // Built once on the first call and returned by reference. The sizes cut text on writing; for
    // example, pBANCO keeps 6 characters.
    static const QList<DataPacketFile::Field> fields{
        {"pVALOR", Type::Text, 255},      {"pLINHA1", Type::Text, 255},  {"pLINHA2", Type::Text, 255},
        {"pFAVORECIDO", Type::Text, 255}, {"pCIDADE", Type::Text, 255},  {"pDIA", Type::Text, 255},
        {"pMES", Type::Text, 255},        {"pANO", Type::Text, 255},     {"pBANCO", Type::Text, 6},
        {"pAGENCIA", Type::Text, 20},     {"pCONTA", Type::Text, 20},    {"pCONTA_COMPLETA", Type::Text, 30},
        {"pCHEQUE", Type::Text, 20},      {"pDATA", Type::Date, 0},      {"pHISTORICO", Type::Memo, 0},
        {"pREFERENCIA", Type::Text, 60},
    };
    return fields;
}

const QList<DataPacketFile::Field> &ChequeDataFiles::copyFields()
{
    // CONTA_COMPLETA keeps 60 characters here against 30 in the cheque file. VALOR is written with
    // four decimals.
    static const QList<DataPacketFile::Field> fields{
        {"BANCO", Type::Text, 6},
        {"AGENCIA", Type::Text, 20},
        {"CONTA", Type::Text, 20},
        {"CONTA_COMPLETA", Type::Text, 60},
        {"CONTA_DESCRICAO", Type::Text, 60},
        {"CHEQUE", Type::Text, 20},
        {"VALOR", Type::Currency, 0},
        {"EXTENSO_LINHA1", Type::Text, 255},
        {"EXTENSO_LINHA2", Type::Text, 255},
        {"FAVORECIDO", Type::Text, 255},
        {"CIDADE", Type::Text, 120},
        {"DATA", Type::Date, 0},
        {"DIA", Type::Text, 2},
        {"MES", Type::Text, 30},
        {"ANO", Type::Text, 4},
        {"HISTORICO", Type::Memo, 0},
        {"REFERENCIA", Type::Text, 60},
        {"CFPRO", Type::Text, 30},
        {"CATEC", Type::Text, 30},
        {"CODLO", Type::Text, 30},
    };
    return fields;
}

QString ChequeDataFiles::writeChequeFile(const QString &programFolder, const QList<QVariantMap> &rows)
{
    const QString path = QDir(programFolder).filePath(chequeFileName);
    DataPacketFile::write(path, chequeFields(), rows);
    return path;
}

DataPipeline ChequeDataFiles::readChequeFile(const QString &programFolder)
{
    return DataPacketFile::read(QDir(programFolder).filePath(chequeFileName), BuiltInReports::chequePipeline);
}

QString ChequeDataFiles::writeCopyFile(const QString &dataFolder, const QVariantMap &row)
{
    const QString path = QDir(dataFolder).filePath(copyFileName);
    // Each write replaces the whole file with this one row.
    DataPacketFile::write(path, copyFields(), {row});
    return path;
}

DataPipeline ChequeDataFiles::readCopyFile(const QString &dataFolder)
{
    return DataPacketFile::read(QDir(dataFolder).filePath(copyFileName), BuiltInReports::copyPipeline);
}

} // namespace kivo
