/*
 * Carries the DDL export's options between the plug-in object and the dialog's widgets.
 * setPlugin() has the settings loaded and shows the plug-in's values; doBtnOk() copies the widgets
 * back and has them saved. The type mapping takes a detour through a table editor that holds one
 * database type's mapping at a time: fillListTypeMapping() brings it in and fileListTypeMapping()
 * hands it back, both keyed by the combo box's current item. Without a plug-in these steps return
 * early, so setPlugin() has to come first.
 */
#include "ddl_export_settings.h"

#include "ddl_export.h"
#include "ddl_export_type_mapping.h"

#include "core/tools/wait_cursor.h"

#include <QDir>

namespace view {

ddl_export_settings::ddl_export_settings(QWidget *parent, Qt::WindowFlags flags)
    : plugin_settings_dialog(parent, flags)
{
    setupUi(this);
    init();
}

ddl_export_settings::~ddl_export_settings() = default;

void ddl_export_settings::init()
{
    // The widgets exist only after setupUi(). The title is read here once, before the editor
    // appends its row count, so that later counts start from the bare text.
    m_pTypeMapping = std::make_shared<ddl_export_type_mapping>(m_lstTypeMapping, m_grpTypeMapping,
                                                               m_grpTypeMapping->title());
    // Each item carries its enum value as data and is looked up by that data, so the order of the
    // items need not follow the enum.
    m_cboDatabaseType->addItem(QIcon(), QStringLiteral("SQLite"), int(plugin::ddl_export::sqlite));
    m_cboDatabaseType->addItem(QIcon(), QStringLiteral("MySQL"), int(plugin::ddl_export::mysql));
    m_cboDatabaseType->addItem(QIcon(), QStringLiteral("PostgreSQL"), int(plugin::ddl_export::postgresql));
    m_cboDatabaseType->addItem(QIcon(), QStringLiteral("Oracle"), int(plugin::ddl_export::oracle));
    m_cboDatabaseType->addItem(QIcon(), QStringLiteral("MS SQL Server"), int(plugin::ddl_export::mssqlserver));

    initPathFields({m_txtFileLocation, m_btnFileLocation, m_txtCustomScript, m_btnCustomScriptLocation,
                    m_btnDebugCustomScript, m_btnOk, m_btnCancel, m_btnHelpManual},
                   QStringLiteral("ddl_export_settings"));
    // Connected after the items are in: the first item added to an empty combo box moves the index
    // from -1 to 0, which would already run the slot.
    connect(m_cboDatabaseType, SIGNAL(currentIndexChanged(int)), this, SLOT(doCboDatabaseTypeChanged(int)));
    connect(m_btnRestoreDefaultTypeMapping, SIGNAL(clicked()), this, SLOT(doBtnRestoreDefaultTypeMapping()));
}

void ddl_export_settings::setPlugin(plugin::ddl_export *plugin)
{
    m_pPlugin = plugin;
    setSettingsPlugin(plugin);
    if (m_pPlugin)
        loadSettings();
    m_txtFileLocation->setText(m_pPlugin ? QDir::toNativeSeparators(m_pPlugin->getDDLExportPath(false))
                                         : QString());
    if (m_pPlugin) {
        // A change of index runs doCboDatabaseTypeChanged() at once. The fill at the end of this
        // method covers the case where the index stays as it was and no signal comes.
        m_cboDatabaseType->setCurrentIndex(m_cboDatabaseType->findData(int(m_pPlugin->getDatabaseType())));
        const int schema = m_pPlugin->getExportDatabaseSchema();
        m_optSchemaFull->setChecked(schema == plugin::ddl_export::full);
        m_optSchemaEvolution->setChecked(schema == plugin::ddl_export::evolution);
        m_optSchemaFullAndEvolution->setChecked(schema == plugin::ddl_export::full_and_evolution);
    } else {
        m_optSchemaFull->setChecked(true);
    }
    m_txtCustomScript->setText(m_pPlugin ? QDir::toNativeSeparators(m_pPlugin->getCustomScriptFile())
                                         : QString());
    m_chkRelationships->setChecked(m_pPlugin && m_pPlugin->getExportRelationships());
    fillListTypeMapping();
}

int ddl_export_settings::getDatabaseType() const
{
    return m_cboDatabaseType->currentIndex() < 0 ? 0 : m_cboDatabaseType->currentData().toInt();
}

void ddl_export_settings::fillListTypeMapping()
{
    if (!m_pTypeMapping || !m_pPlugin)
        return;
    m_pTypeMapping->setListOfTypeMapping(
        m_pPlugin->getListTypeMappingByDb(static_cast<plugin::ddl_export::database_type>(getDatabaseType())));
    m_pTypeMapping->fill();
    m_pTypeMapping->resizeTableWidget();
}

void ddl_export_settings::fileListTypeMapping()
{
    if (!m_pTypeMapping || !m_pPlugin)
        return;
    m_pTypeMapping->file();
    m_pPlugin->setListTypeMappingByDb(static_cast<plugin::ddl_export::database_type>(getDatabaseType()),
                                      m_pTypeMapping->getListOfTypeMapping());
}

void ddl_export_settings::doCboDatabaseTypeChanged(int)
{
    const tools::wait_cursor waiting;
    fillListTypeMapping();
}

void ddl_export_settings::doBtnRestoreDefaultTypeMapping()
{
    const tools::wait_cursor waiting;
    if (!m_pTypeMapping || !m_pPlugin)
        return;
    // An empty list replaces the edited one; the refill then shows what the plug-in returns for a
    // type without entries of its own.
    m_pPlugin->setListTypeMappingByDb(static_cast<plugin::ddl_export::database_type>(getDatabaseType()),
                                      plugin::ddl_export::type_lst_type_mapping());
    fillListTypeMapping();
}

void ddl_export_settings::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // A resize event can only be passed on once init() has created the editor.
    if (m_pTypeMapping)
        m_pTypeMapping->resizeTableWidget();
}

void ddl_export_settings::doBtnOk()
{
    if (!m_pPlugin)
        return;
    const tools::wait_cursor waiting;
    // Nothing is written to the plug-in until the paths pass, so a refused Ok leaves its settings
    // untouched.
    if (!checkPathFields())
        return;
    m_pPlugin->setCustomScriptFile(typedScript());
    m_pPlugin->setDatabaseType(static_cast<plugin::ddl_export::database_type>(getDatabaseType()));
    m_pPlugin->setDDLExportPath(typedLocation());
    plugin::ddl_export::export_db_schema schema = plugin::ddl_export::full;
    if (m_optSchemaEvolution->isChecked())
        schema = plugin::ddl_export::evolution;
    else if (m_optSchemaFullAndEvolution->isChecked())
        schema = plugin::ddl_export::full_and_evolution;
    m_pPlugin->setExportDatabaseSchema(schema);
    m_pPlugin->setExportRelationships(m_chkRelationships->isChecked());
    // The table's rows reach the plug-in only through this call, so it has to precede the save.
    fileListTypeMapping();
    saveAndAccept();
}

} // namespace view
