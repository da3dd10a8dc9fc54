#pragma once

// The editor of one entity, the main window's "Entity" tab: name, table,
// namespace, flags, base entity, triggers, primary key, and grids of
// properties, relationships and meta data. It edits a copy of the entity
// read from the project file and saves the page as one undoable step.
// The panel is also the layout-state record of its three list groups: one
// row per context key of "t_view_entity_params" in the global database.

#include "core/mapping/archives/kz_serialize_mapped.h"
#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_primary_key.h"
#include "core/model/support/model_fwd.h"
#include "core/view/editors/editor_changes.h"

#include "ui_wnd_entity_params.h"

#include <QSqlError>
#include <QString>
#include <QWidget>

#include <memory>

class QDataStream;

namespace view {

class entity_choice_model;
class meta_data_params;
class list_properties_params;
class list_relations_params;

class entity_params : public QWidget, public editor_changes
{
    Q_OBJECT

    friend void kz::register_class<kz::KzClass<view::entity_params>>(
        kz::KzClass<view::entity_params> &descriptor);

public:
    // A blank record: no parent, no form, empty context key, every group expanded.
    entity_params();
    // The panel: builds the form on itself and initialises it.
    entity_params(QWidget *parent, const QString &contextKey);
    ~entity_params() override;

    QString getContextKey() const { return m_sContextKey; }
    bool getExpandListProperties() const { return m_bExpandListProperties; }
    void setExpandListProperties(bool expand) { m_bExpandListProperties = expand; }
    bool getExpandListRelationships() const { return m_bExpandListRelationships; }
    void setExpandListRelationships(bool expand) { m_bExpandListRelationships = expand; }
    bool getExpandMetaData() const { return m_bExpandMetaData; }
    void setExpandMetaData(bool expand) { m_bExpandMetaData = expand; }

    // Re-fits the meta-data, property and relationship grids.
    void resizeAllTableWidget();
    // The property and relationship grids make no rows ahead (a batch run).
    void holdRowPools();
    // The layout-state row of the panel's context key in the current
    // database: read back into the three list groups, or written from them.
    [[nodiscard]] QSqlError restoreState();
    [[nodiscard]] QSqlError saveState();

    QString changesKind() const override;
    QString changesName() const override;
    long changesElementId() const override;
    bool saveChanges() override;
    void discardChanges() override;

    // While the page tells of its save (onInsertEntity, onUpdateEntity), the
    // request for the copy that it shows next, for the window's re-read of
    // the entity of that id; null otherwise.
    model::entity_copy_request *savedCopyRequest(long id) const;

Q_SIGNALS:
    void onNewEntity();
    void onInsertEntity(model::entity_ptr p);
    void onUpdateEntity(model::entity_ptr p);
    void onSelectEntity(model::entity_ptr p);
    void onTerminate();

public Q_SLOTS:
    void doSelectEntity(model::entity_ptr p);
    void doUpdateEntity(model::entity_ptr p);
    void doNewEntity();
    void doSaveEntity();
    void doSaveAndCreateNewEntity();
    void doCancelEntity();
    void doColorEntity();
    void doLoadProject(model::project_ptr p);
    void doCboBaseEntityChanged(int index);
    void doGrpListPropertiesClicked(bool checked);
    void doGrpListRelationshipsClicked(bool checked);
    void doGrpMetaDataClicked(bool checked);
    void doClassNameChanged(const QString &name);
    void doPrimaryKeyNameChanged(const QString &name);
    void doClickBtnHelpManual();
    void doMoveUpProperty();
    void doMoveDownProperty();
    void doMoveUpRelation();
    void doMoveDownRelation();

protected:
    void resizeEvent(QResizeEvent *event) override;

protected:
    const QWidget *changesForm() const override { return m_ui.m_widgetEntity; }

private:
    void init();
    void initShadow();
    void initValidator();
    // Without `bResizeGrids` the grids keep the widths that their fill just gave them.
    void updateShowHideParams(bool bResizeGrids = true);
    void fill();
    void fillTriggers();
    void fillCboBaseEntity();
    void fillPrimaryKey();
    void fillListProperties();
    void fillListRelations();
    void fillListMetaData();
    void file();
    void fileTriggers();
    void fileCboBaseEntity();
    void filePrimaryKey();
    void fileListProperties();
    void fileListRelations();
    void fileListMetaData();
    bool isValid();
    // With `pSavedCopy`, the main window's re-read of the saved entity also
    // gives, from the same rows, the copy that the page shows next (see
    // `savedCopyRequest`).
    bool doSaveEntity_Impl(bool bNewEntity, model::entity_ptr *pSavedCopy = nullptr);
    // Files, validates and saves the page; true when the entity was saved.
    bool saveCurrentPage(model::entity_ptr *pSavedCopy = nullptr);
    // The selection; a saved entity is shown from `pFresh`, a copy read from
    // the project file, when it has that id, else from a read of its own.
    void selectEntity(const model::entity_ptr &p, model::entity_ptr pFresh);
    model::entity_ptr getSelectedParentEntity() const;
    void terminateEntity();
    void addPropertyToDelete(const model::property_ptr &pProperty);
    // Shows (checked) or hides a group's table, then re-fits the grids.
    void showGroupTable(QWidget *pTable, bool checked);

    Ui_wnd_entity_params m_ui;
    QString m_sContextKey;
    model::project_ptr m_pProject;
    model::entity_ptr m_pEntity;
    model::entity_copy_request *m_pSavedCopyRequest = nullptr;
    bool m_bInFill = false;
    // The base-entity box's rows; owned by the box.
    entity_choice_model *m_pBaseEntityChoices = nullptr;
    std::shared_ptr<meta_data_params> m_pMetaDataParams;
    std::shared_ptr<list_properties_params> m_pListPropertiesParams;
    std::shared_ptr<list_relations_params> m_pListRelationsParams;
    model::list_of_property_ptr m_lstPropertiesToDelete;
    std::shared_ptr<kz::KzCollection<long, model::relationship_ptr>> m_lstRelationsToDelete;
    model::property_ptr m_pPrimaryKey;
    model::property_ptr m_pOldPrimaryKey;
    bool m_bExpandListProperties = true;
    bool m_bExpandListRelationships = true;
    bool m_bExpandMetaData = true;
    bool m_bInEvent = false;
};

QDataStream &operator<<(QDataStream &stream, const entity_params &object);
QDataStream &operator>>(QDataStream &stream, entity_params &object);

} // namespace view

KZ_DECLARE_MAPPED_CLASS(view::entity_params, kz::trait::no_base_class_defined, 0)
KZ_REGISTER_PRIMARY_KEY(view::entity_params, QString)
KZ_DECLARE_MAPPED_ARCHIVE(view::entity_params)
