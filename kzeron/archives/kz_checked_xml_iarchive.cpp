#include "kzeron/archives/kz_checked_xml_iarchive.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/impl/basic_xml_grammar.hpp>
#include <boost/archive/xml_archive_exception.hpp>
#include <boost/serialization/extended_type_info.hpp>

#include <QByteArray>
#include <QRegularExpression>

#include <utility>

using boost::archive::archive_exception;

namespace kz {

namespace {

[[noreturn]] void failRead(const QString &detail)
{
    throw archive_exception(archive_exception::input_stream_error, detail.toUtf8().constData());
}

enum class IdKind { Class, Object };

// The class id ("class_id" or "class_id_reference") or the object id
// ("object_id" or "object_id_reference", "_n") of a start tag, as boost's
// grammar reads it: in double quotes.
bool idOfTag(const std::string &tag, IdKind kind, int &id, bool &reference)
{
    static const QRegularExpression classId(QStringLiteral("\\sclass_id(_reference)?=\"(-?\\d+)\""));
    static const QRegularExpression objectId(QStringLiteral("\\sobject_id(_reference)?=\"_(\\d+)\""));
    const QRegularExpressionMatch match =
        (kind == IdKind::Class ? classId : objectId).match(QString::fromStdString(tag));
    if (!match.hasMatch())
        return false;
    reference = match.capturedLength(1) > 0;
    id = match.captured(2).toInt();
    return true;
}

} // namespace

detail::ArchiveTextSource::ArchiveTextSource(std::string text)
    : m_text(std::move(text)), m_stream(m_text, std::ios_base::in | std::ios_base::binary)
{
}

KzCheckedXmlIArchive::KzCheckedXmlIArchive(std::string text, unsigned int flags)
    : detail::ArchiveTextSource(std::move(text)),
      boost::archive::xml_iarchive(m_stream, flags | boost::archive::no_xml_tag_checking)
{
    // boost leaves these unset until a tag carries them.
    gimpl->rv.class_id = -1;
    gimpl->rv.object_id = 0;
}

KzCheckedXmlIArchive::~KzCheckedXmlIArchive() = default;

void KzCheckedXmlIArchive::checkEndTag(const char *name) const
{
    if (gimpl->rv.object_name != name)
        throw boost::archive::xml_archive_exception(
            boost::archive::xml_archive_exception::xml_archive_tag_mismatch, name);
}

void KzCheckedXmlIArchive::noteClassEntered(const boost::serialization::extended_type_info &type)
{
    m_classes.insert(&type);
}

void KzCheckedXmlIArchive::expectPointer(const boost::serialization::extended_type_info *type,
                                         bool readsClassName)
{
    if (type)
        m_classes.insert(type);
    m_pointerReadsClassName = readsClassName;
}

bool KzCheckedXmlIArchive::ByType::operator()(const boost::serialization::extended_type_info *left,
                                              const boost::serialization::extended_type_info *right) const
{
    return *left < *right;
}

// boost reads a pointer's class id right after the pointer's start tag. The
// tag must carry the id: a new class id not given before in the text, or a
// reference to one given before. boost indexes its class table with the id,
// and for an id not below the table's size it enters the object's class and
// then writes the entry at the id: only the size itself is sound there, and
// only for a class new to the table. The classes noted make up at most the
// table: an id below their count is in the table; an id equal to it is the
// table's size only when they make up all of it, and is taken only when boost
// names the class from the text, where the class is checked (below).
void KzCheckedXmlIArchive::vload(boost::archive::class_id_type &id)
{
    static_cast<boost::archive::xml_iarchive &>(*this) >> id;
    const bool readsClassName = m_pointerReadsClassName.value_or(false);
    m_pointerReadsClassName.reset();
    const std::size_t start = currentTagStart();
    int declared = 0;
    bool reference = false;
    if (!idOfTag(currentTag(start), IdKind::Class, declared, reference))
        failRead(QStringLiteral("a pointer element without its class id"));
    m_pointerTag = start;
    m_pointerClass = declared;
    if (declared == -1 && !reference)
        return;
    const bool given = m_text.rfind(" class_id=\"" + std::to_string(declared) + '"', start)
                       != std::string::npos;
    const int known = int(m_classes.size());
    if (declared != int(id) || declared < 0 || declared > known
        || (declared == known && !readsClassName) || given != reference)
        failRead(QStringLiteral("class id %1 out of range").arg(declared));
}

// boost reads an object id from the start tag of every object of a tracked
// class, by value or through a pointer. An id below the count of objects read
// refers to an earlier object, which a pointer then takes as it is, whatever
// its class: the object must have been read through a pointer of the same
// class. (An object read by value lives where its reader put it, which may
// be gone by then.) Any other id must be that count.
void KzCheckedXmlIArchive::vload(boost::archive::object_id_type &id)
{
    static_cast<boost::archive::xml_iarchive &>(*this) >> id;
    const std::size_t start = currentTagStart();
    int declared = 0;
    bool reference = false;
    if (!idOfTag(currentTag(start), IdKind::Object, declared, reference) || declared != int(id))
        failRead(QStringLiteral("a tracked object without its object id"));
    const int pointerClass = start == m_pointerTag ? m_pointerClass : -1;
    const int count = int(m_objectClasses.size());
    if (!reference) {
        if (declared != count)
            failRead(QStringLiteral("object id %1 out of order").arg(declared));
        m_objectClasses.push_back(pointerClass);
        return;
    }
    if (declared >= count)
        failRead(QStringLiteral("reference to object %1, which was not read before").arg(declared));
    if (start == m_pointerTag && m_objectClasses[std::size_t(declared)] != pointerClass)
        failRead(QStringLiteral("object %1 referred to by a pointer of another class").arg(declared));
}

std::size_t KzCheckedXmlIArchive::currentTagStart()
{
    const std::streamoff end = m_stream.tellg();
    return end > 0 ? m_text.rfind('<', std::size_t(end - 1)) : std::string::npos;
}

std::string KzCheckedXmlIArchive::currentTag(std::size_t start)
{
    if (start == std::string::npos)
        return std::string();
    return m_text.substr(start, std::size_t(m_stream.tellg()) - start);
}

// boost reads a class name only for a class id equal to its table's size,
// which the check above allows only when the classes noted are all of the
// table; the class named must not be in it already, or boost would write
// its entry one past the table's end.
void KzCheckedXmlIArchive::vload(boost::archive::class_name_type &name)
{
    static_cast<boost::archive::xml_iarchive &>(*this) >> name;
    const char *key = name;
    const boost::serialization::extended_type_info *type =
        boost::serialization::extended_type_info::find(key);
    if (type && !m_classes.insert(type).second)
        failRead(QStringLiteral("class '%1' given a second class id").arg(QString::fromUtf8(key)));
}

} // namespace kz

namespace kz::serialization::detail {

void *createdObjectsKey()
{
    static char key;
    return &key;
}

} // namespace kz::serialization::detail
