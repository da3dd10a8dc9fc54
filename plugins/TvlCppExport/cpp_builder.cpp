#include "cpp_builder.h"

#include "cpp_export.h"

#include "engine_files.h"
#include "engine_paths.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"
#include "core/tools/custom_javascript.h"
#include "core/tools/prompter.h"

namespace {

// The resource of a built-in class template of kind 0 to 3.
QString cppBuilderTemplateResource(int kind, bool pimpl, bool header)
{
    static const char *const kinds[] = {"no_inheritance", "jz_persistable", "kz_persistable",
                                        "jz_persistable_and_q_object"};
    return QStringLiteral(":/cpp_export/documents/template_") + QLatin1String(kinds[kind])
           + (pimpl ? QStringLiteral("_pimpl") : QString()) + (header ? QStringLiteral(".h") : QStringLiteral(".cpp"));
}

} // namespace

namespace plugin {

cpp_builder::cpp_builder(cpp_export *plugin) : QObject(nullptr), m_pPlugin(plugin) {}

cpp_builder::~cpp_builder() = default;

QString cpp_builder::typeText(model::property &property, bool typedefForm, bool aliasForm,
                              const QString &aliasPrefix) const
{
    // The prefix counts only in the alias form, which the typedef form overrides.
    QString form;
    if (typedefForm)
        form = QStringLiteral("t");
    else if (aliasForm)
        form = QStringLiteral("a") + aliasPrefix;
    const std::pair<const model::property *, QString> key(&property, form);
    auto known = m_typeTexts.constFind(key);
    if (known == m_typeTexts.constEnd())
        known = m_typeTexts.insert(key, property.getTypeDesc(typedefForm, aliasForm, aliasPrefix));
    return known.value();
}

model::list_of_property_ptr cpp_builder::memberList(const model::entity &entity) const
{
    auto known = m_memberLists.constFind(&entity);
    if (known == m_memberLists.constEnd())
        known = m_memberLists.insert(&entity, entity.getListOfProperty(false, true, true));
    return known.value();
}

void cpp_builder::forgetClassTexts() const
{
    m_typeTexts.clear();
    m_memberLists.clear();
}

bool cpp_builder::getPImpl() const
{
    return m_pPlugin && m_pPlugin->getPImpl();
}

bool cpp_builder::getGenerateCustomFiles() const
{
    return !m_pPlugin || m_pPlugin->getGenerateCustomFiles();
}

QString cpp_builder::getFileText(const QString &path) const
{
    return tools::cpp_engine::getFileText(path);
}

QHash<QString, QVariant> cpp_builder::scriptParams(const QString &currentFile) const
{
    QHash<QString, QVariant> params;
    params.insert(QStringLiteral("plugin_name"), m_pPlugin ? m_pPlugin->getName() : QString());
    params.insert(QStringLiteral("current_file"), currentFile);
    params.insert(QStringLiteral("output_location"), m_pPlugin ? m_pPlugin->getCppExportPath(true) : QString());
    return params;
}

kz_bool cpp_builder::executeScript(model::project *project, model::entity *entity, model::property *property,
                                   model::enumeration *enumeration, const QString &action,
                                   const QString &defaultValue, const QString &currentFile) const
{
    if (!m_pPlugin)
        return kz_bool(false, 0, QStringLiteral("There is no plugin associated to the C++ builder class"));
    const std::shared_ptr<tools::custom_javascript> engine = m_pPlugin->getCustomScript();
    if (!engine)
        return kz_bool(true);
    QHash<QString, QVariant> params = scriptParams(currentFile);
    params.insert(QStringLiteral("action"), action);
    params.insert(QStringLiteral("default_value"), defaultValue);
    return engine->executeScript(project, entity, property, enumeration, params);
}

cpp_builder::type_parser_ptr cpp_builder::getParser(bool header)
{
    if (!m_pPlugin)
        return nullptr;
    const bool pimpl = m_pPlugin->getPImpl();
    if (pimpl != m_bPImplState) {
        m_bPImplState = pimpl;
        for (type_parser_ptr &parser : m_builtInParsers)
            parser.reset();
        m_bHeaderWarningShown = false;
        m_bSourceWarningShown = false;
    }
    const int kind = m_pPlugin->getCppTemplate();
    if (kind >= cpp_template::no_inheritance && kind <= cpp_template::jz_persistable_and_q_object) {
        type_parser_ptr &parser = m_builtInParsers[std::size_t(kind * 2 + (header ? 0 : 1))];
        if (!parser)
            parser = std::make_shared<tools::template_parser>(
                getFileText(cppBuilderTemplateResource(kind, pimpl, header)));
        return parser;
    }
    if (kind != cpp_template::custom)
        return nullptr;
    const QString text = header ? m_pPlugin->getCustomCppTemplate_HPP() : m_pPlugin->getCustomCppTemplate_CPP();
    type_parser_ptr &parser = header ? m_pCustomHeaderParser : m_pCustomSourceParser;
    QString &parsedText = header ? m_sCustomHeaderText : m_sCustomSourceText;
    if (!parser || parsedText != text) {
        parsedText = text;
        parser = std::make_shared<tools::template_parser>(text);
    }
    return parser;
}

bool cpp_builder::checkParserContent(const type_parser_ptr &parser, bool header)
{
    if (!m_pPlugin || !parser)
        return false;
    if (!m_pPlugin->getPImpl())
        return true;
    const QString text = parser->getInputText();
    bool &shown = header ? m_bHeaderWarningShown : m_bSourceWarningShown;
    const QString placeholder = header ? QStringLiteral("PIMPL_DEFINITION") : QStringLiteral("PIMPL_IMPLEMENTATION");
    if (shown || text.contains(QStringLiteral("@@") + placeholder + QStringLiteral("@@"))
        || text.contains(QStringLiteral("@@CUSTOM_") + placeholder))
        return true;
    shown = true;
    const QString message = header
        ? QStringLiteral("When you enable 'PIMPL idiom' setting in C++ export plugin, your template for *.HPP "
                         "files must contain '@@PIMPL_DEFINITION@@' or '@@CUSTOM_PIMPL_DEFINITION' placeholder "
                         "to define the private implementation pointer.")
        : QStringLiteral("When you enable 'PIMPL idiom' setting in C++ export plugin, your template for *.CPP "
                         "files must contain '@@PIMPL_IMPLEMENTATION@@' or '@@CUSTOM_PIMPL_IMPLEMENTATION' "
                         "placeholder to implement the private implementation pointer.");
    tools::prompter::current().critical(nullptr, QStringLiteral("Tavrelo - ") + m_pPlugin->getName(), message);
    return false;
}

QString cpp_builder::getKzeronPath(bool checkExists, bool addPwdPrefix) const
{
    const bool relative = m_pPlugin && m_pPlugin->getRelativePathKzeron();
    return tools::cpp_engine::kzeronPath(checkExists, addPwdPrefix, relative,
                                         relative ? m_pPlugin->getCppExportPath(true) : QString());
}

} // namespace plugin
