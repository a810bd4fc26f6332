/*
 * Reads the issuing screen's widgets into the plain values the printing code takes, and writes
 * printer options back to them. chequeData() copies the field texts. printRequest() adds the
 * document mode, the loaded payment-order line, the printer options and the queue request.
 * applyOptions() takes the reverse path for the options. Mode and printer kind are found by
 * scanning radio buttons for the checked one.
 */
#include "TImpCheque.h"

#include "ControlStates.h"
#include "PaymentOrderQueue.h"
#include "PrinterOptionControls.h"
#include "module/TDM.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

// The cheque, the mode and the printer options as the issuing screen's controls hold them.
namespace kivo {

ChequeData TImpCheque::chequeData() const
{
    ChequeData data;
    // With no mode button checked, the cheque is treated as a commitment, while printRequest's
    // document.kind keeps the empty value.
    data.sourceKind = sourceKind().value_or(SourceKind::Commitment);
    data.bankCode = edBanco->text();
    data.bankName = lblBanco->text();
    data.agency = edAgencia->text();
    data.account = edConta->text();
    data.chequeNumber = edCheque->text();
    data.orderChequeNumber = edChequeO->text();
    data.transferChequeNumber = edNumCheque->text();
    data.revenueChequeNumber = edChequeR->text();
    data.amountText = edValorCH->text();
    data.payee = edFavorecido->text();
    data.originalPayee = edNomeOriginal->text();
    data.city = edCidade->text();
    data.dateText = EdtData->text();
    data.history = Memo1->toPlainText();
    // Held in a member, not read from a widget.
    data.payeeCode = payeeCode;
    data.commitmentNumber = edEmpenho->text();
    data.commitmentParcel = edEmpenhoSub->text();
    data.paymentOrder = edOrdem->text();
    data.transfer = edTransf->text();
    data.revenueEntry = edReceita->text();
    data.commitmentEntity = lblEMPRESA->text();
    data.functionalProgramme = lblCFPRO->text();
    data.economicCategory = lblCATEC->text();
    data.localCode = lblCODLO->text();
    return data;
}

std::optional<SourceKind> TImpCheque::sourceKind() const
{
    // The first checked button in modeButtons() order wins; none checked gives nullopt.
    for (const auto &[button, kind] : modeButtons())
        if (button->isChecked())
            return kind;
    return std::nullopt;
}

std::optional<OrderLineKey> TImpCheque::loadedOrderLine() const
{
    // Only payment-order mode has a loaded order line; any other mode, or none, gives nullopt.
    if (sourceKind() != SourceKind::PaymentOrder)
        return std::nullopt;
    return OrderLineKey::fromTexts(varORDPG->text(), varCHEQORD->text());
}

PrintRequest TImpCheque::printRequest()
{
    PrintRequest request;
    request.cheque = chequeData();
    request.document.kind = sourceKind();
    request.document.orderLine = loadedOrderLine();
    // isHidden() reflects only the widget's own hidden flag, so the group counts as shown even
    // while an ancestor is not visible.
    request.document.orderFieldsShown = !grupoOrdem->isHidden();
    const CachedTable &listedLines = m_dm.cdsCheqOrd;
    // The order is read from the table's current row only when the lines group is shown and the
    // table is open with at least one row.
    if (!gbBaixa->isHidden() && listedLines.isOpen() && !listedLines.isEmpty())
        request.document.listedOrder = listedLines.value(QStringLiteral("ORDPG")).toInt();
    request.options = printerOptions();
    request.parallelPortItem = cboLPT->currentIndex();
    request.chequeDataSetting = chequeDataSetting;
    request.queue = orderQueue->request();
    return request;
}

std::optional<PrinterKind> TImpCheque::printerKind() const
{
    for (const PrinterKindInfo &info : printerKinds())
        if (auto *button = findChild<QRadioButton *>(QLatin1String(info.radioButton)); button && button->isChecked())
            return info.kind;
    return std::nullopt;
}

PrinterOptions TImpCheque::printerOptions() const
{
    PrinterOptions options = PrinterOptionControls::read(ControlStates::read(*this, PrinterOptionControls::controls()));
    // formsLF has no control, so it comes from the member instead.
    options.formsLF = formsLF;
    return options;
}

void TImpCheque::applyOptions(const PrinterOptions &options)
{
    // Starts from the present states of the listed controls and lets write() change them from the
    // options before they are put back on the screen.
    ControlStates states = ControlStates::read(*this, PrinterOptionControls::controls());
    PrinterOptionControls::write(options, states);
    states.write(*this);
    formsLF = options.formsLF;
    // The mode is switched last, and only when the options name one; otherwise the current mode
    // stays.
    if (options.documentMode)
        chooseMode(*options.documentMode);
}

} // namespace kivo
