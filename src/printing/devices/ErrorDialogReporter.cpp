#include "ErrorDialogReporter.h"

#include "TfError.h"

namespace kivo {

// exec shows the dialog modally, so this returns only after the clerk closes it.
void ErrorDialogReporter::showPrinterError(int code)
{
    TfError dialog(m_parent);
    dialog.ErrorCode = code;
    dialog.exec();
}

} // namespace kivo
