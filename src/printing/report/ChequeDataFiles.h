#pragma once

#include "DataPacketFile.h"

namespace kivo {

// The two files through which the printing commands hand a cheque to its reports, and the
// layout editor reads the last one printed.
//
// IMPCHEQUE.XML (program folder), one row per cheque, pipeline "Cheque":
//   pVALOR, pLINHA1, pLINHA2, pFAVORECIDO, pCIDADE, pDIA, pMES, pANO (text 255), pBANCO (6),
//   pAGENCIA, pCONTA (20), pCONTA_COMPLETA (30), pCHEQUE (20), pDATA (date),
//   pHISTORICO (memo), pREFERENCIA (60).
// IMPCHEQUE_COPIA.XML (data folder), exactly one row, pipeline "Copia":
//   BANCO (6), AGENCIA, CONTA (20), CONTA_COMPLETA, CONTA_DESCRICAO (60), CHEQUE (20),
//   VALOR (currency), EXTENSO_LINHA1, EXTENSO_LINHA2, FAVORECIDO (255), CIDADE (120),
//   DATA (date), DIA (2), MES (30), ANO (4), HISTORICO (memo), REFERENCIA (60),
//   CFPRO, CATEC, CODLO (30).
// Rows are maps from these field names to values.
class ChequeDataFiles {
public:
    static inline const QString chequeFileName = QStringLiteral("IMPCHEQUE.XML");
    static inline const QString copyFileName = QStringLiteral("IMPCHEQUE_COPIA.XML");

    static const QList<DataPacketFile::Field> &chequeFields();
    static const QList<DataPacketFile::Field> &copyFields();

    static QString writeChequeFile(const QString &programFolder, const QList<QVariantMap> &rows);
    static DataPipeline readChequeFile(const QString &programFolder);
    static QString writeCopyFile(const QString &dataFolder, const QVariantMap &row);
    static DataPipeline readCopyFile(const QString &dataFolder);
};

} // namespace kivo
