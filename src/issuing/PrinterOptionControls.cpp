/*
 * Maps each printer option to the control of the issuing screen that holds it, using tables of
 * member pointers so that one loop per table builds the control list, reads a snapshot into
 * PrinterOptions, and writes PrinterOptions back. read() walks the printer buttons, the switches,
 * the choices, the parallel port's text and the mode buttons. write() walks all of these except
 * the mode buttons, so the document mode is read but never written. controls() lists the same
 * names as read() uses, so a snapshot taken with that list holds every control read() asks for.
 */
#include "PrinterOptionControls.h"

namespace kivo {

namespace {

// Pairs a control's name with the bool member of PrinterOptions that mirrors its checked state;
// options.*option reaches that member in any PrinterOptions.
struct Switch {
    const char *control;
    bool PrinterOptions::*option;
};

// Check boxes and option buttons, in the order they are written.
const Switch switches[] = {
    {"ckNegrito", &PrinterOptions::ckNegrito},       {"ckCanhoto", &PrinterOptions::ckCanhoto},
    {"chVer", &PrinterOptions::chVer},               {"chPer", &PrinterOptions::chPer},
    {"chVis", &PrinterOptions::chVis},               {"ckFormulario", &PrinterOptions::ckFormulario},
    {"cheqLayout", &PrinterOptions::cheqLayout},     {"opt128", &PrinterOptions::opt128},
    {"opt64", &PrinterOptions::opt64},               {"opt24", &PrinterOptions::opt24},
    {"opt501", &PrinterOptions::opt501},             {"opt502", &PrinterOptions::opt502},
    {"optPertoCOM", &PrinterOptions::optPertoCOM},   {"optPertoLPT", &PrinterOptions::optPertoLPT},
};

// A control whose int state becomes an int option; field picks which int of ControlState carries
// it, item for a chosen entry or value for a number.
struct Choice {
    const char *control;
    int PrinterOptions::*option;
    int ControlState::*field;
};

// Radio groups and the date format list give their item; the line feeds, their value.
const Choice choices[] = {
    {"RGPerto_Check", &PrinterOptions::RGPerto_Check, &ControlState::item},
    {"RgPortaSerial", &PrinterOptions::RgPortaSerial, &ControlState::item},
    {"cboData", &PrinterOptions::cboData, &ControlState::item},
    {"linhasPrint", &PrinterOptions::linhasPrint, &ControlState::value},
    {"linhasRBuilder", &PrinterOptions::linhasRBuilder, &ControlState::value},
};

// The parallel port's list is editable: its text is the option.
const QString parallelPort = QStringLiteral("cboLPT");

// The mode buttons and the source kind each one stands for; only controls() and read() use this
// table.
const QPair<const char *, SourceKind> modes[] = {{"empcheck", SourceKind::Commitment},
                                                 {"ordemcheck", SourceKind::PaymentOrder},
                                                 {"transCheque", SourceKind::BankTransfer},
                                                 {"recCheque", SourceKind::RevenueRefund}};

} // namespace

const QStringList &PrinterOptionControls::controls()
{
    // Built on the first call and kept for the rest of the run; every later call returns the same
    // list.
    static const QStringList names = [] {
        QStringList list;
        for (const PrinterKindInfo &info : printerKinds())
            list << QString::fromLatin1(info.radioButton);
        for (const Switch &each : switches)
            list << QString::fromLatin1(each.control);
        for (const Choice &each : choices)
            list << QString::fromLatin1(each.control);
        list << parallelPort;
        for (const auto &[control, kind] : modes)
            list << QString::fromLatin1(control);
        return list;
    }();
    return names;
}

PrinterOptions PrinterOptionControls::read(const ControlStates &states)
{
    PrinterOptions options;
    // Stays empty when no printer button is checked. When more than one is checked, the last one
    // in printerKinds() order wins, since the loop keeps overwriting.
    options.printerKind.reset();
    for (const PrinterKindInfo &info : printerKinds())
        if (states.isChecked(QString::fromLatin1(info.radioButton)))
            options.printerKind = info.kind;
    for (const Switch &each : switches)
        options.*each.option = states.isChecked(QString::fromLatin1(each.control));
    // Each entry's field picks what is read, e.g. RgPortaSerial's chosen item index or
    // linhasPrint's spin value.
    for (const Choice &each : choices)
        options.*each.option = states.value(QString::fromLatin1(each.control)).*each.field;
    options.cboLPT = states.value(parallelPort).text;
    // As with the printer, no checked mode leaves documentMode empty, and the last checked mode
    // wins.
    options.documentMode.reset();
    for (const auto &[control, kind] : modes)
        if (states.isChecked(QString::fromLatin1(control)))
            options.documentMode = kind;
    return options;
}

void PrinterOptionControls::write(const PrinterOptions &options, ControlStates &states)
{
    for (const PrinterKindInfo &info : printerKinds())
        states[QString::fromLatin1(info.radioButton)].checked = options.printerKind == info.kind;
    for (const Switch &each : switches)
        states[QString::fromLatin1(each.control)].checked = options.*each.option;
    for (const Choice &each : choices)
        states[QString::fromLatin1(each.control)].*each.field = options.*each.option;
    // documentMode is not written back: the mode buttons keep whatever the screen set.
    states[parallelPort].text = options.cboLPT;
}

} // namespace kivo
