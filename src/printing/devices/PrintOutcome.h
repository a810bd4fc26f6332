#pragma once

namespace kivo {

// What reached the printer when a routine was asked for a cheque. One rule for every kind:
// whatever stopped the routine before it asked the printer to print (a port that did not
// open, a bank or a field the printer refused, a check of the program, a preview closed, a
// test print) is NotSent; only a failure of the call that prints is a DeviceFailure, and a
// leaf may be spoiled by it. The devices README lists, per kind, which call that is.
enum class Delivery {
    NotSent,
    Printed,
    DeviceFailure,
};

// What a routine's failure asks of the issuing screen once the command is done.
enum class Aftermath {
    None,
    CloseScreen, // a command could not be sent to a Perto Chek
    EndProgram,  // a Perto Chek serial port could not be opened
};

struct PrintOutcome {
    Delivery delivery = Delivery::NotSent;
    Aftermath aftermath = Aftermath::None;

    static PrintOutcome notSent(Aftermath aftermath = Aftermath::None) { return {Delivery::NotSent, aftermath}; }
    static PrintOutcome printed() { return {Delivery::Printed, Aftermath::None}; }
    // The outcome of the call that asks the printer to print.
    static PrintOutcome ofPrintCall(bool succeeded, Aftermath aftermath = Aftermath::None)
    {
        return {succeeded ? Delivery::Printed : Delivery::DeviceFailure, aftermath};
    }

    // Only then is a leaf spent, and only then does the register keep the cheque.
    bool reachedThePrinter() const { return delivery != Delivery::NotSent; }

    bool operator==(const PrintOutcome &) const = default;
};

} // namespace kivo
