#pragma once

// A registered object written as an XML archive file: one root element named
// by the XML tag of T ("model.project" for the project), the object inside
// it. The archive streams into a temporary file beside the target (never
// whole in memory), renamed over it only when every byte was written, so a
// failed write leaves an older file as it was.

#include "core/mapping/archives/kz_archive_string.h"
#include "core/mapping/support/kz_bool.h"
#include "core/mapping/support/kz_class_name.h"

#include <boost/serialization/nvp.hpp>

#include <QIODevice>
#include <QSaveFile>
#include <QString>

#include <exception>
#include <ios>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace kz {

namespace detail {

// An output stream buffer that writes to an open device in blocks; after a
// write that fails it refuses every byte, so the stream goes bad.
class KzDeviceStreamBuf : public std::streambuf
{
public:
    explicit KzDeviceStreamBuf(QIODevice &device) : m_device(device), m_block(64 * 1024)
    {
        setp(m_block.data(), m_block.data() + m_block.size());
    }

    // Whether a write to the device was refused.
    bool failed() const { return m_failed; }

protected:
    int_type overflow(int_type c) override
    {
        if (!flushBlock())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

    int sync() override { return flushBlock() ? 0 : -1; }

private:
    bool flushBlock()
    {
        const qint64 size = pptr() - pbase();
        if (m_failed || (size > 0 && m_device.write(pbase(), size) != size))
            m_failed = true;
        setp(m_block.data(), m_block.data() + m_block.size());
        return !m_failed;
    }

    QIODevice &m_device;
    std::vector<char> m_block;
    bool m_failed = false;
};

} // namespace detail

template <class T, class InArchive = boost::archive::xml_iarchive,
          class OutArchive = boost::archive::xml_oarchive>
struct KzArchive_ToFile
{
    // Flags 1 leave out the archive header. Fails with "Cannot create or open
    // file '<path>' : <the system's reason>" when the file cannot be made, "Cannot write file
    // '<path>'" when a write fails or the archive stream was left bad, and
    // "Serialization error : '<reason>'" when the archive library refuses
    // the object; the reason also goes to the debug log.
    static KzBool toFile(const T &object, const QString &path, unsigned int flags)
    {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return KzBool(false, 0, QStringLiteral("Cannot create or open file '%1' : %2").arg(path, file.errorString()));
        detail::KzDeviceStreamBuf buffer(file);
        std::ostream stream(&buffer);
        QString error;
        bool good = false;
        try {
            {
                OutArchive archive(stream, flags);
                archive << boost::serialization::make_nvp(trait::get_class_name<T>::get_xml_tag(),
                                                          object);
            }
            stream.flush();
            good = stream.good();
        } catch (const std::exception &exception) {
            error = QStringLiteral("Serialization error : '%1'").arg(detail::archiveErrorText(&exception));
        } catch (...) {
            error = QStringLiteral("Serialization error : '%1'").arg(detail::archiveErrorText(nullptr));
        }
        // A refused write makes the archive library fail with a stream
        // error: the file is what failed.
        if (!error.isEmpty() && !buffer.failed()) {
            file.cancelWriting();
            detail::logArchiveFailure("kz::KzArchive_ToFile<T>::toFile()", error);
            return KzBool(false, 0, error);
        }
        if (!good || buffer.failed() || !file.commit())
            return KzBool(false, 0, QStringLiteral("Cannot write file '%1'").arg(path));
        return KzBool(true);
    }
};

} // namespace kz
