/*
 * Round-trips a value through an in-memory string stream with Boost archives and hands the bytes
 * over as a QByteArray. Both XML sides pass no_header and use the element name "v", so a change to
 * one side has to be made to the other.
 */
#pragma once

// Writing one value into an XML (no header) or binary archive and reading it back.

#include "kzeron/archives/kz_qt_serialization.h"

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/nvp.hpp>

#include <QByteArray>

#include <sstream>
#include <string>

namespace qt_archive_test {

template <class T>
QByteArray toXml(const T &value)
{
    std::ostringstream stream;
    {
        // The inner scope destroys the archive before the stream is read, so anything it still
        // writes or flushes at its end is in the result.
        boost::archive::xml_oarchive archive(stream, boost::archive::no_header);
        archive << boost::serialization::make_nvp("v", value);
    }
    return QByteArray::fromStdString(stream.str());
}

template <class T>
void fromXml(const QByteArray &text, T &value)
{
    std::istringstream stream(text.toStdString());
    boost::archive::xml_iarchive archive(stream, boost::archive::no_header);
    archive >> boost::serialization::make_nvp("v", value);
}

template <class T>
QByteArray toBinary(const T &value)
{
    std::ostringstream stream;
    {
        boost::archive::binary_oarchive archive(stream);
        archive << value;
    }
    return QByteArray::fromStdString(stream.str());
}

template <class T>
void fromBinary(const QByteArray &bytes, T &value)
{
    std::istringstream stream(bytes.toStdString());
    // Binary archives keep their header on both sides; bytes without it make this constructor
    // throw.
    boost::archive::binary_iarchive archive(stream);
    archive >> value;
}

} // namespace qt_archive_test
