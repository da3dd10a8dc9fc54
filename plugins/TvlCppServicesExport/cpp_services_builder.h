#pragma once

// The builder of the C++ services export: it walks the project and writes,
// per exported entity, the services and asynchronous classes with their
// custom skeletons, then the client, server and plug-in projects and the
// sample server application, from parsed templates. Every generated piece
// and file is offered to the user's script, read-only entities lose the
// marked parts of their services classes, and a file is rewritten only when
// its text changed. Every setting is read from the plug-in when needed.

#include "cpp_services_template_parser.h"

#include "core/mapping/support/kz_bool.h"
#include "core/model/support/model_fwd.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

#include <array>
#include <memory>

namespace plugin {

class cpp_services_export;

class cpp_services_builder : public QObject
{
    Q_OBJECT

public:
    typedef std::shared_ptr<tools::cpp_services_template_parser> type_parser_ptr;

    explicit cpp_services_builder(cpp_services_export *plugin = nullptr);
    ~cpp_services_builder() override;

    cpp_services_export *getPlugin() const { return m_pPlugin; }

    // Prepares a run: the entities path from the current settings, and the
    // read-only section cleared. Without a plug-in nothing changes.
    void init();

    // The plug-in's settings, with the fallbacks of a builder without one:
    // "services", true and false.
    QString getServicesNamespace() const;
    bool getGenerateCustomFiles() const;
    bool canCreateService(model::entity &entity) const;
    // The C++ entities project as the services project files refer to it,
    // with "/" separators and a final "/"; computed by `init`.
    QString getEntitiesPath() const;
    // The same as seen from the client and server CMake directories.
    QString getEntitiesPathFromCMake() const;
    // The mapping-library directory as project files write it, ending "/";
    // empty when there is none (or, when expanded, when it does not exist).
    // With the entity export's relative option it is relative to the
    // directory of the files being written, "$$PWD/" first for qmake.
    QString getKzeronPath(bool expand, bool qmakePwd) const;
    // The directory that relative mapping-library paths start from while
    // files outside the services directory are written; empty: the
    // services directory.
    void setKzeronPathBase(const QString &directory);

    // One call of the user's script outside a template walk; true with no
    // text without a script.
    kz_bool executeScript(model::project *project, model::entity *entity, model::property *property,
                          model::enumeration *enumeration, const QString &action, const QString &defaultValue,
                          const QString &currentFile) const;
    // The whole text of a file or resource (UTF-8); null when it cannot be read.
    QString getFileText(const QString &path) const;
    // True when the two texts are equal apart from their dated banner.
    bool isSame(const QString &oldText, const QString &newText) const;
    // True when the two directories are the same: equal texts ignoring
    // letter case, the same existing directory (through links, "..", a
    // final "/"), or the same cleaned absolute path.
    static bool isSameLocation(const QString &first, const QString &second);

    // The services template of the current kind (header or source); null
    // without a plug-in or for a kind other than built-in and custom.
    type_parser_ptr getParser(bool header);
    // The generated text of one entity's services header or source; null
    // without a template. A failing script call is sent as an error message
    // and its text becomes the result.
    QString buildHelper(model::project &project, model::entity &entity, bool header);
    QString buildHeader(model::project &project, model::entity &entity);
    QString buildSource(model::project &project, model::entity &entity);
    // One file from one template, written when changed; without an entity
    // the placeholders of an empty entity apply.
    kz_bool build_Generic(model::project &project, type_parser_ptr parser, const QString &path,
                          model::entity *entity);

    // The whole export: checks, the files of every exported entity, the
    // project files and the sample server, with the script hooks. False
    // with the reason on failure; files written before a failure stay.
    kz_bool build(model::project &project);

    kz_bool build_CustomFile(model::project &project, model::entity *entity);
    kz_bool build_AsyncFile(model::project &project, model::entity *entity);
    kz_bool build_PriFile(model::project &project);
    kz_bool build_PriCommonFile(model::project &project);
    kz_bool build_ProClientFile(model::project &project);
    kz_bool build_ProServerFile(model::project &project);
    kz_bool build_ProFile(model::project &project);
    kz_bool build_CMakeListsClientFile(model::project &project);
    kz_bool build_CMakeListsServerFile(model::project &project);
    kz_bool build_CMakeListsCommonFile(model::project &project);
    kz_bool build_AllCppFile(model::project &project);
    kz_bool build_PrecompiledHeader(model::project &project);
    kz_bool build_ExportFile(model::project &project);
    kz_bool build_MainFile(model::project &project);
    kz_bool build_AllIcludes(model::project &project);
    kz_bool build_PluginJson(model::project &project);
    kz_bool build_PluginHPP(model::project &project);
    kz_bool build_PluginCPP(model::project &project);
    // The sample server application; true without writing anything when
    // its setting is off.
    kz_bool build_ServerApp(model::project &project);

Q_SIGNALS:
    void onMessage(const QString &text, int type, int timeout);

private:
    // Slots of the template cache, in the order of its array.
    enum enum_slot {
        slot_services_h, slot_services_cpp, slot_custom_services_h, slot_custom_services_cpp,
        slot_qmake_pri, slot_qmake_pri_common, slot_qmake_pro_client, slot_qmake_pro_server, slot_qmake_pro,
        slot_cmake_common, slot_cmake_client, slot_cmake_server, slot_all_cpp, slot_precompiled_header,
        slot_export_h, slot_dll_main, slot_all_include, slot_custom_header, slot_custom_source,
        slot_custom_qmake_pri, slot_custom_precompiled_header, slot_plugin_json, slot_plugin_h,
        slot_plugin_cpp, slot_async_h, slot_async_cpp, slot_count
    };

    // The walk of `buildHelper`; a failing script call also fills `failure`
    // (when given) with the file's path and the script's text.
    QString buildHelper(model::project &project, model::entity &entity, bool header, kz_bool *failure);
    // The script's parameters of one file.
    QHash<QString, QVariant> scriptParams(const QString &currentFile) const;
    // The services folder: the one resolved when the running export began,
    // else the plug-in's (empty without a plug-in).
    QString servicesDir() const;
    // The template of a cache slot, parsed from its resource on first use.
    type_parser_ptr cachedParser(enum_slot slot, const QString &resource);
    // The checks of a run that come before anything is created; true when
    // all pass, else the first failure.
    kz_bool checkRun(model::project &project) const;
    // The files of one exported entity and its message.
    kz_bool buildEntity(model::project &project, model::entity &entity);
    // One project file, in the services directory, from the template of
    // that slot; false without a plug-in.
    kz_bool buildProjectFile(model::project &project, enum_slot slot, const QString &resource,
                             const QString &relativePath);
    // A custom file written once: only when no file of that path exists.
    kz_bool buildOnce(model::project &project, enum_slot slot, const QString &resource, const QString &path,
                      model::entity *entity);
    // The project files in order, each followed by its message.
    kz_bool buildProjectFiles(model::project &project);

    cpp_services_export *m_pPlugin = nullptr;
    std::array<type_parser_ptr, slot_count> m_parsers;
    QString m_sCustomHeaderText;
    QString m_sCustomSourceText;
    bool m_bReadOnlySection = false;
    QString m_sEntitiesPath;
    QString m_sCurrentHeaderFile;
    QString m_sCurrentSourceFile;
    QString m_sKzeronPathBase;
    // The services folder of the running export; empty between runs.
    QString m_sRunServicesDir;
    // The running export's first entity made the folders of every entity's
    // files; false between runs.
    bool m_bRunFoldersMade = false;
};

} // namespace plugin
