#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace kivo::test {

// A word of a PDF page as pdftotext -bbox reads it, in millimetres from the top-left corner.
struct PdfWord {
    int page = 0;
    QString text;
    QRectF box;
};

// Every word of the file's pages; an empty list (and a test failure) when reading fails.
QList<PdfWord> readPdfWords(const QString &pdfPath);

// The first word on that page whose text is `text`, or nullptr.
const PdfWord *findWord(const QList<PdfWord> &words, const QString &text, int page = 0);

} // namespace kivo::test

namespace kivo::test {

struct PdfInfo {
    int pages = 0;
    QSizeF pageSize; // millimetres, of the first page
};

PdfInfo readPdfInfo(const QString &pdfPath);

} // namespace kivo::test
