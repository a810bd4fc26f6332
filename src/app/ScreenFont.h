#pragma once

class QApplication;

namespace kivo {

// The screens are drawn in Liberation Sans (package fonts-liberation, a face with the metrics
// of Arial, for which the screens' sizes were laid out), at the platform's own size. Left to
// itself, a station with no desktop settings may draw every screen in a monospaced face.
// Cheque and report texts choose their own faces.
void chooseScreenFont(QApplication &application);

} // namespace kivo
