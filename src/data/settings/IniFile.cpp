#include "IniFile.h"

#include "Error.h"
#include "Windows1252.h"
#include "files/FileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kivo {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// "[name]" -> name; empty when the line is not a section header.
QString sectionName(const QString &line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return {};
    const int close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        return {};
    return t.mid(1, close - 1).trimmed();
}

bool isSection(const QString &line)
{
    const QString t = line.trimmed();
    return t.startsWith(QLatin1Char('[')) && t.contains(QLatin1Char(']'));
}

bool isComment(const QString &line)
{
    const QString t = line.trimmed();
    return t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'));
}

// The key of a "key=value" line; a null string for anything else.
QString keyOf(const QString &line)
{
    if (isComment(line) || isSection(line))
        return {};
    const int eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : line.left(eq).trimmed();
}

QString valueOf(const QString &line)
{
    QString v = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\''))
        && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

struct Position {
    int section = -1;    // line of the section header
    int insertAt = -1;   // where a new key of the section goes: after its last non-blank line
    int key = -1;        // line of the key
};

Position find(const QStringList &lines, const QString &section, const QString &key)
{
    Position p;
    for (int i = 0; i < lines.size(); ++i) {
        if (isSection(lines[i])) {
            if (p.section >= 0)
                break; // the section ended; the first one of that name is the one read
            if (sectionName(lines[i]).compare(section, Qt::CaseInsensitive) == 0)
                p.section = p.insertAt = i;
            continue;
        }
        if (p.section < 0)
            continue;
        if (!lines[i].trimmed().isEmpty())
            p.insertAt = i;
        const QString lineKey = keyOf(lines[i]);
        if (p.key < 0 && !lineKey.isEmpty() && lineKey.compare(key, Qt::CaseInsensitive) == 0)
            p.key = i;
    }
    return p;
}

bool hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

bool IniFile::exists() const
{
    return QFileInfo(m_path).isFile();
}

IniFile::Lines IniFile::load() const
{
    Lines content{{}, CrLf};
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return content;
    const QString text = fromWindows1252(file.readAll());
    if (!text.contains(CrLf) && text.contains(QLatin1Char('\n')))
        content.lineEnd = QStringLiteral("\n");
    QString normalised = text;
    normalised.replace(CrLf, QStringLiteral("\n"));
    content.lines = normalised.split(QLatin1Char('\n'));
    if (!content.lines.isEmpty() && content.lines.back().isEmpty())
        content.lines.removeLast(); // the final line end, put back on save
    return content;
}

void IniFile::save(const Lines &content) const
{
    QByteArray bytes;
    for (const QString &line : content.lines)
        bytes += toWindows1252(line + content.lineEnd);
    // A new file may come to hold the database password: only the station's users reach it.
    FileWriter::write(m_path, bytes, FileWriter::Readers::Station);
}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    const Lines content = load();
    const Position p = find(content.lines, section, key);
    return p.key < 0 ? defaultValue : valueOf(content.lines[p.key]);
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    bool ok = false;
    const int value = readString(section, key).toInt(&ok);
    return ok ? value : defaultValue;
}

QHash<QString, QString> IniFile::readSection(const QString &section) const
{
    const QStringList lines = load().lines;
    QHash<QString, QString> values;
    int i = find(lines, section, QString()).section;
    if (i < 0)
        return values;
    for (++i; i < lines.size() && !isSection(lines[i]); ++i) {
        const QString key = keyOf(lines[i]).toLower();
        if (!key.isEmpty() && !values.contains(key))
            values.insert(key, valueOf(lines[i]));
    }
    return values;
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    return find(load().lines, section, key).key >= 0;
}

namespace {

// Sets the key in the lines; false when it held that very line already.
bool setKey(QStringList &lines, const QString &section, const QString &key, const QString &value)
{
    const Position p = find(lines, section, key);
    if (p.key >= 0) {
        // Keep the key as the file spells it: other modules may look for that spelling.
        const QString line = keyOf(lines[p.key]) + QLatin1Char('=') + value;
        if (line == lines[p.key])
            return false;
        lines[p.key] = line;
    } else if (p.section >= 0) {
        lines.insert(p.insertAt + 1, key + QLatin1Char('=') + value);
    } else {
        if (!lines.isEmpty() && !lines.back().trimmed().isEmpty())
            lines.append(QString());
        lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        lines.append(key + QLatin1Char('=') + value);
    }
    return true;
}

} // namespace

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    writeStrings(section, {{key, value}});
}

void IniFile::writeStrings(const QString &section, const QList<std::pair<QString, QString>> &values)
{
    for (const auto &[key, value] : values)
        if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value))
            throw Error(QStringLiteral("Valor inválido para a chave %1 do arquivo de configuração: "
                                       "quebra de linha não é permitida.")
                            .arg(key.simplified()));
    Lines content = load();
    bool changed = false;
    for (const auto &[key, value] : values)
        changed = setKey(content.lines, section, key, value) || changed;
    // Unchanged, the file is left alone: rewriting and flushing it would only cost a disk wait.
    if (changed)
        save(content);
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

QString IniFile::pathIn(const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    if (dir.exists(fileName))
        return dir.filePath(fileName);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names)
        if (name.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    return dir.filePath(fileName);
}

} // namespace kivo
