/*
 * Edits one entity on a page that keeps a copy of its own. A selection goes through selectEntity,
 * which reads the stored entity into m_pEntity, and fill puts it into the widgets and the three
 * list helpers. Saving runs the other way: file writes the widgets back into m_pEntity, isValid
 * checks that object, and doSaveEntity_Impl stores it as one undoable step and tells the other
 * views. m_bInEvent is set during a save or a refresh and changes which selections are accepted.
 * Removed properties and relationships gather in two lists until the next save, and fill empties
 * these lists.
 */
#include "core/view/editors/entity_params.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/mapping/registration/kz_register.h"
#include "core/model/project/entity.h"
#include "core/model/project/entity_copy_request.h"
#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"
#include "core/model/support/graph_owner.h"
#include "core/model/support/temporary_key.h"
#include "core/model/validation/qualified_name_once.h"
#include "core/plugin/host.h"
#include "core/tools/help_manual.h"
#include "core/tools/prompter.h"
#include "core/tools/scoped_in_event.h"
#include "core/tools/validator_helper.h"
#include "core/tools/wait_cursor.h"
#include "core/view/diagram/color_settings_by_item.h"
#include "core/view/editors/drop_shadow.h"
#include "core/view/editors/editor_layout_state.h"
#include "core/view/editors/editor_panel_tools.h"
#include "core/view/editors/editor_save_cycle.h"
#include "core/view/editors/editor_state_registration.h"
#include "core/view/editors/entity_choice_model.h"
#include "core/view/editors/list_properties_params.h"
#include "core/view/editors/list_relations_params.h"
#include "core/view/editors/meta_data_params.h"
#include "core/view/view_record_stream.h"

#include <QKeySequence>

// The widget is itself the mapped record of its layout: the context key identifies it, and the
// three flags say which groups are open. The edited entity is not part of this record.
template <>
void kz::register_class(kz::KzClass<view::entity_params> &descriptor)
{
    using view::entity_params;
    kz::KzDataMemberX<entity_params> *members = view::detail::registerEditorState(
        descriptor, QStringLiteral("t_view_entity_params"),
        &entity_params::m_sContextKey);
    members->add(&entity_params::m_bExpandListProperties, QStringLiteral("expand_list_properties"));
    members->add(&entity_params::m_bExpandListRelationships,
                 QStringLiteral("expand_list_relationships"));
    members->add(&entity_params::m_bExpandMetaData, QStringLiteral("expand_meta_data"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(view, entity_params)

namespace view {

namespace {

const QString entity_params_title = QStringLiteral("Tavrelo");

} // namespace

TVL_VIEW_RECORD_STREAM_OPERATORS(entity_params)

entity_params::entity_params() : QWidget(nullptr) {}

entity_params::entity_params(QWidget *parent, const QString &contextKey)
    : QWidget(parent), m_sContextKey(contextKey)
{
    m_ui.setupUi(this);
    // The box is the parent of the model and deletes it. setupUi has to run first, since it
    // creates the box, and init comes last because it connects the box's signal and fills the
    // page.
    m_pBaseEntityChoices = new entity_choice_model(m_ui.m_cboBaseEntity);
    m_ui.m_cboBaseEntity->setModel(m_pBaseEntityChoices);
    init();
}

// The entity shown is the editor's own: its properties point back at it.
entity_params::~entity_params()
{
    terminateEntity();
}

// Prepares the page, creates the list helpers, connects the signals and ends with a first
// selection. The helpers have to exist before that selection, because selectEntity uses them
// without a null check.
void entity_params::init()
{
    initShadow();
    initValidator();
    updateShowHideParams();
    if (!m_pMetaDataParams)
        m_pMetaDataParams = std::make_shared<meta_data_params>(m_ui.m_lstMetaData, m_ui.m_grpMetaData,
                                                               m_ui.m_grpMetaData->title());
    if (!m_pListPropertiesParams)
        m_pListPropertiesParams = std::make_shared<list_properties_params>(
            m_ui.m_lstProperties, m_ui.m_grpListProperties, m_ui.m_grpListProperties->title());
    if (!m_pListRelationsParams)
        m_pListRelationsParams = std::make_shared<list_relations_params>(
            m_ui.m_lstRelationships, m_ui.m_grpListRelationships, m_ui.m_grpListRelationships->title());

    QWidget *pMainWnd = plugin::host::window();
    // Without a main window the helpers exist, but no button or signal of the page is connected
    // and no first selection is made.
    if (!pMainWnd)
        return;
    // Connections written with SIGNAL and SLOT know argument types by name; a queued one can carry
    // these pointers only when the names are registered.
    qRegisterMetaType<model::project_ptr>("model::project_ptr");
    qRegisterMetaType<model::entity_ptr>("model::entity_ptr");
    connect(pMainWnd, SIGNAL(onLoadProject(model::project_ptr)), this, SLOT(doLoadProject(model::project_ptr)));
    connect(pMainWnd, SIGNAL(onSelectEntity(model::entity_ptr)), this, SLOT(doSelectEntity(model::entity_ptr)));
    connect(pMainWnd, SIGNAL(onUpdateEntity(model::entity_ptr)), this, SLOT(doUpdateEntity(model::entity_ptr)));
    connect(m_ui.m_btnSave, SIGNAL(clicked()), this, SLOT(doSaveEntity()));
    connect(m_ui.m_btnSaveAndCreate, SIGNAL(clicked()), this, SLOT(doSaveAndCreateNewEntity()));
    connect(m_ui.m_btnCancel, SIGNAL(clicked()), this, SLOT(doCancelEntity()));
    connect(m_ui.m_btnColor, SIGNAL(clicked()), this, SLOT(doColorEntity()));
    connect(m_ui.m_btnNewEntity, SIGNAL(clicked()), this, SLOT(doNewEntity()));
    connect(m_ui.m_cboBaseEntity, SIGNAL(currentIndexChanged(int)), this, SLOT(doCboBaseEntityChanged(int)));
    connect(m_ui.m_grpListProperties, SIGNAL(clicked(bool)), this, SLOT(doGrpListPropertiesClicked(bool)));
    connect(m_ui.m_grpListRelationships, SIGNAL(clicked(bool)), this, SLOT(doGrpListRelationshipsClicked(bool)));
    connect(m_ui.m_grpMetaData, SIGNAL(clicked(bool)), this, SLOT(doGrpMetaDataClicked(bool)));
    connect(m_ui.m_txtClassName, SIGNAL(textChanged(const QString &)), this, SLOT(doClassNameChanged(const QString &)));
    connect(m_ui.m_txtPrimaryKeyName, SIGNAL(textChanged(const QString &)), this,
            SLOT(doPrimaryKeyNameChanged(const QString &)));
    connect(m_ui.m_btnPropertyUp, SIGNAL(clicked()), this, SLOT(doMoveUpProperty()));
    connect(m_ui.m_btnPropertyDown, SIGNAL(clicked()), this, SLOT(doMoveDownProperty()));
    connect(m_ui.m_btnRelationUp, SIGNAL(clicked()), this, SLOT(doMoveUpRelation()));
    connect(m_ui.m_btnRelationDown, SIGNAL(clicked()), this, SLOT(doMoveDownRelation()));
    connect(m_ui.m_btnHelpManual, SIGNAL(clicked()), this, SLOT(doClickBtnHelpManual()));
    const bool bViewerMode = context::ctx_global::isViewerMode();
    m_ui.m_btnSave->setEnabled(!bViewerMode);
    m_ui.m_btnSaveAndCreate->setEnabled(!bViewerMode);
    m_ui.m_btnColor->setEnabled(!bViewerMode);
    m_ui.m_btnSave->setShortcut(QKeySequence::Save);
    // With no entity yet, this takes the last branch of selectEntity: the lists are cleared and
    // the page for no entity is shown.
    doSelectEntity(m_pEntity);
}

void entity_params::initShadow()
{
    detail::paintPanelWhite(this);
    addDropShadow(m_ui.m_lblNoEntity);
    addDropShadow(m_ui.m_btnNewEntity);
}

void entity_params::initValidator()
{
    tools::validator_helper::setValidator_ClassName(m_ui.m_txtClassName);
    tools::validator_helper::setValidator_TableName(m_ui.m_txtTableName);
    tools::validator_helper::setValidator_Namespace(m_ui.m_txtNamespace);
    tools::validator_helper::setValidator_Name(m_ui.m_txtSoftDeleteColumn);
    tools::validator_helper::setValidator_Name(m_ui.m_txtValidatorMethod);
    tools::validator_helper::setValidator_Name(m_ui.m_txtPrimaryKeyName);
    tools::validator_helper::setValidator_ColumnName(m_ui.m_txtPrimaryKeyColumnName);
    tools::validator_helper::setValidator_Type(m_ui.m_cboPrimaryKeyType);
}

// Brings buttons and the visible page in line with m_pEntity and the viewer mode. With an entity
// shown it also moves the focus to the class name. A caller whose grids were just fitted passes
// false to spare a second resize.
void entity_params::updateShowHideParams(bool bResizeGrids)
{
    const bool bViewerMode = context::ctx_global::isViewerMode();
    m_ui.m_btnSave->setEnabled(!bViewerMode);
    m_ui.m_btnSaveAndCreate->setEnabled(!bViewerMode);
    // An id of 0 marks an entity not stored yet; its colours cannot be edited until it has been
    // saved once.
    m_ui.m_btnColor->setEnabled(!bViewerMode && m_pEntity && m_pEntity->getId() != 0);
    m_ui.m_stackedWidget->setCurrentWidget(m_pEntity ? m_ui.m_widgetEntity : m_ui.m_widgetNoEntity);
    if (m_pEntity)
        m_ui.m_txtClassName->setFocus(Qt::OtherFocusReason);
    updateGeometry();
    if (bResizeGrids)
        resizeAllTableWidget();
}

void entity_params::resizeAllTableWidget()
{
    // init calls updateShowHideParams, and through it this method, before the helpers are created,
    // hence the null checks.
    if (m_pMetaDataParams)
        m_pMetaDataParams->resizeTableWidget();
    if (m_pListPropertiesParams)
        m_pListPropertiesParams->resizeTableWidget();
    if (m_pListRelationsParams)
        m_pListRelationsParams->resizeTableWidget();
}

void entity_params::holdRowPools()
{
    if (m_pListPropertiesParams)
        m_pListPropertiesParams->holdRowPool();
    if (m_pListRelationsParams)
        m_pListRelationsParams->holdRowPool();
}

QSqlError entity_params::restoreState()
{
    // The widget passes itself as the record. The flags drive the group boxes here, and saveState
    // copies the boxes back into the same flags. The grids are resized after each group, since
    // opening or closing one changes the room on the page.
    return detail::restoreEditorState(*this, [this] {
        detail::applyEditorGroupState(m_ui.m_grpListProperties, m_ui.m_lstProperties, m_bExpandListProperties);
        resizeAllTableWidget();
        detail::applyEditorGroupState(m_ui.m_grpListRelationships, m_ui.m_lstRelationships,
                                      m_bExpandListRelationships);
        resizeAllTableWidget();
        detail::applyEditorGroupState(m_ui.m_grpMetaData, m_ui.m_lstMetaData, m_bExpandMetaData);
        resizeAllTableWidget();
    });
}

QSqlError entity_params::saveState()
{
    return detail::saveEditorState(*this, [this] {
        // The boxes are read instead of relying on the click slots: clicked is not emitted when
        // code changes a box with setChecked, so the flags could lag behind.
        m_bExpandListProperties = m_ui.m_grpListProperties->isChecked();
        m_bExpandListRelationships = m_ui.m_grpListRelationships->isChecked();
        m_bExpandMetaData = m_ui.m_grpMetaData->isChecked();
    });
}

void entity_params::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    resizeAllTableWidget();
}

// Ends the graph of the shown entity. Its properties refer back to it, so dropping the pointer
// alone would not be enough to let the graph go. m_pEntity still points at the ended entity
// afterwards: callers that go on using the page replace or reset it at once.
void entity_params::terminateEntity()
{
    if (m_pEntity)
        m_pEntity->terminate();
}

void entity_params::doSelectEntity(model::entity_ptr p)
{
    selectEntity(p, nullptr);
}

// Decides whether the page changes to p, then shows a copy of its own. pFresh is an optional,
// already read copy of the same entity that spares a database read. It is owned from the first
// line on, so the early returns release it too.
void entity_params::selectEntity(const model::entity_ptr &p, model::entity_ptr pFresh)
{
    // A copy that is not shown goes with its graph.
    model::graph_owner<model::entity> fresh(std::move(pFresh));
    const plugin::host *pHost = plugin::host::instance();
    if (pHost && pHost->isExecutingPlugin())
        return;
    const tools::wait_cursor waiting;
    // An empty page takes whatever comes, null included. With entity 7 shown and no event running,
    // another selection of 7 is ignored, which keeps unsaved input, while 9 or null replaces it.
    // During a save or refresh it is the reverse: 7 is loaded again, and 9 or null is ignored.
    bool bTake = !m_pEntity;
    if (m_pEntity && m_bInEvent)
        bTake = p && p->getId() == m_pEntity->getId();
    else if (m_pEntity)
        bTake = !(p && p->getId() != 0 && p->getId() == m_pEntity->getId());
    if (!bTake)
        return;
    // p can be a reference to m_pEntity itself, as in the call from saveChanges. It then changes
    // with each assignment to m_pEntity below, and its id is read after the entity was terminated.
    terminateEntity();
    m_pEntity = p;
    // The handed copy is used only when its id matches the selection; otherwise it is dropped and
    // the entity is read from the database.
    if (p && p->getId() != 0 && fresh && fresh->getId() == p->getId()) {
        m_pEntity = fresh.release();
    } else if (p && p->getId() != 0) {
        fresh.reset();
        // Reading into a new object keeps the edits on this page out of the entity that the sender
        // holds.
        m_pEntity = std::make_shared<model::entity>(p->getId());
        const QSqlError error = m_pEntity->kzFetchById(false, nullptr);
        if (error.isValid()) {
            tools::prompter::current().critical(this, entity_params_title,
                                                tr("An error occurred loading the entity :") + QStringLiteral("\n")
                                                    + error.text());
            // The unread copy must never be saved over the stored entity.
            m_pEntity->terminate();
            // With m_pEntity null the page falls back to the one for no entity, and the return
            // skips the signal to the other views.
            m_pEntity.reset();
            m_pListPropertiesParams->clear();
            m_pListRelationsParams->clear();
            m_pMetaDataParams->clear();
            updateShowHideParams();
            return;
        }
    } else {
        // A new entity (id 0) is not copied: p itself becomes the page's entity, and the page
        // terminates it later. A null p leaves the page empty.
        fresh.reset();
        m_pListPropertiesParams->clear();
        m_pListRelationsParams->clear();
        m_pMetaDataParams->clear();
    }
    // A fill fits the grids to their rows; they only need fitting again when
    // the page appears.
    const bool bFitted = m_pEntity && m_pProject
                         && m_ui.m_stackedWidget->currentWidget() == m_ui.m_widgetEntity;
    fill();
    updateShowHideParams(!bFitted);
    takeStoredPicture();
    emit onSelectEntity(m_pEntity);
}

// Loads the shown entity again after another view changed it. While m_bInEvent is set nothing
// happens, so a report of this page's own save does not reload it halfway; saveChanges reloads it
// afterwards. Entities with another id, or not stored yet, are ignored.
void entity_params::doUpdateEntity(model::entity_ptr p)
{
    const plugin::host *pHost = plugin::host::instance();
    if ((pHost && pHost->isExecutingPlugin()) || m_bInEvent || !p || p->getId() == 0 || !m_pEntity)
        return;
    if (p->getId() != m_pEntity->getId())
        return;
    // selectEntity accepts the id already shown only while this flag is set.
    const tools::scoped_in_event refreshing(m_bInEvent, true, -1);
    doSelectEntity(p);
}

void entity_params::doLoadProject(model::project_ptr p)
{
    // Only the pointer is kept. An entity already on the page is not filled again, and until a
    // project arrives fill and file do nothing.
    m_pProject = p;
}

// Puts m_pEntity into the widgets. The order counts: the list of properties needs the base entity
// selected in the box and the primary key, so both are filled before it.
void entity_params::fill()
{
    if (!m_pEntity || !m_pProject)
        return;
    // These belong to the entity shown before. Kept, they would have the next save delete
    // properties on behalf of another entity.
    m_lstPropertiesToDelete.reset();
    m_lstRelationsToDelete.reset();
    m_pPrimaryKey.reset();
    m_pOldPrimaryKey.reset();
    // Setting texts and boxes below fires their change signals; the flag stays set meanwhile and
    // marks those changes as coming from the fill.
    const tools::scoped_in_event filling(m_bInFill, true, -1);
    m_ui.m_grpEntityInformation->setTitle(tr("Entity information") + QStringLiteral(" (version ")
                                          + QString::number(m_pEntity->getVersion()) + QStringLiteral(")"));
    m_ui.m_grpListProperties->setTitle(tr("List of properties"));
    m_ui.m_txtClassName->setText(m_pEntity->getName());
    m_ui.m_txtTableName->setText(m_pEntity->getTableName());
    m_ui.m_txtNamespace->setText(m_pEntity->getNamespace());
    m_ui.m_txtDescription->setText(m_pEntity->getDescription());
    m_ui.m_chkReadOnly->setChecked(m_pEntity->isReadOnly());
    m_ui.m_chkAbstract->setChecked(m_pEntity->isAbstract());
    m_ui.m_txtSoftDeleteColumn->setText(m_pEntity->getSoftDeleteColumn());
    m_ui.m_txtValidatorMethod->setText(m_pEntity->getValidatorMethod());
    m_pOldPrimaryKey = m_pEntity->getPropertyId(false);
    // A new entity has its own namespace text, set above, replaced by the project's default;
    // without project parameters the text stays.
    if (m_pEntity->getId() == 0)
        if (const model::project_params_ptr params = context::ctx_project::getProjectParams())
            m_ui.m_txtNamespace->setText(params->getDefaultEntityNamespace());
    fillTriggers();
    fillCboBaseEntity();
    fillPrimaryKey();
    fillListProperties();
    fillListRelations();
    fillListMetaData();
    // setText emits nothing when the text stays the same, for instance between two entities of the
    // same name, so the slot is called directly.
    doClassNameChanged(m_pEntity->getName());
}

void entity_params::fillTriggers()
{
    m_ui.m_chkTriggerBeforeFetch->setChecked(m_pEntity->isTriggerBeforeFetch());
    m_ui.m_chkTriggerAfterFetch->setChecked(m_pEntity->isTriggerAfterFetch());
    m_ui.m_chkTriggerBeforeInsert->setChecked(m_pEntity->isTriggerBeforeInsert());
    m_ui.m_chkTriggerAfterInsert->setChecked(m_pEntity->isTriggerAfterInsert());
    m_ui.m_chkTriggerBeforeUpdate->setChecked(m_pEntity->isTriggerBeforeUpdate());
    m_ui.m_chkTriggerAfterUpdate->setChecked(m_pEntity->isTriggerAfterUpdate());
    m_ui.m_chkTriggerBeforeDelete->setChecked(m_pEntity->isTriggerBeforeDelete());
    m_ui.m_chkTriggerAfterDelete->setChecked(m_pEntity->isTriggerAfterDelete());
}

void entity_params::fillListProperties()
{
    // The helper gets its entity, base entity and key before its fill, or it would build rows from
    // those of the previous selection.
    m_pListPropertiesParams->setEntity(m_pEntity);
    m_pListPropertiesParams->setBaseEntity(getSelectedParentEntity());
    m_pListPropertiesParams->setPropertyId(m_pPrimaryKey);
    m_pListPropertiesParams->fill();
}

void entity_params::fillListRelations()
{
    m_pListRelationsParams->setEntity(m_pEntity);
    m_pListRelationsParams->fill();
}

void entity_params::fillListMetaData()
{
    m_pMetaDataParams->setPersistableOwner(m_pEntity);
    m_pMetaDataParams->fill();
}

// Writes the widgets back into m_pEntity and stores nothing yet. It has to run before isValid and
// the save, which both look at the object and not at the widgets.
void entity_params::file()
{
    if (!m_pEntity || !m_pProject)
        return;
    m_pEntity->setProject(m_pProject);
    m_pEntity->setName(m_ui.m_txtClassName->text());
    m_pEntity->setNamespace(m_ui.m_txtNamespace->text());
    m_pEntity->setDescription(m_ui.m_txtDescription->text());
    m_pEntity->setIsReadOnly(m_ui.m_chkReadOnly->isChecked());
    m_pEntity->setIsAbstract(m_ui.m_chkAbstract->isChecked());
    m_pEntity->setSoftDeleteColumn(m_ui.m_txtSoftDeleteColumn->text());
    m_pEntity->setValidatorMethod(m_ui.m_txtValidatorMethod->text());
    const QString tableName = m_ui.m_txtTableName->text();
    // An empty table name is not stored as empty: the entity takes the grey placeholder text that
    // the user sees in the box.
    m_pEntity->setTableName(tableName.isEmpty() ? m_ui.m_txtTableName->placeholderText() : tableName);
    fileTriggers();
    fileCboBaseEntity();
    filePrimaryKey();
    // The properties go first: they set the entity's whole list, and the relationships then add
    // their own properties to it. In the other order these would be lost.
    fileListProperties();
    fileListRelations();
    fileListMetaData();
}

void entity_params::fileTriggers()
{
    m_pEntity->setTriggerBeforeFetch(m_ui.m_chkTriggerBeforeFetch->isChecked());
    m_pEntity->setTriggerAfterFetch(m_ui.m_chkTriggerAfterFetch->isChecked());
    m_pEntity->setTriggerBeforeInsert(m_ui.m_chkTriggerBeforeInsert->isChecked());
    m_pEntity->setTriggerAfterInsert(m_ui.m_chkTriggerAfterInsert->isChecked());
    m_pEntity->setTriggerBeforeUpdate(m_ui.m_chkTriggerBeforeUpdate->isChecked());
    m_pEntity->setTriggerAfterUpdate(m_ui.m_chkTriggerAfterUpdate->isChecked());
    m_pEntity->setTriggerBeforeDelete(m_ui.m_chkTriggerBeforeDelete->isChecked());
    m_pEntity->setTriggerAfterDelete(m_ui.m_chkTriggerAfterDelete->isChecked());
}

void entity_params::addPropertyToDelete(const model::property_ptr &pProperty)
{
    if (!pProperty)
        return;
    if (!m_lstPropertiesToDelete)
        m_lstPropertiesToDelete = std::make_shared<model::list_of_property>();
    // file runs again after a refused save, while the list is emptied only by fill, so the same
    // removal can arrive twice. Keying by id keeps one entry.
    if (!m_lstPropertiesToDelete->contains(pProperty->getId()))
        m_lstPropertiesToDelete->insert(pProperty->getId(), pProperty);
}

void entity_params::fileListProperties()
{
    m_pEntity->setListOfProperty(m_pListPropertiesParams->file());
    if (const model::list_of_property_ptr removed = m_pListPropertiesParams->getListOfPropertiesToDelete())
        for (long index = 0; index < removed->count(); ++index)
            addPropertyToDelete(removed->getByPosition(index));
}

void entity_params::fileListRelations()
{
    const auto relations = m_pListRelationsParams->file();
    // The relationships are not stored as a list of their own here: each one reaches the entity
    // through its property, and one without a property is skipped.
    const model::list_of_property_ptr properties = m_pEntity->getListOfProperty(false, false, false);
    if (!properties)
        return;
    for (long index = 0; relations && index < relations->count(); ++index) {
        const model::relationship_ptr pRelation = relations->getByPosition(index);
        const model::property_ptr pProperty = pRelation ? pRelation->getProperty() : nullptr;
        if (!pProperty)
            continue;
        // A key already used by a plain property would drop the relationship's property.
        long position = properties->count() + index;
        // Each insertion also raises count. With 3 properties and 3 relationships the search
        // starts at position 3, then at 4 + 1 = 5, then at 5 + 2 = 7; a position whose key is
        // taken moves on by one. Gaps do no harm, as the keys just have to differ.
        while (properties->contains(model::temporaryKey(position)))
            ++position;
        const long key = model::temporaryKey(position);
        properties->insert(key, pProperty);
    }
    m_pEntity->setListOfProperty(properties);
    const auto removed = m_pListRelationsParams->getListOfRelationsToDelete();
    for (long index = 0; removed && index < removed->count(); ++index) {
        const model::relationship_ptr pRelation = removed->getByPosition(index);
        if (!pRelation)
            continue;
        if (!m_lstRelationsToDelete)
            m_lstRelationsToDelete = std::make_shared<kz::KzCollection<long, model::relationship_ptr>>();
        if (!m_lstRelationsToDelete->contains(pRelation->getId()))
            m_lstRelationsToDelete->insert(pRelation->getId(), pRelation);
    }
}

void entity_params::fileListMetaData()
{
    // The helper writes to the owner that fillListMetaData gave it, so nothing has to be set on
    // the entity here.
    m_pMetaDataParams->file();
}

bool entity_params::isValid()
{
    // Without an entity this gives false and shows no box.
    return detail::isValidForEditor(this, m_pEntity.get(), tr("Unable to save the entity :"));
}

// Stores m_pEntity and tells the other views. It returns false without a message when the entity,
// the project, the key, the key's type or the list of properties is missing. When pSavedCopy is
// given, it receives the copy that a listener handed over, if there is one.
bool entity_params::doSaveEntity_Impl(bool bNewEntity, model::entity_ptr *pSavedCopy)
{
    if (!m_pEntity || !m_pProject)
        return false;
    const model::property_ptr pKey = m_pEntity->getPropertyId(true);
    if (!pKey || !pKey->getType() || !m_pEntity->getListOfProperty(true, true, false))
        return false;
    // kzSave is given properties to delete, not relationships, so a removed relationship goes by
    // way of its property.
    for (long index = 0; m_lstRelationsToDelete && index < m_lstRelationsToDelete->count(); ++index)
        if (const model::relationship_ptr pRelation = m_lstRelationsToDelete->getByPosition(index))
            addPropertyToDelete(pRelation->getProperty());

    const QString stepText =
        (bNewEntity ? QStringLiteral("create entity ") : QStringLiteral("modify entity ")) + m_pEntity->getKey();
    return detail::runEditorSave(
        this, m_pProject, stepText, "view::entity_params::doSaveEntity_Impl()",
        [this] { return m_pEntity->kzSave(m_lstPropertiesToDelete, nullptr); },
        [this, bNewEntity, pSavedCopy] {
            // A request is bound to the entity only when the caller wants a copy back; with null
            // it waits for none.
            model::entity_copy_request request(pSavedCopy ? m_pEntity : nullptr);
            // The request lives on the stack of this lambda. The member points at it just while
            // the signal below runs, and is set back to null before the request ends.
            m_pSavedCopyRequest = &request;
            if (bNewEntity)
                emit onInsertEntity(m_pEntity);
            else
                emit onUpdateEntity(m_pEntity);
            m_pSavedCopyRequest = nullptr;
            // If no listener delivered a copy, the caller ends up with none, and selectEntity then
            // reads the entity from the database.
            if (pSavedCopy)
                *pSavedCopy = request.take();
        });
}

// Lets a view that reads the saved entity again during the save signal find the waiting request.
// At other times, or for another id, it gives null.
model::entity_copy_request *entity_params::savedCopyRequest(long id) const
{
    return m_pSavedCopyRequest && m_pSavedCopyRequest->waitsFor(id) ? m_pSavedCopyRequest : nullptr;
}

bool entity_params::saveCurrentPage(model::entity_ptr *pSavedCopy)
{
    file();
    // Read before the save, because a successful save gives the entity its id and it would no
    // longer look new.
    const bool bNewEntity = m_pEntity && m_pEntity->getId() == 0;
    // The save checks the entity again: it takes this check's answer on
    // whether the name is taken.
    const model::qualified_name_once askedOnce;
    return isValid() && doSaveEntity_Impl(bNewEntity, pSavedCopy);
}

void entity_params::doSaveEntity()
{
    // After a failed check or save the editor stays open with the user's input.
    if (saveChanges())
        emit onTerminate();
}

QString entity_params::changesKind() const
{
    return tr("entity");
}

QString entity_params::changesName() const
{
    // A stored entity goes by the name in its object, not by unsaved text in the box; a new one by
    // what has been typed so far.
    return m_pEntity && m_pEntity->getId() != 0 ? m_pEntity->getName() : m_ui.m_txtClassName->text();
}

long entity_params::changesElementId() const
{
    // Gives -1 without an entity, 0 for one not stored yet and the stored id otherwise.
    return m_pEntity ? m_pEntity->getId() : -1;
}

bool entity_params::saveChanges()
{
    const tools::wait_cursor waiting;
    // Set for both steps: during the save it holds back doUpdateEntity, and during the selection
    // it makes selectEntity accept the same id again. That second step matters: it shows the
    // version of the saved entity and empties the lists of removals.
    const tools::scoped_in_event saving(m_bInEvent, true, -1);
    model::entity_ptr pSavedCopy;
    if (!saveCurrentPage(&pSavedCopy))
        return false;
    selectEntity(m_pEntity, std::move(pSavedCopy));
    return true;
}

void entity_params::discardChanges()
{
    if (!m_pEntity)
        return;
    // The page is filled again from a new read, or blank for a new entity.
    const model::entity_ptr shown =
        m_pEntity->getId() != 0 ? m_pEntity : std::make_shared<model::entity>();
    // The local pointer keeps the old entity alive for its id. m_pEntity has to be null by the
    // time of the selection, since selectEntity ignores a stored entity that is already shown.
    terminateEntity();
    m_pEntity.reset();
    selectEntity(shown, nullptr);
}

void entity_params::doSaveAndCreateNewEntity()
{
    const tools::wait_cursor waiting;
    {
        // The inner block ends the event before doNewEntity, so views that answer onNewEntity do
        // not meet a page still marked as saving. No copy is asked for, as the saved entity is not
        // shown again.
        const tools::scoped_in_event saving(m_bInEvent, true, -1);
        if (!saveCurrentPage())
            return;
    }
    doNewEntity();
}

// Empties the editor and asks for a new entity by signal; it creates none itself. Since m_pEntity
// is null by then, selectEntity takes the entity that comes in reply. Unsaved input is dropped
// without a question.
void entity_params::doNewEntity()
{
    if (!m_pProject) {
        tools::prompter::current().information(
            this, entity_params_title, tr("Please create or open a project before inserting a new entity."));
        return;
    }
    terminateEntity();
    m_pEntity.reset();
    emit onNewEntity();
}

void entity_params::doCancelEntity()
{
    terminateEntity();
    // Reset before the signal, so that listeners receive null and not the entity just ended.
    m_pEntity.reset();
    emit onSelectEntity(m_pEntity);
    updateShowHideParams();
    emit onTerminate();
}

void entity_params::showGroupTable(QWidget *pTable, bool checked)
{
    pTable->setVisible(checked);
    // Opening or closing one group changes the room for the others, so all three grids are
    // resized.
    resizeAllTableWidget();
}

void entity_params::doGrpListPropertiesClicked(bool checked)
{
    m_bExpandListProperties = checked;
    showGroupTable(m_ui.m_lstProperties, checked);
}

void entity_params::doGrpListRelationshipsClicked(bool checked)
{
    m_bExpandListRelationships = checked;
    showGroupTable(m_ui.m_lstRelationships, checked);
}

void entity_params::doGrpMetaDataClicked(bool checked)
{
    m_bExpandMetaData = checked;
    showGroupTable(m_ui.m_lstMetaData, checked);
}

void entity_params::doClickBtnHelpManual()
{
    tools::help_manual::open(QStringLiteral("entity_params"));
}

void entity_params::doMoveUpProperty()
{
    // True moves the selected row up, false moves it down; the relationship buttons use the same
    // argument.
    m_pListPropertiesParams->moveSelectedRow(true);
}

void entity_params::doMoveDownProperty()
{
    m_pListPropertiesParams->moveSelectedRow(false);
}

void entity_params::doMoveUpRelation()
{
    m_pListRelationsParams->moveSelectedRow(true);
}

void entity_params::doMoveDownRelation()
{
    m_pListRelationsParams->moveSelectedRow(false);
}

// The element's own colours; a change saves the whole page as one step.
void entity_params::doColorEntity()
{
    if (!m_pEntity)
        return;
    color_settings_by_item dialog(this);
    // The dialog works on the page's own entity, so what it sets goes out with the next save.
    dialog.setEntity(m_pEntity);
    tools::prompter::current().execDialog(&dialog);
    // Going through doSaveEntity also stores other unsaved input of the page, and a successful
    // save ends with onTerminate, as with the save button. A dialog without changes leaves the
    // page alone.
    if (dialog.hasChanged())
        doSaveEntity();
}

} // namespace view
