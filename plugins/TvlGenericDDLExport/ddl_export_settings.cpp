#include "ddl_export_settings.h"

#include "ddl_export.h"
#include "ddl_export_type_mapping.h"

#include "core/tools/help_manual.h"
#include "core/tools/prompter.h"
#include "core/tools/wait_cursor.h"
#include "core/view/plugin/plugin_settings_paths.h"

#include <QDir>
#include <QShortcut>

namespace view {

ddl_export_settings::ddl_export_settings(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setupUi(this);
    init();
}

ddl_export_settings::~ddl_export_settings() = default;

void ddl_export_settings::init()
{
    m_pTypeMapping = std::make_shared<ddl_export_type_mapping>(m_lstTypeMapping, m_grpTypeMapping,
                                                               m_grpTypeMapping->title());
    m_cboDatabaseType->addItem(QIcon(), QStringLiteral("SQLite"), int(plugin::ddl_export::sqlite));
    m_cboDatabaseType->addItem(QIcon(), QStringLiteral("MySQL"), int(plugin::ddl_export::mysql));
    m_cboDatabaseType->addItem(QIcon(), QStringLiteral("PostgreSQL"), int(plugin::ddl_export::postgresql));
    m_cboDatabaseType->addItem(QIcon(), QStringLiteral("Oracle"), int(plugin::ddl_export::oracle));
    m_cboDatabaseType->addItem(QIcon(), QStringLiteral("MS SQL Server"), int(plugin::ddl_export::mssqlserver));

    connect(m_btnOk, SIGNAL(clicked()), this, SLOT(doBtnOk()));
    connect(m_btnCancel, SIGNAL(clicked()), this, SLOT(close()));
    connect(m_btnFileLocation, SIGNAL(clicked()), this, SLOT(doBtnFileLocation()));
    connect(m_btnCustomScriptLocation, SIGNAL(clicked()), this, SLOT(doBtnCustomScriptLocation()));
    connect(m_btnDebugCustomScript, SIGNAL(clicked()), this, SLOT(doBtnDebugCustomScript()));
    connect(m_cboDatabaseType, SIGNAL(currentIndexChanged(int)), this, SLOT(doCboDatabaseTypeChanged(int)));
    connect(m_btnRestoreDefaultTypeMapping, SIGNAL(clicked()), this, SLOT(doBtnRestoreDefaultTypeMapping()));
    connect(m_btnHelpManual, SIGNAL(clicked()), this, SLOT(doClickBtnHelpManual()));

    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, SIGNAL(activated()), this, SLOT(doClickBtnHelpManual()));
}

void ddl_export_settings::setPlugin(plugin::ddl_export *plugin)
{
    m_pPlugin = plugin;
    if (m_pPlugin)
        m_pPlugin->loadSettings();
    m_txtFileLocation->setText(m_pPlugin ? QDir::toNativeSeparators(m_pPlugin->getDDLExportPath(false))
                                         : QString());
    if (m_pPlugin) {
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
    m_pPlugin->setListTypeMappingByDb(static_cast<plugin::ddl_export::database_type>(getDatabaseType()),
                                      plugin::ddl_export::type_lst_type_mapping());
    fillListTypeMapping();
}

void ddl_export_settings::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (m_pTypeMapping)
        m_pTypeMapping->resizeTableWidget();
}

void ddl_export_settings::showWarning(const QString &text)
{
    tools::prompter::current().warning(this, m_pPlugin ? m_pPlugin->getName() : QString(), text);
}

void ddl_export_settings::doBtnFileLocation()
{
    plugin_settings_paths::chooseDirectory(this, m_txtFileLocation);
}

void ddl_export_settings::doBtnCustomScriptLocation()
{
    plugin_settings_paths::chooseFile(this, m_txtCustomScript);
}

void ddl_export_settings::doClickBtnHelpManual()
{
    tools::help_manual::open(QStringLiteral("ddl_export_settings"));
}

void ddl_export_settings::doBtnDebugCustomScript()
{
    const QString warning = plugin_settings_paths::debugScript(m_txtCustomScript->text(), m_pPlugin);
    if (!warning.isEmpty())
        showWarning(warning);
}

void ddl_export_settings::doBtnOk()
{
    if (!m_pPlugin)
        return;
    const tools::wait_cursor waiting;
    const QString location = m_txtFileLocation->text();
    const QString script = m_txtCustomScript->text();
    const QString warning = plugin_settings_paths::checkPaths(location, script);
    if (!warning.isEmpty()) {
        showWarning(warning);
        return;
    }
    m_pPlugin->setCustomScriptFile(QDir::fromNativeSeparators(script));
    m_pPlugin->setDatabaseType(static_cast<plugin::ddl_export::database_type>(getDatabaseType()));
    m_pPlugin->setDDLExportPath(QDir::fromNativeSeparators(location));
    plugin::ddl_export::export_db_schema schema = plugin::ddl_export::full;
    if (m_optSchemaEvolution->isChecked())
        schema = plugin::ddl_export::evolution;
    else if (m_optSchemaFullAndEvolution->isChecked())
        schema = plugin::ddl_export::full_and_evolution;
    m_pPlugin->setExportDatabaseSchema(schema);
    m_pPlugin->setExportRelationships(m_chkRelationships->isChecked());
    fileListTypeMapping();
    const QSqlError error = m_pPlugin->saveSettings();
    if (error.isValid()) {
        showWarning(QStringLiteral("Error saving plugin settings : ") + error.text());
        return;
    }
    accept();
}

} // namespace view
