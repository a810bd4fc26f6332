#pragma once

#include <QString>

namespace kivo {

// How a finished matrix job is to be printed.
struct MatrixDelivery {
    enum class Route {
        SystemPrinter, // a raw job to the system's print manager
        Port,          // bytes straight to a port such as "LPT1"
    };

    bool preview = false;  // show the preview window first; it holds the print action
    QString caption;       // caption of that window
    Route route = Route::SystemPrinter;
};

} // namespace kivo
