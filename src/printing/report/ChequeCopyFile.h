#pragma once

#include "ChequeData.h"
#include "ReportData.h"

#include <QString>
#include <optional>

namespace kivo {

class Prompt;
namespace fb {
class Attachment;
}

// What the copy and history reports print, as the issuing screen holds it. The texts that
// the copy prints without accents (amount lines, payee, city, month) come already turned
// into capitals without accents by the caller, with the text routines of the devices.
struct ChequeCopyRequest {
    ChequeData cheque;
    QString amountLine1; // the amount in words, lines of at most 50 characters
    QString amountLine2;
    QString payeeText;   // FAVORECIDO
    QString cityText;    // CIDADE
    QString monthText;   // MES: the long month name
    // ORDPG of the current row of the payment-order cheque list, when that list is shown.
    std::optional<int> listedOrder;
};

// Writes IMPCHEQUE_COPIA.XML and builds the commitment list "EMPENHOS" for the copy and
// history reports.
class ChequeCopyFile {
public:
    enum class Checks {
        Required, // the copy and history commands: a document must be chosen
        None,     // the "selected printer" commands: no checks and no commitment captions
    };

    struct Result {
        bool written = false; // false when a check stopped it (its message was shown)
        DataPipeline copy;        // "Copia"
        DataPipeline commitments; // "EMPENHOS"
    };

    ChequeCopyFile(fb::Attachment &attachment, Prompt &prompt) : m_attachment(attachment), m_prompt(prompt) {}

    // Throws ConversionError, before anything is written, for a blank or invalid value or date.
    Result write(const QString &dataFolder, const ChequeCopyRequest &request, Checks checks);

private:
    QVariantMap record(const ChequeCopyRequest &request);
    // The commitments of the order chosen by the condition on RATEIO_PAGAMENTO.ORDPG.
    QList<QVariantMap> orderCommitments(const QString &orderCondition, int order);
    bool requireDocument(const ChequeCopyRequest &request);

    fb::Attachment &m_attachment;
    Prompt &m_prompt;
};

} // namespace kivo
