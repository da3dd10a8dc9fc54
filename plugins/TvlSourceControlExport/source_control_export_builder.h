#pragma once

// One export of the open project into the source-control tree: removes the
// files of the last run, writes the root project file and one pretty-printed
// JSON file per element, each through the same file step (user-script hook,
// checked names and writes), then the root again listing them, and names the
// files of the tree that it did not write.

#include "core/mapping/support/kz_bool.h"
#include "core/mapping/support/kz_collection.h"
#include "core/plugin/export_output_stage.h"

#include <rapidjson/document.h>

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace kz {
class JzClass;
}
namespace model {
class comment;
class entity;
class enumeration;
class persistable;
class plugin_params;
class project;
class project_params;
class property;
class relationship;
}
namespace view {
class color_settings;
class comment_item;
class entity_item;
class enumeration_item;
}
namespace tools {
class custom_javascript;
}

namespace plugin {

class source_control_export;

class source_control_export_builder : public QObject
{
    Q_OBJECT

public:
    typedef rapidjson::Document type_json_doc;
    typedef rapidjson::Value type_json_val;

    explicit source_control_export_builder(source_control_export *plugin);
    ~source_control_export_builder() override;

    kz_bool build(model::project &project);
    // Creates the export directory and the directories of the sub-path below
    // it; gives the absolute path of the deepest one.
    kz_bool checkOutputPath(const QString &subPath, QString *outPath);
    kz_bool cvtProjectToJson();
    kz_bool cvtAllCommentsToJson();
    kz_bool cvtAllEntitiesToJson();
    kz_bool cvtAllEnumsToJson();
    kz_bool cvtAllPluginParamsToJson();
    kz_bool cvtAllProjectParamsToJson();
    kz_bool cvtAllViewColorSettingsToJson();
    kz_bool cvtAllViewCommentItemsToJson();
    kz_bool cvtAllViewEntityItemsToJson();
    kz_bool cvtAllViewEnumItemsToJson();

    // The content of one file of a kind, filled into the empty root object
    // of a fresh document.
    kz_bool cvtCommentToJson(model::comment &comment, type_json_doc &doc);
    kz_bool cvtEnumToJson(model::enumeration &enumeration, type_json_doc &doc);
    kz_bool cvtEntityToJson(model::entity &entity, type_json_doc &doc);
    kz_bool cvtPropertyToJson(model::property &property, type_json_doc &doc, type_json_val &value);
    kz_bool cvtRelationToJson(model::relationship &relation, type_json_doc &doc, type_json_val &value);
    kz_bool cvtPluginParamToJson(model::plugin_params &params, type_json_doc &doc);
    kz_bool cvtProjectParamsToJson(model::project_params &params, type_json_doc &doc);
    // Gives the file's base name, empty (and nothing written) when the
    // record's element is not part of this build.
    kz_bool cvtViewColorSettingsToJson(const view::color_settings &color, type_json_doc &doc, QString &baseName);
    // Give the element's key (a comment's TVL_GUID), empty when the box's
    // element is not part of this build.
    kz_bool cvtViewEntityItemToJson(view::entity_item &item, type_json_doc &doc, QString &elementKey);
    kz_bool cvtViewEnumerationItemToJson(view::enumeration_item &item, type_json_doc &doc, QString &elementKey);
    kz_bool cvtViewCommentItemToJson(view::comment_item &item, type_json_doc &doc, QString &elementKey);

    // Makes sure the object has a "TVL_GUID" meta-data entry: a new one is
    // saved into the project file (only the meta-data column) when the run
    // has written its whole tree, and forgotten when the run fails.
    kz_bool checkMetaDataGUID(model::persistable &object, QString *guid);

    // Pretty text, 4 spaces per level, UTF-8 without escapes of non-ASCII.
    static QString cvtJsonDocToQString(const type_json_doc &doc);
    static type_json_val cvtQStringToJsonVal(const QString &text, type_json_doc &doc);
    static type_json_val cvtQFontToJsonVal(const QFont &font, type_json_doc &doc);
    static type_json_val cvtQColorToJsonVal(const QColor &color, type_json_doc &doc);

    // Appends the persisted members that the class level registered itself,
    // in registration order, to the target object (the root when null);
    // related members and the left-out keys are passed over.
    static kz_bool cvtKzRegisteredClassToJson(kz::JzClass *pClass, const void *pOwner, type_json_doc &doc,
                                              const QStringList &lstExclude, type_json_val *pTarget,
                                              const QStringList &lstJsonText);
    // The "model::persistable" level: the two dates, then the meta data
    // in their order when there are any.
    static kz_bool cvtPersistableToJson(const model::persistable &object, type_json_doc &doc,
                                        type_json_val *pTarget, const QStringList &lstExclude);

Q_SIGNALS:
    void onMessage(const QString &text, int level, int timeout);

private:
    // What the user-script hook of one file gets besides the project: the
    // action, the model objects of the file, and entries of the kind that
    // the script engine keeps to itself.
    struct script_call
    {
        QString action;
        model::entity *entity = nullptr;
        model::enumeration *enumeration = nullptr;
        QHash<QString, QVariant> entries;
    };

    // The file step for the file base name + suffix in a directory below the
    // output location: checks the base name and the final path, runs the
    // user-script hook, writes the text and reports write errors; success
    // emits the message lead followed by the file's path and ")".
    kz_bool writeFile(const QString &outputLocation, const QString &fileDir, const QString &baseName,
                      const QString &suffix, const QString &jsonText, const script_call &call,
                      const QString &messageLead);
    // Entities and enumerations: one file per saved element, in the
    // directories of its namespace below the kind directory, named after it.
    template <class T>
    kz_bool cvtAllKeyedToJson(const std::shared_ptr<kz::KzCollection<long, std::shared_ptr<T>>> &elements,
                              const QString &kindDir,
                              kz_bool (source_control_export_builder::*convert)(T &, type_json_doc &),
                              QHash<qint64, QString> &ids, const QString &action, const QString &messageLead);
    // Reads every row of the collection's class; gives the kind's output
    // location, left empty when there is no row to write.
    template <class C>
    kz_bool fetchRows(C &rows, const QString &subPath, QString &outputLocation);
    // The key of a linked entity or enumeration (empty without one); a stub
    // holding only its id is read from the project file first, and fails
    // when it cannot be read.
    static kz_bool linkedKey(const std::shared_ptr<model::entity> &entity, QString &key);
    static kz_bool linkedKey(const std::shared_ptr<model::enumeration> &enumeration, QString &key);
    // The diagram boxes of one kind: converter, directory, action, element
    // member and message lead differ.
    template <class T>
    kz_bool cvtAllViewItemsToJson(kz_bool (source_control_export_builder::*convert)(T &, type_json_doc &, QString &),
                                  const QString &subPath, const QString &action, const QString &keyMember,
                                  const QString &messageLead);
    // One box: the element member from the id table, then the two class
    // levels of the record.
    kz_bool cvtViewItemLevelsToJson(const QString &recordKey, const QHash<qint64, QString> &ids,
                                    const char *keyMember, const void *baseLevel, const QString &leafClass,
                                    const void *leafLevel, type_json_doc &doc, QString &elementKey);

    // Every name that becomes a part of a path of the tree, checked before
    // anything is written.
    kz_bool checkNames() const;
    // Saves the new GUIDs in one transaction, moves the tree in and removes
    // the previous run's files; the transaction is rolled back when the
    // move fails.
    kz_bool commitTree();
    // The new GUIDs leave the objects again.
    void forgetNewGuids();

    source_control_export *m_pPlugin = nullptr;
    // The files of the run until they are moved in together.
    std::unique_ptr<output_stage> m_pStage;
    // The objects that received a GUID in this run, with their modification
    // date-time before it.
    QList<QPair<model::persistable *, QDateTime>> m_lstNewGuids;
    model::project *m_pProject = nullptr;
    std::shared_ptr<tools::custom_javascript> m_pScript;
    QHash<qint64, QString> m_lstEntityIds;
    QHash<qint64, QString> m_lstEnumIds;
    QHash<qint64, QString> m_lstCommentIds;
    // The files of this run below the kind directories, relative to the
    // export directory; the root file lists them.
    QSet<QString> m_lstWrittenFiles;
    // The root's export date when it is kept; empty for the current time.
    QString m_sRootDateTime;
};

} // namespace plugin
