#include "engine_files.h"

#include "core/plugin/export_output_stage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace {

// Removes the text before the first occurrence of the marker; the marker
// itself stays. Without the marker the text is unchanged.
void engineDropBeforeMarker(QString &text, const QString &marker)
{
    const qsizetype position = text.indexOf(marker, 0, Qt::CaseSensitive);
    if (position > 0)
        text.remove(0, position);
}

QString engineWithoutBanner(QString text)
{
    engineDropBeforeMarker(text, QStringLiteral("****/\n\n"));
    engineDropBeforeMarker(text, QStringLiteral("#####\n\n"));
    return text;
}

// Writes the whole text (UTF-8, no byte-order mark) in one piece; false on
// any error.
bool engineWriteAll(QFileDevice &file, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return file.write(bytes) == bytes.size() && file.flush();
}

kz_bool engineFailure(const QString &message)
{
    return kz_bool(false, 0, message);
}

// The failure, the path and the system's reason.
kz_bool engineFileFailure(const QString &failure, const QString &path, const QFileDevice &file)
{
    return engineFailure(failure + path + QStringLiteral(" : ") + file.errorString());
}

// Writes a file just created; it is removed when the write fails.
kz_bool engineFinishNew(QFile &file, const QString &text, const QString &failure)
{
    const bool written = engineWriteAll(file, text);
    file.close();
    if (written && file.error() == QFileDevice::NoError)
        return kz_bool(true);
    file.remove();
    return engineFailure(failure);
}

QString engineReadAll(QFile &file)
{
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    const QString text = stream.readAll();
    file.close();
    return text;
}

} // namespace

namespace tools::cpp_engine {

QString getFileText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return engineReadAll(file);
}

void readFile(const QString &path, QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString read = engineReadAll(file);
    if (!read.isEmpty())
        text = read;
}

bool isSame(const QString &previous, const QString &generated)
{
    if (previous == generated)
        return true;
    // Without a banner marker nothing is cut from a text: an empty text
    // equals only an empty one.
    if (previous.isEmpty() || generated.isEmpty())
        return false;
    return engineWithoutBanner(previous) == engineWithoutBanner(generated);
}

kz_bool writeText(const QString &path, const QString &text, const QString &openFailure,
                  const QString &writeFailure)
{
    // Within an export run the file waits beside its place until the whole
    // run is written.
    if (plugin::output_stage *stage = plugin::output_stage::current())
        return stage->write(path, text.toUtf8(), writeFailure);
    // Most files of a run are new: an exclusive creation fails whenever
    // anything has the name already, a link (even a dangling one) included.
    QFile fresh(path);
    if (fresh.open(QIODevice::NewOnly | QIODevice::Text))
        return engineFinishNew(fresh, text, writeFailure + path);
    // A link is replaced, never written through: the output stays where
    // the export writes.
    const QFileInfo info(path);
    if (QFile link(path); info.isSymLink() && !link.remove())
        return engineFileFailure(openFailure, path, link);
    // A new file has no earlier text to keep whole: it is written in place
    // (no temporary copy, no sync to disk).
    if (info.isSymLink() || !info.exists()) {
        QFile file(path);
        if (!file.open(QIODevice::NewOnly | QIODevice::Text))
            return engineFileFailure(openFailure, path, file);
        return engineFinishNew(file, text, writeFailure + path);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return engineFileFailure(openFailure, path, file);
    if (!engineWriteAll(file, text) || !file.commit())
        return engineFailure(writeFailure + path);
    return kz_bool(true);
}

kz_bool writeBytes(const QString &path, const QByteArray &bytes, const QString &failure)
{
    if (plugin::output_stage *stage = plugin::output_stage::current())
        return stage->write(path, bytes, failure);
    QFile file(path);
    if (!file.open(QIODevice::NewOnly))
        return engineFileFailure(failure, path, file);
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (written && file.error() == QFileDevice::NoError)
        return kz_bool(true);
    file.remove();
    return engineFailure(failure + path);
}

QString previousText(const QString &path)
{
    QString text = getFileText(path);
    if (text.contains(QLatin1Char('\r')))
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

kz_bool writeIfChanged(const QString &path, const QString &previous, const QString &text,
                       const QString &openFailure, const QString &writeFailure)
{
    if (isSame(previous, text) && QFileInfo::exists(path))
        return kz_bool(true);
    return writeText(path, text, openFailure, writeFailure);
}

kz_bool writeClassFiles(const QString &headerPath, const QString &previousHeader, const QString &header,
                        const QString &sourcePath, const QString &previousSource, const QString &source,
                        const QString &writeFailure)
{
    const QString headerFailure = QStringLiteral("An error occurred opening header file : ");
    const QString sourceFailure = QStringLiteral("An error occurred opening source file : ");
    const kz_bool written = writeIfChanged(headerPath, previousHeader, header, headerFailure,
                                           writeFailure.isEmpty() ? headerFailure : writeFailure);
    if (!written)
        return written;
    return writeIfChanged(sourcePath, previousSource, source, sourceFailure,
                          writeFailure.isEmpty() ? sourceFailure : writeFailure);
}

} // namespace tools::cpp_engine
