#pragma once

#include <QList>

namespace kivo {

// The pages of a report job that reached the printer, counted from 0 and in order: every
// page, those of the range chosen in the print dialog, those drawn before "Cancelar" when the
// printer could not take the job back, or none (the preview closed without printing, a
// cancelled job taken back or its partial file removed).
struct SentPages {
    QList<int> pages;
    bool cancelled = false; // "Cancelar" was pressed while the pages were being drawn

    static SentPages all(int pageCount)
    {
        SentPages sent;
        for (int page = 0; page < pageCount; ++page)
            sent.pages.append(page);
        return sent;
    }
    bool isEmpty() const { return pages.isEmpty(); }
};

} // namespace kivo
