#pragma once

class QCoreApplication;

namespace kivo {

// Qt's own Brazilian Portuguese texts (the buttons of question boxes, the print, file and
// preview dialogs), from Qt's translations folder. A station without them keeps Qt's English
// texts and goes on; the result says whether they were found.
bool installQtTranslations(QCoreApplication &application);

} // namespace kivo
