/*
 * Runs the import dialog of a database: it collects connection settings, reads the schema, shows
 * it as a checkable tree and leaves the chosen tables and options in members for the import. A
 * kind record adapts one dialog to a server, a database file or a data source, deciding which
 * fields show, which driver is used and which reader runs. setPlugin() comes first, since settings
 * are stored under the plugin's GUID and connecting does nothing without it. Connecting then fills
 * the custom context, runs the reader and builds the tree, whose items carry the collection keys
 * that doBtnOk() uses to drop unchecked tables. Progress reports let events through in the middle
 * of a read, so m_bProcessing holds back tree changes and close events meanwhile.
 */
#include "wnd_database_import.h"

#include "database_import.h"
#include "import_type_mapping.h"
#include "ui_wnd_database_import.h"

#include "core/context/ctx_custom.h"
#include "core/context/project_file_access.h"
#include "core/context/ctx_project.h"
#include "core/context/ctx_scoped.h"
#include "core/mapping/archives/kz_archive_string.h"
#include "core/mapping/archives/kz_serialize_collection.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/app_schema/app_column.h"
#include "core/model/app_schema/app_foreign_key.h"
#include "core/model/app_schema/app_primary_key.h"
#include "core/model/app_schema/app_table.h"
#include "core/model/project/property_type.h"
#include "core/model/settings/plugin_params.h"
#include "core/plugin/generic_importer.h"
#include "core/plugin/import_interface.h"
#include "core/plugin/plugin_settings_rows.h"
#include "core/tools/common_model.h"
#include "core/tools/connection_string_helper.h"
#include "core/tools/help_manual.h"
#include "core/tools/prompter.h"
#include "core/tools/scoped_in_event.h"
#include "core/tools/validator_helper.h"
#include "core/tools/wait_cursor.h"
#include "kzeron/database/kz_session.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/database/kz_sql_query.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMap>
#include <QShortcut>
#include <QStandardItemModel>

#include <climits>

namespace view {
namespace {

// The key of a password row written by an earlier version of the dialog.
QString importPasswordKey(const plugin::database_import_kind &kind)
{
    // applyStateRow() and restoreWndState() both take the key from here, so the row shown in the
    // password field is the same one that is then deleted.
    return kind.dataSource ? QStringLiteral("PASSWORD") : QStringLiteral("DATABASE_PASSWORD");
}

// The database types of a data source, with the number that chooses the reader.
struct import_database_type
{
    // Also the value stored in the DB_TYPE row, matched exactly when it is read back. Changing a
    // text here makes settings saved under the old one select no type.
    const char *text;
    // Kept as the combo box item's Qt::UserRole data and handed to readerOfType(). 0 must stay the
    // generic reader, because an empty selection also converts to 0.
    int type;
};
const import_database_type importDatabaseTypes[] = {
    {"Generic", 0}, {"PostgreSQL", 1}, {"MySQL (or MariaDB)", 2}, {"Oracle", 3}, {"MS SQL Server", 4}, {"SQLite", 5},
};
// Shared by saveWndState() and applyStateRow(), which have to agree on it for a saved mapping to
// be found again.
const QString importMappingKey = QStringLiteral("LIST_TYPE_MAPPING_FROM_SQL_TO_CPP");

// A decimal int; 0 for any other text, as the command line reads numbers.
int importPortNumber(const QString &text)
{
    // Parsing into 64 bits lets the range test see values too large for an int: "5432" gives 5432,
    // while "3000000000" parses but exceeds INT_MAX and gives 0, as do "abc" and an empty text.
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    return ok && value >= INT_MIN && value <= INT_MAX ? static_cast<int>(value) : 0;
}

// Deletes a password row of the dialog's GUID at once, in its own
// transaction: a password is never kept in the project file, whatever ends
// the dialog.
void dropImportPasswordRows(const QString &guid, const QString &passwordKey)
{
    // Has to be in place before getDatabase() below, which takes no connection argument, so that
    // the delete runs on the project's database and not on the one being imported.
    const context::ctx_scoped scoped(kz::KzSingleton<context::ctx_project>::getSingleton());
    kz::KzSqlQuery query;
    query.where(QStringLiteral("t_plugin_params.plugin_guid"))
        .isEqualTo(guid)
        .and_(QStringLiteral("t_plugin_params.param_key"))
        .isEqualTo(passwordKey);
    kz::KzSession session(kz::KzSqlDatabase::getDatabase());
    session += kz::dao::delete_by_query<model::plugin_params>(query, session.database());
    session.close();
}

// Makes one tree row, owned by its parent; with a null parent the caller must add it to the tree.
// The type is what later code tests to tell schema rows from table rows. Rows that cannot be
// checked are the details of a table and repeat their text as a tooltip, since it can be wider
// than the view.
QTreeWidgetItem *newImportItem(QTreeWidgetItem *parent, int type, const QString &text, const QString &icon,
                               bool checkable)
{
    auto *item = new QTreeWidgetItem(parent, type);
    item->setText(0, text);
    item->setIcon(0, QIcon(icon));
    if (checkable) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The box is drawn only once the item has a check state, so the flag alone would not show
        // it.
        item->setCheckState(0, Qt::Unchecked);
    } else {
        item->setToolTip(0, text);
    }
    return item;
}

} // namespace

// The object name is set before setupUi(), which names the widget itself only when it has no name
// yet. The resize comes after it, because setupUi() applies the size of the form.
wnd_database_import::wnd_database_import(const plugin::database_import_kind &kind, QWidget *parent,
                                         Qt::WindowFlags flags)
    : QDialog(parent, flags), m_kind(kind), m_ui(std::make_unique<Ui::wnd_database_import>())
{
    setObjectName(kind.windowName);
    m_ui->setupUi(this);
    resize(kind.dialogWidth, kind.dialogHeight);
    init();
}

// Defined here, where the generated Ui class is complete, as the unique_ptr needs the full type to
// delete it.
wnd_database_import::~wnd_database_import() = default;

// Fits the form to the kind, fills the lists with their defaults and connects the signals. It runs
// from the constructor, before a plugin is known, so nothing here may need stored settings;
// setPlugin() puts those over the defaults later.
void wnd_database_import::init()
{
    const QString &images = m_kind.resourcePrefix;
    m_ui->m_grpConnection->setTitle(m_kind.connectionTitle);
    m_ui->m_txtDatabasePort->setText(m_kind.defaultPort);
    m_ui->m_btnConnect->setIcon(QIcon(images + QStringLiteral("connection.png")));
    m_ui->m_btnCollapseSchema->setIcon(QIcon(images + QStringLiteral("collapse_all.png")));
    m_ui->m_btnExpandSchema->setIcon(QIcon(images + QStringLiteral("expand_all.png")));
    m_ui->m_btnHelpManual->setIcon(QIcon(images + QStringLiteral("help_manual.png")));
    m_ui->m_btnOk->setIcon(QIcon(images + QStringLiteral("ok.png")));
    m_ui->m_btnCancel->setIcon(QIcon(images + QStringLiteral("cancel.png")));
    // The visibility groups follow two flags: a file database shows only the path, a data source
    // its connection string and type plus the login, and with neither flag set the server, port
    // and name show plus the login.
    const QList<QWidget *> serverWidgets{m_ui->m_lblDatabaseServer, m_ui->m_txtDatabaseServer,
                                         m_ui->m_lblDatabasePort,   m_ui->m_txtDatabasePort,
                                         m_ui->m_lblDatabaseName,   m_ui->m_txtDatabaseName};
    // A server and a data source take a login and a password.
    const QList<QWidget *> loginWidgets{m_ui->m_lblDatabaseLogin, m_ui->m_txtDatabaseLogin,
                                        m_ui->m_lblDatabasePassword, m_ui->m_txtDatabasePassword};
    const QList<QWidget *> fileWidgets{m_ui->m_lblDatabasePath, m_ui->m_txtDatabasePath, m_ui->m_btnDatabasePath};
    const QList<QWidget *> dataSourceWidgets{m_ui->m_lblConnectionString, m_ui->m_txtConnectionString,
                                             m_ui->m_lblDatabaseType, m_ui->m_cboDatabaseType};
    for (QWidget *widget : serverWidgets)
        widget->setVisible(!m_kind.fileDatabase && !m_kind.dataSource);
    for (QWidget *widget : loginWidgets)
        widget->setVisible(!m_kind.fileDatabase);
    for (QWidget *widget : fileWidgets)
        widget->setVisible(m_kind.fileDatabase);
    for (QWidget *widget : dataSourceWidgets)
        widget->setVisible(m_kind.dataSource);
    m_ui->m_txtWarning->hide();
    if (m_kind.dataSource) {
        m_ui->m_lblDatabaseLogin->setText(tr("Login :"));
        m_ui->m_lblDatabasePassword->setText(tr("Password :"));
    }

    // Stays disabled until updateBtnOkStatus() finds a checked table.
    m_ui->m_btnOk->setEnabled(false);
    m_ui->m_btnCollapseSchema->hide();
    m_ui->m_btnExpandSchema->hide();
    tools::validator_helper::setValidator_Namespace(m_ui->m_txtNamespace);
    if (!m_pTypeMappingEditor)
        m_pTypeMappingEditor = std::make_shared<import_type_mapping>(
            m_ui->m_lstTypeMapping, m_ui->m_grpTypeMapping, m_ui->m_grpTypeMapping->title(),
            images + QStringLiteral("delete.png"));
    m_ui->m_cboDecoration->setModel(tools::common_model::getModelDecorationForRelationship());
    m_ui->m_cboCollection->setModel(tools::common_model::getModelAllCollection());
    // Selected by the stored value and not by position, so the default survives a change in the
    // order of the model.
    m_ui->m_cboDecoration->setCurrentIndex(m_ui->m_cboDecoration->findData(
        model::property_type::decoration_std_shared_ptr, tools::common_model::valueRole));
    m_ui->m_cboCollection->setCurrentIndex(m_ui->m_cboCollection->findData(
        model::property_type::collection_kz_collection, tools::common_model::valueRole));
    if (m_kind.dataSource) {
        for (const import_database_type &type : importDatabaseTypes)
            m_ui->m_cboDatabaseType->addItem(QIcon(), QString::fromLatin1(type.text), type.type);
        m_ui->m_cboDatabaseType->setCurrentIndex(m_ui->m_cboDatabaseType->findData(0));
        // Called by hand because the signal is connected only afterwards; it gives the warning its
        // first state for the generic type selected above.
        doCboDatabaseTypeChanged(m_ui->m_cboDatabaseType->currentIndex());
        connect(m_ui->m_cboDatabaseType, &QComboBox::currentIndexChanged, this,
                &wnd_database_import::doCboDatabaseTypeChanged);
    }

    connect(m_ui->m_btnOk, &QPushButton::clicked, this, &wnd_database_import::doBtnOk);
    connect(m_ui->m_btnCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_ui->m_btnConnect, &QPushButton::clicked, this, &wnd_database_import::doBtnConnect);
    connect(m_ui->m_btnCollapseSchema, &QPushButton::clicked, this, &wnd_database_import::doBtnCollapseSchema);
    connect(m_ui->m_btnExpandSchema, &QPushButton::clicked, this, &wnd_database_import::doBtnExpandSchema);
    connect(m_ui->m_btnDatabasePath, &QPushButton::clicked, this, &wnd_database_import::doBtnDatabasePath);
    connect(m_ui->m_lstItemsToImport, &QTreeWidget::itemChanged, this, &wnd_database_import::doTreeItemChanged);
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &wnd_database_import::doClickBtnHelpManual);
    connect(m_ui->m_btnHelpManual, &QPushButton::clicked, this, &wnd_database_import::doClickBtnHelpManual);
}

// The window suffix keeps this dialog's rows apart from others stored under the bare plugin GUID.
// Without a plugin the result is empty, so the callers test for the plugin before using it as a
// key.
QString wnd_database_import::stateGuid() const
{
    return m_pPlugin ? m_pPlugin->getGuid() + m_kind.windowSuffix : QString();
}

// The order matters: restoring needs the plugin's GUID, and the mapping list is filled last so
// that it shows the restored mapping.
void wnd_database_import::setPlugin(plugin::import_interface *plugin)
{
    m_pPlugin = plugin;
    (void)restoreWndState(); // remembered fields only: unread, the defaults show
    fillListTypeMapping();
}

void wnd_database_import::fillListTypeMapping()
{
    if (!m_pTypeMappingEditor || !m_pPlugin)
        return;
    m_pTypeMappingEditor->setListOfTypeMapping(m_lstTypeMappingSqlToCpp);
    m_pTypeMappingEditor->fill();
    m_pTypeMappingEditor->resizeTableWidget();
}

// Takes the edits from the table widget into m_lstTypeMappingSqlToCpp. saveWndState() writes that
// member and not the widget, so this has to run before it or the user's last edits are not stored.
void wnd_database_import::fileListTypeMapping()
{
    if (!m_pTypeMappingEditor || !m_pPlugin)
        return;
    m_pTypeMappingEditor->file();
    m_lstTypeMappingSqlToCpp = m_pTypeMappingEditor->getListOfTypeMapping();
}

// Reads the stored rows into the fields. Without a plugin or an open project there is nothing to
// read, and the default QSqlError returned then counts as success.
QSqlError wnd_database_import::restoreWndState()
{
    if (!m_pPlugin || !context::ctx_project::getProject())
        return QSqlError();
    const tools::wait_cursor waiting;
    plugin::settings_rows::type_rows rows;
    const QSqlError error = plugin::settings_rows::load(stateGuid(), rows);
    if (error.isValid())
        return error;
    bool passwordStored = false;
    for (const auto &[key, value] : rows) {
        passwordStored = passwordStored || key == importPasswordKey(m_kind);
        applyStateRow(key, value);
    }
    // Done after the loop, when the old password has already reached its field: it can be used in
    // this session, and saveWndState() does not write the row again.
    if (passwordStored)
        dropImportPasswordRows(stateGuid(), importPasswordKey(m_kind));
    return QSqlError();
}

// Puts one stored row into its widget. The maps hold only the fields of this kind, so a row such
// as "LOGIN" has no effect in a server dialog, which knows "DATABASE_LOGIN" instead.
void wnd_database_import::applyStateRow(const QString &key, const QVariant &value)
{
    QMap<QString, QLineEdit *> texts{{QStringLiteral("NAMESPACE"), m_ui->m_txtNamespace}};
    if (m_kind.fileDatabase) {
        texts.insert(QStringLiteral("DATABASE_PATH"), m_ui->m_txtDatabasePath);
    } else if (m_kind.dataSource) {
        texts.insert(QStringLiteral("DSN"), m_ui->m_txtConnectionString);
        texts.insert(QStringLiteral("LOGIN"), m_ui->m_txtDatabaseLogin);
        texts.insert(importPasswordKey(m_kind), m_ui->m_txtDatabasePassword);
    } else {
        texts.insert(QStringLiteral("DATABASE_SERVER"), m_ui->m_txtDatabaseServer);
        texts.insert(QStringLiteral("DATABASE_NAME"), m_ui->m_txtDatabaseName);
        texts.insert(QStringLiteral("DATABASE_LOGIN"), m_ui->m_txtDatabaseLogin);
        texts.insert(QStringLiteral("DATABASE_PORT"), m_ui->m_txtDatabasePort);
        texts.insert(importPasswordKey(m_kind), m_ui->m_txtDatabasePassword);
    }
    const QMap<QString, QCheckBox *> checks{
        {QStringLiteral("DELETE_NAMESPACE"), m_ui->m_chkDeleteNamespace},
        {QStringLiteral("IMPORT_COMMENT"), m_ui->m_chkImportComment},
        {QStringLiteral("IMPORT_DEFAULT_VALUE"), m_ui->m_chkImportDefaultValue},
        {QStringLiteral("BOOST_OPTIONAL_DECORATION_FOR_NULL_VALUE"), m_ui->m_chkBoostOptionalForNullValue},
        {QStringLiteral("ORGANIZE_DIAGRAM_LAYOUT"), m_ui->m_chkOrganizeLayout}};
    // QMap::value() gives a null pointer for a missing key, which moves the search on to the next
    // branch. A key that no branch knows is ignored, so rows left from other settings do no harm
    // to the fields shown.
    if (QLineEdit *edit = texts.value(key))
        edit->setText(value.toString());
    else if (QCheckBox *check = checks.value(key))
        check->setChecked(value.toBool());
    else if (key == QLatin1String("RELATIONSHIP_DECORATION"))
        m_ui->m_cboDecoration->setCurrentIndex(
            m_ui->m_cboDecoration->findData(value.toInt(), tools::common_model::valueRole));
    else if (key == QLatin1String("RELATIONSHIP_COLLECTION"))
        m_ui->m_cboCollection->setCurrentIndex(
            m_ui->m_cboCollection->findData(value.toInt(), tools::common_model::valueRole));
    else if (key == QLatin1String("DB_TYPE") && m_kind.dataSource)
        // Exact text, case-sensitive; an unknown type selects none.
        m_ui->m_cboDatabaseType->setCurrentIndex(
            m_ui->m_cboDatabaseType->findText(value.toString(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    else if (key == importMappingKey)
        // A stored mapping that does not read leaves the one shown.
        (void)kz::KzArchive_FromString<type_mapping>::fromString(m_lstTypeMappingSqlToCpp, value.toString(), 1);
}

// Collects the rows of this kind's fields and then those common to all kinds, under the keys that
// applyStateRow() reads. The password field is left out in every branch; a new field needs a row
// here and a branch there.
QSqlError wnd_database_import::saveWndState()
{
    if (!m_pPlugin || !context::ctx_project::getProject())
        return QSqlError();
    const tools::wait_cursor waiting;
    plugin::settings_rows::type_rows rows;
    if (m_kind.fileDatabase) {
        rows.append({QStringLiteral("DATABASE_PATH"), m_ui->m_txtDatabasePath->text()});
    } else if (m_kind.dataSource) {
        // A connection string can carry a password of its own, so the text is stored with that
        // part taken out, while the field itself keeps it.
        rows.append({QStringLiteral("DSN"),
                     tools::connection_string_helper::withoutPassword(m_ui->m_txtConnectionString->text())});
        rows.append({QStringLiteral("LOGIN"), m_ui->m_txtDatabaseLogin->text()});
        // With no type selected an empty text is stored. It matches no entry on reading, so "none
        // selected" comes back as it was.
        rows.append({QStringLiteral("DB_TYPE"), m_ui->m_cboDatabaseType->currentIndex() < 0
                                                    ? QString()
                                                    : m_ui->m_cboDatabaseType->currentText()});
    } else {
        rows.append({QStringLiteral("DATABASE_SERVER"), m_ui->m_txtDatabaseServer->text()});
        rows.append({QStringLiteral("DATABASE_NAME"), m_ui->m_txtDatabaseName->text()});
        rows.append({QStringLiteral("DATABASE_LOGIN"), m_ui->m_txtDatabaseLogin->text()});
        rows.append({QStringLiteral("DATABASE_PORT"), m_ui->m_txtDatabasePort->text()});
    }
    rows.append({QStringLiteral("NAMESPACE"), m_ui->m_txtNamespace->text()});
    rows.append({QStringLiteral("DELETE_NAMESPACE"), m_ui->m_chkDeleteNamespace->isChecked()});
    rows.append({QStringLiteral("IMPORT_COMMENT"), m_ui->m_chkImportComment->isChecked()});
    rows.append({QStringLiteral("IMPORT_DEFAULT_VALUE"), m_ui->m_chkImportDefaultValue->isChecked()});
    rows.append({QStringLiteral("RELATIONSHIP_DECORATION"),
                 m_ui->m_cboDecoration->currentData(tools::common_model::valueRole).toInt()});
    rows.append({QStringLiteral("RELATIONSHIP_COLLECTION"),
                 m_ui->m_cboCollection->currentData(tools::common_model::valueRole).toInt()});
    rows.append({QStringLiteral("BOOST_OPTIONAL_DECORATION_FOR_NULL_VALUE"),
                 m_ui->m_chkBoostOptionalForNullValue->isChecked()});
    // The trailing 1 is the same argument that applyStateRow() passes when it reads the text; the
    // two calls have to change together.
    rows.append({importMappingKey, kz::KzArchive_ToString<type_mapping>::toString(m_lstTypeMappingSqlToCpp, 1)});
    rows.append({QStringLiteral("ORGANIZE_DIAGRAM_LAYOUT"), m_ui->m_chkOrganizeLayout->isChecked()});
    return plugin::settings_rows::save(stateGuid(), rows);
}

// The title is the plugin's name, or the kind's name as long as no plugin is set.
void wnd_database_import::warn(const QString &text)
{
    tools::prompter::current().warning(this, m_pPlugin ? m_pPlugin->getName() : m_kind.name, text);
}

// Checks the fields and fills the custom context that doBtnConnect() then opens. On false the user
// has been told why and the context has not been touched, since each check comes before clear().
bool wnd_database_import::fillConnection()
{
    context::ctx_custom *custom = kz::KzSingleton<context::ctx_custom>::getSingleton();
    if (m_kind.fileDatabase) {
        const QString path = m_ui->m_txtDatabasePath->text();
        if (path.isEmpty()) {
            warn(tr("Database path cannot be empty."));
            return false;
        }
        // The driver would make a new empty file at a mistyped path.
        if (!QFile::exists(path)) {
            warn(tr("Database path doesn't exist."));
            return false;
        }
        // A FIFO or a device would block the driver's first read.
        if (const QString special = context::notRegularFileProblem(path); !special.isEmpty()) {
            warn(special);
            return false;
        }
        // Cleared first so that a host, port or login from an earlier connection does not stay in
        // the context; a file database sets only the driver and the path.
        custom->clear();
        custom->m_sDriverName = m_kind.driver;
        custom->m_sDatabaseName = path;
        return true;
    }
    // Blanks are a text: the driver manager answers them.
    if (m_kind.dataSource && m_ui->m_txtConnectionString->text().isEmpty()) {
        warn(tr("DSN or connection string cannot be empty."));
        return false;
    }
    if (!m_kind.dataSource && m_ui->m_txtDatabaseServer->text().isEmpty()) {
        warn(tr("Database server address (IP) cannot be empty."));
        return false;
    }
    custom->clear();
    custom->m_sDriverName = m_kind.driver;
    custom->m_sUserName = m_ui->m_txtDatabaseLogin->text();
    custom->m_sPassword = m_ui->m_txtDatabasePassword->text();
    if (m_kind.dataSource) {
        // The whole DSN or connection string travels as the database name, and host and port stay
        // as clear() left them.
        custom->m_sDatabaseName = m_ui->m_txtConnectionString->text();
        return true;
    }
    custom->m_sHostName = m_ui->m_txtDatabaseServer->text();
    custom->m_sDatabaseName = m_ui->m_txtDatabaseName->text();
    custom->m_iPort = importPortNumber(m_ui->m_txtDatabasePort->text());
    return true;
}

// Drops the previous result, opens the connection, runs the reader of the kind and shows what it
// read. After a failed step the dialog is left with an empty collection, no tree and OK disabled,
// so an old selection cannot be imported by mistake.
void wnd_database_import::doBtnConnect()
{
    m_ui->m_btnOk->setEnabled(false);
    m_ui->m_btnCollapseSchema->hide();
    m_ui->m_btnExpandSchema->hide();
    m_ui->m_lstItemsToImport->clear();
    // clear() has just deleted the item this pointed to; the other tree methods take null to mean
    // that there is no tree.
    m_pRootItem = nullptr;
    if (m_pListOfTables) {
        // The parts of a table point at one another, so letting go of the collection alone would
        // not free them; terminate() has to come first.
        for (const auto &pair : *m_pListOfTables)
            if (pair.second)
                pair.second->terminate();
    }
    m_pListOfTables = std::make_shared<model::list_of_app_table>();
    if (!m_pPlugin || !fillConnection())
        return;

    const tools::wait_cursor waiting;
    // Set for the rest of the method, because the progress calls below process events: a close
    // event is ignored meanwhile, and the changes made while the tree is filled do not run the
    // check logic.
    const tools::scoped_in_event processing(m_bProcessing, true, -1);
    // Makes the context filled by fillConnection() the current one, so it has to come before
    // getDatabase() and last until the reader is done.
    const context::ctx_scoped scoped(kz::KzSingleton<context::ctx_custom>::getSingleton());
    QSqlError error;
    QSqlDatabase database = kz::KzSqlDatabase::getDatabase(error);
    if (!database.isOpen() || error.isValid()) {
        warn(tr("Error connecting to database :\n") + error.text());
        return;
    }
    // Disabled before any event is processed, so a second click during the read cannot enter this
    // method again and replace the collection in use.
    m_ui->m_btnConnect->setEnabled(false);
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    // A data source's reader is the one of the type chosen now; no type
    // chosen reads as 0, the generic reader.
    const plugin::schema_read reader =
        m_kind.dataSource ? m_kind.readerOfType(m_ui->m_cboDatabaseType->currentData(Qt::UserRole).toInt())
                          : m_kind.read;
    // Kept apart from m_pListOfTables until the read succeeds. A failed read may still hand over
    // some tables, which are terminated below and never reach the dialog.
    model::list_of_app_table_ptr tables;
    const kz_bool read = reader(&database, tables, [this](int iPercent) { doProcessState(iPercent); });
    if (read.getValue()) {
        m_pListOfTables = tables;
        updateView();
    } else {
        if (tables)
            for (const auto &pair : *tables)
                if (pair.second)
                    pair.second->terminate();
        warn(read.getDescription());
    }
    // Takes away the percentage that showProgress() wrote on the button.
    m_ui->m_btnConnect->setText(tr("Connect to database"));
    m_ui->m_btnConnect->setEnabled(true);
}

void wnd_database_import::doCboDatabaseTypeChanged(int)
{
    // The generic type, 0, shows the warning. With no selection the data is an invalid QVariant,
    // which also converts to 0, in line with the reader doBtnConnect() then picks.
    m_ui->m_txtWarning->setVisible(m_ui->m_cboDatabaseType->currentData(Qt::UserRole).toInt() == 0);
}

// Writes the percentage on the Connect button and processes events so that it is painted during a
// long read. User input is delivered as well, so callers must be ready for other slots to run in
// between.
void wnd_database_import::showProgress(int iPercent)
{
    m_ui->m_btnConnect->setText(tr("Connect to database") + QStringLiteral(" (") + QString::number(iPercent)
                                + QStringLiteral("%)"));
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// The read is the first half of the bar and building the tree the second: a reader at 80 percent
// shows as 40.
void wnd_database_import::doProcessState(int iPercent)
{
    showProgress(iPercent / 2);
}

// Rebuilds the tree from m_pListOfTables: root, then a schema level if there are several
// namespaces, then tables and views with their key, columns and relationships. Tables without a
// column list are passed over, both here and when the namespaces are gathered.
void wnd_database_import::updateView()
{
    QTreeWidget *tree = m_ui->m_lstItemsToImport;
    tree->clear();
    m_pRootItem = nullptr;
    if (!m_pListOfTables)
        return;
    tree->setUpdatesEnabled(false);
    const QString &images = m_kind.resourcePrefix;
    m_pRootItem = newImportItem(nullptr, item_root,
                                tr("List of tables and views to import (click on this root item to check or "
                                   "uncheck all children)"),
                                images + QStringLiteral("database.png"), true);
    tree->addTopLevelItem(m_pRootItem);
    m_pRootItem->setExpanded(true);
    const long count = m_pListOfTables->count();

    QStringList namespaces;
    for (const auto &pair : *m_pListOfTables)
        if (pair.second && pair.second->getListOfColumns() && !namespaces.contains(pair.second->getNamespace()))
            namespaces << pair.second->getNamespace();
    QMap<QString, QTreeWidgetItem *> schemaItems;
    // With a single namespace the extra level would only add a click, so schemaItems stays empty
    // and the tables go directly under the root. The code that walks the tree has to handle both
    // shapes.
    if (namespaces.count() > 1) {
        namespaces.sort(Qt::CaseSensitive);
        m_ui->m_btnCollapseSchema->show();
        m_ui->m_btnExpandSchema->show();
        for (const QString &name : namespaces) {
            QTreeWidgetItem *schema = newImportItem(m_pRootItem, item_schema, QStringLiteral("{} ") + name,
                                                    images + QStringLiteral("schema.png"), true);
            schema->setExpanded(true);
            schemaItems.insert(name, schema);
        }
    }

    // An empty mapping, so the types shown are those found without the user's own mapping, and
    // editing the mapping list does not change the tree.
    const plugin::generic_importer::type_mapping noMapping;
    long shown = 0;
    for (long index = 0; index < count; ++index) {
        const model::app_table_ptr table = m_pListOfTables->getByPosition(index);
        if (!table || !table->getListOfColumns())
            continue;
        // Continues from the 50 percent where the read ended. With 4 tables the steps are 50, 62,
        // 75 and 87; for the second one, (4 + 1) * 100 / 8 gives 62.
        showProgress(static_cast<int>(count == 0 ? 100 : (count + shown) * 100 / (2 * count)));
        ++shown;
        // Falls back to the root when there is no schema level.
        QTreeWidgetItem *parent = schemaItems.value(table->getNamespace(), m_pRootItem);
        const QString text = table->getNamespace().isEmpty()
                                 ? table->getName()
                                 : table->getNamespace() + QLatin1Char('.') + table->getName();
        QTreeWidgetItem *tableItem =
            newImportItem(parent, table->getIsView() ? item_view : item_table, text,
                          images + (table->getIsView() ? QStringLiteral("view.png") : QStringLiteral("table.png")),
                          true);
        // The link back to the collection: fileListOfTables() finds the table by this key. A
        // position would not do, since the rows are sorted below and removing a table shifts the
        // ones after it.
        tableItem->setData(0, Qt::UserRole + 1, qlonglong(m_pListOfTables->getKeyByPosition(index)));
        const model::app_primary_key_ptr key = table->getPrimaryKey();
        if (key && key->getListColumns() && key->getListColumns()->count() > 0) {
            QTreeWidgetItem *keyItem = newImportItem(
                tableItem, item_primary_key,
                key->getName() + QStringLiteral(" : ")
                    + plugin::generic_importer::getPropertyType(key->getListColumns(), noMapping),
                images + QStringLiteral("primary_key.png"), false);
            keyItem->setData(0, Qt::UserRole + 1, qlonglong(qHash(key->getName(), 0)));
        }
        // The list holds only plain columns. Those of the primary key appear in the key's row
        // above, and those of a foreign key in the relationship rows below.
        for (const auto &pair : *table->getListOfColumns()) {
            if (!pair.second)
                continue;
            QTreeWidgetItem *columnItem = newImportItem(
                tableItem, item_column,
                pair.second->getName() + QStringLiteral(" : ")
                    + plugin::generic_importer::getPropertyType(pair.second, noMapping),
                images + QStringLiteral("column.png"), false);
            columnItem->setData(0, Qt::UserRole + 1, qlonglong(qHash(pair.second->getName(), 0)));
        }
        if (const model::list_of_app_foreign_key_ptr relations = table->getListOfRelations()) {
            for (const auto &pair : *relations) {
                if (!pair.second)
                    continue;
                QTreeWidgetItem *relationItem = newImportItem(
                    tableItem, item_relationship,
                    pair.second->getName() + QStringLiteral(" : ")
                        + plugin::generic_importer::getPropertyType(pair.second, noMapping),
                    images + QStringLiteral("relationship.png"), false);
                relationItem->setData(0, Qt::UserRole + 1, qlonglong(qHash(pair.second->getName(), 0)));
            }
        }
    }
    for (QTreeWidgetItem *schema : std::as_const(schemaItems)) {
        // The count is added only now, when all tables are in place: a schema "sales" with 12
        // tables reads "{} sales (12)".
        schema->setText(0, schema->text(0) + QStringLiteral(" (") + QString::number(schema->childCount())
                               + QLatin1Char(')'));
        schema->sortChildren(0, Qt::AscendingOrder);
    }
    // Sorting reaches only direct children, which is why each schema was sorted on its own above.
    // No sort is asked for inside a table, where the key comes first, then columns, then
    // relationships.
    m_pRootItem->sortChildren(0, Qt::AscendingOrder);
    tree->setUpdatesEnabled(true);
}

// Passes a check state down from the root or a schema to the tables below, then updates the OK
// button. Nothing is passed upwards, so a root can stay checked above an unchecked table; the
// table's own state is what counts.
void wnd_database_import::doTreeItemChanged(QTreeWidgetItem *item, int)
{
    // Each setData() below emits itemChanged again; without this guard every child would start its
    // own pass and its own update of the button.
    static bool bInEvent = false;
    if (bInEvent || m_bProcessing || !item)
        return;
    const tools::scoped_in_event inEvent(bInEvent, true, -1);
    const tools::wait_cursor waiting;
    const QVariant state = item->data(0, Qt::CheckStateRole);
    if (item == m_pRootItem) {
        for (int index = 0; index < item->childCount(); ++index) {
            QTreeWidgetItem *child = item->child(index);
            child->setData(0, Qt::CheckStateRole, state);
            // The nested signals are held back, so the tables under a schema have to be set here
            // too.
            if (child->type() == item_schema)
                for (int inner = 0; inner < child->childCount(); ++inner)
                    child->child(inner)->setData(0, Qt::CheckStateRole, state);
        }
    } else if (item->type() == item_schema) {
        for (int index = 0; index < item->childCount(); ++index)
            item->child(index)->setData(0, Qt::CheckStateRole, state);
    }
    updateBtnOkStatus();
}

// Enables OK as soon as one table or view is checked. Boxes of the root and of schemas are not
// asked, since a checked schema may have had all its tables unchecked again.
void wnd_database_import::updateBtnOkStatus()
{
    m_ui->m_btnOk->setEnabled(false);
    if (!m_pRootItem)
        return;
    for (int index = 0; index < m_pRootItem->childCount(); ++index) {
        QTreeWidgetItem *child = m_pRootItem->child(index);
        const bool schema = child->type() == item_schema;
        // One loop serves both tree shapes: a schema with 3 tables is walked 3 times, a table
        // directly under the root once, testing itself.
        for (int inner = 0; inner < (schema ? child->childCount() : 1); ++inner) {
            if ((schema ? child->child(inner) : child)->checkState(0) == Qt::Checked) {
                m_ui->m_btnOk->setEnabled(true);
                return;
            }
        }
    }
}

void wnd_database_import::setSchemaItemsExpanded(bool expanded)
{
    const tools::wait_cursor waiting;
    if (!m_pRootItem)
        return;
    for (int index = 0; index < m_pRootItem->childCount(); ++index)
        if (m_pRootItem->child(index)->type() == item_schema)
            m_pRootItem->child(index)->setExpanded(expanded);
}

void wnd_database_import::doBtnCollapseSchema()
{
    setSchemaItemsExpanded(false);
}

void wnd_database_import::doBtnExpandSchema()
{
    setSchemaItemsExpanded(true);
}

// Copies the options from the widgets into members, so the import can read them after the dialog
// is done, and cuts the collection down by the unchecked tables.
void wnd_database_import::doBtnOk()
{
    const tools::wait_cursor waiting;
    if (!m_pPlugin)
        return;
    // Nothing has been read, so the dialog closes without being accepted; close() saves the fields
    // through closeEvent().
    if (!m_pRootItem || !m_pListOfTables) {
        m_pListOfTables.reset();
        close();
        return;
    }
    m_bDeleteNamespace = m_ui->m_chkDeleteNamespace->isChecked();
    m_bImportComment = m_ui->m_chkImportComment->isChecked();
    m_bImportDefaultValue = m_ui->m_chkImportDefaultValue->isChecked();
    m_bBoostOptionalForNullValue = m_ui->m_chkBoostOptionalForNullValue->isChecked();
    m_bOrganizeLayout = m_ui->m_chkOrganizeLayout->isChecked();
    m_sNamespace = m_ui->m_txtNamespace->text();
    m_eDecoration = m_ui->m_cboDecoration->currentData(tools::common_model::valueRole).toInt();
    m_eCollection = m_ui->m_cboCollection->currentData(tools::common_model::valueRole).toInt();
    // Has to come before saveWndState(), which stores the mapping taken over here.
    fileListTypeMapping();
    fileListOfTables(m_pRootItem);
    (void)saveWndState(); // remembers the fields for next time; the import reads them from memory
    accept();
}

// Walks the items below the given one, entering schema items by recursion. A checked table gets
// the root namespace as meta data, and an unchecked one is terminated and removed from the
// collection.
void wnd_database_import::fileListOfTables(QTreeWidgetItem *item)
{
    for (int index = 0; index < item->childCount(); ++index) {
        QTreeWidgetItem *child = item->child(index);
        if (child->type() == item_schema) {
            fileListOfTables(child);
            continue;
        }
        // The key was widened from long to qlonglong when it was stored, so casting it back loses
        // nothing.
        const long key = static_cast<long>(child->data(0, Qt::UserRole + 1).toLongLong());
        // The row of a removed table stays in the tree, so its key may no longer be in the
        // collection.
        if (!m_pListOfTables->contains(key))
            continue;
        const model::app_table_ptr table = m_pListOfTables->getByKey(key);
        if (child->checkState(0) == Qt::Checked) {
            table->setMetaData(QStringLiteral("TABLE_ROOT_NAMESPACE"), m_ui->m_txtNamespace->text());
        } else {
            // Terminated before it is removed, to break the links between its parts while the
            // collection still holds it.
            table->terminate();
            m_pListOfTables->removeByKey(key);
        }
    }
}

// Reached by the Cancel button and the window's close button. accept() does not deliver a close
// event here, so doBtnOk() saves the fields itself.
void wnd_database_import::closeEvent(QCloseEvent *event)
{
    // The read is still on the stack below this event and uses the dialog's widgets, so the close
    // is refused until it ends.
    if (m_bProcessing) {
        event->ignore();
        return;
    }
    fileListTypeMapping();
    (void)saveWndState(); // remembers the fields for next time, best effort
    QDialog::closeEvent(event);
}

void wnd_database_import::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The editor is made in init(), after the constructor has already set a size, so it is tested
    // before use.
    if (m_pTypeMappingEditor)
        m_pTypeMappingEditor->resizeTableWidget();
}

void wnd_database_import::doClickBtnHelpManual()
{
    // The name that serves as the window's object name also selects the manual page.
    tools::help_manual::open(m_kind.windowName);
}

void wnd_database_import::doBtnDatabasePath()
{
    const QString chosen = tools::prompter::current().openFileName(this, QString(), QString(), QString());
    // An empty result means that the user cancelled, and the path already entered is kept.
    if (!chosen.isEmpty())
        m_ui->m_txtDatabasePath->setText(QDir::toNativeSeparators(chosen));
}

} // namespace view
