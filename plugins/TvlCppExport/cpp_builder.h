#pragma once

// The builder of the C++ entity export: it walks the project and writes a
// header and a source per entity and enumeration from parsed templates,
// offering every generated piece to the user's script, and rewrites a file
// only when its text changed. Every setting is read from the plug-in when
// it is needed.

#include "template_parser.h"

#include "core/mapping/support/kz_bool.h"
#include "core/model/support/model_fwd.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <memory>

namespace plugin {

class cpp_export;

class cpp_builder : public QObject
{
    Q_OBJECT

public:
    typedef std::shared_ptr<tools::template_parser> type_parser_ptr;

    explicit cpp_builder(cpp_export *plugin = nullptr);
    ~cpp_builder() override;

    // The whole export: checks, the class files of every entity and
    // enumeration, the script hooks. False with the reason on failure;
    // files written before a failure stay.
    kz_bool build(model::project &project);

    // The generated texts of one class; they write nothing. A failing user
    // script makes the text its failure text.
    QString buildHeader(model::project &project, model::entity &entity);
    QString buildSource(model::project &project, model::entity &entity);
    QString buildHeader(model::project &project, model::enumeration &enumeration);
    QString buildSource(model::project &project, model::enumeration &enumeration);

    // One file from one template, written when changed; with neither element
    // the project-level placeholders of an empty entity apply.
    kz_bool build_Generic(model::project &project, const type_parser_ptr &parser, const QString &path,
                          model::entity *entity, model::enumeration *enumeration);
    // The once-only custom files of one class (exactly one element given).
    kz_bool build_CustomFile(model::project &project, model::entity *entity,
                             model::enumeration *enumeration);

    // The project files, each from its built-in template, written when
    // changed; the .pri and the precompiled header also make their custom
    // companion once, whatever the custom-files setting.
    kz_bool build_PriFile(model::project &project);
    kz_bool build_ProFile(model::project &project);
    kz_bool build_CMakeListsFile(model::project &project);
    kz_bool build_AllCppFile(model::project &project);
    kz_bool build_PrecompiledHeader(model::project &project);
    kz_bool build_ExportFile(model::project &project);
    kz_bool build_MainFile(model::project &project);
    kz_bool build_AllIcludes(model::project &project);

    // True when the two texts are equal once everything before the end of
    // their first banner ("****/\n\n", then "#####\n\n") is left out: a file
    // that differs only in its dated banner is not rewritten.
    bool isSame(const QString &previous, const QString &generated) const;
    // The whole text of a file or resource (UTF-8); null when it cannot be read.
    QString getFileText(const QString &path) const;
    // One call of the user's script; true with no text without a script.
    kz_bool executeScript(model::project *project, model::entity *entity, model::property *property,
                          model::enumeration *enumeration, const QString &action,
                          const QString &defaultValue, const QString &currentFile) const;

    // The type text of a property as `model::property::getTypeDesc` gives it,
    // and the entity's members with relationship ones, sorted as
    // `model::entity::getListOfProperty(false, true, true)` gives them: each
    // is worked out once per class, as generating a class changes neither.
    // Every class of a run, preview text and generic file starts afresh.
    QString typeText(model::property &property, bool typedefForm = false, bool aliasForm = false,
                     const QString &aliasPrefix = QString()) const;
    model::list_of_property_ptr memberList(const model::entity &entity) const;

    bool getPImpl() const;
    bool getGenerateCustomFiles() const;
    // The mapping-library directory as project files write it, ending "/";
    // empty when there is none (or, when checked, when it does not exist).
    QString getKzeronPath(bool checkExists, bool addPwdPrefix) const;

Q_SIGNALS:
    void onMessage(const QString &text, int level, int timeout);

private:
    // The class worker: the text of the header or the source. A failing
    // script call is sent as an error message, its text becomes the result,
    // and `failure` (when given) receives it with the file's path.
    QString buildHelper(model::project &project, model::entity &entity, bool header, kz_bool *failure);
    QString buildHelper(model::project &project, model::enumeration &enumeration, bool header,
                        kz_bool *failure);
    // The generated text of one class file from the parser.
    template <class T>
    QString classText(const type_parser_ptr &parser, model::project &project, T &element, bool header,
                      kz_bool *failure);
    // Generates, compares with the files on disk and writes the two class
    // files of one element; false with the reason when the run must end.
    template <class T>
    kz_bool writeClassFiles(model::project &project, T &element);
    // The files of a run: every entity's and enumeration's, then the
    // project files; false at the first failure.
    kz_bool writeRunFiles(model::project &project, const model::list_of_entity &entities, const QString &exportDir);
    // The files of a class of that base name, relative to the export
    // directory: header, source and, when made, the custom pair.
    QStringList classFiles(const QString &base) const;
    // The entity template of the current settings; null without a plug-in or
    // for a kind outside 0 to 4.
    type_parser_ptr getParser(bool header);
    // With PIMPL on, tells the user once when an entity template lacks the
    // private-implementation placeholder; false then.
    bool checkParserContent(const type_parser_ptr &parser, bool header);
    // The failure of a project or class name, or of a path leaving the
    // export directory, that the run would write; true when all are sound.
    kz_bool checkOutputNames(model::project &project, const QString &exportDir) const;
    // The project files of step 12 of the run, in order, with their
    // messages; false with the first failure.
    kz_bool buildProjectFiles(model::project &project);
    // The files of the project, relative to the export directory.
    QStringList projectFiles(const QString &projectName) const;
    // One project file from the built-in template of that index (see
    // m_projectParsers), parsed once per builder; `subDirectory` may be empty.
    kz_bool buildProjectFile(model::project &project, std::size_t index, const QString &subDirectory,
                             const QString &fileName);
    // The custom companion of a project file: made (with its directory) only
    // when no file of that path exists.
    kz_bool buildProjectCustomFile(model::project &project, std::size_t index, const QString &directory,
                                   const QString &fileName);
    // The script's parameters of one file.
    QHash<QString, QVariant> scriptParams(const QString &currentFile) const;
    // Forgets the texts and lists kept for the class generated last.
    void forgetClassTexts() const;

    cpp_export *m_pPlugin = nullptr;
    std::array<type_parser_ptr, 8> m_builtInParsers;
    type_parser_ptr m_pCustomHeaderParser;
    type_parser_ptr m_pCustomSourceParser;
    // qmake list file, qmake project file, CMake file, unity-build source,
    // precompiled header, export header, main source, all-includes header,
    // custom qmake list file, custom precompiled header.
    std::array<type_parser_ptr, 10> m_projectParsers;
    type_parser_ptr m_pEnumHeaderParser;
    type_parser_ptr m_pEnumSourceParser;
    type_parser_ptr m_pCustomFileHeaderParser;
    type_parser_ptr m_pCustomFileSourceParser;
    QString m_sCustomHeaderText;
    QString m_sCustomSourceText;
    QString m_sCurrentHeaderFile;
    QString m_sCurrentSourceFile;
    // Per class: type texts by property and form, member lists by entity.
    mutable QHash<std::pair<const model::property *, QString>, QString> m_typeTexts;
    mutable QHash<const model::entity *, model::list_of_property_ptr> m_memberLists;
    bool m_bPImplState = false;
    bool m_bHeaderWarningShown = false;
    bool m_bSourceWarningShown = false;
};

} // namespace plugin
