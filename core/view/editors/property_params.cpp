/*
 * Shows a property without a relationship in a form and files the form back into the object being
 * edited. doSelectProperty() reads a copy, fill() spreads it over the widgets, and
 * takeStoredPicture() closes the selection; the base's save calls file() for the way back. The
 * fill and file steps come in pairs, so a field added to one needs its partner in the other. The
 * same class is also the mapped record that keeps whether the meta-data group is expanded, through
 * restoreState() and saveState().
 */
#include "core/view/editors/property_params.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/mapping/registration/kz_register.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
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

#include <QKeySequence>
#include <QStandardItemModel>

// Maps the layout state only: the table name and context key go through registerEditorState(), and
// the expand flag is added here. The property being edited is no part of this row.
template <>
void kz::register_class(kz::KzClass<view::property_params> &descriptor)
{
    using view::property_params;
    kz::KzDataMemberX<property_params> *members = view::detail::registerEditorState(
        descriptor, QStringLiteral("t_view_property_params"),
        &property_params::m_sContextKey);
    members->add(&property_params::m_bExpandMetaData, QStringLiteral("expand_meta_data"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(view, property_params)

namespace view {

TVL_VIEW_RECORD_STREAM_OPERATORS(property_params)

namespace {

// The texts of the page's save, for its base.
property_editor_page::save_texts propertySaveTexts()
{
    return {property_params::tr("Unable to save the property :"), QStringLiteral("modify property "),
            "view::property_params::doSaveProperty()"};
}

} // namespace

// Does not run setupUi(), so the m_ui pointers stay unset and m_pMetaDataParams stays null. Only
// the context key and the expand flag may be used on such a record; selecting, filling or filing
// would go through the unset pointers.
property_params::property_params() : property_editor_page(nullptr, propertySaveTexts()) {}

property_params::property_params(QWidget *parent, const QString &contextKey)
    : property_editor_page(parent, propertySaveTexts()), m_sContextKey(contextKey)
{
    m_ui.setupUi(this);
    // The virtual functions reached from init() resolve to this class's own versions, because its
    // constructor is already running. The base constructor could not call them, as they are pure
    // virtual there.
    init();
}

property_params::~property_params() = default;

void property_params::init()
{
    initShadow();
    initValidator();
    // Runs before the meta-data grid object exists, which is why resizeAllTableWidget() tests the
    // pointer.
    updateShowHideParams();
    if (!m_pMetaDataParams)
        m_pMetaDataParams = std::make_shared<meta_data_params>(m_ui.m_lstMetaData, m_ui.m_grpMetaData,
                                                               m_ui.m_grpMetaData->title());
    else
        m_pMetaDataParams->resizeTableWidget();

    QWidget *pMainWnd = plugin::host::window();
    // Without a main window the panel stays unconnected and shows the no-property page; the type,
    // decoration and collection boxes then get no setup either.
    if (!pMainWnd)
        return;
    qRegisterMetaType<model::property_ptr>("model::property_ptr");
    // The main window is known here only as a QWidget, so its signal is named as text and looked
    // up at run time. A changed signature on either side still compiles and only fails to connect.
    connect(pMainWnd, SIGNAL(onSelectProperty(model::property_ptr)), this,
            SLOT(doSelectProperty(model::property_ptr)));
    connect(m_ui.m_btnSave, SIGNAL(clicked()), this, SLOT(doSaveProperty()));
    connect(m_ui.m_btnCancel, SIGNAL(clicked()), this, SLOT(doCancelProperty()));
    connect(m_ui.m_grpMetaData, SIGNAL(clicked(bool)), this, SLOT(doGrpMetaDataClicked(bool)));
    connect(m_ui.m_btnHelpManual, SIGNAL(clicked()), this, SLOT(doClickBtnHelpManual()));
    m_ui.m_btnSave->setEnabled(!context::ctx_global::isViewerMode());
    m_ui.m_lblQtProperty->setVisible(false);
    m_ui.m_txtQtProperty->setVisible(false);
    m_ui.m_btnSave->setShortcut(QKeySequence::Save);
    // m_pProperty is still null here, so the fill steps for the form return early and the combo
    // boxes can get their models afterwards. The meta-data object must exist by now, since clear()
    // is called on it without a test.
    doSelectProperty(m_pProperty);
    // Has to come before the validator: a QComboBox has no line edit to put one on until it is
    // editable.
    m_ui.m_cboType->setEditable(true);
    tools::validator_helper::setValidator_Type(m_ui.m_cboType);
    m_ui.m_cboTypeDecoration->setModel(tools::common_model::getModelDecoration());
    m_ui.m_cboTypeCollection->setModel(tools::common_model::getModelSimpleCollection());
}

void property_params::initShadow()
{
    detail::paintPanelWhite(this);
    addDropShadow(m_ui.m_lblNoProperty);
}

void property_params::initValidator()
{
    tools::validator_helper::setValidator_Name(m_ui.m_txtName);
    tools::validator_helper::setValidator_ColumnName(m_ui.m_txtColumnName);
    tools::validator_helper::setValidator_Long(m_ui.m_txtMinLength);
    tools::validator_helper::setValidator_Long(m_ui.m_txtMaxLength);
    tools::validator_helper::setValidator_Double(m_ui.m_txtMinValue);
    tools::validator_helper::setValidator_Double(m_ui.m_txtMaxValue);
    tools::validator_helper::setValidator_Sql(m_ui.m_txtForceSqlType);
    tools::validator_helper::setValidator_Name(m_ui.m_txtForceSqlAlias);
}

void property_params::updateShowHideParams()
{
    m_ui.m_btnSave->setEnabled(!context::ctx_global::isViewerMode());
    // The panel follows m_pProperty, so callers set or reset it before calling this.
    m_ui.m_stackedWidget->setCurrentWidget(m_pProperty ? m_ui.m_widgetProperty : m_ui.m_widgetNoProperty);
    if (m_pProperty)
        m_ui.m_txtName->setFocus(Qt::OtherFocusReason);
    updateGeometry();
    resizeAllTableWidget();
}

void property_params::resizeAllTableWidget()
{
    if (m_pMetaDataParams)
        m_pMetaDataParams->resizeTableWidget();
}

void property_params::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    resizeAllTableWidget();
}

QSqlError property_params::restoreState()
{
    // The step passed in carries m_bExpandMetaData to the group box and its list, then fits the
    // grid to the result. It needs the form, so a blank record cannot use it.
    return detail::restoreEditorState(*this, [this] {
        detail::applyEditorGroupState(m_ui.m_grpMetaData, m_ui.m_lstMetaData, m_bExpandMetaData);
        resizeAllTableWidget();
    });
}

QSqlError property_params::saveState()
{
    // The flag is taken from the group box at save time, because setExpandMetaData() can change
    // the member without touching the form.
    return detail::saveEditorState(*this, [this] { m_bExpandMetaData = m_ui.m_grpMetaData->isChecked(); });
}

// Replaces the property shown. One with identifier 0 is edited in place, as the object its
// entity's page also holds; one with, say, identifier 12 is read again into a new object, so that
// typing does not alter the caller's until it is saved. Null, or a property with a relationship,
// empties the page.
void property_params::doSelectProperty(model::property_ptr p)
{
    const tools::wait_cursor waiting;
    if (p && p->hasRelationship())
        p.reset();
    // After a save p is m_pProperty itself, so the identifier tested below is read after
    // terminate(); the reload depends on it still being there.
    if (m_pProperty)
        m_pProperty->terminate();
    m_pProperty = p;
    if (p && p->getId() != 0) {
        m_pProperty = std::make_shared<model::property>(p->getId(), false);
        const QSqlError error = m_pProperty->kzFetchById(nullptr);
        if (error.isValid()) {
            tools::prompter::current().critical(this, QStringLiteral("Tavrelo"),
                                                tr("An error occurred loading the property :\n") + error.text());
            // The unread copy must never be saved over the stored property.
            m_pProperty->terminate();
            m_pProperty.reset();
            m_pMetaDataParams->clear();
            updateShowHideParams();
            takeStoredPicture();
            return;
        }
    } else {
        // No stored copy was read: the grid is emptied first, and fill() then shows the rows of a
        // new property, if there is one.
        m_pMetaDataParams->clear();
    }
    fill();
    updateShowHideParams();
    // Comes last, so that the picture holds the filled form and not the texts of the property
    // shown before.
    takeStoredPicture();
}

// With no property the form steps return and leave the old texts in the hidden panel; the
// meta-data step still runs and hands over the null owner.
void property_params::fill()
{
    fillInformation();
    fillType();
    fillValidation();
    fillAdvanced();
    fillListMetaData();
}

void property_params::fillInformation()
{
    if (!m_pProperty)
        return;
    const bool bKey = m_pProperty->isPrimaryKey();
    m_ui.m_grpPropertyInformation->setTitle(tr("Property information") + QStringLiteral(" (version ")
                                            + QString::number(m_pProperty->getVersion()) + QStringLiteral(")")
                                            + (bKey ? QStringLiteral(" - Primary key") : QString()));
    m_ui.m_txtName->setText(m_pProperty->getName());
    m_ui.m_txtColumnName->setText(m_pProperty->getColumnName());
    m_ui.m_txtDescription->setText(m_pProperty->getDescription());
    m_ui.m_chkIndex->setChecked(m_pProperty->isIndex());
    m_ui.m_chkTransient->setChecked(m_pProperty->isTransient());
    m_ui.m_chkSerializable->setChecked(m_pProperty->isSerializable());
    m_ui.m_chkObsolete->setChecked(m_pProperty->isObsolete());
    // These four options are locked for a primary key but still show its values, and
    // fileInformation() writes them back as shown.
    for (QWidget *pWidget : {static_cast<QWidget *>(m_ui.m_chkIndex), static_cast<QWidget *>(m_ui.m_chkTransient),
                             static_cast<QWidget *>(m_ui.m_chkSerializable),
                             static_cast<QWidget *>(m_ui.m_chkObsolete)})
        pWidget->setEnabled(!bKey);
}

void property_params::fillType()
{
    const model::property_type_ptr pType = m_pProperty ? m_pProperty->getType() : nullptr;
    if (!pType)
        return;
    const bool bKey = m_pProperty->isPrimaryKey();
    // Drops the former choice before the models are exchanged, so that nothing of the last
    // property's type is carried over.
    m_ui.m_cboType->setCurrentIndex(-1);
    m_ui.m_cboType->setModel(tools::common_model::getModelEmpty());
    m_ui.m_cboType->setModel(bKey ? tools::common_model::getModelIdType()
                                  : tools::common_model::getModelPrimitiveType(false));
    m_ui.m_txtDefaultValue->setText(pType->getDefaultValue());
    // Must follow setModel(), which can move the current row itself and would undo an earlier
    // selection.
    detail::selectComboText(m_ui.m_cboType, pType->getPrimitiveType());
    detail::selectComboValue(m_ui.m_cboTypeDecoration, pType->getDecoration());
    detail::selectComboValue(m_ui.m_cboTypeCollection, pType->getCollection());
    m_ui.m_txtDefaultValue->setEnabled(!bKey);
    m_ui.m_cboTypeDecoration->setEnabled(!bKey);
    m_ui.m_cboTypeCollection->setEnabled(!bKey);
}

void property_params::fillValidation()
{
    if (!m_pProperty)
        return;
    const bool bKey = m_pProperty->isPrimaryKey();
    m_ui.m_txtMinValue->setText(m_pProperty->getMinValue().toString());
    m_ui.m_txtMaxValue->setText(m_pProperty->getMaxValue().toString());
    m_ui.m_txtMinLength->setText(m_pProperty->getMinLength().toString());
    m_ui.m_txtMaxLength->setText(m_pProperty->getMaxLength().toString());
    m_ui.m_txtRegExp->setText(m_pProperty->getRegExp());
    // The box states the opposite of the stored flag: getAllowNull() true leaves it unchecked, and
    // fileValidation() turns it round again.
    m_ui.m_chkNotNull->setChecked(!m_pProperty->getAllowNull());
    // A primary key shows as unique whatever its own flag says. With getUnique() false the box is
    // still checked, and filing the form then sets the flag to true.
    m_ui.m_chkUnique->setChecked(m_pProperty->getUnique() || bKey);
    m_ui.m_chkNotNull->setEnabled(!bKey);
    m_ui.m_chkUnique->setEnabled(!bKey);
}

void property_params::fillAdvanced()
{
    if (!m_pProperty)
        return;
    detail::fillAccessorFields(m_ui, *m_pProperty);
    m_ui.m_txtForceSqlType->setText(m_pProperty->getForceSqlType());
    m_ui.m_txtForceSqlAlias->setText(m_pProperty->getForceSqlAlias());
    m_ui.m_txtFormat->setText(m_pProperty->getFormat());
}

void property_params::fillListMetaData()
{
    // Setting the owner does not refill the grid, so fill() has to follow. A null owner is passed
    // on too, which lets go of the former property.
    m_pMetaDataParams->setPersistableOwner(m_pProperty);
    m_pMetaDataParams->fill();
}

// Changes only the object in memory and checks nothing; validating and storing are left to
// saveChanges().
void property_params::file()
{
    if (!m_pProperty)
        return;
    fileInformation();
    fileType();
    fileValidation();
    fileAdvanced();
    fileListMetaData();
}

void property_params::fileInformation()
{
    if (!m_pProperty)
        return;
    m_pProperty->setName(m_ui.m_txtName->text());
    m_pProperty->setColumnName(m_ui.m_txtColumnName->text());
    m_pProperty->setDescription(m_ui.m_txtDescription->text());
    m_pProperty->setIsIndex(m_ui.m_chkIndex->isChecked());
    m_pProperty->setIsTransient(m_ui.m_chkTransient->isChecked());
    m_pProperty->setIsSerializable(m_ui.m_chkSerializable->isChecked());
    m_pProperty->setIsObsolete(m_ui.m_chkObsolete->isChecked());
}

void property_params::fileType()
{
    const model::property_type_ptr pType = m_pProperty ? m_pProperty->getType() : nullptr;
    // The type object belongs to the property and is changed in place, so nothing has to be set
    // back on the property.
    if (!pType)
        return;
    // The box is editable, so the text is what counts here and need not match a row.
    pType->setPrimitiveType(m_ui.m_cboType->currentText());
    // Without a current row the enumeration becomes null. A row that holds none under this role
    // gives null as well, since QVariant::value() then returns a default pointer.
    pType->setEnumeration(m_ui.m_cboType->currentIndex() < 0
                              ? model::enumeration_ptr()
                              : m_ui.m_cboType->currentData(Qt::UserRole + 1).value<model::enumeration_ptr>());
    pType->setDefaultValue(m_ui.m_txtDefaultValue->text());
    pType->setDecoration(
        static_cast<model::property_type::enum_decoration>(detail::currentComboValue(m_ui.m_cboTypeDecoration)));
    pType->setCollection(
        static_cast<model::property_type::enum_collection>(detail::currentComboValue(m_ui.m_cboTypeCollection)));
}

void property_params::fileValidation()
{
    if (!m_pProperty)
        return;
    // The limits are filed as text: 10 typed in the field becomes a QVariant holding the string
    // "10", and an empty field becomes a string variant without characters, not an invalid one.
    m_pProperty->setMinValue(QVariant(m_ui.m_txtMinValue->text()));
    m_pProperty->setMaxValue(QVariant(m_ui.m_txtMaxValue->text()));
    m_pProperty->setMinLength(QVariant(m_ui.m_txtMinLength->text()));
    m_pProperty->setMaxLength(QVariant(m_ui.m_txtMaxLength->text()));
    m_pProperty->setRegExp(m_ui.m_txtRegExp->text());
    m_pProperty->setAllowNull(!m_ui.m_chkNotNull->isChecked());
    m_pProperty->setUnique(m_ui.m_chkUnique->isChecked());
}

void property_params::fileAdvanced()
{
    if (!m_pProperty)
        return;
    detail::fileAccessorFields(m_ui, *m_pProperty);
    m_pProperty->setForceSqlType(m_ui.m_txtForceSqlType->text());
    m_pProperty->setForceSqlAlias(m_ui.m_txtForceSqlAlias->text());
    m_pProperty->setFormat(m_ui.m_txtFormat->text());
}

void property_params::fileListMetaData()
{
    m_pMetaDataParams->file();
}

QString property_params::typedName() const
{
    return m_ui.m_txtName->text();
}

QString property_params::changesKind() const
{
    return tr("property");
}

void property_params::doGrpMetaDataClicked(bool checked)
{
    // clicked(bool) comes from the user and not from setChecked(), so restoreState() has to set
    // the list's visibility on its own.
    m_bExpandMetaData = checked;
    m_ui.m_lstMetaData->setVisible(checked);
    resizeAllTableWidget();
}

void property_params::doClickBtnHelpManual()
{
    tools::help_manual::open(QStringLiteral("property_params"));
}

} // namespace view
