#pragma once

// A registered object written as an XML archive file: one root element named
// by the XML tag of T ("model.project" for the project), the object inside
// it. The archive is made in memory and written to a temporary file beside
// the target, renamed over it only when every byte was written, so a failed
// write leaves an older file as it was.

#include "core/mapping/archives/kz_archive_string.h"
#include "core/mapping/support/kz_bool.h"
#include "core/mapping/support/kz_class_name.h"

#include <boost/serialization/nvp.hpp>

#include <QSaveFile>
#include <QString>

#include <exception>
#include <ios>
#include <sstream>
#include <string>

namespace kz {

template <class T, class InArchive = boost::archive::xml_iarchive,
          class OutArchive = boost::archive::xml_oarchive>
struct KzArchive_ToFile
{
    // Flags 1 leave out the archive header. Fails with "Cannot create or open
    // file '<path>'" when the file cannot be made, "Cannot write file
    // '<path>'" when a write fails or the archive stream was left bad, and
    // "Serialization error : '<reason>'" when the archive library refuses
    // the object; the reason also goes to the debug log.
    static KzBool toFile(const T &object, const QString &path, unsigned int flags)
    {
        std::ostringstream stream(std::ios_base::out | std::ios_base::binary | std::ios_base::trunc);
        QString error;
        bool good = false;
        try {
            {
                OutArchive archive(stream, flags);
                archive << boost::serialization::make_nvp(trait::get_class_name<T>::get_xml_tag(),
                                                          object);
            }
            good = stream.good();
        } catch (const std::exception &exception) {
            error = QStringLiteral("Serialization error : '%1'").arg(detail::archiveErrorText(&exception));
        } catch (...) {
            error = QStringLiteral("Serialization error : '%1'").arg(detail::archiveErrorText(nullptr));
        }
        if (!error.isEmpty()) {
            detail::logArchiveFailure("kz::KzArchive_ToFile<T>::toFile()", error);
            return KzBool(false, 0, error);
        }
        if (!good)
            return KzBool(false, 0, QStringLiteral("Cannot write file '%1'").arg(path));
        return writeBytes(stream.str(), path);
    }

private:
    static KzBool writeBytes(const std::string &bytes, const QString &path)
    {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return KzBool(false, 0, QStringLiteral("Cannot create or open file '%1'").arg(path));
        const qint64 size = qint64(bytes.size());
        if (file.write(bytes.data(), size) != size || !file.commit())
            return KzBool(false, 0, QStringLiteral("Cannot write file '%1'").arg(path));
        return KzBool(true);
    }
};

} // namespace kz
