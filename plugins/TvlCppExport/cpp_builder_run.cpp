// The build run of the C++ export: checks, class files written when
// changed, custom files made once, and the script hooks around them.

#include "cpp_builder.h"

#include "cpp_builder_invoker.h"
#include "cpp_export.h"

#include "core/context/ctx_global.h"
#include "core/model/entity.h"
#include "core/model/enumeration.h"
#include "core/model/global_params.h"
#include "core/model/project.h"
#include "core/plugin/export_run_helper.h"
#include "core/tools/custom_javascript.h"
#include "core/tools/file_name_helper.h"
#include "core/tools/prompter.h"
#include "core/tools/string_helper.h"
#include "core/tools/wait_cursor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>

#include <algorithm>

namespace {

const int cppBuilderMessageTimeout = 10000;

// The position of the first run of three or more line feeds; -1 without one.
qsizetype cppBuilderFirstLongRun(const QString &text)
{
    const QChar *begin = text.constData();
    const QChar *end = begin + text.size();
    const QChar *feed = std::find(begin, end, QLatin1Char('\n'));
    while (end - feed > 2) {
        if (feed[1] != QLatin1Char('\n'))
            feed = std::find(feed + 1, end, QLatin1Char('\n'));
        else if (feed[2] != QLatin1Char('\n'))
            feed = std::find(feed + 2, end, QLatin1Char('\n'));
        else
            return feed - begin;
    }
    return -1;
}

// Shortens every run of three or more line feeds to two, moving the text
// between runs in blocks; a text without such a run is left untouched.
void cppBuilderReduceLineFeeds(QString &text)
{
    const qsizetype first = cppBuilderFirstLongRun(text);
    if (first < 0)
        return;
    QChar *const data = text.data();
    QChar *const end = data + text.size();
    QChar *kept = data + first;
    QChar *next = kept;
    while (next != end) {
        int run = 0;
        for (; next != end && *next == QLatin1Char('\n'); ++next, ++run) {
            if (run < 2)
                *kept++ = QLatin1Char('\n');
        }
        QChar *const feed = std::find(next, end, QLatin1Char('\n'));
        kept = std::copy(next, feed, kept);
        next = feed;
    }
    text.truncate(kept - data);
}

// Walks the template's pieces through the dispatch of T, offers each
// placeholder's text and then the whole text to the script (when there is
// one), and reduces every run of line feeds to two. False with the script's
// text when a script call fails.
template <class T>
kz_bool cppBuilderGenerate(const plugin::cpp_builder &builder, const tools::template_parser &parser,
                           model::project &project, T &element, model::entity *scriptEntity,
                           model::enumeration *scriptEnumeration, tools::custom_javascript *engine,
                           QHash<QString, QVariant> params, QString &output)
{
    const QStringList pieces = parser.getListOfText();
    const QList<tools::template_parser::enum_action> actions = parser.getListOfAction();
    output.reserve(10 * parser.getInputTextSize());
    QString snapshot = output;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        tools::cpp_builder_invoker<T>::invoke(builder, output, project, element, pieces.at(i), actions.at(i));
        if (!engine)
            continue;
        if (actions.at(i) == tools::template_parser::plain_text) {
            snapshot = output;
            continue;
        }
        if (snapshot.size() > output.size())
            snapshot = output;
        params.insert(QStringLiteral("default_value"), output.mid(snapshot.size()));
        params.insert(QStringLiteral("action"), pieces.at(i));
        const kz_bool result = engine->executeScript(&project, scriptEntity, nullptr, scriptEnumeration, params);
        if (!result)
            return result;
        output = snapshot + result.getDescription();
        snapshot = output;
    }
    cppBuilderReduceLineFeeds(output);
    if (!engine)
        return kz_bool(true);
    params.insert(QStringLiteral("default_value"), output);
    params.insert(QStringLiteral("action"), QStringLiteral("BEFORE_CLOSING_FILE"));
    const kz_bool result = engine->executeScript(&project, scriptEntity, nullptr, scriptEnumeration, params);
    if (result)
        output = result.getDescription();
    return result;
}

kz_bool cppBuilderScriptFailure(const QString &path, const kz_bool &scriptResult)
{
    return kz_bool(false, 0, QStringLiteral("An error occurred with custom javascript for file '") + path
                                 + QStringLiteral("' :\n") + scriptResult.getDescription());
}

// The previous text of a generated file with "\r\n" made "\n"; empty when
// the file does not exist or cannot be read.
QString cppBuilderPreviousText(const plugin::cpp_builder &builder, const QString &path)
{
    QString text = builder.getFileText(path);
    if (text.contains(QLatin1Char('\r')))
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// Writes the text (UTF-8, no byte-order mark) over the file unless the file
// exists and its previous text is the same but for its banner; a missing
// file is made even for an empty text, so that every file the project lists
// exists. False when it cannot be opened, written or closed.
bool cppBuilderWriteIfChanged(const plugin::cpp_builder &builder, const QString &path, const QString &previous,
                              const QString &text)
{
    if (QFileInfo::exists(path) && builder.isSame(previous, text))
        return true;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    tools::string_helper::initTextStream(&stream);
    stream << text;
    stream.flush();
    const bool written = stream.status() == QTextStream::Ok && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

QString cppBuilderBaseName(const QString &key)
{
    return QString(key).replace(QStringLiteral("::"), QStringLiteral("_"));
}

kz_bool cppBuilderNameRefused(const QString &name)
{
    return kz_bool(false, 0, QStringLiteral("Cannot export project to C++ files : '") + name
                                 + QStringLiteral("' cannot be used as a file name"));
}

// Whether a class file, which lies in a subdirectory of the export
// directory, stays inside it. A file that is no symbolic link resolves to
// its directory's resolved path and its own name, so each directory is
// resolved once per run (`directories`) and only links are resolved file by
// file.
bool cppBuilderClassFileStaysInside(const QString &exportDir, const QString &path,
                                    QHash<QString, bool> &directories)
{
    const QFileInfo file(path);
    if (file.isSymLink())
        return tools::file_name_helper::staysInside(exportDir, path);
    const QString directory = file.path();
    auto known = directories.constFind(directory);
    if (known == directories.constEnd()) {
        const QString resolved = QFileInfo(directory).canonicalFilePath();
        const bool inside = tools::file_name_helper::staysInside(exportDir, directory)
                            || (!resolved.isEmpty() && resolved == QFileInfo(exportDir).canonicalFilePath());
        known = directories.insert(directory, inside);
    }
    return known.value();
}

model::entity *cppBuilderEntityOf(model::entity &entity)
{
    return &entity;
}

model::entity *cppBuilderEntityOf(model::enumeration &)
{
    return nullptr;
}

model::enumeration *cppBuilderEnumerationOf(model::entity &)
{
    return nullptr;
}

model::enumeration *cppBuilderEnumerationOf(model::enumeration &enumeration)
{
    return &enumeration;
}

} // namespace

namespace plugin {

QString cpp_builder::buildHeader(model::project &project, model::entity &entity)
{
    forgetClassTexts();
    return buildHelper(project, entity, true, nullptr);
}

QString cpp_builder::buildSource(model::project &project, model::entity &entity)
{
    forgetClassTexts();
    return buildHelper(project, entity, false, nullptr);
}

QString cpp_builder::buildHeader(model::project &project, model::enumeration &enumeration)
{
    return buildHelper(project, enumeration, true, nullptr);
}

QString cpp_builder::buildSource(model::project &project, model::enumeration &enumeration)
{
    return buildHelper(project, enumeration, false, nullptr);
}

template <class T>
QString cpp_builder::classText(const type_parser_ptr &parser, model::project &project, T &element, bool header,
                               kz_bool *failure)
{
    const QString file = header ? m_sCurrentHeaderFile : m_sCurrentSourceFile;
    const std::shared_ptr<tools::custom_javascript> engine =
        m_pPlugin ? m_pPlugin->getCustomScript() : nullptr;
    QString output;
    const kz_bool generated = cppBuilderGenerate(*this, *parser, project, element, cppBuilderEntityOf(element),
                                                 cppBuilderEnumerationOf(element), engine.get(),
                                                 engine ? scriptParams(file) : QHash<QString, QVariant>(), output);
    if (generated)
        return output;
    Q_EMIT onMessage(generated.getDescription(), 3, cppBuilderMessageTimeout);
    if (failure)
        *failure = cppBuilderScriptFailure(file, generated);
    return generated.getDescription();
}

QString cpp_builder::buildHelper(model::project &project, model::entity &entity, bool header, kz_bool *failure)
{
    const type_parser_ptr parser = getParser(header);
    if (!parser || parser->getListOfText().size() != parser->getListOfAction().size())
        return QString();
    checkParserContent(parser, header);
    return classText(parser, project, entity, header, failure);
}

QString cpp_builder::buildHelper(model::project &project, model::enumeration &enumeration, bool header,
                                 kz_bool *failure)
{
    type_parser_ptr &parser = header ? m_pEnumHeaderParser : m_pEnumSourceParser;
    if (!parser)
        parser = std::make_shared<tools::template_parser>(getFileText(
            header ? QStringLiteral(":/cpp_export/documents/template_enumeration.h")
                   : QStringLiteral(":/cpp_export/documents/template_enumeration.cpp")));
    return classText(parser, project, enumeration, header, failure);
}

kz_bool cpp_builder::build_Generic(model::project &project, const type_parser_ptr &parser, const QString &path,
                                   model::entity *entity, model::enumeration *enumeration)
{
    if (!parser)
        return kz_bool(false, 0, QStringLiteral("No template parser defined to create file : ") + path);
    if (parser->getListOfText().size() != parser->getListOfAction().size())
        return kz_bool(false, 0, QStringLiteral("Invalid template parser to create file : ") + path);
    forgetClassTexts();
    const QString previous = cppBuilderPreviousText(*this, path);
    const std::shared_ptr<tools::custom_javascript> engine =
        m_pPlugin ? m_pPlugin->getCustomScript() : nullptr;
    const QHash<QString, QVariant> params = engine ? scriptParams(path) : QHash<QString, QVariant>();
    QString text;
    kz_bool generated;
    if (entity) {
        generated = cppBuilderGenerate(*this, *parser, project, *entity, entity, nullptr, engine.get(), params, text);
    } else if (enumeration) {
        generated = cppBuilderGenerate(*this, *parser, project, *enumeration, nullptr, enumeration, engine.get(),
                                       params, text);
    } else {
        model::entity none;
        generated = cppBuilderGenerate(*this, *parser, project, none, nullptr, nullptr, engine.get(), params, text);
    }
    if (!generated)
        return cppBuilderScriptFailure(path, generated);
    if (!cppBuilderWriteIfChanged(*this, path, previous, text))
        return kz_bool(false, 0, QStringLiteral("An error occurred opening file : ") + path);
    executeScript(&project, entity, nullptr, enumeration, QStringLiteral("AFTER_CLOSING_FILE"), text, path);
    return kz_bool(true);
}

kz_bool cpp_builder::build_CustomFile(model::project &project, model::entity *entity,
                                      model::enumeration *enumeration)
{
    if (!getGenerateCustomFiles())
        return kz_bool(true);
    if (!m_pPlugin)
        return kz_bool(false, 0, QStringLiteral("There is no plugin associated to the C++ builder class"));
    if (!m_pCustomFileHeaderParser)
        m_pCustomFileHeaderParser = std::make_shared<tools::template_parser>(
            getFileText(QStringLiteral(":/cpp_export/documents/template_custom_header.h")));
    if (!m_pCustomFileSourceParser)
        m_pCustomFileSourceParser = std::make_shared<tools::template_parser>(
            getFileText(QStringLiteral(":/cpp_export/documents/template_custom_source.cpp")));
    const QDir exportDir(m_pPlugin->getCppExportPath(true));
    const QString base = cppBuilderBaseName(entity ? entity->getKey() : enumeration->getKey());
    const QString headerPath = exportDir.absoluteFilePath(QStringLiteral("custom/include/") + base + QStringLiteral(".h"));
    const QString sourcePath = exportDir.absoluteFilePath(QStringLiteral("custom/src/") + base + QStringLiteral(".cpp"));
    // Both files there: their directories are too, and nothing is made.
    if (QFileInfo::exists(headerPath) && QFileInfo::exists(sourcePath))
        return kz_bool(true);
    for (const char *directory : {"custom", "custom/include", "custom/src"}) {
        if (!exportDir.mkpath(QLatin1String(directory)))
            return kz_bool(false, 0, QStringLiteral("Cannot create '") + QLatin1String(directory)
                                         + QStringLiteral("' directory"));
    }
    kz_bool result(true);
    if (!QFileInfo::exists(headerPath))
        result = build_Generic(project, m_pCustomFileHeaderParser, headerPath, entity, enumeration);
    if (result && !QFileInfo::exists(sourcePath))
        result = build_Generic(project, m_pCustomFileSourceParser, sourcePath, entity, enumeration);
    return result;
}

QStringList cpp_builder::classFiles(const QString &base) const
{
    QStringList files{QStringLiteral("include/") + base + QStringLiteral(".gen.h"),
                      QStringLiteral("src/") + base + QStringLiteral(".gen.cpp")};
    if (getGenerateCustomFiles())
        files << QStringLiteral("custom/include/") + base + QStringLiteral(".h")
              << QStringLiteral("custom/src/") + base + QStringLiteral(".cpp");
    return files;
}

kz_bool cpp_builder::checkOutputNames(model::project &project, const QString &exportDir) const
{
    if (!tools::file_name_helper::isFileName(project.getName()))
        return cppBuilderNameRefused(project.getName());
    QStringList keys;
    if (const auto entities = project.getListOfAllEntities())
        for (const auto &pair : *entities)
            if (pair.second && pair.second->getId() != 0)
                keys << pair.second->getKey();
    if (const auto enumerations = project.getListOfAllEnums())
        for (const auto &pair : *enumerations)
            if (pair.second && pair.second->getId() != 0)
                keys << pair.second->getKey();
    const QDir dir(exportDir);
    QHash<QString, bool> directories;
    for (const QString &key : std::as_const(keys)) {
        const QString base = cppBuilderBaseName(key);
        if (!tools::file_name_helper::isFileName(base))
            return cppBuilderNameRefused(base);
        for (const QString &file : classFiles(base)) {
            const QString path = dir.absoluteFilePath(file);
            if (!cppBuilderClassFileStaysInside(exportDir, path, directories))
                return cppBuilderNameRefused(path);
        }
    }
    for (const QString &file : projectFiles(project.getName())) {
        const QString path = dir.absoluteFilePath(file);
        if (!tools::file_name_helper::staysInside(exportDir, path))
            return cppBuilderNameRefused(path);
    }
    return kz_bool(true);
}

template <class T>
kz_bool cpp_builder::writeClassFiles(model::project &project, T &element)
{
    forgetClassTexts();
    const QDir exportDir(m_pPlugin->getCppExportPath(true));
    const QString base = cppBuilderBaseName(element.getKey());
    m_sCurrentHeaderFile = exportDir.absoluteFilePath(QStringLiteral("include/") + base + QStringLiteral(".gen.h"));
    m_sCurrentSourceFile = exportDir.absoluteFilePath(QStringLiteral("src/") + base + QStringLiteral(".gen.cpp"));
    const QString previousHeader = cppBuilderPreviousText(*this, m_sCurrentHeaderFile);
    const QString previousSource = cppBuilderPreviousText(*this, m_sCurrentSourceFile);
    // A failing script leaves both files of the class as they were.
    kz_bool failure(true);
    const QString header = buildHelper(project, element, true, &failure);
    if (!failure)
        return failure;
    const QString source = buildHelper(project, element, false, &failure);
    if (!failure)
        return failure;

    if (!cppBuilderWriteIfChanged(*this, m_sCurrentHeaderFile, previousHeader, header))
        return kz_bool(false, 0, QStringLiteral("An error occurred opening header file : ") + m_sCurrentHeaderFile);
    if (!cppBuilderWriteIfChanged(*this, m_sCurrentSourceFile, previousSource, source))
        return kz_bool(false, 0, QStringLiteral("An error occurred opening source file : ") + m_sCurrentSourceFile);
    model::entity *entity = cppBuilderEntityOf(element);
    model::enumeration *enumeration = cppBuilderEnumerationOf(element);
    executeScript(&project, entity, nullptr, enumeration, QStringLiteral("AFTER_CLOSING_FILE"), header,
                  m_sCurrentHeaderFile);
    executeScript(&project, entity, nullptr, enumeration, QStringLiteral("AFTER_CLOSING_FILE"), source,
                  m_sCurrentSourceFile);
    return build_CustomFile(project, entity, enumeration);
}

kz_bool cpp_builder::build(model::project &project)
{
    const tools::wait_cursor waiting;
    if (!m_pPlugin)
        return kz_bool(false, 0, QStringLiteral("There is no plugin associated to the C++ builder class"));
    const int kind = m_pPlugin->getCppTemplate();
    // Any other kind has no template: the run stops before it would empty
    // the generated files.
    if (kind < cpp_template::no_inheritance || kind > cpp_template::custom)
        return kz_bool(false, 0, QStringLiteral("Invalid C++ template type : ") + QString::number(kind));
    const model::list_of_entity_ptr entities = project.getListOfAllEntities();
    if (!entities)
        return kz_bool(false, 0, QStringLiteral("This project doesn't have a valid list of entities"));
    const QString exportDir = m_pPlugin->getCppExportPath(true);
    if (exportDir.isEmpty() || !QDir(exportDir).exists())
        return kz_bool(false, 0, QStringLiteral("Directory to export entities doesn't exist : ") + exportDir);
    const std::shared_ptr<model::global_params> globalParams = context::ctx_global::getGlobalParams();
    if (!globalParams)
        return kz_bool(false, 0, QStringLiteral("Cannot access to global parameters"));
    const QString kzeronPath = globalParams->getKzeronPath(true);
    if (kzeronPath.isEmpty())
        return kz_bool(false, 0, QStringLiteral("You must define a Kzeron library path in Tavrelo global settings "
                                                "(menu 'Tools >> Global settings') before exporting to C++ project"));
    if (!QFileInfo(kzeronPath).isDir())
        return kz_bool(false, 0, QStringLiteral("Kzeron library path is not valid : ") + kzeronPath);

    const kz::KzInvalidValueX problems = project.checkSchema();
    if (!problems.isEmpty()) {
        QString text = QStringLiteral("Some errors have been detected in current project :");
        for (const kz::KzInvalidValue &problem : problems.getList())
            text += QStringLiteral("\n- ") + problem.getMessage();
        // Without a user the export does not go on over a faulty schema.
        if (export_run::isBatchRun())
            return kz_bool(false, 0, text);
        const QMessageBox::StandardButton answer = tools::prompter::current().question(
            nullptr, QStringLiteral("Tavrelo - ") + m_pPlugin->getName(),
            text + QStringLiteral("\n\nDo you want to continue the export process anyway ?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer != QMessageBox::Yes)
            return kz_bool(true);
    }
    const kz_bool names = checkOutputNames(project, exportDir);
    if (!names)
        return names;

    for (const char *directory : {"include", "src", "bin", "build"}) {
        if (!QDir(exportDir).mkpath(QLatin1String(directory)))
            return kz_bool(false, 0, QStringLiteral("Cannot create '") + QLatin1String(directory)
                                         + QStringLiteral("' directory"));
    }
    executeScript(&project, nullptr, nullptr, nullptr, QStringLiteral("PLUGIN_EXPORT_START"), QString(), QString());

    for (const auto &pair : *entities) {
        const model::entity_ptr entity = pair.second;
        if (!entity || entity->getId() == 0)
            continue;
        const kz_bool written = writeClassFiles(project, *entity);
        if (!written)
            return written;
        Q_EMIT onMessage(QStringLiteral("Entity '") + entity->getKey() + QStringLiteral("' exported to C++ class : '")
                             + exportDir + QStringLiteral("'"),
                         1, cppBuilderMessageTimeout);
    }
    if (const model::list_of_enumeration_ptr enumerations = project.getListOfAllEnums()) {
        for (const auto &pair : *enumerations) {
            const model::enumeration_ptr enumeration = pair.second;
            if (!enumeration || enumeration->getId() == 0)
                continue;
            const kz_bool written = writeClassFiles(project, *enumeration);
            if (!written)
                return written;
            Q_EMIT onMessage(QStringLiteral("Enumeration '") + enumeration->getKey()
                                 + QStringLiteral("' exported to C++ class : '") + exportDir + QStringLiteral("'"),
                             1, cppBuilderMessageTimeout);
        }
    }

    const kz_bool projectFilesWritten = buildProjectFiles(project);
    if (!projectFilesWritten)
        return projectFilesWritten;

    executeScript(&project, nullptr, nullptr, nullptr, QStringLiteral("PLUGIN_EXPORT_END"), QString(), QString());
    Q_EMIT onMessage(QStringLiteral("All entities have been exported to a C++ project : '") + exportDir
                         + QStringLiteral("'"),
                     1, cppBuilderMessageTimeout);
    return kz_bool(true);
}

} // namespace plugin
