/*
 * MatrixJob collects placed text into a page until close() returns it. Only one job may exist in
 * the program at a time, and anyOpen reports whether one does. A position below 1 refuses that
 * text alone, with a message, and the job goes on. Destroying a job, even during exception
 * unwinding, frees the place, and a closed job throws on any further use.
 */
#include "Error.h"
#include "matrix/MatrixJob.h"
#include "ScriptedPrompt.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace kivo {
namespace {

// 6 lines per inch, 5 lines of 20 columns, at 10 cpi.
const MatrixPageFormat Format{6, 5, 20, MatrixPitch::Cpi10};

TEST(MatrixJob, PositionBelowOneRefusesThatTextAloneWithItsMessage)
{
    test::ScriptedPrompt prompt;
    MatrixJob job(Format, prompt);
    job.print(1, 1, QStringLiteral("primeiro"));
    job.print(0, 5, QStringLiteral("linha zero"));
    job.print(2, -1, QStringLiteral("coluna negativa"));
    job.print(3, 2, QStringLiteral("último"), MatrixStyle::Bold);
    const MatrixPage page = job.close();

    // "último" starts at column 2 and loses its accent.
    EXPECT_EQ(page.lines(), (QStringList{"primeiro", "", " ultimo", "", ""}));
    EXPECT_TRUE(page.cell(3, 2).bold);
    ASSERT_EQ(prompt.shown().size(), 2);
    for (const auto &shown : prompt.shown())
        EXPECT_EQ(shown.message.text,
                  QStringLiteral("RDPRINT: Posição de Impressão inválida, Linha/Coluna devem ser > 0"));
}

TEST(MatrixJob, OnlyOneJobIsOpenInTheProgram)
{
    test::ScriptedPrompt prompt;
    {
        MatrixJob first(Format, prompt);
        EXPECT_TRUE(MatrixJob::anyOpen());
        try {
            // The second constructor throws instead of waiting or replacing the first job.
            MatrixJob second(Format, prompt);
            FAIL() << "a second job was opened";
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().startsWith(QStringLiteral("RDPRINT: Já existe uma impressão")));
        }
        // The refused second job must not have released the first one's place.
        EXPECT_TRUE(MatrixJob::anyOpen());
        first.print(1, 1, QStringLiteral("ok"));
        EXPECT_EQ(first.close().lineText(1), QStringLiteral("ok"));
    }
    // Leaving the scope destroys the first job, which frees the place for the next one.
    EXPECT_FALSE(MatrixJob::anyOpen());
    MatrixJob next(Format, prompt);
    EXPECT_TRUE(next.isOpen());
}

TEST(MatrixJob, JobLeftByAnErrorIsDroppedAndAClosedJobTakesNoMoreText)
{
    test::ScriptedPrompt prompt;
    try {
        MatrixJob job(Format, prompt);
        job.print(1, 1, QStringLiteral("meio"));
        // The job is destroyed during unwinding, and that alone must free the place.
        throw ConversionError(QStringLiteral("falhou"));
    } catch (const ConversionError &) {
    }
    EXPECT_FALSE(MatrixJob::anyOpen());

    MatrixJob job(Format, prompt);
    job.close();
    EXPECT_FALSE(MatrixJob::anyOpen());
    // After close, both print and a second close throw.
    EXPECT_THROW(job.print(1, 1, QStringLiteral("tarde")), Error);
    EXPECT_THROW(job.close(), Error);
}

} // namespace
} // namespace kivo
