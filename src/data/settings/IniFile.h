#pragma once

#include <QHash>
#include <QString>
#include <QList>
#include <QStringList>
#include <utility>

namespace kivo {

// A settings file read and written like the Windows profile functions that the suite's
// other modules use on the same files: sections and keys match without regard to case,
// a missing key reads as its default, and a write changes only its own line, keeping the
// rest of the file (other sections, other modules' keys, comments, order) as it was.
// The file is Windows-1252; CR LF and LF line ends are both read, and a write keeps the
// file's own (a new file gets CR LF). Nothing is cached: every call reads the file again.
class IniFile {
public:
    explicit IniFile(QString path);

    const QString &path() const { return m_path; }
    bool exists() const;

    // The value, trimmed and without enclosing quotes; `defaultValue` when the key is absent.
    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue = {}) const;
    // The value as a whole number; `defaultValue` when absent or not a number.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    bool valueExists(const QString &section, const QString &key) const;
    // Every key of the section as readString reads it, from one reading of the file: the
    // keys in lower case, so they are looked up without regard to case.
    QHash<QString, QString> readSection(const QString &section) const;

    // Sets the key, adding it (and its section) when absent. The file is replaced as a
    // whole or not at all. Throws kivo::Error when it cannot be written or when the key
    // or value holds a line break (it would spill into other keys).
    void writeString(const QString &section, const QString &key, const QString &value);
    // Sets several keys of the section, in order, with one replacement of the file: all of
    // them are written or none.
    void writeStrings(const QString &section, const QList<std::pair<QString, QString>> &values);
    void writeInteger(const QString &section, const QString &key, int value);

    // The path of `fileName` in `folder`, matching the name without regard to case
    // ("KIVO.INI" finds "Kivo.ini"); `folder` + `fileName` when no such file exists.
    static QString pathIn(const QString &folder, const QString &fileName);

private:
    struct Lines {
        QStringList lines;
        QString lineEnd;
    };
    Lines load() const;
    void save(const Lines &content) const;

    QString m_path;
};

} // namespace kivo
