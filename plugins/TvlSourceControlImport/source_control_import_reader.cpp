// Reading the tree's JSON: one file into a document (bounded in size and
// nesting), the files of a directory, the generic member reader of one
// class level and the conversions of single values.

#include "source_control_import_process.h"

#include "core/context/project_file_access.h"
#include "core/mapping/members/kz_data_member_value_ptr.h"
#include "core/model/support/persistable.h"
#include "core/tools/file_name_helper.h"
#include "core/tools/input_file.h"
#include "core/tools/json_object_keys.h"
#include "kzeron/registry/jz_class.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/registry/jz_data_member_x.h"
#include "kzeron/registry/kz_class_x.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonValue>

namespace plugin {

namespace {

// Hands every parse event on to the document and stops the parse when
// arrays and objects nest deeper than allowed.
class sc_import_depth_handler
{
public:
    // Keeps a reference to the document, which therefore has to outlive the handler. A parse needs
    // a fresh handler, since the depth, the flag and the collected keys are not reset.
    sc_import_depth_handler(source_control_import_process::type_json_doc &document, int maxDepth)
        : m_document(document), m_maxDepth(maxDepth)
    {
    }

    bool tooDeep() const { return m_tooDeep; }
    const tools::json_object_keys &keys() const { return m_keys; }

    // The value events return the document's own answer; a false from any handler method makes the
    // reader stop with a termination error.
    bool Null() { return m_document.Null(); }
    bool Bool(bool b) { return m_document.Bool(b); }
    bool Int(int i) { return m_document.Int(i); }
    bool Uint(unsigned i) { return m_document.Uint(i); }
    bool Int64(int64_t i) { return m_document.Int64(i); }
    bool Uint64(uint64_t i) { return m_document.Uint64(i); }
    bool Double(double d) { return m_document.Double(d); }
    bool RawNumber(const char *str, rapidjson::SizeType length, bool copy)
    {
        return m_document.RawNumber(str, length, copy);
    }
    bool String(const char *str, rapidjson::SizeType length, bool copy) { return m_document.String(str, length, copy); }
    // enter() is asked first, so an object that is too deep never reaches the document.
    bool StartObject()
    {
        m_keys.enterObject();
        return enter() && m_document.StartObject();
    }
    // A key that m_keys refuses is not passed on and ends the parse; readFile then asks the same
    // collection for the text of the message.
    bool Key(const char *str, rapidjson::SizeType length, bool copy)
    {
        return m_keys.addKey(str, length) && m_document.Key(str, length, copy);
    }
    // Undoes the step of StartObject, so the depth counts open levels and not containers met:
    // [[1],[2]] peaks at 2, not 3.
    bool EndObject(rapidjson::SizeType count)
    {
        --m_depth;
        m_keys.leaveObject();
        return m_document.EndObject(count);
    }
    bool StartArray() { return enter() && m_document.StartArray(); }
    bool EndArray(rapidjson::SizeType count)
    {
        --m_depth;
        return m_document.EndArray(count);
    }

private:
    // Counts the level before comparing it: with a limit of 64 the 64th open level passes, while
    // the 65th sets the flag and stops the parse. The flag is needed because the reader's error
    // code does not tell why a handler stopped it.
    bool enter()
    {
        if (++m_depth <= m_maxDepth)
            return true;
        m_tooDeep = true;
        return false;
    }

    source_control_import_process::type_json_doc &m_document;
    int m_maxDepth;
    int m_depth = 0;
    bool m_tooDeep = false;
    tools::json_object_keys m_keys;
};

} // namespace

// Both callers emit this before they do anything that can fail with the file, so the last message
// shown names the file that a failure concerns.
void source_control_import_process::announceFile(const QString &path)
{
    Q_EMIT onMessage(QStringLiteral("Source Control import process : read file '") + path + QLatin1Char('\''), 1, 10000);
}

// A path the hash does not hold yields a null pointer and leads to a normal read, whose document
// is not added to the hash. A stored document is shared with the caller, not copied, so a change
// made through it would show in later uses too.
kz_bool source_control_import_process::readEntityFile(const QString &path, std::shared_ptr<type_json_doc> &document)
{
    document = m_entityDocuments.value(path);
    if (!document) {
        document = std::make_shared<type_json_doc>();
        return readFile(path, *document);
    }
    announceFile(path);
    m_sCurrentFile = path;
    return kz_bool(true);
}

// The order of the checks decides the message: open, kind of file, size, emptiness, then syntax. A
// file that cannot be opened is named in its own message and leaves m_sCurrentFile at the file
// before it; from the next check on, the new file is the current one.
kz_bool source_control_import_process::readFile(const QString &path, type_json_doc &document)
{
    announceFile(path);
    QByteArray read;
    const tools::input_file::read_status status = tools::input_file::readAll(path, maxFileSize, read);
    if (status == tools::input_file::read_status::cannot_open)
        return kz_bool(false, 0, QStringLiteral("Cannot open file '") + path + QLatin1Char('\''));
    m_sCurrentFile = path;
    if (status == tools::input_file::read_status::not_regular)
        return kz_bool(false, 0, context::notRegularFileText(path));
    // A file larger than any tree the export writes is refused unread.
    if (status == tools::input_file::read_status::too_large)
        return kz_bool(false, 0, QStringLiteral("File '") + path + QStringLiteral("' is too large"));
    // Read as UTF-8 text: a byte-order mark is no part of the JSON.
    if (read.startsWith("\xEF\xBB\xBF"))
        read.remove(0, 3);
    // Decoding and encoding again replaces malformed byte sequences by the replacement character,
    // so the parser gets well-formed UTF-8. A file that holds nothing but a byte-order mark counts
    // as empty.
    const QString text = QString::fromUtf8(read);
    if (text.isEmpty())
        return kz_bool(false, 0, QStringLiteral("File '") + path + QStringLiteral("' is empty (should contain JSON stream)"));

    // The memory stream only points into these bytes, so they must stay alive and unchanged until
    // the parse is over. Error offsets count within them: after a byte-order mark, an error at the
    // first JSON character is reported at offset 0, not 3.
    const QByteArray bytes = text.toUtf8();
    rapidjson::MemoryStream memory(bytes.constData(), static_cast<size_t>(bytes.size()));
    rapidjson::Reader reader;
    sc_import_depth_handler handler(document, maxNesting);
    rapidjson::ParseResult parsed;
    // Populate runs this once and takes the finished root value from the document only when it
    // returns true. Its argument goes unused because the handler already feeds the same document.
    // The iterative flag keeps nested values off the call stack.
    auto generator = [&](type_json_doc &) {
        parsed = reader.Parse<rapidjson::kParseIterativeFlag>(memory, handler);
        return !parsed.IsError();
    };
    document.Populate(generator);
    if (!parsed.IsError())
        return kz_bool(true);
    const QString lead = QStringLiteral("JSON error parsing file '") + path + QStringLiteral("' at offset '")
                         + QString::number(parsed.Offset()) + QStringLiteral("' : ");
    // A stop by the handler gives only a general termination error, so its two own reasons are
    // asked for before the parser's text is used.
    if (handler.tooDeep())
        return kz_bool(false, 0, lead + QStringLiteral("nesting too deep"));
    if (handler.keys().foundDuplicate())
        return kz_bool(false, 0, lead + handler.keys().duplicateText());
    return kz_bool(false, 0, lead + QString::fromUtf8(rapidjson::GetParseError_En(parsed.Code())));
}

// A directory that does not exist gives an empty list, so a kind without a directory imports
// nothing and does not fail. The files come in the order of the directory walk, unsorted; callers
// cannot count on it.
QStringList source_control_import_process::jsonFiles(const QString &dir)
{
    QStringList files;
    // Other kinds of file (a FIFO, a device) are listed too: reading them
    // refuses them by name.
    QDirIterator walk(dir, QStringList{QStringLiteral("*.json")}, QDir::Files | QDir::System,
                      QDirIterator::Subdirectories);
    while (walk.hasNext())
        files.append(walk.next());
    return files;
}

kz_bool source_control_import_process::checkFileName(const QString &text)
{
    if (text.isEmpty() || tools::file_name_helper::isFileName(text))
        return kz_bool(true);
    return kz_bool(false, 0, QLatin1Char('\'') + text + QStringLiteral("' cannot be used as a file name"));
}

// Walks the JSON members and not the registered ones, so a member missing from the file keeps the
// value the owner already had, and an unknown name is skipped without an error. pOwner must point
// to an object of exactly the level pClass describes, because nothing checks the void pointer. On
// failure the members read before stay set.
kz_bool source_control_import_process::importKzRegisteredClassFromJson(kz::JzClass *pClass, void *pOwner,
                                                                       const type_json_val &value,
                                                                       const QStringList &excluded, bool withRelations,
                                                                       const QStringList &readAsJson)
{
    const QString lead = QStringLiteral("Cannot convert from JSON to kz::registered class : ");
    if (!pClass)
        return kz_bool(false, 0, lead + QStringLiteral("parameter 'pClass' is required"));
    if (!pOwner)
        return kz_bool(false, 0, lead + QStringLiteral("parameter 'pOwner' is required"));
    kz::JzDataMemberX *members = pClass->getDataMemberX();
    if (!members)
        return kz_bool(false, 0, lead + QStringLiteral("'pDataMemberX' is null"));
    if (!value.IsObject())
        return kz_bool(false, 0, lead + QStringLiteral("JSON instance is not an object"));

    kz_bool result(true);
    for (auto item = value.MemberBegin(); item != value.MemberEnd(); ++item) {
        const QString name = cvtJsonValToQString(item->name);
        kz::JzDataMember *member = members->get(name);
        if (!member || !member->getDao() || excluded.contains(name))
            continue;
        if (member->hasSqlRelation()) {
            // Relation types 2 and 4 are skipped even when relations are wanted; the others pass
            // only with withRelations.
            const int kind = member->getSqlRelation()->getRelationType();
            if (!withRelations || kind == 2 || kind == 4)
                continue;
        }
        const QString type = member->getType();
        // This test comes before those on the type, so a listed name is converted by the member
        // itself. The number 7 arrives as a JSON number, while true arrives as the text "true".
        if (readAsJson.contains(name)) {
            // A number (an enumeration's value outside its listed ones) is read as it is.
            const QJsonValue json = item->value.IsNumber() ? QJsonValue(item->value.GetDouble())
                                                           : QJsonValue(cvtJsonValToQString(item->value));
            result = member->fromJson(pOwner, json, member->getFormat());
            if (!result)
                return result;
        } else if (type == QLatin1String("QColor")) {
            // Colours are JSON objects, for which the text conversion below would give an empty
            // string. The value is written in place through the member's pointer; a bad colour or
            // font does not fail the import.
            if (const QColor *color = member->getValuePtr<QColor>(pOwner))
                *const_cast<QColor *>(color) = cvtJsonValToQColor(item->value);
        } else if (type == QLatin1String("QFont")) {
            if (const QFont *font = member->getValuePtr<QFont>(pOwner))
                *const_cast<QFont *>(font) = cvtJsonValToQFont(item->value);
        } else {
            // All other types travel as text: 12 is handed over as "12", and the member turns it
            // into its own type or reports the failure.
            result = member->fromVariant(pOwner, QVariant(cvtJsonValToQString(item->value)), -1,
                                         kz::cvt::context::e_ctx_none);
            if (!result)
                return result;
        }
    }
    return result;
}

// Fills the base level only; callers read the members of the derived class in a second call. The
// id in the file is not taken over.
kz_bool source_control_import_process::importPersistableFromJson(const type_json_val &value,
                                                                 model::persistable &persistable)
{
    static const QStringList excluded = {QStringLiteral("list_meta_data"), QStringLiteral("list_meta_data_new"),
                                         QStringLiteral("id"), QStringLiteral("user_id_creation"),
                                         QStringLiteral("user_id_modification"), QStringLiteral("app_version")};
    const kz_bool result = importKzRegisteredClassFromJson(kz::KzClassX::getClass(QStringLiteral("model::persistable")),
                                                           &persistable, value, excluded, false, QStringList());
    if (!result)
        return result;
    // Metadata is a map of its own and so is set entry by entry as text. The project parameters
    // read "TVL_GUID" back from it, so this has to run before their file name check.
    if (value.IsObject() && value.HasMember("list_meta_data") && value["list_meta_data"].IsObject()) {
        const type_json_val &metaData = value["list_meta_data"];
        for (auto item = metaData.MemberBegin(); item != metaData.MemberEnd(); ++item)
            persistable.setMetaData(cvtJsonValToQString(item->name), QVariant(cvtJsonValToQString(item->value)));
    }
    return result;
}

// Integers are tested before doubles so that they keep all their digits. A double is written with
// six significant digits: 0.1234567 becomes "0.123457". Null, arrays and objects give a null
// string.
QString source_control_import_process::cvtJsonValToQString(const type_json_val &value)
{
    if (value.IsString())
        return QString::fromUtf8(value.GetString());
    if (value.IsInt64())
        return QString::number(value.GetInt64());
    if (value.IsDouble())
        return QString::number(value.GetDouble(), 'g', 6);
    if (value.IsBool())
        return value.GetBool() ? QStringLiteral("true") : QStringLiteral("false");
    return QString();
}

// Text that fromString refuses leaves the default font, without an error.
QFont source_control_import_process::cvtJsonValToQFont(const type_json_val &value)
{
    QFont font;
    font.fromString(cvtJsonValToQString(value));
    return font;
}

// A value that is no object gives an invalid colour. A missing or non-integer component counts as
// 0, alpha included: {"red":255} alone gives a fully transparent red. A component outside 0 to 255
// also leaves the colour invalid.
QColor source_control_import_process::cvtJsonValToQColor(const type_json_val &value)
{
    QColor color;
    if (!value.IsObject())
        return color;
    const auto component = [&value](const char *name) {
        return value.HasMember(name) && value[name].IsInt() ? value[name].GetInt() : 0;
    };
    color.setRgb(component("red"), component("green"), component("blue"), component("alpha"));
    return color;
}

} // namespace plugin
