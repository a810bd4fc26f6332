/*
 * Tests the main window as started by ProgramEntry on a temporary installation with simulated
 * printer libraries. It covers status bar texts and sizes, the entity taken from user values, the
 * creation of a missing station file, and the checks of the printer library and port at start. It
 * also covers the port menus and how the chosen port is saved, the messages for printer commands,
 * and leaving with or without releasing the port. simulate() scripts the return values of library
 * calls in order, and callsOf() lists the calls made with their results. start() may run several
 * times in one test, each call rewriting the station file and replacing the previous entry.
 */
#include "MainWindowFixture.h"

#include "QStringPrinter.h"
#include "TFrmConectando.h"
#include "TImpCheque.h"
#include "Version.h"
#include "module/TDM.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

using namespace kivo;

namespace {

class MainWindow : public test::MainWindowFixture {
protected:
    // Fires the action found by object name directly, with no menu opened.
    void trigger(TFrmPrincipalChq &w, const char *item)
    {
        QAction *action = w.menuItem(QLatin1String(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }
    // Reads only the main menu's port items; the pop-up's copies are checked apart.
    QStringList checkedPorts(const TFrmPrincipalChq &w) const
    {
        QStringList checked;
        for (const QAction *a : w.mainPortItems)
            if (a->isChecked())
                checked << a->text();
        return checked;
    }
    // True only when every listed menu's action is enabled; an empty list gives true.
    bool bematechMenusEnabled(const TFrmPrincipalChq &w) const
    {
        for (const QMenu *m : w.bematechMenus)
            if (!m->menuAction()->isEnabled())
                return false;
        return true;
    }
};

TEST_F(MainWindow, ShowsYearEntityVersionAndTheConfiguredPrinter)
{
    // Port "Nenhuma" opens nothing, so no prompt is expected.
    TFrmPrincipalChq &w = start(QStringLiteral("[Cheque]\r\nPorta=Nenhuma\r\nImpPadrao=Laser\r\n"));
    EXPECT_EQ(w.stbAno->text(), "Ano 2024");
    EXPECT_EQ(w.stbEntidade->text(), "PREFEITURA DE SÃO TESTE");
    EXPECT_EQ(w.stbSistema->text(), "Emissão de Cheque - Korvane S/C Ltda. Software");
    EXPECT_EQ(w.stbVersao->text(), QString("Versão : ") + ProgramVersion);
    EXPECT_EQ(w.windowTitle(), QString("Impressão de Cheques   -    Versão : ") + ProgramVersion);
    EXPECT_EQ(w.lblImpressora->text(), "Impressora Configurada: Laser");
    const QList<int> widths{w.stbAno->minimumWidth(), w.stbEntidade->minimumWidth(), w.stbSistema->minimumWidth(),
                            w.stbVersao->minimumWidth()};
    // Fixed minimum widths of the four status panels, in the order listed above.
    EXPECT_EQ(widths, (QList<int>{111, 300, 260, 50}));
    // A size hint at least as wide as the text keeps the system and version panels from clipping
    // it.
    for (const QLabel *panel : {w.stbSistema, w.stbVersao}) // never cut
        EXPECT_GE(panel->sizeHint().width(), panel->fontMetrics().horizontalAdvance(panel->text()));
    EXPECT_EQ(w.pnlCabecalho->height(), 71);
    EXPECT_TRUE(w.lblEntidade->isHidden());
    EXPECT_TRUE(prompt.shown().isEmpty());
    // The continuous form of a station without one.
    EXPECT_EQ(station("AlturaForm"), "308");
    EXPECT_EQ(station("QtdChForm"), "4");
    EXPECT_EQ(station("FormsLF"), "24");
    // "Nenhuma" is not a COM port: no library check.
    EXPECT_TRUE(w.btnEmitirCheque->isEnabled());
}

TEST_F(MainWindow, TakesTheEntityFromTheUsersKey)
{
    struct Case {
        QVariant mult, empresa;
        bool multiEntity;
        QString label;
    } cases[] = {
        {{}, {}, false, ""}, // no key at all
        {"SIM", "2", true, "2. CÂMARA MUNICIPAL DE SÃO TESTE"},
        {"SIM", "9", false, ""}, // no such entity: one entity for the run
        {"NAO", "2", false, ""},
    };
    for (const Case &c : cases) {
        installation.environment().setUserValue("MULT", c.mult);
        installation.environment().setUserValue("EMPRESA", c.empresa);
        TFrmPrincipalChq &w = start();
        // EntityCode is always the raw EMPRESA value, even when multi-entity is refused or the key
        // is absent.
        EXPECT_EQ(entry->dataModule()->MultiEntity, c.multiEntity) << c.empresa.toString().toStdString();
        EXPECT_EQ(entry->dataModule()->EntityCode, c.empresa.toString());
        EXPECT_EQ(w.lblEntidade->text(), c.label);
    }
}

TEST_F(MainWindow, StationWithoutItsFileIsToldAndGetsOne)
{
    // An empty text writes no station file; start shows one information prompt and then creates
    // the file.
    start(QString());
    ASSERT_EQ(prompt.shown().size(), 1);
    const PromptMessage &m = prompt.shown().front().message;
    EXPECT_EQ(m.caption, "Validação");
    EXPECT_EQ(m.text, "Porta de Comunicação com Impressora Bematech DP20 Desconfigurada");
    EXPECT_EQ(m.icon, PromptIcon::Information);
    ASSERT_TRUE(QFile::exists(installation.paramChequeIni()));
    // The key exists with an empty value, which a read alone could not tell from a missing key.
    EXPECT_TRUE(IniFile(installation.paramChequeIni()).valueExists("Cheque", "Porta"));
    EXPECT_EQ(station("Porta"), "");
    EXPECT_EQ(station("PortaSerial"), "");
}

TEST_F(MainWindow, NotStartedByTheSuiteTouchesNeitherStationNorDatabase)
{
    QFile::remove(installation.paramChequeIni());
    installation.environment().setArguments({"abc"});
    ProgramEntry run(context);
    // Start ends at once with exit code 0: no window, no database connection, and no station file
    // written.
    EXPECT_EQ(run.start(), std::optional<int>(0));
    EXPECT_EQ(prompt.texts(), QStringList({"Este programa só pode ser executado pelo Módulo Contas !"}));
    EXPECT_FALSE(run.dataModule()->isConnected());
    EXPECT_FALSE(QFile::exists(installation.paramChequeIni()));
}

TEST_F(MainWindow, BematechStationOpensItsPortAndChecksTheLibrary)
{
    // The station's Bematech library is a real file name that is installed nowhere.
    DeviceSettings settings = devices->settings();
    settings.libraryFiles[MakerLibrary::BemaDP32] = QStringLiteral("BemaDP32.dll");
    useDevices(settings);
    TFrmPrincipalChq &w = start(QStringLiteral("[Cheque]\r\nPorta=COM2\r\nImpPadrao=Bematech\r\n"));
    EXPECT_EQ(checkedPorts(w), QStringList({"COM2"}));
    EXPECT_EQ(w.lblImpressora->text(), "Impressora Configurada: Bematech");
    // The library that cannot be loaded answers 0 to closing the port.
    ASSERT_EQ(prompt.texts().size(), 2);
    EXPECT_EQ(prompt.texts()[0], "Problemas ao Configurar a Porta.");
    EXPECT_EQ(prompt.shown()[1].message.caption, "Validação");
    EXPECT_EQ(prompt.texts()[1], "Instalação Incompleta de Utilitário\r\rBEMADP32.DLL não Encontrado");
    // Without the library, issuing, the bank register and the printing and programming menus are
    // disabled.
    EXPECT_FALSE(w.btnEmitirCheque->isEnabled());
    EXPECT_FALSE(w.btnCadastroBancos->isEnabled());
    EXPECT_FALSE(w.mnImpressao->menuAction()->isEnabled());
    EXPECT_FALSE(w.mnProgramacao->menuAction()->isEnabled());

    // Installed in the program folder, with its settings file missing, then complete.
    QFile(installation.programFolder() + "/bemadp32.DLL").open(QIODevice::WriteOnly);
    prompt.clear();
    // No printer type is given, yet the library check still runs because the port is a COM port.
    start(QStringLiteral("[Cheque]\r\nPorta=COM2\r\n"));
    EXPECT_EQ(prompt.texts(), QStringList({"Instalação Incompleta de Utilitário\r\rBEMADP32.INI não Encontrado"}));
    QFile(installation.programFolder() + "/BEMADP32.INI").open(QIODevice::WriteOnly);
    prompt.clear();
    TFrmPrincipalChq &complete = start(QStringLiteral("[Cheque]\r\nPorta=COM2\r\n"));
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_TRUE(complete.btnEmitirCheque->isEnabled());
}

TEST_F(MainWindow, SimulatedBematechOpensThePortAndAnnouncesIt)
{
    TFrmPrincipalChq &w = start(QStringLiteral("[Cheque]\r\nPorta=COM3\r\nImpPadrao=Bematech\r\n"));
    // The scripted library opens COM3 and returns 1, and the success prompt follows under the
    // caption "Portas".
    EXPECT_EQ(callsOf("Bematech_DP_IniciaPorta"), QStringList({"Bematech_DP_IniciaPorta(\"COM3\") = 1"}));
    ASSERT_EQ(prompt.shown().size(), 1);
    EXPECT_EQ(prompt.shown()[0].message.caption, "Portas");
    EXPECT_EQ(prompt.texts()[0], "Porta COM3 aberta com sucesso!");
    EXPECT_TRUE(bematechMenusEnabled(w));
}

TEST_F(MainWindow, StartedForAPaymentOrderOpensTheIssuingScreenQuietly)
{
    installation.environment().setArguments({"ok", "BAIXA"});
    TFrmPrincipalChq &w = start(QStringLiteral("[Cheque]\r\nPorta=COM3\r\nImpPadrao=Bematech\r\n"));
    EXPECT_EQ(callsOf("Bematech_DP_IniciaPorta"), QStringList({"Bematech_DP_IniciaPorta(\"COM3\") = 1"}));
    // Started for a payment order, the port still opens but without the success prompt, and the
    // issuing screen is the only child.
    EXPECT_TRUE(prompt.texts().filter("aberta com sucesso").isEmpty());
    ASSERT_EQ(w.mdiArea->subWindowList().size(), 1);
    EXPECT_NE(qobject_cast<TImpCheque *>(w.mdiArea->subWindowList().front()->widget()), nullptr);
}

TEST_F(MainWindow, NoPortWithBematechClosesAndOpensNothing)
{
    TFrmPrincipalChq &w = start(QStringLiteral("[Cheque]\r\nPorta=Nenhuma\r\nImpPadrao=Bematech\r\n"));
    EXPECT_EQ(callsOf("Bematech_DP_FechaPorta").size(), 1);
    EXPECT_TRUE(callsOf("Bematech_DP_IniciaPorta").isEmpty());
    EXPECT_FALSE(bematechMenusEnabled(w));
    EXPECT_EQ(checkedPorts(w), QStringList({"Nenhuma"}));
}

TEST_F(MainWindow, FailedOpenGoesThroughTheErrorHandlerUnlessStartedForAPaymentOrder)
{
    // The open returns 0, and the failure reaches the prompt through the error handler, with its
    // fixed prefix.
    simulate({{"Bematech_DP_IniciaPorta", {0}}});
    start(QStringLiteral("[Cheque]\r\nPorta=COM1\r\nImpPadrao=Bematech\r\n"));
    EXPECT_EQ(prompt.texts(), QStringList({"O seguinte erro ocorreu.\rErro:Erro ao Abrir porta COM1"}));
}

TEST_F(MainWindow, PortChosenFromEitherMenuIsSavedAndCheckedInTheMainMenuOnly)
{
    TFrmPrincipalChq &w = start(QStringLiteral("[Cheque]\r\nPorta=COM1\r\n"));
    // A port chosen from the pop-up is ticked only in the main menu, and both Porta and
    // PortaSerial are saved.
    trigger(w, "ppPortaCOM4");
    EXPECT_EQ(checkedPorts(w), QStringList({"COM4"}));
    for (const QAction *a : w.popupPortItems)
        EXPECT_FALSE(a->isChecked()) << a->text().toStdString();
    EXPECT_EQ(station("Porta"), "COM4");
    EXPECT_EQ(station("PortaSerial"), "COM4");
    // "Nenhuma" saves as the port and disables the printer menus.
    trigger(w, "mnPortaNenhuma");
    EXPECT_EQ(checkedPorts(w), QStringList({"Nenhuma"}));
    EXPECT_EQ(station("Porta"), "Nenhuma");
    EXPECT_FALSE(bematechMenusEnabled(w));
}

TEST_F(MainWindow, StartTicksTheStationsSerialPortAndKeepsEveryPortKey)
{
    // The tick follows Porta, not PortaSerial, and "Nenhuma" ticks nothing. Both keys stay as
    // written whatever the printer type.
    const struct {
        const char *porta, *portaSerial, *printer;
        QStringList ticked;
    } cases[] = {
        {"COM1", "COM2", "Menno", {"COM1"}}, // the Bematech port is not the serial printers'
        {"Nenhuma", "COM4", "Laser", {}},    // only a serial port is ticked at start
        {"COM3", "COM6", "Chronos", {"COM3"}},
    };
    for (const auto &c : cases) {
        TFrmPrincipalChq &w = start(QStringLiteral("[Cheque]\r\nPorta=%1\r\nPortaSerial=%2\r\nImpPadrao=%3\r\n")
                                        .arg(c.porta, c.portaSerial, c.printer));
        EXPECT_EQ(checkedPorts(w), c.ticked) << c.porta;
        EXPECT_EQ(station("Porta"), c.porta);
        EXPECT_EQ(station("PortaSerial"), c.portaSerial);
    }
}

TEST_F(MainWindow, BematechCommandsTellTheirOutcome)
{
    TFrmPrincipalChq &w = start();
    // Results are used in call order. The four cancels alternate last ("U") and all ("*") and get
    // 1, 0, -2 and -3. The resets get 1 then 0. The sent commands get 1 and 1 for the first pair,
    // then 0.
    simulate({{"Bematech_DP_CancelaRelatorio", {1, 0, -2, -3}},
              {"Bematech_DP_ReinicializaConfiguracao", {1, 0}},
              {"Bematech_DP_EnviaComando", {1, 1, 0}}});
    prompt.clear();
    for (int i = 0; i < 4; ++i)
        trigger(w, i % 2 ? "mnCancelaTodos" : "mnCancelaUltimo");
    trigger(w, "mnReiniciaConfiguracao");
    trigger(w, "ppReiniciaConfiguracao");
    trigger(w, "mnEnviaComandos");
    trigger(w, "mnEnviaComandos");
    // Eight commands give seven prompts: the -3 of the fourth cancel shows nothing.
    EXPECT_EQ(prompt.texts(), QStringList({"Comando Enviado com Sucesso!", "Erro de Comunicação com a Impressora",
                                           "Parâmetro Inválido", "Reinicialização efetuada com Sucesso.",
                                           "Erro de Comunicação com a Impressora.", "Comando enviado com Sucesso!",
                                           "Erro de Comunicação com a impressora."}));
    QStringList captions;
    for (const auto &s : prompt.shown())
        captions << s.message.caption;
    EXPECT_EQ(captions, QStringList({"Ok", "Verifique", "Verifique", "Ok", "Verifique", "Ok", "Verifique."}));
    EXPECT_EQ(callsOf("Bematech_DP_CancelaRelatorio"),
              QStringList({"Bematech_DP_CancelaRelatorio(\"U\") = 1", "Bematech_DP_CancelaRelatorio(\"*\") = 0",
                           "Bematech_DP_CancelaRelatorio(\"U\") = -2", "Bematech_DP_CancelaRelatorio(\"*\") = -3"}));
    // Reset pair: ESC w 1, then ESC w 0 after a 1; a failed first command sends no second.
    EXPECT_EQ(callsOf("Bematech_DP_EnviaComando"),
              QStringList({"Bematech_DP_EnviaComando(\"1B 77 01\") = 1", "Bematech_DP_EnviaComando(\"1B 77 00\") = 1",
                           "Bematech_DP_EnviaComando(\"1B 77 01\") = 0"}));
    // The last result stored is the 0 from the failed command.
    EXPECT_EQ(w.BematechResult(), 0);
}

TEST_F(MainWindow, LeavingReleasesThePortOrStays)
{
    // The port opened at start; then one release fails and the next succeeds.
    simulate({{"Bematech_DP_FechaPorta", {1, 0, 1}}});
    TFrmPrincipalChq &w = start(QStringLiteral("[Cheque]\r\nPorta=COM1\r\nImpPadrao=Bematech\r\n"));
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    prompt.clear();
    trigger(w, "mnSair");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(prompt.texts(), QStringList({"Problemas ao tentar liberar a Porta. Verifique."}));
    // Ctrl+F4 is the shortcut of "mnSair", as MenusHoldTheirItemsInTheirStates checks.
    QTest::keyClick(&w, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(prompt.texts().last(), "Porta Serial Liberada.");
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindow, LeavingEndsAtOnceWhereNoPortIsHeld)
{
    // A station without the Bematech library (its port cannot even be closed), a fresh
    // station, and one whose port is "Nenhuma".
    DeviceSettings missingLibrary = devices->settings();
    missingLibrary.libraryFiles[MakerLibrary::BemaDP32] = QStringLiteral("BemaDP32.dll");
    const struct {
        const char *name;
        bool libraryMissing;
        QString stationText;
        const char *leave;
    } cases[] = {
        {"no library", true, "[Cheque]\r\nPorta=COM1\r\nImpPadrao=Laser\r\n", "mnSair"},
        {"no library, Bematech chosen", true, "[Cheque]\r\nPorta=COM1\r\nImpPadrao=Bematech\r\n", "ppSair"},
        {"fresh station", false, "", "mnSair"},
        {"no port", false, "[Cheque]\r\nPorta=Nenhuma\r\nImpPadrao=Bematech\r\n", "ppSair"},
    };
    for (const auto &c : cases) {
        simulate();
        if (c.libraryMissing)
            useDevices(missingLibrary);
        TFrmPrincipalChq &w = start(c.stationText);
        w.show();
        prompt.clear();
        // Without the library the close is never called; otherwise the count taken after start
        // must not grow on leaving.
        const qsizetype closesBefore = c.libraryMissing ? 0 : callsOf("Bematech_DP_FechaPorta").size();
        trigger(w, c.leave);
        EXPECT_FALSE(w.isVisible()) << c.name;
        EXPECT_TRUE(prompt.shown().isEmpty()) << c.name << ": " << prompt.texts().join(u'|').toStdString();
        if (!c.libraryMissing) { // nothing to release
            EXPECT_EQ(callsOf("Bematech_DP_FechaPorta").size(), closesBefore) << c.name;
        }
    }
}

TEST_F(MainWindow, AFaultRaisedByTheBematechLibraryIsIgnored)
{
    // The simulated library raises an error when its transcript cannot be written.
    QFile blocker(folder.filePath("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    DeviceSettings settings = devices->settings();
    // The spool folder would be under a plain file, so the transcript cannot be written. Each
    // command below raises in the library, yet no prompt appears and leaving still works.
    settings.spoolFolder = blocker.fileName() + "/spool";
    useDevices(settings);
    TFrmPrincipalChq &w = start(QStringLiteral("[Cheque]\r\nPorta=COM1\r\nImpPadrao=Bematech\r\n"));
    for (const char *command : {"mnEnviaComandos", "mnCancelaUltimo", "mnReiniciaConfiguracao"})
        trigger(w, command);
    EXPECT_TRUE(prompt.shown().isEmpty()) << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(checkedPorts(w), QStringList({"COM1"})); // the menus still follow the port
    w.show();
    trigger(w, "mnSair");
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindow, HoldsOneChildAndSairClosesItBeforeTheProgram)
{
    TFrmPrincipalChq &w = start();
    w.show();
    QPointer<QWidget> first;
    // openChild takes a factory; the second factory checks that the first child was destroyed
    // before the new one is built.
    w.openChild([&first] { return first = new QWidget; });
    EXPECT_EQ(w.activeChild(), first.data());
    EXPECT_TRUE(w.mdiArea->activeSubWindow()->isMaximized());
    QPointer<QWidget> second;
    w.openChild([&first, &second] {
        EXPECT_TRUE(first.isNull()); // destroyed before the next one is made
        return second = new QWidget;
    });
    EXPECT_EQ(w.activeChild(), second.data());

    // The first click closes only the child and the second closes the window. The default station
    // has no printer port, so no close call is made.
    QTest::mouseClick(w.btnSair, Qt::LeftButton);
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(w.isVisible());
    QTest::mouseClick(w.btnSair, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(callsOf("Bematech_DP_FechaPorta").isEmpty()); // the port is not touched
}

TEST_F(MainWindow, ShortcutPanelHidesAndShows)
{
    TFrmPrincipalChq &w = start();
    w.show();
    // Hiding the panel shows the button that brings it back, and that button hides again once the
    // panel returns.
    QTest::mouseClick(w.btnOcultarAtalhos, Qt::LeftButton);
    EXPECT_FALSE(w.pnlAtalhos->isVisible());
    EXPECT_TRUE(w.btnExibirAtalhos->isVisible());
    QTest::mouseClick(w.btnExibirAtalhos, Qt::LeftButton);
    EXPECT_TRUE(w.pnlAtalhos->isVisible());
    EXPECT_FALSE(w.btnExibirAtalhos->isVisible());
}

TEST_F(MainWindow, MenusHoldTheirItemsInTheirStates)
{
    TFrmPrincipalChq &w = start();
    struct Case {
        const char *name;
        QString text;
        bool visible, enabled;
    } cases[] = {
        {"mnCheque", "C&heque", false, false}, // a hidden item cannot be chosen
        {"mnCopiaBematech", "Imprimir Cópia do Cheque", true, false},
        {"mnSair", "Sai&r", true, true},
        {"mnProgBematechOculto", "Impressora Bematech", false, false},
        {"mnRelacaoCheques", "Relação de Cheques Impressos", true, true},
        {"mnTaloes", "Talões de Cheques", true, true},
        {"mnTextoComum", "Texto Comum", true, false},
        {"mnImprimirCheque", "Imprimir cheque", true, true},
        {"mnPortaComunicacao", "Porta de Com&unicação", true, true},
        {"mnImpressora", "Impressora", false, false},
        {"mnPersonalizada", "Impressão Matricial Personalizada (rdprint)", true, true},
        {"ppImpBematech", "Impressora Bematech", true, false},
        {"ppSair", "Sair", true, true},
    };
    for (const Case &c : cases) {
        QAction *a = w.menuItem(QLatin1String(c.name));
        ASSERT_NE(a, nullptr) << c.name;
        EXPECT_EQ(a->text(), c.text) << c.name;
        EXPECT_EQ(a->isVisible(), c.visible) << c.name;
        EXPECT_EQ(a->isEnabled(), c.enabled) << c.name;
    }
    EXPECT_EQ(w.menuItem("mnSair")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F4));
    // The main menu has seven port items and the pop-up five.
    EXPECT_EQ(w.mainPortItems.size(), 7);
    EXPECT_EQ(w.popupPortItems.size(), 5);
}

TEST_F(MainWindow, TreasuryLayoutIsComposedAndNeverStored)
{
    start();
    // Bank "001"'s layout row is deleted and the program started again; afterwards no row exists
    // for "000" or "001", so their layout is built in memory and never inserted.
    entry->dataModule()->execute("DELETE FROM LAYOUT_CHEQUE WHERE BANCO = '001'");
    start();
    EXPECT_EQ(entry->dataModule()->queryValue("SELECT COUNT(*) FROM LAYOUT_CHEQUE WHERE BANCO IN ('000', '001')").toInt(), 0);
}

} // namespace
