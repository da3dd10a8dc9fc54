/*
 * Fills the project settings dialog and writes its General fields back one at a time. The
 * constructor runs init(), which installs one event filter on the seven fields, gives them
 * validators and lists, and loads the values of the open project. From then on a field that loses
 * focus reaches doFocusChanged(), which finds the setter belonging to that widget and calls it.
 * The flag m_bInit separates filling from editing: while it is set, no field is stored.
 */
#include "project_settings.h"

#include "core/context/ctx_project.h"
#include "core/model/project/project_params.h"
#include "core/tools/common_model.h"
#include "core/tools/event_filter.h"
#include "core/tools/help_manual.h"
#include "core/tools/prompter.h"
#include "core/tools/scoped_in_event.h"
#include "core/tools/validator_helper.h"
#include "core/tools/wait_cursor.h"
#include "core/view/project_tree/dialog_help.h"

#include <QStandardItemModel>

namespace view {

namespace {

// Makes the stored type current, adding it as the last item of the box's
// list (a list shared by every box showing it) when it is not there yet.
void selectProjectSettingsType(QComboBox *box, const QString &type)
{
    // The match is exact and case-sensitive, so a type that differs only in case gets an item of
    // its own.
    int index = box->findText(type, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        // The model takes ownership of the new item. With five types listed, an unknown one
        // becomes row 5 and the second search returns 5. If the model is of another class nothing
        // is added, the index stays -1 and the box ends with no current item.
        if (auto *list = qobject_cast<QStandardItemModel *>(box->model()))
            list->appendRow(new QStandardItem(type));
        index = box->findText(type, Qt::MatchExactly | Qt::MatchCaseSensitive);
    }
    box->setCurrentIndex(index);
}

} // namespace

project_settings::project_settings(QWidget *parent, Qt::WindowFlags flags)
    : box_colors_dialog(parent, flags)
{
    m_ui.setupUi(this);
    init();
}

project_settings::~project_settings() = default;

void project_settings::init()
{
    const tools::scoped_in_event filling(m_bInit, true, -1);
    // The filter is created once and shared by the seven fields; its signal passes the field
    // concerned, so one slot serves them all.
    if (!m_pEventFilter) {
        m_pEventFilter = new tools::event_filter(this);
        for (QWidget *field : std::initializer_list<QWidget *>{
                 m_ui.m_txtDefaultEntityNamespace, m_ui.m_txtTableNamePrefix,
                 m_ui.m_txtTableNameSuffix, m_ui.m_txtPrimaryKeyPrefix, m_ui.m_txtPrimaryKeySuffix,
                 m_ui.m_cboDefaultPrimaryKeyType, m_ui.m_cboDefaultPropertyType})
            field->installEventFilter(m_pEventFilter);
        connect(m_pEventFilter, &tools::event_filter::onFocusChanged, this,
                &project_settings::doFocusChanged);
    }
    tools::validator_helper::setValidator_Namespace(m_ui.m_txtDefaultEntityNamespace);
    tools::validator_helper::setValidator_TableName(m_ui.m_txtTableNamePrefix);
    tools::validator_helper::setValidator_TableName(m_ui.m_txtTableNameSuffix);
    tools::validator_helper::setValidator_Name(m_ui.m_txtPrimaryKeyPrefix);
    tools::validator_helper::setValidator_Name(m_ui.m_txtPrimaryKeySuffix);
    tools::validator_helper::setValidator_Type(m_ui.m_cboDefaultPrimaryKeyType);
    tools::validator_helper::setValidator_Type(m_ui.m_cboDefaultPropertyType);
    // The lists must be in place before the stored types are selected below, since selecting
    // searches the box's current model and may append to it.
    m_ui.m_cboDefaultPrimaryKeyType->setModel(tools::common_model::getModelIdType());
    m_ui.m_cboDefaultPropertyType->setModel(tools::common_model::getModelPrimitiveType(false));

    const model::project_params_ptr params = context::ctx_project::getProjectParams();
    // Without project settings the fields stay empty, and doFocusChanged() has nothing to write
    // to.
    if (!params)
        return;
    m_ui.m_txtDefaultEntityNamespace->setText(params->getDefaultEntityNamespace());
    m_ui.m_txtTableNamePrefix->setText(params->getTableNamePrefix());
    m_ui.m_txtTableNameSuffix->setText(params->getTableNameSuffix());
    m_ui.m_txtPrimaryKeyPrefix->setText(params->getPrimaryKeyPrefix());
    m_ui.m_txtPrimaryKeySuffix->setText(params->getPrimaryKeySuffix());
    selectProjectSettingsType(m_ui.m_cboDefaultPrimaryKeyType, params->getDefaultPrimaryKeyType());
    selectProjectSettingsType(m_ui.m_cboDefaultPropertyType, params->getDefaultPropertyType());
    connectColorButtons();
    connectHelpManual(this, m_ui.m_btnHelpManual, &project_settings::doClickBtnHelpManual);
    initColors();
}

void project_settings::doFocusChanged(QObject *obj, bool focusIn)
{
    const tools::wait_cursor waiting;
    const model::project_params_ptr params = context::ctx_project::getProjectParams();
    // Gaining focus is ignored; the write belongs to the moment the user leaves the field.
    if (m_bInit || focusIn || !params)
        return;
    // The setters share one signature, so a table can pair each widget with its setter. A new
    // field needs a row here as well as the event filter and the initial value in init().
    typedef QSqlError (model::project_params::*type_setter)(const QString &);
    const std::pair<QLineEdit *, type_setter> lines[] = {
        {m_ui.m_txtDefaultEntityNamespace, &model::project_params::setDefaultEntityNamespace},
        {m_ui.m_txtTableNamePrefix, &model::project_params::setTableNamePrefix},
        {m_ui.m_txtTableNameSuffix, &model::project_params::setTableNameSuffix},
        {m_ui.m_txtPrimaryKeyPrefix, &model::project_params::setPrimaryKeyPrefix},
        {m_ui.m_txtPrimaryKeySuffix, &model::project_params::setPrimaryKeySuffix}};
    // Combo boxes have a table of their own because their value is read with currentText() instead
    // of text().
    const std::pair<QComboBox *, type_setter> boxes[] = {
        {m_ui.m_cboDefaultPrimaryKeyType, &model::project_params::setDefaultPrimaryKeyType},
        {m_ui.m_cboDefaultPropertyType, &model::project_params::setDefaultPropertyType}};
    // A default QSqlError is not valid, so no warning appears when no widget matches or the write
    // succeeds.
    QSqlError error;
    for (const auto &[field, setter] : lines)
        if (obj == field)
            error = ((*params).*setter)(field->text());
    for (const auto &[field, setter] : boxes)
        if (obj == field)
            error = ((*params).*setter)(field->currentText());
    if (error.isValid())
        tools::prompter::current().warning(
            this, QStringLiteral("Tavrelo"),
            QCoreApplication::translate("QDialog", "Error saving project settings :\n") + error.text());
}

void project_settings::doClickBtnHelpManual()
{
    tools::help_manual::open(QStringLiteral("project_settings"));
}

} // namespace view
