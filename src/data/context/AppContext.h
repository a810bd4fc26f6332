#pragma once

namespace kivo {

class Prompt;
class Clock;
class Environment;
class Devices;
class ReportSink;
class MatrixSink;

// The seams handed to every window: built once by the program entry with the real
// forms, and by tests with scripted ones. The context does not own them.
struct AppContext {
    Prompt *prompt = nullptr;
    Clock *clock = nullptr;
    Environment *environment = nullptr;
    Devices *devices = nullptr;
    ReportSink *reportSink = nullptr;
    MatrixSink *matrixSink = nullptr;
};

} // namespace kivo
