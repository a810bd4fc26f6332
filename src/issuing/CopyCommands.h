#pragma once

#include "ChequeData.h"

#include <QObject>

class QAction;
class QMenu;
class QPushButton;

namespace kivo {

struct AppContext;
struct ChequeCopyRequest;
struct PrintRequest;
class PrintScreenPort;
class Report;
class TDM;
class TdmRelatorios;

// The screen's buttons the commands answer, and under which their menus open.
struct CopyButtons {
    QPushButton *copy;    // BitCopia
    QPushButton *endorse; // BitEndoso
    QPushButton *layout;  // BitLayout
    QPushButton *test;    // BitTeste
};

// The issuing screen's copy, history, printer-test and layout commands. None records
// anything: they print what the screen's request holds, as often as asked.
class CopyCommands : public QObject {
    Q_OBJECT
public:
    // Without a template module the page reports print their built-in designs and the
    // layout items do nothing.
    CopyCommands(PrintScreenPort &screen, const CopyButtons &buttons, AppContext &context, TDM &dm,
                 TdmRelatorios *reports);
    void setReportModule(TdmRelatorios *reports) { m_reports = reports; }

    QMenu *popImprimir;
    QAction *ImprimirnaImpressoraSelecionada1;
    QAction *ImprimirnaLaserJatodeTinta1;
    QMenu *popEndoso;
    QAction *MenuItem1;
    QAction *MenuItem3;
    QMenu *popLayout;
    QAction *AlteraroLayoutdaImpressodoCheque1;
    QAction *AlteraroLayoutdaImpressodaCpiadoCheque1;
    QAction *AlteraroLayoutdaImpressodoHistricodoCheque1;

    // The screen's page reports, found by their names among its window's children.
    Report *RelatorioAvulso;
    Report *RelCopia;
    Report *RelHist;

    void BitCopiaClick();
    void BitEndosoClick();
    void BitLayoutClick();
    void ImprimirnaImpressoraSelecionada1Click();
    void ImprimirnaLaserJatodeTinta1Click();
    void MenuItem1Click();
    void MenuItem3Click();
    void BitTesteClick();
    void AlteraroLayoutdaImpressodoCheque1Click();
    void AlteraroLayoutdaImpressodaCpiadoCheque1Click();
    void AlteraroLayoutdaImpressodoHistricodoCheque1Click();

private:
    QMenu *buttonMenu(QPushButton *button, const char *name);
    // False, after the message, when the queue is shown with orders.
    bool availableWithoutQueue();
    bool matrixCopyChecksPass(const ChequeData &cheque);
    bool bankGiven(const ChequeData &cheque);
    // Page copy or history (RelCopia or RelHist): `withChecks` for the "Laser/Jato de
    // Tinta" items (document checks and the commitment captions).
    void printPageReport(Report &report, bool withChecks);
    static ChequeCopyRequest copyRequest(const PrintRequest &request);
    void notAvailable(const QString &text);
    void editLayout(Report &report, bool loadDataFiles);
    QString dataFolder() const;

    PrintScreenPort &m_screen;
    CopyButtons m_buttons;
    AppContext &m_context;
    TDM &m_dm;
    TdmRelatorios *m_reports;
};

} // namespace kivo
