#pragma once

#include "CachedTable.h"
#include "ChequeData.h"
#include "FieldAssignments.h"
#include "PrinterKind.h"
#include "options/PrinterOptions.h"
#include "SourceDocuments.h"
#include "context/Prompt.h"
#include "BankLayoutCache.h"

#include <QHash>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableView;
class QToolButton;

namespace kivo {

struct AppContext;
class BankAccountLoader;
class CachedTableModel;
class CommitmentLoader;
class ChequePreviewView;
class ControlStates;
class CopyCommands;
class DocumentLoading;
class IssuingScreenPort;
class PaymentOrderLoader;
class PaymentOrderQueue;
class PrintCommand;
class RadioGroup;
class RefundLoader;
class TransferLoader;
class TDM;
class TdmRelatorios;

// "Impressão de Cheques": the screen on which a cheque is composed from a source document
// (commitment, payment order, bank transfer or revenue refund), corrected, and sent to the
// chosen printer. The print, queue, copy and history commands read the cheque from its
// controls, which carry their names as members and object names.
class TImpCheque : public QWidget {
    Q_OBJECT
public:
    TImpCheque(AppContext &context, TDM &dm, QString chequeSettingsFile, QWidget *parent = nullptr);
    ~TImpCheque() override;

    // --- the cheque ---------------------------------------------------------------------
    QTabWidget *PageControl1;
    QWidget *TabCheque;
    QWidget *TabCopia;
    QLineEdit *edBanco;
    QLabel *lblBanco;
    QToolButton *SpeedButton1;
    QLineEdit *edAgencia;
    QLineEdit *edConta;
    QToolButton *SpeedButton2;
    QLineEdit *edCheque;
    QLabel *lblTalao; // the book of the number in edCheque
    QLineEdit *edValorCH;
    QLineEdit *edFavorecido;
    QLineEdit *edNomeOriginal;
    QLineEdit *edCidade;
    QLineEdit *EdtData;
    QPlainTextEdit *Memo1;
    QLabel *lblLinha;
    QLabel *Label12;
    QLabel *lblEMPRESA;
    QLabel *lblCFPRO;
    QLabel *lblCATEC;
    QLabel *lblCODLO;
    ChequePreviewView *imgPreview;
    QLabel *lblAvisoExtenso;

    // --- the source document ------------------------------------------------------------
    QGroupBox *GroupBox5;
    QRadioButton *empcheck;
    QRadioButton *ordemcheck;
    QRadioButton *transCheque;
    QRadioButton *recCheque;
    QLineEdit *de;

    QGroupBox *grupoEmpenho;
    QLineEdit *edEmpenho;
    QLineEdit *edEmpenhoSub;
    QPushButton *btnEmpenhos;
    QLabel *lblVadem;
    QLabel *lblDesco;
    QLabel *lblAnula;
    QLabel *lblLiqui;

    QGroupBox *grupoOrdem;
    QLineEdit *edOrdem;
    QPushButton *btnOp;
    QLineEdit *edChequeO;
    QLabel *nconta;
    QLabel *varCHEQUE;
    // The key (ORDPG, CHEQORD) of the order line loaded, which the print writes back to.
    QLabel *varORDPG;
    QLabel *varCHEQORD;
    QPushButton *btnOrdemMais;

    QGroupBox *grupoTransferencia;
    QLineEdit *edTransf;
    QPushButton *bitLocTransf;
    QLineEdit *edNumCheque;
    QLabel *lblContaO;
    QLabel *lblContaD;
    QLabel *lblTransValorCheque;

    QGroupBox *grupoReceita;
    QLineEdit *edReceita;
    QPushButton *locReceita;
    QLineEdit *edChequeR;
    QLabel *lblContaR;
    QLabel *varCHEQNLANC;

    QGroupBox *gbBaixa;
    QTableView *GridCheqord;
    QLabel *lblBaixaOrdem;
    QLabel *lblBaixaCheque;
    QLabel *lblBaixaConta;

    // The payment-order queue; its search and commands belong to the queue.
    QGroupBox *grupoListaOrdem;
    CachedTable cdsOrdPag{QStringLiteral("cdsOrdPag")};

    // --- printer choice and options -----------------------------------------------------
    QGroupBox *GroupBox3;
    QRadioButton *ckMatricial;
    QRadioButton *ckBematech;
    QRadioButton *ckLaser;
    QRadioButton *RBPerto_Chek;
    QRadioButton *CkSotomaq;
    QRadioButton *CkChronos;
    QRadioButton *ckELGIN;
    QRadioButton *ckSHALTER;
    QRadioButton *ckSlip;
    QRadioButton *ckMenno;

    QGroupBox *GroupBox4;
    QCheckBox *ckNegrito;
    QCheckBox *ckCanhoto;
    QCheckBox *chVer;
    RadioGroup *RGPerto_Check;
    RadioGroup *RgPortaSerial;
    QGroupBox *gbPer;
    QCheckBox *chPer;
    QCheckBox *chVis;
    QWidget *pnlLPT;
    QComboBox *cboLPT;
    QSpinBox *linhasPrint;
    QCheckBox *ckFormulario;
    QSpinBox *linhasRBuilder;
    QCheckBox *cheqLayout;
    QWidget *pnlDATA;
    QComboBox *cboData;

    QGroupBox *ppFrequencia;
    QGroupBox *grpPertoKb;
    QRadioButton *opt128;
    QRadioButton *opt64;
    QRadioButton *opt24;
    QGroupBox *grpPertoModelo;
    QRadioButton *opt501;
    QRadioButton *opt502;
    QGroupBox *RzGroupBox3;
    QRadioButton *optPertoCOM;
    QRadioButton *optPertoLPT;

    // --- commands -------------------------------------------------------------------------
    QPushButton *BitImpressao;
    QPushButton *BitCopia;
    QPushButton *BitEndoso;
    QPushButton *BitTeste;
    QPushButton *BitLayout;

    // --- screen members -------------------------------------------------------------------
    QString payeeCode;         // CODIF of the loaded document's creditor
    QString chequeDataSetting; // CADCLI.CHEQUE_DADOS, "N" when null
    int formsLF = 4;           // line feeds per cheque form
    bool keyPreview = true;    // the form sees keys before its controls

    // The cheque as it stands on the screen.
    ChequeData chequeData() const;
    std::optional<SourceKind> sourceKind() const;
    std::optional<PrinterKind> printerKind() const;
    PrinterOptions printerOptions() const;
    // In payment-order mode, the key of the order line loaded; nothing in other modes or when
    // no line is loaded.
    std::optional<OrderLineKey> loadedOrderLine() const;

    // The print, queue and copy commands of the screen's buttons.
    std::unique_ptr<PrintCommand> printCommand;
    PaymentOrderQueue *orderQueue;
    CopyCommands *copyCommands;
    // The template module the page reports load their stored designs from (none: built-in).
    void setReportModule(TdmRelatorios *reports);

    // --- handlers ---------------------------------------------------------------------------
    void BitImpressaoClick();
    void FormShow();
    void GridCheqordCellClick();
    void edEmpenhoSubExit();
    void edValorCHExit();
    void Memo1Change();
    void RgPortaSerialClick();

    // Fills the empty ones of bank, account, agency and cheque number from an earlier
    // printed cheque of the same document.
    void ACHA_CHEQUE(const QString &type, const QString &key1, const QString &key2);

    // For the print command: the queue is shown with rows and none is marked; the queue's
    // cursor is left on the first marked row (or past the last).
    bool NoQueueItemMarked();

    // Redraws the preview and the amount-in-words warning from the fields.
    void refreshPreview();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls and their layout (TImpChequeLayout.cpp, TImpChequePrinterPanel.cpp); what
    // they hold as values is read and written in TImpChequeValues.cpp.
    void buildControls();
    QWidget *buildChequeTab();
    QWidget *buildDocumentPanel();
    QWidget *buildPrinterPanel();
    QWidget *buildCommandBar();

    void connectHandlers();
    void mirrorChequeNumbers();
    void applyCommandLine();
    void focusModeField();
    void applyLock(const QString &lockSetting);
    void applyOptions(const PrinterOptions &options);
    void runRules(const std::function<void(ControlStates &)> &rule);
    // The mode buttons and the document each one stands for.
    QList<QPair<QRadioButton *, SourceKind>> modeButtons() const;
    // Checks the mode's button without running its click, and shows the mode.
    void chooseMode(SourceKind kind);
    void showMode(SourceKind kind);
    void showBaixaLine();

    bool keyPress(QWidget *widget, QKeyEvent *event);
    void onFocusIn(QWidget *widget);
    void onFocusOut(QWidget *widget);

    AppContext &m_context;
    TDM &m_dm;
    QString m_chequeSettingsFile;
    SourceDocuments m_documents;
    CachedTableModel *m_cheqOrdModel = nullptr;
    // The screen's own controls by name (dialogs opened on it are not among them).
    QHash<QString, QWidget *> m_controls;
    BankLayoutCache m_previewLayouts;
    // The document loads, through the screen's port.
    std::unique_ptr<IssuingScreenPort> m_port;
    std::unique_ptr<DocumentLoading> m_loading;
    std::unique_ptr<CommitmentLoader> m_commitments;
    std::unique_ptr<PaymentOrderLoader> m_orders;
    std::unique_ptr<TransferLoader> m_transfers;
    std::unique_ptr<RefundLoader> m_refunds;
    std::unique_ptr<BankAccountLoader> m_bankAccount;
    bool m_shown = false;
    // While the screen is set up (shown the first time, in its frame) and once it closes, the
    // focus moves are the screen's own, not the user's: no enter or exit handler runs for them.
    bool m_quietFocus = true;
};

} // namespace kivo
