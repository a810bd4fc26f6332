/*
 * Works out which controls of the printer panel are shown, enabled, checked or selected for each
 * printer choice, acting on a ControlStates map keyed by control name rather than on widgets.
 * choosePrinter applies one column of a fixed table per printer kind, then, for the matrix
 * printer, replays the three mutually exclusive form sub-modes (chPer, ckFormulario, cheqLayout)
 * and, for Perto Chek, the COM or LPT port choice. Each sub-mode handler only acts while the
 * matrix radio button is checked. The form events (create, restore, show, payment-order mode)
 * reapply parts of these rules to states that were loaded or changed outside choosePrinter.
 */
#include "PrinterChoiceRules.h"

namespace kivo {

namespace {

// The radio button name comes from the kind's table entry, so the rules and controls() always
// refer to the same name.
QString buttonOf(PrinterKind kind)
{
    return QString::fromLatin1(printerKindInfo(kind).radioButton);
}

const QStringList matrixOptions = {QStringLiteral("chPer"), QStringLiteral("chVis"), QStringLiteral("gbPer")};
const QStringList formOptions = {QStringLiteral("ckFormulario"), QStringLiteral("linhasPrint"),
                                 QStringLiteral("linhasRBuilder")};

// One column of the enabling table; an empty optional leaves the control as it is.
struct Column {
    // Optional members are applied only when set, while plain booleans are always written.
    std::optional<bool> perto;         // ppFrequencia shown
    std::optional<bool> chVerEnabled;  // chVer enabled (and unchecked when `chVerUncheck`)
    bool chVerUncheck = false;
    bool matrix = false;               // ckNegrito, chPer, chVis, gbPer, ckCanhoto, cheqLayout enabled
    bool pertoGroup = false;           // RGPerto_Check enabled, first item chosen
    bool serialPort = false;           // RgPortaSerial enabled
    std::optional<bool> bankList;      // SpeedButton1 enabled
    bool layoutButton = false;         // BitLayout shown
    bool datePanel = false;            // pnlDATA shown
    bool lptPanel = false;             // pnlLPT shown
};

// The initializers are positional and must follow the member order of Column. For the matrix kind
// this reads: ppFrequencia hidden, chVer disabled and unchecked, matrix controls enabled, the
// Perto group and serial port disabled, the bank list enabled, layout button and date panel
// hidden, LPT panel shown.
Column columnOf(PrinterKind kind)
{
    switch (kind) {
    case PrinterKind::Matricial:
        return {false, false, true, true, false, false, true, false, false, true};
    case PrinterKind::Bematech:
        return {false, false, true, false, false, false, true, false, true, false};
    case PrinterKind::Laser:
        // Laser and Slip leave ppFrequencia and SpeedButton1 as they are and show BitLayout; they
        // differ only in that Slip shows the LPT panel.
        return {{}, true, true, false, false, false, {}, true, false, false};
    case PrinterKind::PertoChek:
        return {true, {}, false, false, true, true, true, false, false, false};
    case PrinterKind::Slip:
        return {{}, true, true, false, false, false, {}, true, false, true};
    case PrinterKind::Sotomaq:
    case PrinterKind::Chronos:
    case PrinterKind::Elgin:
    case PrinterKind::Shalter:
    case PrinterKind::Menno:
        break;
    }
    // For Sotomaq, Chronos, Elgin, Shalter and Menno, a false given to an optional member is still
    // a set value, so ppFrequencia is hidden and chVer and SpeedButton1 are disabled, not left
    // alone; only the serial port is enabled.
    return {false, false, false, false, false, true, false, false, false, false};
}

bool matrixChosen(const ControlStates &states)
{
    return states.isChecked(buttonOf(PrinterKind::Matricial));
}

} // namespace

const QStringList &PrinterChoiceRules::controls()
{
    // Built on first use and kept; it adds the matrix and form options and the radio button of
    // each kind in printerKinds().
    static const QStringList names = [] {
        QStringList list = {
            QStringLiteral("ppFrequencia"), QStringLiteral("chVer"),         QStringLiteral("ckNegrito"),
            QStringLiteral("ckCanhoto"),    QStringLiteral("RGPerto_Check"), QStringLiteral("RgPortaSerial"),
            QStringLiteral("SpeedButton1"), QStringLiteral("BitLayout"),     QStringLiteral("cheqLayout"),
            QStringLiteral("pnlDATA"),      QStringLiteral("pnlLPT"),        QStringLiteral("btnOrdemMais"),
            QStringLiteral("grpPertoKb"),   QStringLiteral("grpPertoModelo"), QStringLiteral("optPertoCOM"),
            QStringLiteral("optPertoLPT"),  QStringLiteral("ordemcheck")};
        list += matrixOptions;
        list += formOptions;
        for (const PrinterKindInfo &info : printerKinds())
            list << QString::fromLatin1(info.radioButton);
        return list;
    }();
    return names;
}

void PrinterChoiceRules::choosePrinter(ControlStates &s, PrinterKind kind)
{
    const Column c = columnOf(kind);
    if (c.perto)
        s[QStringLiteral("ppFrequencia")].visible = *c.perto;
    if (c.chVerEnabled)
        s[QStringLiteral("chVer")].enabled = *c.chVerEnabled;
    if (c.chVerUncheck)
        s[QStringLiteral("chVer")].checked = false;
    // The same flag drives both lists, so bold, stub, cheqLayout and the matrix options are
    // enabled or disabled together.
    s.enable({QStringLiteral("ckNegrito"), QStringLiteral("ckCanhoto"), QStringLiteral("cheqLayout")}, c.matrix);
    s.enable(matrixOptions, c.matrix);
    s[QStringLiteral("RGPerto_Check")].enabled = c.pertoGroup;
    // Enabling the Perto group also selects its first item.
    if (c.pertoGroup)
        s[QStringLiteral("RGPerto_Check")].item = 0;
    s[QStringLiteral("RgPortaSerial")].enabled = c.serialPort;
    if (c.bankList)
        s[QStringLiteral("SpeedButton1")].enabled = *c.bankList;
    s[QStringLiteral("BitLayout")].visible = c.layoutButton;
    s[QStringLiteral("pnlDATA")].visible = c.datePanel;
    s[QStringLiteral("pnlLPT")].visible = c.lptPanel;

    // Each tick unchecks the other two sub-modes, and the checks are made one after another. So if
    // chPer and ckFormulario are both checked, chPer's handler unchecks ckFormulario and only
    // chPer takes effect.
    if (kind == PrinterKind::Matricial) {
        // The form options follow the sub-mode handlers, in this order.
        if (s.isChecked(QStringLiteral("chPer")))
            chPerClick(s);
        if (s.isChecked(QStringLiteral("ckFormulario")))
            ckFormularioClick(s);
        if (s.isChecked(QStringLiteral("cheqLayout")))
            cheqLayoutClick(s);
        // Set after the sub-modes, so ordemcheck alone decides this button's visibility here,
        // whatever cheqLayoutClick showed.
        s[QStringLiteral("btnOrdemMais")].visible = s.isChecked(QStringLiteral("ordemcheck"));
        return;
    }
    // Leaving the matrix printer disables every form option, whatever sub-mode was ticked.
    s.enable(formOptions, false);
    s[QStringLiteral("btnOrdemMais")].visible = false;
    if (kind == PrinterKind::PertoChek) {
        // When neither port option is checked, only the table column applies.
        if (s.isChecked(QStringLiteral("optPertoCOM")))
            optPertoCOMClick(s);
        else if (s.isChecked(QStringLiteral("optPertoLPT")))
            optPertoLPTClick(s);
    }
}

namespace {

// What ticking and unticking one matrix sub-mode does.
struct SubMode {
    // Names the checkbox that decides between the tick and untick lists.
    QString box;
    QStringList enabledOnTick;
    QStringList uncheckedOnTick;
    QStringList disabledOnTick;
    bool portPanelOnTick;
    bool moreOrdersOnTick;
    QStringList enabledOnUntick;
    QStringList disabledOnUntick;
};

const QStringList bold = {QStringLiteral("ckNegrito"), QStringLiteral("ckCanhoto")};

void applySubMode(ControlStates &s, const SubMode &mode)
{
    // The guard makes every handler a no-op unless the matrix printer is chosen, which keeps
    // formShow's later calls harmless for other kinds.
    if (!matrixChosen(s))
        return;
    // Enabling happens before disabling, and the sets do not overlap within a sub-mode, so the
    // order does not change the result.
    if (s.isChecked(mode.box)) {
        s.enable(mode.enabledOnTick, true);
        s.check(mode.uncheckedOnTick, false);
        s.enable(mode.disabledOnTick, false);
        s[QStringLiteral("pnlLPT")].visible = mode.portPanelOnTick;
        s[QStringLiteral("btnOrdemMais")].visible = mode.moreOrdersOnTick;
    } else {
        s.enable(mode.enabledOnUntick, true);
        s.enable(mode.disabledOnUntick, false);
        // Unticking any sub-mode always shows the LPT panel; btnOrdemMais is left as it was.
        s[QStringLiteral("pnlLPT")].visible = true;
    }
}

} // namespace

void PrinterChoiceRules::chPerClick(ControlStates &s)
{
    // Ticked, chPer enables chVis, unchecks ckFormulario and cheqLayout, disables bold, stub and
    // the other form controls, and hides the LPT panel and btnOrdemMais. Unticked, it re-enables
    // the matrix choices but keeps linhasRBuilder disabled.
    static const SubMode mode{
        QStringLiteral("chPer"),
        {QStringLiteral("chVis")},
        {QStringLiteral("ckFormulario"), QStringLiteral("cheqLayout")},
        bold + QStringList{QStringLiteral("ckFormulario"), QStringLiteral("cheqLayout"), QStringLiteral("linhasPrint"),
                           QStringLiteral("linhasRBuilder")},
        false,
        false,
        bold + QStringList{QStringLiteral("chPer"), QStringLiteral("chVis"), QStringLiteral("ckFormulario"),
                           QStringLiteral("cheqLayout"), QStringLiteral("linhasPrint")},
        {QStringLiteral("linhasRBuilder")}};
    applySubMode(s, mode);
}

void PrinterChoiceRules::ckFormularioClick(ControlStates &s)
{
    // ckFormulario is the only sub-mode that keeps the LPT panel shown when ticked; linhasPrint is
    // its one enabled line control.
    static const SubMode mode{
        QStringLiteral("ckFormulario"),
        {QStringLiteral("linhasPrint")},
        {QStringLiteral("chPer"), QStringLiteral("cheqLayout")},
        bold + QStringList{QStringLiteral("chPer"), QStringLiteral("chVis"), QStringLiteral("linhasRBuilder"),
                           QStringLiteral("cheqLayout")},
        true,
        false,
        bold + QStringList{QStringLiteral("chPer"), QStringLiteral("chVis"), QStringLiteral("ckFormulario"),
                           QStringLiteral("linhasPrint"), QStringLiteral("linhasRBuilder"), QStringLiteral("cheqLayout")},
        {}};
    applySubMode(s, mode);
}

void PrinterChoiceRules::cheqLayoutClick(ControlStates &s)
{
    // cheqLayout enables linhasRBuilder and is the only sub-mode that shows btnOrdemMais when
    // ticked.
    static const SubMode mode{
        QStringLiteral("cheqLayout"),
        {QStringLiteral("linhasRBuilder")},
        {QStringLiteral("chPer"), QStringLiteral("ckFormulario")},
        bold + QStringList{QStringLiteral("chPer"), QStringLiteral("chVis"), QStringLiteral("ckFormulario"),
                           QStringLiteral("linhasPrint")},
        false,
        true,
        bold + QStringList{QStringLiteral("chPer"), QStringLiteral("chVis"), QStringLiteral("ckFormulario"),
                           QStringLiteral("linhasPrint"), QStringLiteral("linhasRBuilder")},
        {}};
    applySubMode(s, mode);
}

void PrinterChoiceRules::optPertoCOMClick(ControlStates &s)
{
    // Acts only while COM is checked, so calls with it unchecked change nothing.
    if (!s.isChecked(QStringLiteral("optPertoCOM")))
        return;
    // COM hides the parallel-port panel and enables the serial port, kilobyte and model groups
    // along with the mode group.
    s[QStringLiteral("pnlLPT")].visible = false;
    s.enable({QStringLiteral("RgPortaSerial"), QStringLiteral("grpPertoKb"), QStringLiteral("grpPertoModelo"),
              QStringLiteral("RGPerto_Check")},
             true);
}

void PrinterChoiceRules::optPertoLPTClick(ControlStates &s)
{
    if (!s.isChecked(QStringLiteral("optPertoLPT")))
        return;
    s[QStringLiteral("pnlLPT")].visible = true;
    // LPT keeps the mode group enabled but disables the serial-only groups.
    s[QStringLiteral("RGPerto_Check")].enabled = true;
    s.enable({QStringLiteral("RgPortaSerial"), QStringLiteral("grpPertoKb"), QStringLiteral("grpPertoModelo")},
             false);
}

void PrinterChoiceRules::formCreate(ControlStates &s)
{
    // Only Perto Chek is handled at creation; its mode group starts enabled on the first item.
    if (s.isChecked(buttonOf(PrinterKind::PertoChek))) {
        s[QStringLiteral("RGPerto_Check")].enabled = true;
        s[QStringLiteral("RGPerto_Check")].item = 0;
    }
}

void PrinterChoiceRules::afterRestore(ControlStates &s)
{
    // After a restore, bold follows the matrix choice and chVer follows Bematech, whatever the
    // loaded states said.
    s[QStringLiteral("ckNegrito")].enabled = matrixChosen(s);
    s[QStringLiteral("chVer")].enabled = s.isChecked(buttonOf(PrinterKind::Bematech));
}

void PrinterChoiceRules::formShow(ControlStates &s)
{
    constexpr PrinterKind showOrder[] = {PrinterKind::Matricial, PrinterKind::Bematech, PrinterKind::PertoChek,
                                         PrinterKind::Sotomaq,   PrinterKind::Chronos,  PrinterKind::Elgin,
                                         PrinterKind::Shalter,   PrinterKind::Laser,    PrinterKind::Slip};
    // Only the first checked kind in this order is applied, so a restored state with two radio
    // buttons checked applies just one column.
    for (PrinterKind kind : showOrder) {
        if (s.isChecked(buttonOf(kind))) {
            choosePrinter(s, kind);
            break;
        }
    }
    // Replayed after choosePrinter; for kinds other than the matrix printer these calls return at
    // once.
    if (s.isChecked(QStringLiteral("chPer")))
        chPerClick(s);
    if (s.isChecked(QStringLiteral("ckFormulario")))
        ckFormularioClick(s);
    if (s.isChecked(QStringLiteral("cheqLayout")))
        cheqLayoutClick(s);
}

void PrinterChoiceRules::paymentOrderModeChosen(ControlStates &s)
{
    // Hidden unless the matrix printer is chosen with cheqLayout ticked.
    s[QStringLiteral("btnOrdemMais")].visible = matrixChosen(s) && s.isChecked(QStringLiteral("cheqLayout"));
}

std::optional<PrinterKind> PrinterChoiceRules::checkedPrinter(const ControlStates &s)
{
    // The first checked button in printerKinds() order wins; none checked gives no kind.
    for (const PrinterKindInfo &info : printerKinds())
        if (s.isChecked(QString::fromLatin1(info.radioButton)))
            return info.kind;
    return std::nullopt;
}

} // namespace kivo
