#include "cpp_model_view_builder.h"

#include "cpp_model_view_builder_helper.h"
#include "cpp_model_view_export.h"

#include "engine_file_run.h"
#include "engine_files.h"
#include "engine_parser_cache.h"
#include "engine_paths.h"
#include "engine_script_calls.h"
#include "engine_piece_walk.h"

#include "core/model/project/entity.h"
#include "core/tools/custom_javascript.h"

namespace plugin {

cpp_model_view_builder::cpp_model_view_builder(cpp_model_view_export *plugin) : QObject(nullptr), m_pPlugin(plugin) {}

cpp_model_view_builder::~cpp_model_view_builder() = default;

void cpp_model_view_builder::init()
{
    if (!m_pPlugin)
        return;
    const bool relative = m_pPlugin->getUseRelativePath();
    m_sEntitiesPath = tools::cpp_engine::withFinalSlash(relative ? m_pPlugin->getCppEntitiesRelativePath()
                                                                 : m_pPlugin->getCppEntitiesExportPath());
    m_sServicesPath = tools::cpp_engine::withFinalSlash(relative ? m_pPlugin->getCppServicesRelativePath()
                                                                 : m_pPlugin->getCppServicesExportPath());
    m_sServicesNamespace =
        m_pPlugin->getCppServicesExportPluginParameterValue(QStringLiteral("CPP_SERVICES_NAMESPACE")).toString();
    m_bReadOnlySection = false;
}

QString cpp_model_view_builder::getModelViewNamespace() const
{
    return m_pPlugin ? m_pPlugin->getModelViewNamespace() : QStringLiteral("model_view");
}

int cpp_model_view_builder::getCppTemplate() const
{
    return m_pPlugin ? int(m_pPlugin->getCppTemplate()) : int(cpp_model_view_template::built_in);
}

bool cpp_model_view_builder::getGenerateCustomFiles() const
{
    return !m_pPlugin || m_pPlugin->getGenerateCustomFiles();
}

bool cpp_model_view_builder::canCreateModelView(model::entity &entity) const
{
    return m_pPlugin && m_pPlugin->canCreateModelView(entity);
}

QString cpp_model_view_builder::getEntitiesPath() const
{
    return m_sEntitiesPath;
}

QString cpp_model_view_builder::getServicesPath() const
{
    return m_sServicesPath;
}

QString cpp_model_view_builder::getServicesNamespace() const
{
    return m_sServicesNamespace;
}

QString cpp_model_view_builder::getServicesClassName(const model::entity &entity) const
{
    const QString own = entity.getNamespace();
    const QString qualifier = own.isEmpty() ? m_sServicesNamespace : own + QStringLiteral("::") + m_sServicesNamespace;
    const QString className = entity.getName() + QStringLiteral("_services");
    return qualifier.isEmpty() ? className : qualifier + QStringLiteral("::") + className;
}

QString cpp_model_view_builder::getKzeronPath(bool expand, bool qmakePwd) const
{
    const bool relative =
        m_pPlugin && m_pPlugin->getCppExportPluginParameterValue(QStringLiteral("RELATIVE_PATH_KZERON")).toBool();
    return tools::cpp_engine::kzeronPath(expand, qmakePwd, relative,
                                         m_pPlugin ? m_pPlugin->getCppExportPath(true) : QString());
}

QHash<QString, QVariant> cpp_model_view_builder::scriptParams(const QString &currentFile) const
{
    return tools::cpp_engine::scriptParameters(m_pPlugin ? m_pPlugin->getName() : QString(), currentFile,
                                               m_pPlugin ? m_pPlugin->getCppExportPath(true) : QString());
}

kz_bool cpp_model_view_builder::executeScript(model::project *project, model::entity *entity,
                                              model::property *property, model::enumeration *enumeration,
                                              const QString &action, const QString &defaultValue,
                                              const QString &currentFile) const
{
    if (!m_pPlugin)
        return kz_bool(false, 0, QStringLiteral("There is no plugin associated to the C++ model/view builder class"));
    return tools::cpp_engine::callScript(m_pPlugin->getCustomScript(), scriptParams(currentFile), project, entity,
                                         property, enumeration, action, defaultValue);
}

QString cpp_model_view_builder::getFileText(const QString &path) const
{
    return tools::cpp_engine::getFileText(path);
}

bool cpp_model_view_builder::isSame(const QString &oldText, const QString &newText) const
{
    return tools::cpp_engine::isSame(oldText, newText);
}

cpp_model_view_builder::type_parser_ptr cpp_model_view_builder::cachedParser(enum_slot slot, const QString &resource)
{
    type_parser_ptr &parser = m_parsers[slot];
    if (!parser)
        parser = std::make_shared<tools::cpp_model_view_template_parser>(
            getFileText(QStringLiteral(":/cpp_model_view_export/documents/") + resource));
    return parser;
}

cpp_model_view_builder::type_parser_ptr cpp_model_view_builder::getParser(bool header)
{
    if (!m_pPlugin)
        return nullptr;
    const int kind = m_pPlugin->getCppTemplate();
    // Kinds 0 and 2 share the built-in pair; only the placeholders differ.
    if (kind == cpp_model_view_template::built_in || kind == cpp_model_view_template::kz_model_service)
        return header ? cachedParser(slot_model_view_h, QStringLiteral("template_model_view.h"))
                      : cachedParser(slot_model_view_cpp, QStringLiteral("template_model_view.cpp"));
    if (kind != cpp_model_view_template::custom)
        return nullptr;
    const QString text = header ? m_pPlugin->getCustomCppTemplate_HPP() : m_pPlugin->getCustomCppTemplate_CPP();
    return tools::cpp_engine::customParser(m_parsers[header ? slot_custom_model_view_h : slot_custom_model_view_cpp],
                                           header ? m_sCustomHeaderText : m_sCustomSourceText, text);
}

QString cpp_model_view_builder::buildHelper(model::project &project, model::entity &entity, bool header)
{
    return buildHelper(project, entity, header, nullptr);
}

QString cpp_model_view_builder::buildHeader(model::project &project, model::entity &entity)
{
    return buildHelper(project, entity, true, nullptr);
}

QString cpp_model_view_builder::buildSource(model::project &project, model::entity &entity)
{
    return buildHelper(project, entity, false, nullptr);
}

QString cpp_model_view_builder::buildHelper(model::project &project, model::entity &entity, bool header,
                                            kz_bool *failure)
{
    typedef tools::cpp_model_view_template_parser parser_type;
    const type_parser_ptr parser = getParser(header);
    if (!parser)
        return QString();
    const QStringList pieces = parser->getListOfText();
    const QList<parser_type::enum_action> actions = parser->getListOfAction();
    if (pieces.size() != actions.size())
        return QString();
    const QString currentFile = header ? m_sCurrentHeaderFile : m_sCurrentSourceFile;
    const std::shared_ptr<tools::custom_javascript> script = m_pPlugin->getCustomScript();
    tools::cpp_engine::script_walk walk(script.get(), scriptParams(currentFile), &project, &entity);

    QString output;
    output.reserve(parser->getInputTextSize() * 10);
    const bool readOnly = entity.isReadOnly();
    // Each walk starts outside a read-only section, whatever an earlier
    // template left open.
    m_bReadOnlySection = false;
    const kz_bool walked = tools::cpp_engine::walkPieces(pieces, walk, output, [&](qsizetype i) {
        const parser_type::enum_action action = actions.at(i);
        if (tools::cpp_engine::dropForReadOnly(action == parser_type::IF_NOT_IS_READ_ONLY_BEGIN,
                                               action == parser_type::IF_NOT_IS_READ_ONLY_END, readOnly,
                                               m_bReadOnlySection))
            return tools::cpp_engine::piece_kind::skipped;
        tools::cpp_model_view_builder_invoker<model::entity>::invoke(*this, output, project, entity, pieces.at(i),
                                                                     action);
        return tools::cpp_engine::appendedKind(action == parser_type::plain_text);
    });
    if (!walked) {
        Q_EMIT onMessage(walked.getDescription(), 3, 10000);
        if (failure)
            *failure = tools::cpp_engine::scriptFailure(currentFile, walked);
        return walked.getDescription();
    }
    return output;
}

kz_bool cpp_model_view_builder::build_Generic(model::project &project, type_parser_ptr parser, const QString &path,
                                              model::entity *entity)
{
    typedef tools::cpp_model_view_template_parser parser_type;
    if (!parser)
        return kz_bool(false, 0, QStringLiteral("No template parser defined to create file : ") + path);
    const QStringList pieces = parser->getListOfText();
    const QList<parser_type::enum_action> actions = parser->getListOfAction();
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
        tools::cpp_model_view_builder_invoker<model::entity>::invoke(*this, output, project, element, pieces.at(i),
                                                                     actions.at(i));
        return tools::cpp_engine::appendedKind(actions.at(i) == parser_type::plain_text);
    });
    if (!walked)
        return tools::cpp_engine::scriptFailure(path, walked);
    return tools::cpp_engine::writeAndClose(tools::cpp_engine::scriptCallOf(*this), project, entity, nullptr, path,
                                            old, output, QStringLiteral("An error occurred opening file : "),
                                            QStringLiteral("An error occurred writing file : "));
}

} // namespace plugin
