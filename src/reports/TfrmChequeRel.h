#pragma once

#include "CachedTable.h"
#include "ChequeSearch.h"

#include <QDialog>
#include <functional>
#include <optional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

namespace kivo {

struct AppContext;
class ChequeHistoryModel;
class ChequeListModel;
class Report;
struct ReportTemplate;
class TDM;
class TdmRelatorios;

// "Localiza Cheques Impressos": finds the printed cheques of the register by recording date,
// cheque date, account, bank, printer or number; prints their list and copies, changes the
// layouts of both reports, marks a cheque deleted and exports the list to a spreadsheet.
class TfrmChequeRel : public QDialog {
    Q_OBJECT
public:
    TfrmChequeRel(AppContext &context, TDM &dm, TdmRelatorios &reports, QWidget *parent = nullptr);
    ~TfrmChequeRel() override;

    static inline const QString screenName = QStringLiteral("frmChequeRel");
    static inline const QString listTemplateFile = QStringLiteral("CHEQYES_REL_IMPRESSOS.RTM");

    // The file chosen for the export (empty: cancelled); replaceable in tests.
    std::function<QString(const QString &proposed)> chooseExportFile;

    void FormShow();
    void RGLocalizaClick();
    void frm_Cheque_RelClick();
    void BBPrimeiro_RegistroClick();
    void BBRegistro_AnteriorClick();
    void BBProximo_RegistroClick();
    void BBUltimo_RegistroClick();
    void BBImprimeClick();
    void BitLayoutClick();
    void ImprimirnaImpressoraSelecionada1Click();
    void ImprimirnaLaserJatodeTinta1Click();
    void AlteraroLayoutdaImpressodoCheque1Click();
    void AlteraroLayoutdaImpressodaCpiadoCheque1Click();
    void RelListaPreviewFormCreate(ReportTemplate &design);
    void btnExcluirChequeClick();
    // "Inutilizar": voids the selected printed cheque with its reason (marked deleted, void recorded).
    void btnInutilizarClick();
    void btnExportarClick();

    CachedTable CDSLocaliza{QStringLiteral("CDSLocaliza")};
    Report *RelLista;
    Report *RelCopia;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The controls and their layout (TfrmChequeRel.cpp).
    void buildControls();
    QWidget *buildFilters();
    QWidget *buildButtons();
    void buildMenus();
    // The search (TfrmChequeRelSearch.cpp); printing and the actions are in
    // TfrmChequeRelReports.cpp and TfrmChequeRelActions.cpp.
    ChequeSearchFilter currentFilter() const;
    QLineEdit *dateField(ChequeSearch::Field field) const;
    void showPayeeColumns();
    // Widens the columns of short values (dates, numbers, amounts) to the widest value listed.
    void fitValueColumns();
    void showTotals();
    void followCurrentRow(int row);
    bool refuseEmptyList(const QString &text);
    // The selected cheque's history (TfrmChequeRelHistory.cpp).
    QWidget *buildHistory();
    void showHistory();
    bool hasLedger();
    void setReportData(Report &report);
    void printReport(Report &report);

    AppContext &m_context;
    TDM &m_dm;
    TdmRelatorios &m_reports;
    bool m_shown = false;
    ChequeSearchFilter m_lastFilter; // of the list on the grid

    QLineEdit *EvDateEdit1;
    QLineEdit *EvDateEdit2;
    QLineEdit *evDatDataNoChDe;
    QLineEdit *evDatDataNoChAte;
    QGroupBox *RGLocaliza;
    QButtonGroup *RGLocalizaItems;
    QLineEdit *MkEdtLocaliza;
    QGroupBox *RadioOrdem;
    QButtonGroup *RadioOrdemItems;
    QGroupBox *rbAgrupar;
    QButtonGroup *rbAgruparItems;
    QCheckBox *chInc;
    QPushButton *frm_Cheque_Rel;
    QPushButton *BitLayout;
    QPushButton *BBImprime;
    QPushButton *btnExcluirCheque;
    QPushButton *btnInutilizar;
    QPushButton *btnExportar;
    QPushButton *BBPrimeiro_Registro;
    QPushButton *BBRegistro_Anterior;
    QPushButton *BBProximo_Registro;
    QPushButton *BBUltimo_Registro;
    QTableView *DBGCheques;
    ChequeListModel *m_model;
    QLabel *lblTotais;
    QTableView *DBGHistorico;
    ChequeHistoryModel *m_history;
    QLabel *lblHistorico;
    std::optional<bool> m_hasLedger; // read once, when the first history is shown
    QMenu *popImprimir;
    QAction *ImprimirnaImpressoraSelecionada1;
    QAction *ImprimirnaLaserJatodeTinta1;
    QMenu *popLayout;
    QAction *AlteraroLayoutdaImpressodoCheque1;
    QAction *AlteraroLayoutdaImpressodaCpiadoCheque1;
};

} // namespace kivo
