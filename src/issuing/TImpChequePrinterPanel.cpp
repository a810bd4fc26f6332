/*
 * Builds the issuing screen's printer panel and its row of command buttons, with every widget
 * created as a child of the screen so Qt deletes them with it. The panel stacks three group boxes:
 * one radio button per printer kind, the print options, and a communication box that starts
 * hidden. Each widget is stored in a member of TImpCheque. The printer buttons also get object
 * names from the printer-kind table, and printerKind() later finds the checked button by those
 * names. The members are set only here, so these methods must run before any code that reads them.
 */
#include "TImpCheque.h"

#include "Named.h"
#include "PrinterKind.h"
#include "RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

// The issuing screen's printer choice, its options and the command buttons.
namespace kivo {

QWidget *TImpCheque::buildPrinterPanel()
{
    // Parented to the screen, so it is deleted with the screen even before it is put in a layout.
    auto *panel = new QWidget(this);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    GroupBox3 = named(new QGroupBox(QStringLiteral(" Selecione o Tipo de Impressora "), panel), "GroupBox3");
    auto *printers = new QGridLayout(GroupBox3);
    // Addresses of the members to fill, in the same order as printerKinds(): the index-th kind's
    // button is stored through the index-th pointer, so reordering either list attaches buttons to
    // the wrong members.
    QRadioButton **buttons[] = {&ckMatricial, &ckBematech, &ckLaser,   &RBPerto_Chek, &CkSotomaq,
                                &CkChronos,   &ckELGIN,    &ckSHALTER, &ckSlip,       &ckMenno};
    int index = 0;
    for (const PrinterKindInfo &info : printerKinds()) {
        auto *button = new QRadioButton(QString::fromUtf8(info.caption), GroupBox3);
        // printerKind() looks the buttons up by this name rather than through the members.
        button->setObjectName(QLatin1String(info.radioButton));
        *buttons[index] = button;
        // Five rows, filling each column top to bottom: index 7 lands in row 2, column 1, so ten
        // kinds make two columns of five.
        printers->addWidget(button, index % 5, index / 5);
        ++index;
    }
    // All these buttons share GroupBox3 as parent, so Qt's auto-exclusion keeps one checked at a
    // time, starting with ckMatricial.
    ckMatricial->setChecked(true);
    layout->addWidget(GroupBox3);

    GroupBox4 = named(new QGroupBox(QStringLiteral(" Opções / Configurações"), panel), "GroupBox4");
    auto *options = new QGridLayout(GroupBox4);
    ckNegrito = named(new QCheckBox(QStringLiteral("Negrito"), GroupBox4), "ckNegrito");
    ckNegrito->setChecked(true);
    ckCanhoto = named(new QCheckBox(QStringLiteral("Com Canhoto"), GroupBox4), "ckCanhoto");
    ckCanhoto->setChecked(true);
    chVer = named(new QCheckBox(QStringLiteral("Visualizar Cheque"), GroupBox4), "chVer");
    // Created and laid out but hidden; nothing in this method shows it.
    chVer->hide();
    RGPerto_Check = named(new RadioGroup(QString(),
                                         {QStringLiteral("&1-Só Imprime"), QStringLiteral("&2-Cruzado S/Chancela"),
                                          QStringLiteral("&3-Cruzado C/Chancela"), QStringLiteral("&4-Só Chancela")},
                                         2, GroupBox4),
                          "RGPerto_Check");
    // Starts disabled; nothing in this method enables it.
    RGPerto_Check->setEnabled(false);
    RgPortaSerial = named(new RadioGroup(QStringLiteral(" Porta Serial "),
                                         {QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"),
                                          QStringLiteral("COM4"), QStringLiteral("COM5"), QStringLiteral("COM6")},
                                         6, GroupBox4),
                          "RgPortaSerial");
    // COM1 is the initial choice.
    RgPortaSerial->setItemIndex(0);

    gbPer = named(new QGroupBox(GroupBox4), "gbPer");
    auto *per = new QHBoxLayout(gbPer);
    chPer = named(new QCheckBox(QStringLiteral("Imprimir (rdprint)"), gbPer), "chPer");
    chPer->setChecked(true);
    chVis = named(new QCheckBox(QStringLiteral("Visualizar"), gbPer), "chVis");
    chVis->setChecked(true);
    per->addWidget(chPer);
    per->addWidget(chVis);

    pnlLPT = named(new QWidget(GroupBox4), "pnlLPT");
    auto *lpt = new QHBoxLayout(pnlLPT);
    lpt->setContentsMargins(0, 0, 0, 0);
    cboLPT = named(new QComboBox(pnlLPT), "cboLPT");
    // Editable, so a port name outside the four items can be typed.
    cboLPT->setEditable(true);
    cboLPT->addItems({QStringLiteral("LPT1"), QStringLiteral("LPT2"), QStringLiteral("LPT3"), QStringLiteral("LPT4")});
    lpt->addWidget(new QLabel(QStringLiteral("LPT:"), pnlLPT));
    lpt->addWidget(cboLPT, 1);
    pnlLPT->hide();

    pnlDATA = named(new QWidget(GroupBox4), "pnlDATA");
    auto *dateFormat = new QHBoxLayout(pnlDATA);
    dateFormat->setContentsMargins(0, 0, 0, 0);
    cboData = named(new QComboBox(pnlDATA), "cboData");
    cboData->addItems({QStringLiteral("DD/MM/YYYY"), QStringLiteral("DD/MM/YY")});
    dateFormat->addWidget(new QLabel(QStringLiteral("Data:"), pnlDATA));
    dateFormat->addWidget(cboData, 1);
    pnlDATA->hide();

    ckFormulario = named(new QCheckBox(QStringLiteral("Em Formulário (print)"), GroupBox4), "ckFormulario");
    ckFormulario->setChecked(true);
    // No range is set, so QSpinBox's default of 0 to 99 applies, as it does for linhasRBuilder.
    linhasPrint = named(new QSpinBox(GroupBox4), "linhasPrint");
    cheqLayout = named(new QCheckBox(QStringLiteral("Ajustar Layout (rbuilder)"), GroupBox4), "cheqLayout");
    linhasRBuilder = named(new QSpinBox(GroupBox4), "linhasRBuilder");

    options->addWidget(ckNegrito, 0, 0);
    options->addWidget(ckCanhoto, 0, 1);
    options->addWidget(chVer, 0, 2);
    options->addWidget(gbPer, 1, 0, 1, 2);
    options->addWidget(ckFormulario, 2, 0);
    options->addWidget(new QLabel(QStringLiteral("Linhas de Avanço:"), GroupBox4), 2, 1);
    options->addWidget(linhasPrint, 2, 2);
    options->addWidget(cheqLayout, 3, 0);
    options->addWidget(new QLabel(QStringLiteral("Linhas de Avanço:"), GroupBox4), 3, 1);
    options->addWidget(linhasRBuilder, 3, 2);
    // The date-format panel stands where the port panel is.
    options->addWidget(pnlLPT, 4, 0, 1, 3);
    // Both panels start hidden; if both were shown at once the grid would draw them over each
    // other in row 4.
    options->addWidget(pnlDATA, 4, 0, 1, 3);
    options->addWidget(RgPortaSerial, 5, 0, 1, 3);
    options->addWidget(RGPerto_Check, 6, 0, 1, 3);
    layout->addWidget(GroupBox4);

    ppFrequencia = named(new QGroupBox(QStringLiteral(" Comunicação "), panel), "ppFrequencia");
    auto *perto = new QHBoxLayout(ppFrequencia);
    grpPertoKb = named(new QGroupBox(ppFrequencia), "grpPertoKb");
    // Two columns, so that the Perto Chek panel fits under the options on a 768-line screen.
    auto *kb = new QGridLayout(grpPertoKb);
    opt128 = named(new QRadioButton(QStringLiteral("128 Kb"), grpPertoKb), "opt128");
    // Each tooltip shows the serial settings behind that speed. Unlike the model and port groups,
    // no speed button is checked at first.
    opt128->setToolTip(QStringLiteral(":4800,N,8,1"));
    opt64 = named(new QRadioButton(QStringLiteral("64 Kb"), grpPertoKb), "opt64");
    opt64->setToolTip(QStringLiteral(":9600,N,8,1"));
    opt24 = named(new QRadioButton(QStringLiteral("24 Kb"), grpPertoKb), "opt24");
    opt24->setToolTip(QStringLiteral(":2400,N,8,1"));
    kb->addWidget(opt128, 0, 0);
    kb->addWidget(opt64, 0, 1);
    kb->addWidget(opt24, 1, 0);
    grpPertoModelo = named(new QGroupBox(ppFrequencia), "grpPertoModelo");
    auto *model = new QVBoxLayout(grpPertoModelo);
    opt501 = named(new QRadioButton(QStringLiteral("501s"), grpPertoModelo), "opt501");
    opt501->setChecked(true);
    opt502 = named(new QRadioButton(QStringLiteral("502s"), grpPertoModelo), "opt502");
    model->addWidget(opt501);
    model->addWidget(opt502);
    RzGroupBox3 = named(new QGroupBox(ppFrequencia), "RzGroupBox3");
    auto *port = new QVBoxLayout(RzGroupBox3);
    optPertoCOM = named(new QRadioButton(QStringLiteral("COM"), RzGroupBox3), "optPertoCOM");
    optPertoCOM->setChecked(true);
    optPertoLPT = named(new QRadioButton(QStringLiteral("LPT"), RzGroupBox3), "optPertoLPT");
    port->addWidget(optPertoCOM);
    port->addWidget(optPertoLPT);
    perto->addWidget(grpPertoKb);
    perto->addWidget(grpPertoModelo);
    perto->addWidget(RzGroupBox3);
    // The box starts hidden. Its radio buttons are exclusive only within each of its three inner
    // group boxes, so a speed, a model and a port are chosen independently.
    ppFrequencia->hide();
    layout->addWidget(ppFrequencia);
    // The stretch keeps the groups at the top when the panel is taller than they need.
    layout->addStretch(1);
    return panel;
}

QWidget *TImpCheque::buildCommandBar()
{
    auto *bar = new QWidget(this);
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    // The ampersands give Alt mnemonics I, C, H and L; the test button has none.
    BitImpressao = named(new QPushButton(QStringLiteral("&Imprime Cheque"), bar), "BitImpressao");
    BitCopia = named(new QPushButton(QStringLiteral("Cópia do &Cheque"), bar), "BitCopia");
    BitEndoso = named(new QPushButton(QStringLiteral("Imprime &Histórico"), bar), "BitEndoso");
    BitTeste = named(new QPushButton(QStringLiteral("Testar Impressora"), bar), "BitTeste");
    BitLayout = named(new QPushButton(QStringLiteral("&Layout"), bar), "BitLayout");
    // The buttons go in this order and are each at least 32 pixels high; the trailing stretch
    // keeps them packed to the left.
    for (QPushButton *button : {BitImpressao, BitCopia, BitEndoso, BitTeste, BitLayout}) {
        button->setMinimumHeight(32);
        layout->addWidget(button);
    }
    layout->addStretch(1);
    return bar;
}

} // namespace kivo
