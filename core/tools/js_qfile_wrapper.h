#pragma once

// The file object of a user script (the global "file"): whole-file helpers on
// the names given, and one file of its own that the script opens, reads or
// writes line by line as UTF-8 text, and closes.

#include <QFile>
#include <QObject>
#include <QString>
#include <QTextStream>

namespace tools {

class js_qfile_wrapper : public QObject
{
    Q_OBJECT

public:
    explicit js_qfile_wrapper(QObject *parent = nullptr);
    ~js_qfile_wrapper() override;

    // On the names given; the object's own file is left alone.
    Q_INVOKABLE bool copy(const QString &fileName, const QString &newName);
    Q_INVOKABLE bool exists(const QString &fileName);
    Q_INVOKABLE bool link(const QString &fileName, const QString &linkName);
    Q_INVOKABLE bool remove(const QString &fileName);
    Q_INVOKABLE bool rename(const QString &oldName, const QString &newName);
    // The whole UTF-8 content; empty when the file cannot be read.
    Q_INVOKABLE QString readAll(const QString &fileName);

    // The object's own file.
    Q_INVOKABLE void setFileName(const QString &name);
    Q_INVOKABLE QString fileName() const;
    // QIODevice open-mode flags; the stream writes UTF-8 without byte-order mark.
    Q_INVOKABLE bool open(int mode);
    // QFileDevice::FileError of the last failure, 0 for none.
    Q_INVOKABLE int error() const;
    Q_INVOKABLE void close();
    // True while no file is open.
    Q_INVOKABLE bool atEnd() const;
    // The next line without its line end; empty while no file is open.
    Q_INVOKABLE QString readLine();
    // Writes the text as it is; nothing while no file is open.
    Q_INVOKABLE void write(const QString &text);

private:
    QFile m_file;
    QTextStream m_stream;
};

} // namespace tools
