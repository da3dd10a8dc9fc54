/*
 * Shows one enumeration at a time in a form and writes the form back to it on save. A selection
 * comes in through doSelectEnumeration(), which reads the stored element, fills the fields and
 * passes the selection on by signal. Saving runs the other way: file() copies the fields into the
 * model, then come validation, the database step and an insert or update signal. The held
 * enumeration is the state they share: empty means nothing to edit, id 0 a new one, another id a
 * stored one. Filling and filing also need a loaded project.
 */
#include "core/view/editors/enumeration_params.h"

#include "core/context/ctx_global.h"
#include "core/mapping/registration/kz_register.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/plugin/host.h"
#include "core/tools/help_manual.h"
#include "core/tools/prompter.h"
#include "core/tools/validator_helper.h"
#include "core/tools/wait_cursor.h"
#include "core/view/diagram/color_settings_by_item.h"
#include "core/view/editors/drop_shadow.h"
#include "core/view/editors/editor_layout_state.h"
#include "core/view/editors/editor_panel_tools.h"
#include "core/view/editors/editor_save_cycle.h"
#include "core/view/editors/editor_state_registration.h"
#include "core/view/editors/list_enum_values_params.h"
#include "core/view/editors/meta_data_params.h"
#include "core/view/view_record_stream.h"

#include <QKeySequence>

// Relies on the friend declaration in the class, because it takes the addresses of private
// members. The context key is handed over separately from the two expand flags, which are added as
// ordinary data under the names given here.
template <>
void kz::register_class(kz::KzClass<view::enumeration_params> &descriptor)
{
    using view::enumeration_params;
    kz::KzDataMemberX<enumeration_params> *members = view::detail::registerEditorState(
        descriptor, QStringLiteral("t_view_enumeration_params"),
        &enumeration_params::m_sContextKey);
    members->add(&enumeration_params::m_bExpandListValues, QStringLiteral("expand_list_values"));
    members->add(&enumeration_params::m_bExpandMetaData, QStringLiteral("expand_meta_data"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(view, enumeration_params)

namespace view {

TVL_VIEW_RECORD_STREAM_OPERATORS(enumeration_params)

enumeration_params::enumeration_params() : QWidget(nullptr) {}

enumeration_params::enumeration_params(QWidget *parent, const QString &contextKey)
    : QWidget(parent), m_sContextKey(contextKey)
{
    // The form's widgets exist only after this call, and init() uses them from its first step, so
    // the order is fixed.
    m_ui.setupUi(this);
    init();
}

enumeration_params::~enumeration_params() = default;

void enumeration_params::init()
{
    initShadow();
    initValidator();
    // Runs before the two list helpers exist; the null checks in resizeAllTableWidget() make that
    // possible.
    updateShowHideParams();
    if (!m_pMetaDataParams)
        m_pMetaDataParams = std::make_shared<meta_data_params>(m_ui.m_lstMetaData, m_ui.m_grpMetaData,
                                                               m_ui.m_grpMetaData->title());
    if (!m_pListEnumValuesParams)
        m_pListEnumValuesParams = std::make_shared<list_enum_values_params>(
            m_ui.m_lstValues, m_ui.m_grpListValues, m_ui.m_grpListValues->title());

    // Without a main window the method stops here: the helpers are built, but no button is
    // connected and no first selection is made.
    QWidget *pMainWnd = plugin::host::window();
    if (!pMainWnd)
        return;
    // The connections below name their argument types as text. Registering the types under the
    // same names lets Qt copy such arguments if a connection is ever queued.
    qRegisterMetaType<model::project_ptr>("model::project_ptr");
    qRegisterMetaType<model::enumeration_ptr>("model::enumeration_ptr");
    connect(pMainWnd, SIGNAL(onLoadProject(model::project_ptr)), this, SLOT(doLoadProject(model::project_ptr)));
    connect(pMainWnd, SIGNAL(onSelectEnumeration(model::enumeration_ptr)), this,
            SLOT(doSelectEnumeration(model::enumeration_ptr)));
    connect(m_ui.m_btnSave, SIGNAL(clicked()), this, SLOT(doSaveEnumeration()));
    connect(m_ui.m_btnSaveAndCreate, SIGNAL(clicked()), this, SLOT(doSaveAndCreateNewEnumeration()));
    connect(m_ui.m_btnCancel, SIGNAL(clicked()), this, SLOT(doCancelEnumeration()));
    connect(m_ui.m_btnColor, SIGNAL(clicked()), this, SLOT(doColorEnumeration()));
    connect(m_ui.m_btnNewEnumeration, SIGNAL(clicked()), this, SLOT(doNewEnumeration()));
    // A group box emits clicked(bool) for a user's click but not for setChecked(), so setting the
    // check from code does not run these slots.
    connect(m_ui.m_grpListValues, SIGNAL(clicked(bool)), this, SLOT(doGrpListValuesClicked(bool)));
    connect(m_ui.m_grpMetaData, SIGNAL(clicked(bool)), this, SLOT(doGrpMetaDataClicked(bool)));
    connect(m_ui.m_btnHelpManual, SIGNAL(clicked()), this, SLOT(doClickBtnHelpManual()));
    const bool bViewerMode = context::ctx_global::isViewerMode();
    m_ui.m_btnSave->setEnabled(!bViewerMode);
    m_ui.m_btnSaveAndCreate->setEnabled(!bViewerMode);
    m_ui.m_btnColor->setEnabled(!bViewerMode);
    m_ui.m_btnSave->setShortcut(QKeySequence::Save);
    // Nothing has been selected at this point, so this passes null: both lists are cleared, the
    // page without an enumeration is shown, and updateShowHideParams() turns the colour button off
    // again.
    doSelectEnumeration(m_pEnumeration.shared());
}

void enumeration_params::initShadow()
{
    detail::paintPanelWhite(this);
    addDropShadow(m_ui.m_lblNoEnumeration);
    addDropShadow(m_ui.m_btnNewEnumeration);
}

void enumeration_params::initValidator()
{
    tools::validator_helper::setValidator_ClassName(m_ui.m_txtName);
    tools::validator_helper::setValidator_Namespace(m_ui.m_txtNamespace);
}

void enumeration_params::updateShowHideParams()
{
    const bool bViewerMode = context::ctx_global::isViewerMode();
    m_ui.m_btnSave->setEnabled(!bViewerMode);
    m_ui.m_btnSaveAndCreate->setEnabled(!bViewerMode);
    // Colours need a stored enumeration. Outside viewer mode, a new one with id 0 has both save
    // buttons enabled and this one disabled; with id 7 all three are enabled.
    m_ui.m_btnColor->setEnabled(!bViewerMode && m_pEnumeration && m_pEnumeration->getId() != 0);
    m_ui.m_stackedWidget->setCurrentWidget(m_pEnumeration ? m_ui.m_widgetEnumeration
                                                          : m_ui.m_widgetNoEnumeration);
    if (m_pEnumeration)
        m_ui.m_txtName->setFocus(Qt::OtherFocusReason);
    updateGeometry();
    resizeAllTableWidget();
}

void enumeration_params::resizeAllTableWidget()
{
    // Either helper may still be null, since init() gets here before it creates them.
    if (m_pMetaDataParams)
        m_pMetaDataParams->resizeTableWidget();
    if (m_pListEnumValuesParams)
        m_pListEnumValuesParams->resizeTableWidget();
}

void enumeration_params::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    resizeAllTableWidget();
}

QSqlError enumeration_params::restoreState()
{
    // The lambda puts the flags into the group boxes and their lists. The grids are fitted again
    // after each group, because showing or hiding one list can change the room left for the other.
    return detail::restoreEditorState(*this, [this] {
        detail::applyEditorGroupState(m_ui.m_grpListValues, m_ui.m_lstValues, m_bExpandListValues);
        resizeAllTableWidget();
        detail::applyEditorGroupState(m_ui.m_grpMetaData, m_ui.m_lstMetaData, m_bExpandMetaData);
        resizeAllTableWidget();
    });
}

QSqlError enumeration_params::saveState()
{
    // The flags are read from the check boxes just before the row is written, so the saved state
    // is what the user sees even if no click slot ran.
    return detail::saveEditorState(*this, [this] {
        m_bExpandListValues = m_ui.m_grpListValues->isChecked();
        m_bExpandMetaData = m_ui.m_grpMetaData->isChecked();
    });
}

void enumeration_params::doLoadProject(model::project_ptr p)
{
    // Only keeps the project. The form is not refilled here; fill() and file() use the project the
    // next time they run.
    m_pProject = p;
}

void enumeration_params::doSelectEnumeration(model::enumeration_ptr p)
{
    const tools::wait_cursor waiting;
    // Selecting the stored enumeration already on the page does nothing: with id 7 shown, another
    // id 7 neither reads again, overwrites what the user has typed, nor emits the signal. Id 0
    // never matches, so a new enumeration always goes through.
    if (p && m_pEnumeration && p->getId() != 0 && p->getId() == m_pEnumeration->getId())
        return;
    // The page reads its own copy of a stored enumeration; a new one it takes as given.
    if (p && p->getId() != 0) {
        // The copy starts with nothing but the id and is read from the database, so edits on this
        // page do not touch the object the caller passed.
        m_pEnumeration.reset(std::make_shared<model::enumeration>(p->getId()));
        const QSqlError error = m_pEnumeration->kzFetchById(nullptr);
        if (error.isValid()) {
            tools::prompter::current().critical(
                this, QStringLiteral("Tavrelo"), tr("An error occurred loading the enumeration :\n") + error.text());
            // The unread copy must never be saved over the stored enumeration.
            m_pEnumeration.reset();
            m_pListEnumValuesParams->clear();
            m_pMetaDataParams->clear();
            updateShowHideParams();
            return;
        }
    } else {
        // Reached for a new enumeration and for null. The lists are emptied here because fill()
        // returns early on null and would leave the previous rows standing.
        m_pEnumeration.reset(p);
        m_pListEnumValuesParams->clear();
        m_pMetaDataParams->clear();
    }
    fill();
    updateShowHideParams();
    // Comes after fill(), once the fields hold the new content; saveCurrentPage() calls it again
    // after each successful save.
    takeStoredPicture();
    emit onSelectEnumeration(m_pEnumeration.shared());
}

void enumeration_params::fill()
{
    if (!m_pEnumeration || !m_pProject)
        return;
    m_ui.m_grpEnumerationInformation->setTitle(tr("Enumeration information") + QStringLiteral(" (version ")
                                               + QString::number(m_pEnumeration->getVersion())
                                               + QStringLiteral(")"));
    m_ui.m_txtName->setText(m_pEnumeration->getName());
    m_ui.m_txtNamespace->setText(m_pEnumeration->getNamespace());
    m_ui.m_txtDescription->setText(m_pEnumeration->getDescription());
    m_ui.m_chkUseQtEnum->setChecked(m_pEnumeration->getUseQtEnum());
    fillListValues();
    fillListMetaData();
}

void enumeration_params::fillListValues()
{
    // The owner must be set before the fill, since the helper is shared by all selections and
    // would otherwise still work for the previous one.
    m_pListEnumValuesParams->setEnumOwner(m_pEnumeration.shared());
    m_pListEnumValuesParams->fill();
}

void enumeration_params::fillListMetaData()
{
    m_pMetaDataParams->setPersistableOwner(m_pEnumeration.shared());
    m_pMetaDataParams->fill();
}

void enumeration_params::file()
{
    // The same condition as in fill(): fields that were never filled are not copied into the
    // model.
    if (!m_pEnumeration || !m_pProject)
        return;
    m_pEnumeration->setProject(m_pProject);
    m_pEnumeration->setName(m_ui.m_txtName->text());
    m_pEnumeration->setNamespace(m_ui.m_txtNamespace->text());
    m_pEnumeration->setDescription(m_ui.m_txtDescription->text());
    m_pEnumeration->setUseQtEnum(m_ui.m_chkUseQtEnum->isChecked());
    // The lists are filed last, into the owner that fillListValues() and fillListMetaData() gave
    // the helpers.
    fileListValues();
    fileListMetaData();
}

void enumeration_params::fileListValues()
{
    m_pListEnumValuesParams->file();
}

void enumeration_params::fileListMetaData()
{
    m_pMetaDataParams->file();
}

bool enumeration_params::isValid()
{
    return detail::isValidForEditor(this, m_pEnumeration.get(), tr("Unable to save the enumeration :"));
}

bool enumeration_params::doSaveEnumeration_Impl(bool create)
{
    // saveCurrentPage() does not test for a missing enumeration or project itself; this test turns
    // either into a failed save.
    if (!m_pEnumeration || !m_pProject)
        return false;
    const QString stepText =
        (create ? QStringLiteral("create enumeration ") : QStringLiteral("modify enumeration "))
        + m_pEnumeration->getKey();
    return detail::runEditorSave(
        this, m_pProject, stepText, "view::enumeration_params::doSaveEnumeration_Impl()",
        [this] { return m_pEnumeration->kzSave(nullptr); },
        [this, create] {
            // The flag comes from the caller and not from the id, which is no reliable sign of a
            // new element once the save has run.
            if (create)
                emit onInsertEnumeration(m_pEnumeration.shared());
            else
                emit onUpdateEnumeration(m_pEnumeration.shared());
        });
}

bool enumeration_params::saveCurrentPage()
{
    // Filing comes first because validation and saving look at the model, not at the fields. After
    // a failed validation the model therefore already holds the typed values.
    file();
    // Decided before the save, while id 0 still marks a new enumeration.
    const bool create = m_pEnumeration && m_pEnumeration->getId() == 0;
    if (!isValid() || !doSaveEnumeration_Impl(create))
        return false;
    takeStoredPicture();
    return true;
}

QString enumeration_params::changesKind() const
{
    return tr("enumeration");
}

QString enumeration_params::changesName() const
{
    // A stored enumeration goes by the name in its model, not by a rename still being typed. A new
    // one has only what stands in the field.
    return m_pEnumeration && m_pEnumeration->getId() != 0 ? m_pEnumeration->getName() : m_ui.m_txtName->text();
}

long enumeration_params::changesElementId() const
{
    // Three cases: -1 when the page is empty, 0 for a new enumeration, otherwise the stored id.
    return m_pEnumeration ? m_pEnumeration->getId() : -1;
}

bool enumeration_params::saveChanges()
{
    const tools::wait_cursor waiting;
    return saveCurrentPage();
}

void enumeration_params::discardChanges()
{
    if (!m_pEnumeration)
        return;
    // The page is filled again from a new read, or blank for a new enumeration.
    const model::enumeration_ptr shown =
        m_pEnumeration->getId() != 0 ? m_pEnumeration.shared() : std::make_shared<model::enumeration>();
    // Dropping the held enumeration first is what makes the reload happen. With it in place,
    // doSelectEnumeration() would see the same id and return, leaving the unwanted edits in the
    // fields.
    m_pEnumeration.reset();
    doSelectEnumeration(shown);
}

void enumeration_params::doSaveEnumeration()
{
    const tools::wait_cursor waiting;
    // After a failed save the page stays open with the user's input, as onTerminate() is not
    // emitted.
    if (saveCurrentPage())
        emit onTerminate();
}

void enumeration_params::doSaveAndCreateNewEnumeration()
{
    const tools::wait_cursor waiting;
    if (saveCurrentPage())
        doNewEnumeration();
}

void enumeration_params::doNewEnumeration()
{
    if (!m_pProject) {
        tools::prompter::current().information(this, QStringLiteral("Tavrelo"),
                                               QStringLiteral("Please create or open a project before inserting a new enumeration."));
        return;
    }
    // Released before the signal, so a selection made in answer to it cannot be taken for the one
    // already shown.
    m_pEnumeration.reset();
    emit onNewEnumeration();
}

void enumeration_params::doCancelEnumeration()
{
    // The fields are not filed, so what was typed never reaches the model. With nothing held,
    // updateShowHideParams() switches to the page without an enumeration.
    m_pEnumeration.reset();
    emit onSelectEnumeration(nullptr);
    updateShowHideParams();
    emit onTerminate();
}

void enumeration_params::doGrpListValuesClicked(bool checked)
{
    m_bExpandListValues = checked;
    m_ui.m_lstValues->setVisible(checked);
    resizeAllTableWidget();
}

void enumeration_params::doGrpMetaDataClicked(bool checked)
{
    m_bExpandMetaData = checked;
    m_ui.m_lstMetaData->setVisible(checked);
    resizeAllTableWidget();
}

void enumeration_params::doClickBtnHelpManual()
{
    tools::help_manual::open(QStringLiteral("enumeration_params"));
}

// The element's own colours; a change saves the whole page as one step.
void enumeration_params::doColorEnumeration()
{
    if (!m_pEnumeration)
        return;
    color_settings_by_item dialog(this);
    dialog.setEnumeration(m_pEnumeration.shared());
    tools::prompter::current().execDialog(&dialog);
    // Goes through the normal save, so typed fields are filed and validated along with the
    // colours, and a successful save also emits onTerminate().
    if (dialog.hasChanged())
        doSaveEnumeration();
}

} // namespace view
