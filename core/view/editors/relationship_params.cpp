/*
 * Edits a property that carries a relationship, together with that relationship. m_pRelationship
 * is taken from the property being edited, so the two are replaced and dropped together, and the
 * panel shown depends on the relationship. Selecting reads a copy, fills the form and takes the
 * stored picture; the base's save files the form back. The four kind buttons decide which key,
 * table, column and collection fields are open, both while filling and when the user changes the
 * kind.
 */
#include "core/view/editors/relationship_params.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/mapping/registration/kz_register.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/plugin/host.h"
#include "core/tools/common_model.h"
#include "core/tools/help_manual.h"
#include "core/tools/prompter.h"
#include "core/tools/validator_helper.h"
#include "core/tools/wait_cursor.h"
#include "core/view/editors/drop_shadow.h"
#include "core/view/editors/editor_layout_state.h"
#include "core/view/editors/editor_panel_tools.h"
#include "core/view/editors/editor_state_registration.h"
#include "core/view/editors/meta_data_params.h"
#include "core/view/view_record_stream.h"

#include <QAbstractItemView>
#include <QStandardItemModel>
#include <QKeySequence>

// Ties one row to each context key, with the expand flag of the meta-data group as the column
// added here. Neither the property nor its relationship is mapped.
template <>
void kz::register_class(kz::KzClass<view::relationship_params> &descriptor)
{
    using view::relationship_params;
    kz::KzDataMemberX<relationship_params> *members = view::detail::registerEditorState(
        descriptor, QStringLiteral("t_view_relationship_params"),
        &relationship_params::m_sContextKey);
    members->add(&relationship_params::m_bExpandMetaData, QStringLiteral("expand_meta_data"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(view, relationship_params)

namespace view {

namespace {

// The identifier of an entity in the rows of the shared all-entities model.
constexpr int rp_entity_id_role = Qt::UserRole + 2;

} // namespace

TVL_VIEW_RECORD_STREAM_OPERATORS(relationship_params)

namespace {

// The texts of the page's save, for its base.
property_editor_page::save_texts relationshipSaveTexts()
{
    return {relationship_params::tr("Unable to save the relationship :"), QStringLiteral("modify relationship "),
            "view::relationship_params::doSaveProperty()"};
}

} // namespace

// Leaves the form unbuilt, with unset widget pointers and no meta-data object, so it serves only
// as a layout-state record. The destructor still works on it, as m_pProperty is null.
relationship_params::relationship_params() : property_editor_page(nullptr, relationshipSaveTexts()) {}

relationship_params::relationship_params(QWidget *parent, const QString &contextKey)
    : property_editor_page(parent, relationshipSaveTexts()), m_sContextKey(contextKey)
{
    m_ui.setupUi(this);
    init();
}

// The property shown is the editor's own copy: its relationship points back at it.
relationship_params::~relationship_params()
{
    if (m_pProperty)
        m_pProperty->terminate();
}

void relationship_params::init()
{
    initShadow();
    initValidator();
    // m_pRelationship and the meta-data object are both still null here: the no-relationship page
    // comes up and the grid is not resized yet.
    updateShowHideParams();
    if (!m_pMetaDataParams)
        m_pMetaDataParams = std::make_shared<meta_data_params>(m_ui.m_lstMetaData, m_ui.m_grpMetaData,
                                                               m_ui.m_grpMetaData->title());
    else
        m_pMetaDataParams->resizeTableWidget();

    QWidget *pMainWnd = plugin::host::window();
    // Stops before any signal is connected or any combo box model is set; the panel then stays on
    // the page without a relationship.
    if (!pMainWnd)
        return;
    qRegisterMetaType<model::property_ptr>("model::property_ptr");
    // Signal and slot are matched by their text at run time, as the window's own class is not
    // known here. Both spellings must stay equal to the declared argument type.
    connect(pMainWnd, SIGNAL(onSelectProperty(model::property_ptr)), this,
            SLOT(doSelectProperty(model::property_ptr)));
    connect(m_ui.m_btnSave, SIGNAL(clicked()), this, SLOT(doSaveProperty()));
    connect(m_ui.m_btnCancel, SIGNAL(clicked()), this, SLOT(doCancelProperty()));
    connect(m_ui.m_grpMetaData, SIGNAL(clicked(bool)), this, SLOT(doGrpMetaDataClicked(bool)));
    // toggled() also fires when code checks a button, so filling the form reaches the slot as
    // well. Going from N-1 to N-N calls it twice, once for each button that changes, and each call
    // reads the buttons afresh.
    for (QRadioButton *pKind : {m_ui.m_opt_N_1, m_ui.m_opt_1_N, m_ui.m_opt_N_N, m_ui.m_opt_1_1})
        connect(pKind, SIGNAL(toggled(bool)), this, SLOT(doOptRelationTypeChanged(bool)));
    connect(m_ui.m_btnHelpManual, SIGNAL(clicked()), this, SLOT(doClickBtnHelpManual()));
    m_ui.m_btnSave->setEnabled(!context::ctx_global::isViewerMode());
    m_ui.m_lblQtProperty->setVisible(false);
    m_ui.m_txtQtProperty->setVisible(false);
    m_ui.m_btnSave->setShortcut(QKeySequence::Save);
    // Nothing is selected yet, so this empties the page; fillInformation() returns before it
    // touches the two boxes whose models are set below.
    doSelectProperty(m_pProperty);
    m_ui.m_cboTypeDecoration->setModel(tools::common_model::getModelDecorationForRelationship());
    m_ui.m_cboTypeCollection->setModel(tools::common_model::getModelAllCollection());
}

void relationship_params::initShadow()
{
    detail::paintPanelWhite(this);
    addDropShadow(m_ui.m_lblNoRelationship);
}

void relationship_params::initValidator()
{
    tools::validator_helper::setValidator_Name(m_ui.m_txtName);
    tools::validator_helper::setValidator_Name(m_ui.m_txtForeignKey);
    tools::validator_helper::setValidator_Name(m_ui.m_txtForeignKeyOwner);
    tools::validator_helper::setValidator_Name(m_ui.m_txtExtraTable);
}

void relationship_params::updateShowHideParams()
{
    m_ui.m_btnSave->setEnabled(!context::ctx_global::isViewerMode());
    // Tests the relationship and not the property, so m_pRelationship has to be up to date before
    // each call.
    m_ui.m_stackedWidget->setCurrentWidget(m_pRelationship ? m_ui.m_widgetRelationship
                                                           : m_ui.m_widgetNoRelationship);
    if (m_pRelationship)
        m_ui.m_txtName->setFocus(Qt::OtherFocusReason);
    updateGeometry();
    resizeAllTableWidget();
}

void relationship_params::resizeAllTableWidget()
{
    if (m_pMetaDataParams)
        m_pMetaDataParams->resizeTableWidget();
}

void relationship_params::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    resizeAllTableWidget();
}

QSqlError relationship_params::restoreState()
{
    // The stored flag reaches the widgets only through this step, which needs a built form. The
    // grid is fitted last, after its list has been shown or hidden.
    return detail::restoreEditorState(*this, [this] {
        detail::applyEditorGroupState(m_ui.m_grpMetaData, m_ui.m_lstMetaData, m_bExpandMetaData);
        resizeAllTableWidget();
    });
}

QSqlError relationship_params::saveState()
{
    // Reads the group box itself, so a flag set only through the member is overwritten by what the
    // form shows.
    return detail::saveEditorState(*this, [this] { m_bExpandMetaData = m_ui.m_grpMetaData->isChecked(); });
}

// Takes just the properties that the property editor turns away: one without a relationship counts
// as none and empties this page. An object with identifier 0 is edited in place, so its entity
// sees the changes, while a stored one is read again by its identifier into a separate copy.
void relationship_params::doSelectProperty(model::property_ptr p)
{
    const tools::wait_cursor waiting;
    if (p && !p->hasRelationship())
        p.reset();
    // When called after a save, p and m_pProperty are one object. The relationship test therefore
    // stands before terminate(), and only the identifier is used from p afterwards.
    if (m_pProperty)
        m_pProperty->terminate();
    m_pProperty = p;
    if (p && p->getId() != 0) {
        m_pProperty = std::make_shared<model::property>(p->getId(), false);
        const QSqlError error = m_pProperty->kzFetchById(nullptr);
        if (error.isValid()) {
            tools::prompter::current().critical(
                this, QStringLiteral("Tavrelo"), tr("An error occurred loading the relationship :\n") + error.text());
            // The unread copy must never be saved over the stored relationship.
            m_pProperty->terminate();
            m_pProperty.reset();
            // Dropped with the property; otherwise updateShowHideParams() would keep showing the
            // form of the relationship selected before.
            m_pRelationship.reset();
            m_pMetaDataParams->clear();
            updateShowHideParams();
            takeStoredPicture();
            return;
        }
    } else {
        m_pMetaDataParams->clear();
    }
    // Taken from m_pProperty and not from p, so that edits go to the copy that is saved. It has to
    // be set before fill() and updateShowHideParams(), which both test it.
    m_pRelationship = m_pProperty ? m_pProperty->getRelation() : nullptr;
    fill();
    updateShowHideParams();
    takeStoredPicture();
}

void relationship_params::fill()
{
    fillInformation();
    fillAdvanced();
    fillListMetaData();
}

void relationship_params::fillInformation()
{
    if (!m_pProperty || !m_pRelationship)
        return;
    const bool bKey = m_pProperty->isPrimaryKey();
    m_ui.m_grpRelationshipInformation->setTitle(
        tr("Relationship information") + QStringLiteral(" (version ") + QString::number(m_pProperty->getVersion())
        + QStringLiteral(")") + (bKey ? QStringLiteral(" - Primary key") : QString()));
    m_ui.m_txtName->setText(m_pProperty->getName());
    m_ui.m_txtDescription->setText(m_pProperty->getDescription());
    m_ui.m_txtColumnName->setText(m_pProperty->getColumnName());
    m_ui.m_txtForeignKey->setText(m_pRelationship->getForeignKey());
    m_ui.m_txtForeignKeyOwner->setText(m_pRelationship->getForeignKeyOwner());
    m_ui.m_txtExtraTable->setText(m_pRelationship->getExtraTable());
    // Checking one button unchecks the others. The default branch stands for many-to-one, in line
    // with how updateByRelationType() and fileInformation() treat the case of no button checked.
    switch (m_pRelationship->getType()) {
    case model::relationship::one_to_one:
        m_ui.m_opt_1_1->setChecked(true);
        break;
    case model::relationship::one_to_many:
        m_ui.m_opt_1_N->setChecked(true);
        break;
    case model::relationship::many_to_many:
        m_ui.m_opt_N_N->setChecked(true);
        break;
    default:
        m_ui.m_opt_N_1->setChecked(true);
        break;
    }
    m_ui.m_cboTarget->setModel(tools::common_model::getModelAllEntities(false));
    m_ui.m_cboTarget->view()->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // Searches by identifier, so the model must be set first. An entity that is not in the list
    // gives -1, and the box is then left alone.
    const int targetIndex = m_ui.m_cboTarget->findData(
        QVariant::fromValue(m_pRelationship->getEntityTargetId()), rp_entity_id_role, Qt::MatchExactly);
    if (targetIndex >= 0)
        m_ui.m_cboTarget->setCurrentIndex(targetIndex);
    if (const model::property_type_ptr pType = m_pProperty->getType()) {
        detail::selectComboValue(m_ui.m_cboTypeDecoration, pType->getDecoration());
        detail::selectComboValue(m_ui.m_cboTypeCollection, pType->getCollection());
        // Only the decoration box is settled here; the collection box also depends on the kind and
        // is left to updateByRelationType().
        m_ui.m_cboTypeDecoration->setEnabled(!bKey);
        m_ui.m_chkIndex->setChecked(m_pProperty->isIndex());
        m_ui.m_chkSerializable->setChecked(m_pProperty->isSerializable());
        m_ui.m_chkObsolete->setChecked(m_pProperty->isObsolete());
        m_ui.m_chkIndex->setEnabled(!bKey);
        m_ui.m_chkSerializable->setEnabled(!bKey);
        m_ui.m_chkObsolete->setEnabled(!bKey);
    }
    // Kind and target of a stored relationship stay as they are.
    const bool bUnsaved = m_pRelationship->getId() == 0;
    // The relationship's own identifier decides: 0 leaves target and kind open, 7 for example
    // locks both. The key and table fields are not covered by this and still follow the kind.
    m_ui.m_cboTarget->setEnabled(bUnsaved);
    for (QRadioButton *pKind : {m_ui.m_opt_N_1, m_ui.m_opt_1_N, m_ui.m_opt_N_N, m_ui.m_opt_1_1})
        pKind->setEnabled(bUnsaved);
    // Called directly because a button that is already checked emits no toggled(). Going from one
    // N-N relationship to another would otherwise keep the field states of the former, although
    // the new one may be a primary key.
    updateByRelationType();
}

void relationship_params::fillAdvanced()
{
    if (m_pProperty)
        detail::fillAccessorFields(m_ui, *m_pProperty);
}

void relationship_params::fillListMetaData()
{
    // The grid edits the property's meta data, not the relationship's. The owner is passed on even
    // when null, and fill() must follow, as setting the owner refills nothing.
    m_pMetaDataParams->setPersistableOwner(m_pProperty);
    m_pMetaDataParams->fill();
}

void relationship_params::updateByRelationType()
{
    // The kind buttons exclude each other; none checked counts as many-to-one.
    const bool bOneToMany = m_ui.m_opt_1_N->isChecked();
    const bool bManyToMany = m_ui.m_opt_N_N->isChecked();
    const bool bOneToOne = m_ui.m_opt_1_1->isChecked();
    const bool bKey = m_pProperty && m_pProperty->isPrimaryKey();
    // N-1 opens the column name alone; 1-N opens the collection and the foreign key; N-N opens
    // these two plus the owner's foreign key and the extra table; 1-1 opens none of the five. A
    // primary key closes the collection for all kinds. Closed fields keep their text, and
    // fileInformation() files them too.
    m_ui.m_cboTypeCollection->setEnabled((bOneToMany || bManyToMany) && !bKey);
    m_ui.m_txtForeignKey->setEnabled(bOneToMany || bManyToMany);
    m_ui.m_txtForeignKeyOwner->setEnabled(bManyToMany);
    m_ui.m_txtExtraTable->setEnabled(bManyToMany);
    m_ui.m_txtColumnName->setEnabled(!bOneToMany && !bManyToMany && !bOneToOne);
}

void relationship_params::doOptRelationTypeChanged(bool checked)
{
    Q_UNUSED(checked);
    // The argument is not needed, since the state is worked out from all the buttons and not from
    // the one that sent the signal.
    updateByRelationType();
}

void relationship_params::file()
{
    if (!m_pProperty)
        return;
    fileInformation();
    fileAdvanced();
    fileListMetaData();
}

void relationship_params::fileInformation()
{
    const model::project_ptr pProject = context::ctx_project::getProject();
    const model::property_type_ptr pType = m_pProperty ? m_pProperty->getType() : nullptr;
    // Relationship, type and open project are all needed, and without one of them this step writes
    // nothing, so it is not left half done. file() still goes on to the accessor fields and the
    // meta data.
    if (!m_pRelationship || !pType || !pProject)
        return;
    m_pProperty->setName(m_ui.m_txtName->text());
    m_pProperty->setDescription(m_ui.m_txtDescription->text());
    m_pProperty->setColumnName(m_ui.m_txtColumnName->text());
    m_pProperty->setIsIndex(m_ui.m_chkIndex->isChecked());
    m_pProperty->setIsSerializable(m_ui.m_chkSerializable->isChecked());
    m_pProperty->setIsObsolete(m_ui.m_chkObsolete->isChecked());
    m_pRelationship->setForeignKey(m_ui.m_txtForeignKey->text());
    m_pRelationship->setForeignKeyOwner(m_ui.m_txtForeignKeyOwner->text());
    m_pRelationship->setExtraTable(m_ui.m_txtExtraTable->text());
    // Covers the case of no button checked, so the kind is defined whatever the form holds.
    m_pRelationship->setType(model::relationship::many_to_one);
    if (m_ui.m_opt_N_1->isChecked())
        m_pRelationship->setType(model::relationship::many_to_one);
    else if (m_ui.m_opt_1_N->isChecked())
        m_pRelationship->setType(model::relationship::one_to_many);
    else if (m_ui.m_opt_N_N->isChecked())
        m_pRelationship->setType(model::relationship::many_to_many);
    else if (m_ui.m_opt_1_1->isChecked())
        m_pRelationship->setType(model::relationship::one_to_one);
    // 0 stands for no choice. Only the identifier is read from the row; the entity itself is
    // looked up in the open project.
    const long targetId =
        m_ui.m_cboTarget->currentIndex() < 0 ? 0 : m_ui.m_cboTarget->currentData(rp_entity_id_role).toLongLong();
    pType->setEntity(pProject->getEntityById(targetId));
    // The row values are the numbers of the enumeration, as selectComboValue() matched them when
    // the form was filled, and are cast back here.
    pType->setCollection(
        static_cast<model::property_type::enum_collection>(detail::currentComboValue(m_ui.m_cboTypeCollection)));
    pType->setDecoration(
        static_cast<model::property_type::enum_decoration>(detail::currentComboValue(m_ui.m_cboTypeDecoration)));
}

void relationship_params::fileAdvanced()
{
    if (m_pProperty)
        detail::fileAccessorFields(m_ui, *m_pProperty);
}

void relationship_params::fileListMetaData()
{
    m_pMetaDataParams->file();
}

QString relationship_params::typedName() const
{
    return m_ui.m_txtName->text();
}

QString relationship_params::changesKind() const
{
    return tr("relationship");
}

void relationship_params::releaseEdited()
{
    // Cancel calls this after the base has dropped the property and before updateShowHideParams().
    // Without it the relationship would still be set and its form would stay on view.
    m_pRelationship.reset();
}

void relationship_params::doGrpMetaDataClicked(bool checked)
{
    m_bExpandMetaData = checked;
    // Needed only for the user's clicks; a restored layout sets the visibility through
    // applyEditorGroupState().
    m_ui.m_lstMetaData->setVisible(checked);
    resizeAllTableWidget();
}

void relationship_params::doClickBtnHelpManual()
{
    tools::help_manual::open(QStringLiteral("relationship_params"));
}

} // namespace view
