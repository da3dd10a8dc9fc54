// The build run of the C++ export: checks, class files written when
// changed, custom files made once, and the script hooks around them.

#include "cpp_builder.h"

#include "cpp_builder_invoker.h"
#include "cpp_export.h"

#include "engine_checks.h"
#include "engine_file_run.h"
#include "engine_files.h"
#include "engine_run.h"
#include "engine_walk.h"

#include "core/context/ctx_global.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/settings/global_params.h"
#include "core/plugin/export_run_helper.h"
#include "core/tools/custom_javascript.h"
#include "core/tools/file_name_helper.h"
#include "core/tools/prompter.h"
#include "core/tools/wait_cursor.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

const int cppBuilderMessageTimeout = 10000;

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
    tools::cpp_engine::script_walk walk(engine, std::move(params), &project, scriptEntity, scriptEnumeration);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        tools::cpp_builder_invoker<T>::invoke(builder, output, project, element, pieces.at(i), actions.at(i));
        if (!walk.hasScript())
            continue;
        if (actions.at(i) == tools::template_parser::plain_text) {
            walk.keepText(output);
            continue;
        }
        const kz_bool result = walk.offerPiece(output, pieces.at(i));
        if (!result)
            return result;
    }
    return walk.closeText(output);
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
        *failure = tools::cpp_engine::scriptFailure(file, generated);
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
    const QString previous = tools::cpp_engine::previousText(path);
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
        return tools::cpp_engine::scriptFailure(path, generated);
    const QString failure = QStringLiteral("An error occurred opening file : ");
    return tools::cpp_engine::writeAndClose(tools::cpp_engine::scriptCallOf(*this), project, entity, enumeration,
                                            path, previous, text, failure, failure);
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
    const kz_bool made =
        tools::cpp_engine::makeDirectories(exportDir.absolutePath(), {"custom", "custom/include", "custom/src"});
    if (!made)
        return made;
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
    // No output is, or lies below, a link: the files stay in the folder.
    for (const QString &key : std::as_const(keys)) {
        const QString base = cppBuilderBaseName(key);
        if (!tools::file_name_helper::isFileName(base))
            return cppBuilderNameRefused(base);
        for (const QString &file : classFiles(base)) {
            const kz_bool inside = export_run::checkOutputPath(exportDir, dir.absoluteFilePath(file));
            if (!inside)
                return inside;
        }
    }
    for (const QString &file : projectFiles(project.getName())) {
        const kz_bool inside = export_run::checkOutputPath(exportDir, dir.absoluteFilePath(file));
        if (!inside)
            return inside;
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
    const QString previousHeader = tools::cpp_engine::previousText(m_sCurrentHeaderFile);
    const QString previousSource = tools::cpp_engine::previousText(m_sCurrentSourceFile);
    // A failing script leaves both files of the class as they were.
    kz_bool failure(true);
    const QString header = buildHelper(project, element, true, &failure);
    if (!failure)
        return failure;
    const QString source = buildHelper(project, element, false, &failure);
    if (!failure)
        return failure;

    model::entity *entity = cppBuilderEntityOf(element);
    model::enumeration *enumeration = cppBuilderEnumerationOf(element);
    const kz_bool written = tools::cpp_engine::writeAndCloseClass(
        tools::cpp_engine::scriptCallOf(*this), project, entity, enumeration,
        {m_sCurrentHeaderFile, previousHeader, header, m_sCurrentSourceFile, previousSource, source}, QString());
    if (!written)
        return written;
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
    if (const kz_bool library = tools::cpp_engine::checkKzeronPath(QStringLiteral("C++ project")); !library)
        return library;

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

    const kz_bool run =
        tools::cpp_engine::runFileExport(project, tools::cpp_engine::scriptCallOf(*this), {exportDir}, exportDir,
                                         {"include", "src", "bin", "build"},
                                         [&]() { return writeRunFiles(project, *entities, exportDir); });
    if (!run)
        return run;
    Q_EMIT onMessage(QStringLiteral("All entities have been exported to a C++ project : '") + exportDir
                         + QStringLiteral("'"),
                     1, cppBuilderMessageTimeout);
    return kz_bool(true);
}

kz_bool cpp_builder::writeRunFiles(model::project &project, const model::list_of_entity &entities,
                                   const QString &exportDir)
{
    for (const auto &pair : entities) {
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
    return buildProjectFiles(project);
}

} // namespace plugin
