#pragma once

// One import of a source-control tree into the open project: the chosen
// root file is checked, the project file is copied into a private
// temporary copy, the copy is emptied and filled kind by kind from the
// tree, the whole is validated, and only then does the copy take the place
// of the project file (the previous one kept as "<file>.old"). Any failure
// leaves the project file as it was.

#include "core/mapping/support/kz_bool.h"
#include "core/mapping/support/kz_collection.h"
#include "core/model/support/model_fwd.h"
#include "core/plugin/project_import_copy.h"
#include "core/plugin/project_import_validation.h"

#include <rapidjson/document.h>

#include <QColor>
#include <QFont>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

namespace kz {
class JzClass;
class KzInvalidValueX;
}

namespace view {
class color_settings;
}

namespace plugin {

class source_control_import;

class source_control_import_process : public QObject
{
    Q_OBJECT

public:
    typedef rapidjson::Document type_json_doc;
    typedef rapidjson::Value type_json_val;

    // Bounds of one file of the tree: its size and the nesting of its values.
    static constexpr qint64 maxFileSize = 16 * 1024 * 1024;
    static constexpr int maxNesting = 64;

    source_control_import_process();
    // Releases the imported project and puts every persistence switch back.
    ~source_control_import_process() override;

    kz_bool import(source_control_import *plugin, model::project &project);

    // The root project file and the kinds, in the order the run reads them.
    kz_bool importProjectFromJson();
    kz_bool importAllCommentsFromJson();
    kz_bool importAllEnumsFromJson();
    kz_bool importAllEntitiesFromJson();
    kz_bool importAllPropertiesFromJson();
    kz_bool importAllPropertiesFromJson(const QString &file);
    kz_bool manageRelationPropertyInverse();
    kz_bool importAllPluginParamsFromJson();
    kz_bool importAllProjectParamsFromJson();
    kz_bool importAllViewColorSettingsFromJson();
    kz_bool importAllViewCommentItemsFromJson();
    kz_bool importAllViewEntityItemsFromJson();
    kz_bool importAllViewEnumItemsFromJson();
    // The objects the readers collected: entities, then enumerations, then
    // comments, each in reading order; the argument is not read.
    [[nodiscard]] kz::KzInvalidValueX isValidProject(model::project &project);

    kz_bool cvtJsonValToProperty(const type_json_val &json, model::property_ptr &property,
                                 const model::entity_ptr &entity);
    kz_bool cvtJsonValToRelation(const type_json_val &json, model::relationship_ptr &relation,
                                 const model::entity_ptr &entity);

    // Reads one file of the tree (at most `maxFileSize` bytes, nesting at
    // most `maxNesting` deep) into the document and makes it the current
    // file of error messages.
    kz_bool readFile(const QString &path, type_json_doc &document);
    // The document of an entity file for the property pass: the one the
    // entity pass read, announced and made the current file again like a
    // read, or else the file read now.
    kz_bool readEntityFile(const QString &path, std::shared_ptr<type_json_doc> &document);
    // The directory of the chosen root file, and a directory below it.
    QString rootPath() const;
    QString path(const QString &relative) const;
    // Every file that the root's "export"/"files" lists is a regular file
    // of the tree that can be read; the failure names the file.
    kz_bool checkListedFiles(const type_json_doc &document) const;
    // Empties every collection of the run and the current file.
    void clear();
    // Every "*.json" file (any letter case) below the directory, at any
    // depth, hidden ones and links to directories left out.
    static QStringList jsonFiles(const QString &dir);

    // The generic member reader: the members of one class level from the
    // JSON object, in file order.
    kz_bool importKzRegisteredClassFromJson(kz::JzClass *pClass, void *pOwner, const type_json_val &value,
                                            const QStringList &excluded, bool withRelations,
                                            const QStringList &readAsJson);
    kz_bool importPersistableFromJson(const type_json_val &value, model::persistable &persistable);
    static QString cvtJsonValToQString(const type_json_val &value);
    static QFont cvtJsonValToQFont(const type_json_val &value);
    static QColor cvtJsonValToQColor(const type_json_val &value);
    // Names that a later export makes paths: "'<text>' cannot be used as a
    // file name" unless empty or a plain file name.
    static kz_bool checkFileName(const QString &text);

    const kz::KzCollection<QString, model::entity_ptr> &getEntities() const { return m_listOfEntity; }
    const kz::KzCollection<QString, model::enumeration_ptr> &getEnumerations() const { return m_listOfEnum; }
    const kz::KzCollection<QString, model::comment_ptr> &getComments() const { return m_listOfComment; }
    QString getCurrentFile() const { return m_sCurrentFile; }

Q_SIGNALS:
    void onMessage(const QString &text, int level, int timeout);

private:
    // The message of a file being read.
    void announceFile(const QString &path);
    // The checks of the chosen root file.
    kz_bool checkRootFile() const;
    // The kinds after the root file, in their order, inside the switch to
    // the temporary copy, in one transaction.
    kz_bool importAllKinds();
    // The tables of the copy in the order they are emptied.
    static QList<project_import_copy::table> tablesToEmpty();
    void releaseImportedProject();
    // One entity, enumeration or comment box kind.
    template <class T, class E>
    kz_bool importAllViewItemsFromJson(const QString &subPath, const char *keyMember, const QString &leafClass,
                                       const kz::KzCollection<QString, std::shared_ptr<E>> &elements,
                                       const QString &kind, const QString &table);

    model::project_ptr m_pProjectImported;
    source_control_import *m_pPlugin = nullptr;
    model::project *m_pProject = nullptr;
    QString m_sCurrentFile;
    kz::KzCollection<QString, model::comment_ptr> m_listOfComment;
    kz::KzCollection<QString, model::entity_ptr> m_listOfEntity;
    kz::KzCollection<QString, model::enumeration_ptr> m_listOfEnum;
    kz::KzCollection<QString, model::relationship_ptr> m_listOfRelation;
    kz::KzCollection<QString, model::property_ptr> m_listOfProperty;
    kz::KzCollection<QString, QString> m_listOfEntityFile;
    // The entity files as the entity pass parsed them, by path: the
    // property pass reads each once more without parsing it again.
    QHash<QString, std::shared_ptr<type_json_doc>> m_entityDocuments;
    // The colour records written by the colour kind: they outlive its
    // transaction, whose rollback gives each its previous id back.
    QList<std::shared_ptr<view::color_settings>> m_listOfColor;
    QSet<QString> m_lstEntityFileDone;
    project_import_validation m_validation;
};

} // namespace plugin
