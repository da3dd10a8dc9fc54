#pragma once

// The XML input archive for archive text from outside (project files, trees,
// JSON files). boost.serialization trusts its input in two places where a
// forged text reaches memory it does not own: it indexes and writes its class
// table with the class id of a pointer element without a range check, and it
// compares end tags with the expected name past that name's end. So the text
// is first checked as a whole, every class id that boost takes for a pointer
// is checked against the classes boost has entered in its table, and end tags
// are compared here instead of by boost (through kz_archive_elements.h).

#include "kzeron/support/kzeron_export.h"

#include <boost/archive/xml_iarchive.hpp>
#include <boost/serialization/shared_ptr.hpp>

#include <QString>

#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace boost::serialization {
class extended_type_info;
}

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

    // The element just read must have been named `name` (boost's own message
    // otherwise).
    void checkEndTag(const char *name) const;

    // boost is about to read an element of class `type` by value, which
    // enters the class in its class table.
    void noteClassEntered(const boost::serialization::extended_type_info &type);

    // boost is about to read a pointer whose own class is `type` (null for an
    // abstract class), which boost enters in its class table first. For a
    // class id new to the table, boost names the object's class from the
    // text when `readsClassName`, and takes `type` otherwise.
    void expectPointer(const boost::serialization::extended_type_info *type, bool readsClassName);

private:
    struct ByType
    {
        bool operator()(const boost::serialization::extended_type_info *left,
                        const boost::serialization::extended_type_info *right) const;
    };

    void vload(boost::archive::class_id_type &id) override;
    void vload(boost::archive::class_name_type &name) override;
    void vload(boost::archive::object_id_type &id) override;

    // The start tag that boost has just read, and where it starts in the text.
    std::size_t currentTagStart();
    std::string currentTag(std::size_t start);

    // The classes of boost's class table (which boost keeps private) that
    // the reads announced above show: all of them are in the table, and a
    // read that goes round kz_archive_elements.h can only leave some out, so
    // their count never exceeds the table's size.
    std::set<const boost::serialization::extended_type_info *, ByType> m_classes;
    // Whether boost names the class of the pointer being read from the text
    // for a new class id; unset for a pointer that was not announced.
    std::optional<bool> m_pointerReadsClassName;
    // The start tag and the class id of the last pointer read.
    std::size_t m_pointerTag = std::string::npos;
    int m_pointerClass = -1;
    // For every object id read so far: the class id of the pointer that read
    // the object, or -1 for an object read by value.
    std::vector<int> m_objectClasses;
};

} // namespace kz

namespace kz::serialization::detail {

// boost gives an object that it creates for a pointer to no owner until the
// object is read whole, so an object whose read fails would stay behind. Each
// is noted with its archive as it is built; after a failed read,
// `discardCreatedObjects` gives every noted object a shared owner unless one
// already owns it, and the ones boost handed to nobody go with the archive.
struct CreatedObjects
{
    std::vector<std::function<void()>> adopters;
};

// The key of the archive helper that holds the notes (one for the program).
KZERON_EXPORT void *createdObjectsKey();

template <class Archive>
CreatedObjects &createdObjects(Archive &ar)
{
    return ar.template get_helper<CreatedObjects>(createdObjectsKey());
}

// Builds an object that boost allocated for a pointer (the construction hook
// of mapped classes and containers) and notes it with its archive.
template <class Archive, class T>
void constructForPointer(Archive &ar, T *object)
{
    ::new (object) T();
    auto &owners = ar.template get_helper<boost::serialization::shared_ptr_helper<std::shared_ptr>>(
        boost::serialization::shared_ptr_helper_id);
    createdObjects(ar).adopters.push_back([&owners, object] {
        std::shared_ptr<T> owner;
        owners.reset(owner, object);
    });
}

template <class Archive>
void discardCreatedObjects(Archive &ar)
{
    std::vector<std::function<void()>> adopters;
    adopters.swap(createdObjects(ar).adopters);
    for (const auto &adopt : adopters) {
        try {
            adopt();
        } catch (...) {
            // An object whose class boost cannot name stays where it is.
        }
    }
}

// Reads with `read`, discarding what boost created for pointers when it fails.
template <class Archive, class Read>
void readDiscardingOnFailure(Archive &ar, Read &&read)
{
    try {
        read();
    } catch (...) {
        discardCreatedObjects(ar);
        throw;
    }
}

} // namespace kz::serialization::detail
