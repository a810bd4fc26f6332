#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

namespace kivo {

// Every file the program writes goes through here: the content is written into a temporary
// file in the same folder, flushed and checked, and only then renamed over the old file. A
// write that fails throws kivo::Error naming the file, and the old file stays as it was; no
// temporary file is left behind. (A plain QSaveFile does not notice a final flush that fails
// on a full disk: it would report success and leave an empty file in place of the old one.)
class FileWriter {
public:
    enum class Readers {
        Anyone,  // the user's own documents: exports, saved layouts, PDFs
        Station, // data of the station (settings, cheque data): its owner and group only
    };

    // Writes `bytes` as the whole content of `path`.
    static void write(const QString &path, const QByteArray &bytes, Readers readers = Readers::Anyone);

    // Lets `produce` stream the content into the temporary file; it returns false when it
    // could not produce it all, and the write fails as any other.
    static void write(const QString &path, const std::function<bool(QIODevice &)> &produce,
                      Readers readers = Readers::Anyone);

    // "Não foi possível gravar o arquivo ..." for `path`, with the cause when it is known.
    static QString failureMessage(const QString &path, int systemError = 0);
};

} // namespace kivo
