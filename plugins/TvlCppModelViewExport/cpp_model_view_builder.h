#pragma once

// The builder of the C++ model/view export: it walks the project and
// writes, per exported entity, one model class with its custom skeleton,
// then the qmake and CMake library projects, from parsed templates. Every
// generated piece and file is offered to the user's script, read-only
// entities lose the marked parts of a custom template, and a file is
// rewritten only when its text changed. Every setting is read from the
// plug-in when needed; `init` reads where the entity and services projects
// lie.

#include "cpp_model_view_template_parser.h"

#include "core/mapping/support/kz_bool.h"
#include "core/model/support/model_fwd.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

#include <array>
#include <memory>

namespace plugin {

class cpp_model_view_export;

class cpp_model_view_builder : public QObject
{
    Q_OBJECT

public:
    typedef std::shared_ptr<tools::cpp_model_view_template_parser> type_parser_ptr;

    explicit cpp_model_view_builder(cpp_model_view_export *plugin = nullptr);
    ~cpp_model_view_builder() override;

    cpp_model_view_export *getPlugin() const { return m_pPlugin; }

    // Prepares a run: the entities and services paths and the services
    // namespace from the current settings, and the read-only section
    // cleared. Without a plug-in nothing changes.
    void init();

    // The plug-in's settings, with the fallbacks of a builder without one:
    // "model_view", kind 0, true and false.
    QString getModelViewNamespace() const;
    int getCppTemplate() const;
    bool getGenerateCustomFiles() const;
    bool canCreateModelView(model::entity &entity) const;
    // The C++ entities and services projects as the generated files refer
    // to them, with "/" separators and a final "/"; computed by `init`.
    QString getEntitiesPath() const;
    QString getServicesPath() const;
    // The services export's namespace as `init` read it.
    QString getServicesNamespace() const;
    // The qualified name of the entity's services class.
    QString getServicesClassName(const model::entity &entity) const;
    // The mapping-library directory as project files write it, ending "/";
    // empty when there is none (or, when expanded, when it does not exist).
    QString getKzeronPath(bool expand, bool qmakePwd) const;

    // One call of the user's script outside a template walk; true with no
    // text without a script.
    kz_bool executeScript(model::project *project, model::entity *entity, model::property *property,
                          model::enumeration *enumeration, const QString &action, const QString &defaultValue,
                          const QString &currentFile) const;
    // The whole text of a file or resource (UTF-8); null when it cannot be read.
    QString getFileText(const QString &path) const;
    // True when the two texts are equal apart from their dated banner.
    bool isSame(const QString &oldText, const QString &newText) const;

    // The model template of the current kind (header or source); null
    // without a plug-in or for a kind other than 0, 1 and 2.
    type_parser_ptr getParser(bool header);
    // The generated text of one entity's model header or source; null
    // without a template. A failing script call is sent as an error message
    // and its text becomes the result.
    QString buildHelper(model::project &project, model::entity &entity, bool header);
    QString buildHeader(model::project &project, model::entity &entity);
    QString buildSource(model::project &project, model::entity &entity);
    // One file from one template, written when changed; without an entity
    // the placeholders of an empty entity apply.
    kz_bool build_Generic(model::project &project, type_parser_ptr parser, const QString &path,
                          model::entity *entity);

    // The whole export: checks, the files of every exported entity and the
    // project files, with the script hooks. False with the reason on
    // failure; files written before a failure stay.
    kz_bool build(model::project &project);

    kz_bool build_CustomFile(model::project &project, model::entity *entity);
    kz_bool build_PriFile(model::project &project);
    kz_bool build_ProFile(model::project &project);
    kz_bool build_CMakeListsFile(model::project &project);
    kz_bool build_AllCppFile(model::project &project);
    kz_bool build_PrecompiledHeader(model::project &project);
    kz_bool build_ExportFile(model::project &project);
    kz_bool build_MainFile(model::project &project);
    kz_bool build_AllIcludes(model::project &project);

Q_SIGNALS:
    void onMessage(const QString &text, int type, int timeout);

private:
    // Slots of the template cache, in the order of its array.
    enum enum_slot {
        slot_model_view_h, slot_model_view_cpp, slot_custom_model_view_h, slot_custom_model_view_cpp,
        slot_qmake_pri, slot_qmake_pro, slot_cmake_lists, slot_all_cpp, slot_precompiled_header, slot_export_h,
        slot_dll_main, slot_all_include, slot_custom_header, slot_custom_source, slot_custom_qmake_pri,
        slot_custom_precompiled_header, slot_count
    };

    // The walk of `buildHelper`; a failing script call also fills `failure`
    // (when given) with the file's path and the script's text.
    QString buildHelper(model::project &project, model::entity &entity, bool header, kz_bool *failure);
    // The script's parameters of one file.
    QHash<QString, QVariant> scriptParams(const QString &currentFile) const;
    // The template of a cache slot, parsed from its resource on first use.
    type_parser_ptr cachedParser(enum_slot slot, const QString &resource);
    // The checks of a run that come before anything is created; true when
    // all pass, else the first failure.
    kz_bool checkRun(model::project &project) const;
    // The files of one exported entity and its message.
    kz_bool buildEntity(model::project &project, model::entity &entity);
    // One project file, in the model/view directory, from the template of
    // that slot; false without a plug-in.
    kz_bool buildProjectFile(model::project &project, enum_slot slot, const QString &resource,
                             const QString &relativePath);
    // A custom file written once: only when no file of that path exists.
    kz_bool buildOnce(model::project &project, enum_slot slot, const QString &resource, const QString &path,
                      model::entity *entity);
    // The project files in order, each followed by its message.
    kz_bool buildProjectFiles(model::project &project);

    cpp_model_view_export *m_pPlugin = nullptr;
    std::array<type_parser_ptr, slot_count> m_parsers;
    QString m_sCustomHeaderText;
    QString m_sCustomSourceText;
    bool m_bReadOnlySection = false;
    QString m_sEntitiesPath;
    QString m_sServicesPath;
    QString m_sServicesNamespace;
    QString m_sCurrentHeaderFile;
    QString m_sCurrentSourceFile;
};

} // namespace plugin
