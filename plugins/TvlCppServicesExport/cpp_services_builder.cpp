#include "cpp_services_builder.h"

#include "cpp_services_builder_helper.h"
#include "cpp_services_export.h"

#include "engine_checks.h"
#include "engine_file_run.h"
#include "engine_files.h"
#include "engine_parser_cache.h"
#include "engine_paths.h"
#include "engine_script_calls.h"
#include "engine_piece_walk.h"

#include "core/model/project/entity.h"
#include "core/tools/custom_javascript.h"

#include <QDir>
#include <QFileInfo>

namespace plugin {

cpp_services_builder::cpp_services_builder(cpp_services_export *plugin) : QObject(nullptr), m_pPlugin(plugin) {}

cpp_services_builder::~cpp_services_builder() = default;

void cpp_services_builder::init()
{
    if (!m_pPlugin)
        return;
    const QString path = m_pPlugin->getUseRelativePath() ? m_pPlugin->getCppEntitiesRelativePath()
                                                         : m_pPlugin->getCppEntitiesExportPath();
    m_sEntitiesPath = tools::cpp_engine::withFinalSlash(path);
    m_bReadOnlySection = false;
}

QString cpp_services_builder::getServicesNamespace() const
{
    return m_pPlugin ? m_pPlugin->getServicesNamespace() : QStringLiteral("services");
}

bool cpp_services_builder::getGenerateCustomFiles() const
{
    return !m_pPlugin || m_pPlugin->getGenerateCustomFiles();
}

bool cpp_services_builder::canCreateService(model::entity &entity) const
{
    return m_pPlugin && m_pPlugin->canCreateService(entity);
}

QString cpp_services_builder::getEntitiesPath() const
{
    return m_sEntitiesPath;
}

QString cpp_services_builder::getEntitiesPathFromCMake() const
{
    if (!m_pPlugin || !m_pPlugin->getUseRelativePath())
        return getEntitiesPath();
    const QString services = servicesDir();
    const QString entitiesDir = m_pPlugin->getCppEntitiesExportPath();
    if (services.isEmpty() || entitiesDir.isEmpty())
        return getEntitiesPath();
    const QString clientDir = tools::cpp_engine::withFinalSlash(services) + QStringLiteral("client/");
    return tools::cpp_engine::withFinalSlash(QDir(clientDir).relativeFilePath(entitiesDir));
}

QString cpp_services_builder::getKzeronPath(bool expand, bool qmakePwd) const
{
    const bool relative =
        m_pPlugin && m_pPlugin->getCppExportPluginParameterValue(QStringLiteral("RELATIVE_PATH_KZERON")).toBool();
    const QString base = !m_sKzeronPathBase.isEmpty() ? m_sKzeronPathBase : servicesDir();
    return tools::cpp_engine::kzeronPath(expand, qmakePwd, relative, base);
}

void cpp_services_builder::setKzeronPathBase(const QString &directory)
{
    m_sKzeronPathBase = directory;
}

QString cpp_services_builder::servicesDir() const
{
    if (!m_sRunServicesDir.isEmpty())
        return m_sRunServicesDir;
    return m_pPlugin ? m_pPlugin->getCppExportPath(true) : QString();
}

QHash<QString, QVariant> cpp_services_builder::scriptParams(const QString &currentFile) const
{
    return tools::cpp_engine::scriptParameters(m_pPlugin ? m_pPlugin->getName() : QString(), currentFile,
                                               servicesDir());
}

kz_bool cpp_services_builder::executeScript(model::project *project, model::entity *entity,
                                            model::property *property, model::enumeration *enumeration,
                                            const QString &action, const QString &defaultValue,
                                            const QString &currentFile) const
{
    if (!m_pPlugin)
        return kz_bool(false, 0, QStringLiteral("There is no plugin associated to the C++ services builder class"));
    return tools::cpp_engine::callScript(m_pPlugin->getCustomScript(), scriptParams(currentFile), project, entity,
                                         property, enumeration, action, defaultValue);
}

QString cpp_services_builder::getFileText(const QString &path) const
{
    return tools::cpp_engine::getFileText(path);
}

bool cpp_services_builder::isSame(const QString &oldText, const QString &newText) const
{
    return tools::cpp_engine::isSame(oldText, newText);
}

bool cpp_services_builder::isSameLocation(const QString &first, const QString &second)
{
    return tools::cpp_engine::isSameLocation(first, second);
}

cpp_services_builder::type_parser_ptr cpp_services_builder::cachedParser(enum_slot slot, const QString &resource)
{
    type_parser_ptr &parser = m_parsers[slot];
    if (!parser)
        parser = std::make_shared<tools::cpp_services_template_parser>(
            getFileText(QStringLiteral(":/cpp_services_export/documents/") + resource));
    return parser;
}

cpp_services_builder::type_parser_ptr cpp_services_builder::getParser(bool header)
{
    if (!m_pPlugin)
        return nullptr;
    const int kind = m_pPlugin->getCppTemplate();
    if (kind == cpp_services_template::built_in)
        return header ? cachedParser(slot_services_h, QStringLiteral("template_services.h"))
                      : cachedParser(slot_services_cpp, QStringLiteral("template_services.cpp"));
    if (kind != cpp_services_template::custom)
        return nullptr;
    const QString text = header ? m_pPlugin->getCustomCppTemplate_HPP() : m_pPlugin->getCustomCppTemplate_CPP();
    return tools::cpp_engine::customParser(m_parsers[header ? slot_custom_services_h : slot_custom_services_cpp],
                                           header ? m_sCustomHeaderText : m_sCustomSourceText, text);
}

QString cpp_services_builder::buildHelper(model::project &project, model::entity &entity, bool header)
{
    return buildHelper(project, entity, header, nullptr);
}

QString cpp_services_builder::buildHeader(model::project &project, model::entity &entity)
{
    return buildHelper(project, entity, true, nullptr);
}

QString cpp_services_builder::buildSource(model::project &project, model::entity &entity)
{
    return buildHelper(project, entity, false, nullptr);
}

QString cpp_services_builder::buildHelper(model::project &project, model::entity &entity, bool header,
                                          kz_bool *failure)
{
    const type_parser_ptr parser = getParser(header);
    if (!parser)
        return QString();
    const QStringList pieces = parser->getListOfText();
    const QList<tools::cpp_services_template_parser::enum_action> actions = parser->getListOfAction();
    if (pieces.size() != actions.size())
        return QString();
    const QString currentFile = header ? m_sCurrentHeaderFile : m_sCurrentSourceFile;
    const std::shared_ptr<tools::custom_javascript> script = m_pPlugin->getCustomScript();
    tools::cpp_engine::script_walk walk(script.get(), scriptParams(currentFile), &project, &entity);
    const auto fail = [this, failure, &currentFile](const kz_bool &result) {
        Q_EMIT onMessage(result.getDescription(), 3, 10000);
        if (failure)
            *failure = tools::cpp_engine::scriptFailure(currentFile, result);
        return result.getDescription();
    };

    QString output;
    output.reserve(parser->getInputTextSize() * 10);
    const bool readOnly = entity.isReadOnly();
    m_bReadOnlySection = false;
    const kz_bool walked = tools::cpp_engine::walkPieces(pieces, walk, output, [&](qsizetype i) {
        typedef tools::cpp_services_template_parser parser_type;
        const parser_type::enum_action action = actions.at(i);
        if (tools::cpp_engine::dropForReadOnly(action == parser_type::IF_NOT_IS_READ_ONLY_BEGIN,
                                               action == parser_type::IF_NOT_IS_READ_ONLY_END, readOnly,
                                               m_bReadOnlySection))
            return tools::cpp_engine::piece_kind::skipped;
        tools::cpp_services_builder_invoker<model::entity>::invoke(*this, output, project, entity, pieces.at(i),
                                                                   action);
        return tools::cpp_engine::appendedKind(action == parser_type::plain_text);
    });
    if (!walked)
        return fail(walked);
    return output;
}

kz_bool cpp_services_builder::build_Generic(model::project &project, type_parser_ptr parser, const QString &path,
                                            model::entity *entity)
{
    if (!parser)
        return kz_bool(false, 0, QStringLiteral("No template parser defined to create file : ") + path);
    const QStringList pieces = parser->getListOfText();
    const QList<tools::cpp_services_template_parser::enum_action> actions = parser->getListOfAction();
    if (pieces.size() != actions.size())
        return kz_bool(false, 0, QStringLiteral("Invalid template parser to create file : ") + path);
    const QString old = tools::cpp_engine::previousText(path);
    const std::shared_ptr<tools::custom_javascript> script = m_pPlugin ? m_pPlugin->getCustomScript() : nullptr;
    tools::cpp_engine::script_walk walk(script.get(), scriptParams(path), &project, entity);
    model::entity emptyEntity;
    model::entity &element = entity ? *entity : emptyEntity;

    QString output;
    output.reserve(parser->getInputTextSize() * 10);
    const kz_bool walked = tools::cpp_engine::walkPieces(pieces, walk, output, [&](qsizetype i) {
        tools::cpp_services_builder_invoker<model::entity>::invoke(*this, output, project, element, pieces.at(i),
                                                                   actions.at(i));
        return tools::cpp_engine::appendedKind(actions.at(i) == tools::cpp_services_template_parser::plain_text);
    });
    if (!walked)
        return tools::cpp_engine::scriptFailure(path, walked);
    return tools::cpp_engine::writeAndClose(tools::cpp_engine::scriptCallOf(*this), project, entity, nullptr, path,
                                            old, output, QStringLiteral("An error occurred opening file : "),
                                            QStringLiteral("An error occurred writing file : "));
}

} // namespace plugin
