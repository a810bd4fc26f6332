#pragma once

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QPointer>
#include <QToolButton>
#include <functional>
#include <memory>

namespace kivo {

struct AppContext;
class BematechPort;
class FlatMenuStyle;
class TDM;
class TdmRelatorios;

// The program's main window: a maximised frame holding at most one child window (the
// issuing screen or the bank register), with the header, the shortcut buttons, the menus
// that open every other screen and the Bematech printer's port and commands.
class TFrmPrincipalChq : public QMainWindow {
    Q_OBJECT
public:
    TFrmPrincipalChq(AppContext &context, TDM &dm, TdmRelatorios &reports, QWidget *parent = nullptr);
    ~TFrmPrincipalChq() override;

    // True when the first argument was not "ok": the program ends once the loop starts.
    bool endRequested() const { return m_endRequested; }

    QString ChequeSettingsFile;
    QString ConfiguredPrinter;
    int BematechResult() const;

    // Header
    QFrame *pnlCabecalho = nullptr;
    QLabel *imgBanner = nullptr;
    QLabel *lblImpressora = nullptr;
    QLabel *lblEntidade = nullptr;
    QPushButton *btnOcultarAtalhos = nullptr;
    QPushButton *btnExibirAtalhos = nullptr;
    QPushButton *btnSair = nullptr;
    // Shortcut panel
    QFrame *pnlAtalhos = nullptr;
    QToolButton *btnEmitirCheque = nullptr;
    QToolButton *btnCadastroBancos = nullptr;
    QMdiArea *mdiArea = nullptr;
    // Status bar panels
    QLabel *stbAno = nullptr;
    QLabel *stbEntidade = nullptr;
    QLabel *stbSistema = nullptr;
    QLabel *stbVersao = nullptr;

    // Main menu
    QMenu *mnCheque = nullptr, *mnProgramacao = nullptr, *mnCadastros = nullptr, *mnRelatorios = nullptr, *mnImpressao = nullptr,
          *mnConfiguracao = nullptr;
    // The four "Impressora Bematech" menus that follow the port.
    QList<QMenu *> bematechMenus;
    QList<QAction *> mainPortItems; // COM1..COM6, Nenhuma
    QList<QAction *> popupPortItems; // COM1..COM4, Nenhuma
    QMenu *PopupMenu1 = nullptr;

    void FormShow();
    void IniciaPorta(const QString &port);
    void SalvaPorta(const QString &port);
    void choosePort(const QString &port);
    void leaveWithPortRelease();
    void btnSairClick();
    void chooseMatrixPrinter();
    void setShortcutsVisible(bool visible);

    // The child-window rule: the child is closed and destroyed before the next one is made
    // and opened maximised; a child that closes itself takes its frame along.
    void openChild(const std::function<QWidget *()> &makeChild);
    QWidget *activeChild() const;
    // False when the child refused to close.
    bool closeChild();

    // The screens the menus and buttons open.
    void openIssuingScreen();
    void openBankRegister();
    void openChequeBooks();
    void openPrintedCheques();
    void openLeafReport();
    void openPersonalisedLayouts();
    void openParameters();
    void openContinuousForm();

    // Find a menu item by its object name (tests, and the wiring of later screens).
    QAction *menuItem(const QString &name) const;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The child closes first, so that it keeps its settings.
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void buildHeader();
    void buildShortcuts();
    void buildStatusBar();
    void buildMainMenu();
    void buildPopupMenu();
    // Reads the station file's port and printer keys, or writes them to a new station file.
    void startStationPorts();
    void checkBematechInstallation();
    void showConfiguredPrinter();
    void disableIssuing();
    // Reports an error of a creation step through the error handler; the window goes on.
    void reportCreationError();
    BematechPort &bematech();

    AppContext &m_context;
    TDM &m_dm;
    TdmRelatorios &m_reports;
    std::unique_ptr<FlatMenuStyle> m_menuStyle;
    std::unique_ptr<BematechPort> m_bematech;
    QPointer<class QMdiSubWindow> m_child;
    bool m_endRequested = false;
    bool m_stationFileExisted = false;
};

} // namespace kivo
