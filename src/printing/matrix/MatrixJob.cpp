/*
 * Allows only one open matrix job in the program, through one atomic flag. The constructor claims
 * the flag, and release gives it back; close and the destructor both call release.
 */
#include "MatrixJob.h"

#include "Error.h"
#include "MatrixText.h"
#include "context/Prompt.h"

#include <atomic>

namespace kivo {

namespace {
std::atomic_bool jobOpen = false;
} // namespace

MatrixJob::MatrixJob(MatrixPageFormat format, Prompt &prompt)
    : m_page(format)
    , m_prompt(prompt)
{
    // exchange sets the flag and returns its old value in one step, so two constructors cannot
    // both see it clear. The one that loses throws, its object never finishes construction, its
    // destructor does not run, and the flag stays with the first job.
    if (jobOpen.exchange(true))
        throw Error(QStringLiteral("RDPRINT: Já existe uma impressão em andamento. "
                                   "Conclua-a antes de iniciar outra."));
}

MatrixJob::~MatrixJob()
{
    release();
}

void MatrixJob::release()
{
    // Guarded by m_open so that a close followed by the destructor clears the shared flag only
    // once and never frees the flag while a newer job holds it.
    if (m_open) {
        m_open = false;
        jobOpen = false;
    }
}

bool MatrixJob::anyOpen()
{
    return jobOpen;
}

void MatrixJob::ensureOpen() const
{
    if (!m_open)
        throw Error(QStringLiteral("RDPRINT: A impressão já foi concluída."));
}

void MatrixJob::print(int line, int column, const QString &text, MatrixStyle style)
{
    ensureOpen();
    if (line < 1 || column < 1) {
        m_prompt.show(QStringLiteral("Atenção"),
                      QStringLiteral("RDPRINT: Posição de Impressão inválida, Linha/Coluna devem ser > 0"),
                      PromptIcon::Warning);
        return;
    }
    m_page.place(line, column, matrixPrintable(text), style);
}

MatrixPage MatrixJob::close()
{
    ensureOpen();
    release();
    // The release happens before the page is returned, so the caller can open the next job at
    // once, for instance inside the sink.
    return m_page;
}

} // namespace kivo
