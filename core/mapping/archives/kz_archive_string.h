#pragma once

#include "core/mapping/support/kz_bool.h"
#include "core/mapping/support/kz_class_name.h"
#include "kzeron/archives/kz_archive_elements.h"
#include "kzeron/archives/kz_checked_xml_iarchive.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/nvp.hpp>

#include <QString>
#include <QtDebug>

#include <exception>
#include <ios>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

namespace kz {

namespace detail {

// The description that replaces '%ERR%' in the messages below.
inline QString archiveErrorText(const std::exception *error)
{
    return error ? QString::fromUtf8(error->what()) : QStringLiteral("unknown error");
}

inline void logArchiveFailure(const char *function, const QString &message)
{
    qDebug("[Kzeron] %s", (QString::fromLatin1(function) + QStringLiteral(" -> ") + message)
                              .toLocal8Bit()
                              .constData());
}

} // namespace detail

// A value as archive text: the UTF-8 text of an archive holding one root
// element named by the XML tag of T. Flags 1 leave out the archive header
// (the stored column form). An empty text means the value could not be
// written; the reason goes to the debug log.
template <class T, class InArchive = boost::archive::xml_iarchive,
          class OutArchive = boost::archive::xml_oarchive>
struct KzArchive_ToString
{
    static QString toString(const T &value, unsigned int flags)
    {
        std::ostringstream stream(std::ios_base::out | std::ios_base::binary | std::ios_base::trunc);
        bool written = false;
        QString error;
        try {
            {
                OutArchive archive(stream, flags);
                archive << boost::serialization::make_nvp(trait::get_class_name<T>::get_xml_tag(),
                                                          value);
            }
            written = !stream.fail();
        } catch (const std::exception &exception) {
            error = serializationError(&exception);
        } catch (...) {
            error = serializationError(nullptr);
        }
        if (!error.isEmpty())
            detail::logArchiveFailure("kz::KzArchive_ToString<T>::toString()", error);
        if (!written)
            return QString();
        const std::string bytes = stream.str();
        return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    }

private:
    static QString serializationError(const std::exception *error)
    {
        return QStringLiteral("Serialization error : '%1'").arg(detail::archiveErrorText(error));
    }
};

// Reads a value back from text written by KzArchive_ToString with the same
// flags. An empty text is refused without a message and without reading.
// The text is checked before the archive library parses it (see
// KzCheckedXmlIArchive). The value is read into a new one that replaces it
// only when the whole text has been read, so a failed read leaves the
// caller's value as it was, and frees what the archive created for it.
template <class T, class InArchive = boost::archive::xml_iarchive,
          class OutArchive = boost::archive::xml_oarchive>
struct KzArchive_FromString
{
    static_assert(std::is_same_v<InArchive, boost::archive::xml_iarchive>,
                  "archive text is read through the checked XML archive");

    static KzBool fromString(T &value, const QString &text, unsigned int flags)
    {
        if (text.isEmpty())
            return KzBool(false, 0, QString());
        KzBool result(false, 0, QString());
        try {
            const char *tag = trait::get_class_name<T>::get_xml_tag();
            std::string bytes = text.toStdString();
            const QString fault = archiveTextFault(bytes, tag, flags);
            if (!fault.isEmpty())
                throw boost::archive::archive_exception(
                    boost::archive::archive_exception::input_stream_error,
                    fault.toUtf8().constData());
            T read{};
            readInto(read, std::move(bytes), tag, flags);
            value = std::move(read);
            result = KzBool(true, 0, QString());
        } catch (const std::exception &exception) {
            result = KzBool(false, 0, deserializationError(&exception));
        } catch (...) {
            result = KzBool(false, 0, deserializationError(nullptr));
        }
        if (!result.getDescription().isEmpty())
            detail::logArchiveFailure("kz::KzArchive_FromString<T>::fromString()",
                                      result.getDescription());
        return result;
    }

private:
    static void readInto(T &read, std::string bytes, const char *tag, unsigned int flags)
    {
        KzCheckedXmlIArchive archive(std::move(bytes), flags);
        auto &xml = static_cast<boost::archive::xml_iarchive &>(archive);
        serialization::detail::readDiscardingOnFailure(
            xml, [&] { serialization::loadElement(xml, tag, read); });
    }

    static QString deserializationError(const std::exception *error)
    {
        return QStringLiteral("Deserialization error : '%1'").arg(detail::archiveErrorText(error));
    }
};

} // namespace kz
