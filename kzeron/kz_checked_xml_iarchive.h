#pragma once

// The XML input archive for archive text from outside (project files, trees,
// JSON files). boost.serialization trusts its input in two places where a
// forged text reaches memory it does not own: it indexes its class table with
// the class id of a pointer element without a range check (an id that is
// absent reads an uninitialised value), and it compares end tags with the
// expected name past that name's end. So the text is first checked as a
// whole, and every class id that boost takes for a pointer is checked again.
// Objects that boost creates for pointers are noted as they are built
// (`noteCreatedObject`, through the mapped classes' and containers'
// construction hook), so that after a failed read the ones boost handed to
// nobody can be freed.

#include "kzeron/kzeron_export.h"

#include <boost/archive/xml_iarchive.hpp>
#include <boost/serialization/shared_ptr.hpp>

#include <QString>

#include <functional>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace kz {

namespace detail {

// Holds the text and its stream, so that both exist before the archive that
// reads them is built.
class ArchiveTextSource
{
protected:
    explicit ArchiveTextSource(std::string text);

    const std::string m_text;
    std::istringstream m_stream;
};

} // namespace detail

// Why a text cannot be archive text for the root element `rootTag`, or an
// empty text: a well-formed XML document without comments, processing
// instructions or character data sections, one root element named `rootTag`
// (inside boost's header element when `flags` asks for a header), each end
// tag matching its start tag, and no attributes but boost's own with values
// of their kind.
KZERON_EXPORT QString archiveTextFault(const std::string &text, const char *rootTag,
                                       unsigned int flags);

class KZERON_EXPORT KzCheckedXmlIArchive : private detail::ArchiveTextSource,
                                           public boost::archive::xml_iarchive
{
public:
    // Reads `text`, which archiveTextFault has accepted.
    KzCheckedXmlIArchive(std::string text, unsigned int flags);
    ~KzCheckedXmlIArchive() override;

    // `adopt` hands the new object to the archive's shared-pointer owners
    // unless one already owns it.
    void noteCreatedObject(std::function<void(KzCheckedXmlIArchive &)> adopt);

    // After a failed read: every object created for a pointer gets a shared
    // owner, so that the objects boost handed to nobody are freed with the
    // archive instead of leaking.
    void discardCreatedObjects();

private:
    void vload(boost::archive::class_id_type &id) override;
    void vload(boost::archive::class_id_optional_type &id) override;

    // Classes whose information the archive has read, and pointers read.
    int m_classCount = 0;
    int m_pointerCount = 0;
    std::vector<std::function<void(KzCheckedXmlIArchive &)>> m_createdObjects;
};

} // namespace kz

namespace kz::serialization::detail {

// Builds an object that boost allocated for a pointer (the construction hook
// of mapped classes and containers) and notes it with a checked archive.
template <class Archive, class T>
void constructForPointer(Archive &ar, T *object)
{
    ::new (object) T();
    if constexpr (std::is_same_v<Archive, boost::archive::xml_iarchive>) {
        if (auto *checked = dynamic_cast<KzCheckedXmlIArchive *>(&ar))
            checked->noteCreatedObject([object](KzCheckedXmlIArchive &archive) {
                std::shared_ptr<T> owner;
                archive.get_helper<boost::serialization::shared_ptr_helper<std::shared_ptr>>(
                           boost::serialization::shared_ptr_helper_id)
                    .reset(owner, object);
            });
    }
}

} // namespace kz::serialization::detail
