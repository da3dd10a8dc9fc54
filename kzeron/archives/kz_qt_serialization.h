#pragma once

// Archive forms of the Qt value types (and of the neutral date-time) for the
// XML and binary archives of boost.serialization. The bodies live in
// libKzeron, instantiated for xml_oarchive, xml_iarchive, binary_oarchive and
// binary_iarchive; docs/formats.md describes every form. A value that cannot
// be written throws archive_exception (output_stream_error); a form that
// cannot be read throws archive_exception (input_stream_error) and leaves the
// target unchanged.

#include "kzeron/support/kzeron_export.h"

#include <boost/serialization/split_free.hpp>
#include <boost/serialization/tracking.hpp>
#include <boost/serialization/version.hpp>

#include <QList>
#include <QString>

#include <string>

class QByteArray;
class QVariant;
class QColor;
class QFont;
class QDate;
class QTime;
class QDateTime;
class QObject;

namespace kz {
class KzDateTimeNeutral;
}

#define KZ_DECLARE_QT_ARCHIVE_FORM(Type)                                                      \
    namespace boost::serialization {                                                          \
    template <class Archive>                                                                  \
    KZERON_EXPORT void save(Archive &ar, const Type &value, const unsigned int version);       \
    template <class Archive>                                                                  \
    KZERON_EXPORT void load(Archive &ar, Type &value, const unsigned int version);             \
    }                                                                                         \
    BOOST_SERIALIZATION_SPLIT_FREE(Type)                                                      \
    BOOST_CLASS_VERSION(Type, 0)

KZ_DECLARE_QT_ARCHIVE_FORM(QString)
KZ_DECLARE_QT_ARCHIVE_FORM(QByteArray)
KZ_DECLARE_QT_ARCHIVE_FORM(QList<QString>)
KZ_DECLARE_QT_ARCHIVE_FORM(QVariant)
KZ_DECLARE_QT_ARCHIVE_FORM(QColor)
KZ_DECLARE_QT_ARCHIVE_FORM(QFont)
KZ_DECLARE_QT_ARCHIVE_FORM(QDate)
KZ_DECLARE_QT_ARCHIVE_FORM(QTime)
KZ_DECLARE_QT_ARCHIVE_FORM(QDateTime)
KZ_DECLARE_QT_ARCHIVE_FORM(kz::KzDateTimeNeutral)
// The QObject part of a mapped class: its object name.
KZ_DECLARE_QT_ARCHIVE_FORM(QObject)

#undef KZ_DECLARE_QT_ARCHIVE_FORM

namespace kz::serialization {
// The deepest nesting of variants (in lists and maps of variants) that the
// archive and byte-array forms write and read: the one limit, also checked
// on a JSON file where it is read, since meta data nested deeper could not
// be stored.
constexpr int maxVariantDepth = 64;

// The form in which the XML archive writes a text, before its XML escapes:
// empty for a null text, else a marker and the text itself or, where XML
// cannot carry one of its characters, its UTF-16 units in Base64.
KZERON_EXPORT std::string xmlFormOfText(const QString &value);
} // namespace kz::serialization

// Texts are values: an archive never stores one text once and refers to it.
BOOST_CLASS_TRACKING(QString, boost::serialization::track_never)
