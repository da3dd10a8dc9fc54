#include "kzeron/kz_checked_xml_iarchive.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/impl/basic_xml_grammar.hpp>

#include <QByteArray>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <climits>
#include <utility>

using boost::archive::archive_exception;

namespace kz {

namespace {

// The largest class id boost can hold (a 16-bit signed integer); -1 marks a
// null pointer.
constexpr int maxClassId = 32767;

[[noreturn]] void failRead(const QString &detail)
{
    throw archive_exception(archive_exception::input_stream_error, detail.toUtf8().constData());
}

// The attributes boost writes, each with the form of its value; null for
// any other attribute.
const QRegularExpression *attributeForm(QStringView name)
{
    static const QRegularExpression classId(QStringLiteral("^(-1|\\d{1,5})$"));
    static const QRegularExpression count(QStringLiteral("^\\d{1,9}$"));
    static const QRegularExpression objectId(QStringLiteral("^_\\d{1,9}$"));
    static const QRegularExpression className(QStringLiteral("^[^\\s<>&\"']{1,127}$"));
    if (name == QLatin1String("class_id") || name == QLatin1String("class_id_reference"))
        return &classId;
    if (name == QLatin1String("tracking_level") || name == QLatin1String("version"))
        return &count;
    if (name == QLatin1String("object_id") || name == QLatin1String("object_id_reference"))
        return &objectId;
    if (name == QLatin1String("class_name"))
        return &className;
    return nullptr;
}

QString attributeFault(const QXmlStreamAttributes &attributes, bool headerElement)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        const QStringView name = attribute.name();
        if (headerElement && (name == QLatin1String("signature") || name == QLatin1String("version")))
            continue;
        const QRegularExpression *form = attributeForm(name);
        if (!form)
            return QStringLiteral("unknown attribute '%1'").arg(name);
        const QString value = attribute.value().toString();
        if (!form->match(value).hasMatch()
            || (name.startsWith(QLatin1String("class_id")) && value.toInt() > maxClassId)
            || (name == QLatin1String("tracking_level") && value.toInt() > 1))
            return QStringLiteral("attribute %1=\"%2\" out of range").arg(name, value);
    }
    return QString();
}

// The class id in a pointer's start tag, as boost's grammar reads it: the
// value of class_id or class_id_reference in double quotes.
bool classIdOfTag(const std::string &tag, int &id, bool &reference)
{
    static const QRegularExpression pattern(QStringLiteral("\\sclass_id(_reference)?=\"(-?\\d+)\""));
    const QRegularExpressionMatch match = pattern.match(QString::fromStdString(tag));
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

QString archiveTextFault(const std::string &text, const char *rootTag, unsigned int flags)
{
    const bool header = (flags & boost::archive::no_header) == 0;
    if (!header && (text.empty() || text.front() != '<'))
        return QStringLiteral("the text does not start with its root element");
    const QLatin1String root(header ? "boost_serialization" : rootTag);
    QXmlStreamReader reader(QByteArray::fromRawData(text.data(), qsizetype(text.size())));
    int depth = 0;
    int roots = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            ++depth;
            if (depth == 1 && (++roots > 1 || reader.name() != root))
                return QStringLiteral("the root element is not '%1'").arg(root);
            if (header && depth == 2 && reader.name() != QLatin1String(rootTag))
                return QStringLiteral("the value element is not '%1'").arg(QLatin1String(rootTag));
            const QString fault = attributeFault(reader.attributes(), header && depth == 1);
            if (!fault.isEmpty())
                return fault;
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA())
                return QStringLiteral("character data section in an archive");
            break;
        case QXmlStreamReader::DTD:
            if (!header)
                return QStringLiteral("document type in an archive without header");
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::EntityReference:
            return QStringLiteral("comment, processing instruction or entity in an archive");
        default:
            break;
        }
    }
    if (reader.hasError())
        return QStringLiteral("%1 (line %2, column %3)")
            .arg(reader.errorString())
            .arg(reader.lineNumber())
            .arg(reader.columnNumber());
    if (roots == 0)
        return QStringLiteral("the text holds no element");
    return QString();
}

KzCheckedXmlIArchive::KzCheckedXmlIArchive(std::string text, unsigned int flags)
    : detail::ArchiveTextSource(std::move(text)), boost::archive::xml_iarchive(m_stream, flags)
{
    // boost leaves these unset until a tag carries them.
    gimpl->rv.class_id = -1;
    gimpl->rv.object_id = 0;
}

KzCheckedXmlIArchive::~KzCheckedXmlIArchive() = default;

void KzCheckedXmlIArchive::noteCreatedObject(std::function<void(KzCheckedXmlIArchive &)> adopt)
{
    m_createdObjects.push_back(std::move(adopt));
}

void KzCheckedXmlIArchive::discardCreatedObjects()
{
    for (const auto &adopt : m_createdObjects) {
        try {
            adopt(*this);
        } catch (...) {
            // An object whose class boost cannot name stays where it is.
        }
    }
    m_createdObjects.clear();
}

// boost reads a pointer's class id right after the pointer's start tag and
// indexes its class table with it unchecked. The tag must carry the id: a new
// class id not given before in the text, or a reference to one given before.
// boost's table is private; it holds every class whose information was read
// plus at most one class per pointer read (the pointer's own type), so an id
// above that cannot be in it.
void KzCheckedXmlIArchive::vload(boost::archive::class_id_type &id)
{
    static_cast<boost::archive::xml_iarchive &>(*this) >> id;
    ++m_pointerCount;
    const std::streamoff end = m_stream.tellg();
    const std::size_t start = end > 0 ? m_text.rfind('<', std::size_t(end - 1)) : std::string::npos;
    int declared = 0;
    bool reference = false;
    if (start == std::string::npos
        || !classIdOfTag(m_text.substr(start, std::size_t(end) - start), declared, reference))
        failRead(QStringLiteral("a pointer element without its class id"));
    if (declared == -1 && !reference)
        return;
    const bool given = m_text.rfind(" class_id=\"" + std::to_string(declared) + '"', start)
                       != std::string::npos;
    if (declared != int(id) || declared < 0 || declared > m_classCount + m_pointerCount
        || given != reference)
        failRead(QStringLiteral("class id %1 out of range").arg(declared));
}

void KzCheckedXmlIArchive::vload(boost::archive::class_id_optional_type &id)
{
    static_cast<boost::archive::xml_iarchive &>(*this) >> id;
    ++m_classCount;
}

} // namespace kz
