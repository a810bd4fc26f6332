#pragma once

#include "ReportData.h"

#include <QList>
#include <QString>
#include <QVariantMap>

namespace kivo {

// A small table handed from a printing command to its report through a file: the field
// definitions and the rows, as XML:
//
//   <DADOS formato="kivo-dados" versao="1">
//     <CAMPOS><CAMPO nome="pVALOR" tipo="texto" tamanho="255"/> ...</CAMPOS>
//     <REGISTROS><REGISTRO><pVALOR>(1.234,56)</pVALOR> ...</REGISTRO> ...</REGISTROS>
//   </DADOS>
//
// Types: texto and memo (text), data (yyyy-mm-dd), moeda (exact, four decimals: "1234.5600"),
// inteiro, real. A null value has no element. Texts longer than their size are cut to it.
class DataPacketFile {
public:
    enum class FieldType { Text, Memo, Date, Currency, Integer, Float };
    struct Field {
        QString name;
        FieldType type = FieldType::Text;
        int size = 0; // characters, texts only
    };

    // Replaces the file as a whole (a reader never sees half a file); a new file is readable
    // by the station's users only. Throws Error.
    static void write(const QString &path, const QList<Field> &fields, const QList<QVariantMap> &rows);

    // The rows with values of their declared types (moeda as Numeric). Throws Error with a
    // Portuguese text when the file is missing or is not one of ours.
    static DataPipeline read(const QString &path, const QString &pipelineName);
};

} // namespace kivo
