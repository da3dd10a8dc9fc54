/*
 * Offers scripts file operations by name, and a text stream over one held file. open() attaches
 * the stream and close() detaches it; reading, writing and the end test look at that attachment to
 * know whether a file is open.
 */
#include "core/tools/js_qfile_wrapper.h"

#include <QStringConverter>

namespace tools {

js_qfile_wrapper::js_qfile_wrapper(QObject *parent) : QObject(parent) {}

js_qfile_wrapper::~js_qfile_wrapper()
{
    // Text still buffered is written while both the stream and the file exist.
    close();
}

bool js_qfile_wrapper::copy(const QString &fileName, const QString &newName)
{
    // QFile does not overwrite: the copy fails when the new name exists, and so does rename below.
    return QFile::copy(fileName, newName);
}

bool js_qfile_wrapper::exists(const QString &fileName)
{
    return QFile::exists(fileName);
}

bool js_qfile_wrapper::link(const QString &fileName, const QString &linkName)
{
    return QFile::link(fileName, linkName);
}

bool js_qfile_wrapper::remove(const QString &fileName)
{
    return QFile::remove(fileName);
}

bool js_qfile_wrapper::rename(const QString &oldName, const QString &newName)
{
    return QFile::rename(oldName, newName);
}

QString js_qfile_wrapper::readAll(const QString &fileName)
{
    QFile file(fileName);
    // An unreadable file and an empty one give the same result; exists() tells a missing one
    // apart.
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    return stream.readAll();
}

void js_qfile_wrapper::setFileName(const QString &name)
{
    m_file.setFileName(name);
}

QString js_qfile_wrapper::fileName() const
{
    return m_file.fileName();
}

bool js_qfile_wrapper::open(int mode)
{
    // On failure the stream is left untouched.
    if (!m_file.open(QIODevice::OpenMode(mode)))
        return false;
    m_stream.setDevice(&m_file);
    m_stream.setEncoding(QStringConverter::Utf8);
    m_stream.setGenerateByteOrderMark(false);
    return true;
}

int js_qfile_wrapper::error() const
{
    return int(m_file.error());
}

// The stream's buffer reaches the file before the file closes.
void js_qfile_wrapper::close()
{
    if (m_stream.device())
        m_stream.flush();
    m_file.close();
    m_stream.setDevice(nullptr);
}

bool js_qfile_wrapper::atEnd() const
{
    // A script's read loop thus ends at once when nothing was opened.
    return !m_stream.device() || m_stream.atEnd();
}

QString js_qfile_wrapper::readLine()
{
    // A blank line reads as empty too, so atEnd() has to tell the end.
    return m_stream.device() ? m_stream.readLine() : QString();
}

void js_qfile_wrapper::write(const QString &text)
{
    // The text may wait in the stream's buffer until close().
    if (m_stream.device())
        m_stream << text;
}

} // namespace tools
