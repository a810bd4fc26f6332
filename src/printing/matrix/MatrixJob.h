#pragma once

#include "MatrixPage.h"

namespace kivo {

class Prompt;

// One matrix print job: opened when constructed, filled with texts at a line and column,
// closed into its finished page. Only one job may be open in the whole program; a job
// destroyed without being closed (an error midway) is dropped and prints nothing.
class MatrixJob {
public:
    // Throws Error when another job is still open.
    MatrixJob(MatrixPageFormat format, Prompt &prompt);
    ~MatrixJob();
    MatrixJob(const MatrixJob &) = delete;
    MatrixJob &operator=(const MatrixJob &) = delete;

    // Places the text with accents transliterated. A line or column below 1 refuses this
    // text alone, with a message; the job goes on.
    void print(int line, int column, const QString &text, MatrixStyle style = MatrixStyle::Normal);

    // Ends the job and hands back its page. Nothing may be printed afterwards.
    MatrixPage close();

    bool isOpen() const { return m_open; }
    static bool anyOpen();

private:
    void ensureOpen() const;
    void release();

    MatrixPage m_page;
    Prompt &m_prompt;
    bool m_open = true;
};

} // namespace kivo
