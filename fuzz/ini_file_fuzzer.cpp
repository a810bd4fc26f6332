// Station and installation files as found on a station: any bytes. Reading never fails, and a
// write sets its own key and changes no other key of the file.
#include "Error.h"
#include "FuzzInput.h"
#include "IniFile.h"
#include "ScratchFolder.h"
#include "Windows1252.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <utility>

using namespace kivo;

namespace {

// Keys the program reads and writes.
const std::array<std::pair<QString, QString>, 5> Keys{{
    {QStringLiteral("KIVO"), QStringLiteral("Ano")},
    {QStringLiteral("KIVO"), QStringLiteral("Servidor")},
    {QStringLiteral("KIVO"), QStringLiteral("Caminho_Base_Dados")},
    {QStringLiteral("Cheque"), QStringLiteral("Impressora")},
    {QStringLiteral("COM1"), QStringLiteral("Dispositivo")},
}};

// The value as the file can hold it: Windows-1252, on one line.
QString storable(const QString &text)
{
    QString value = fromWindows1252(toWindows1252(text));
    value.remove(QLatin1Char('\r'));
    value.remove(QLatin1Char('\n'));
    return value;
}

// A default no file can hold (it is not Windows-1252), so it shows an absent key.
const QString Absent = QString(QChar(0x2603));

bool quoted(const QString &value)
{
    return value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
        && value.back() == value.front();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const auto &[section, key] = Keys[input.byte() % Keys.size()];
    const QString value = storable(input.text(40)).trimmed();
    static const QString path = QDir(scratchFolder(QStringLiteral("ini"))).filePath(QStringLiteral("KIVO.INI"));
    if (!writeBytes(path, input.rest()))
        std::abort();

    IniFile file(path);
    // Every key as the section reader sees it, one reading of the file a section.
    const auto readAll = [&file] {
        std::array<QString, Keys.size()> values;
        QHash<QString, QHash<QString, QString>> sections;
        for (size_t i = 0; i < Keys.size(); ++i) {
            const QString &name = Keys[i].first;
            if (!sections.contains(name))
                sections.insert(name, file.readSection(name));
            values[i] = sections[name].value(Keys[i].second.toLower(), Absent);
        }
        return values;
    };
    const std::array<QString, Keys.size()> before = readAll();
    // The key reader agrees with the section reader.
    const QString current = file.readString(section, key, Absent);
    const size_t chosen = size_t(std::find(Keys.begin(), Keys.end(), std::pair{section, key}) - Keys.begin());
    KIVO_FUZZ_CHECK(current == before[chosen]);
    KIVO_FUZZ_CHECK(file.valueExists(section, key) == (current != Absent));
    file.readInteger(section, key, -1);

    file.writeString(section, key, value);
    if (!quoted(value))
        KIVO_FUZZ_CHECK(file.readString(section, key) == value);
    const std::array<QString, Keys.size()> after = readAll();
    for (size_t i = 0; i < Keys.size(); ++i)
        KIVO_FUZZ_CHECK(i == chosen || after[i] == before[i]);
    return 0;
}
