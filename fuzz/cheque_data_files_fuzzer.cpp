// The cheque files a printing command hands to its reports (IMPCHEQUE.XML and its copy), as a
// damaged or foreign file may hold them: reading fails only with our message, and what is read
// is written and read back.
#include "ChequeDataFiles.h"
#include "Error.h"
#include "FuzzInput.h"
#include "ScratchFolder.h"

using namespace kivo;

namespace {

// A number read from a field of another type may not fit the currency field it is written
// to: the write refuses it with our message. Anything else failing is a finding.
template <typename Write>
bool written(Write write)
{
    try {
        write();
        return true;
    } catch (const Error &error) {
        KIVO_FUZZ_CHECK(error.message().endsWith(QStringLiteral("excede o limite de um valor monetário.")));
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString found = scratchFolder(QStringLiteral("found"));
    static const QString rewritten = scratchFolder(QStringLiteral("rewritten"));
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!writeBytes(QDir(found).filePath(ChequeDataFiles::chequeFileName), bytes)
        || !writeBytes(QDir(found).filePath(ChequeDataFiles::copyFileName), bytes))
        std::abort();

    // What is read must be written and read back.
    DataPipeline cheques;
    try {
        cheques = ChequeDataFiles::readChequeFile(found);
    } catch (const Error &) {
        cheques.rows.clear();
    }
    if (!cheques.rows.isEmpty() && written([&] { ChequeDataFiles::writeChequeFile(rewritten, cheques.rows); })) {
        KIVO_FUZZ_CHECK(ChequeDataFiles::readChequeFile(rewritten).rows.size() == cheques.rows.size());
    }

    DataPipeline copy;
    try {
        copy = ChequeDataFiles::readCopyFile(found);
    } catch (const Error &) {
        copy.rows.clear();
    }
    if (!copy.rows.isEmpty() && written([&] { ChequeDataFiles::writeCopyFile(rewritten, copy.rows.front()); })) {
        KIVO_FUZZ_CHECK(ChequeDataFiles::readCopyFile(rewritten).rows.size() == 1);
    }
    return 0;
}
