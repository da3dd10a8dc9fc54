/*
 * Shows the stored versions of a project in a table and writes a chosen one as XML or JSON text
 * next to the project file. The table is filled from the database when the dialog is built, and
 * each export button carries the id of its row's record. A click leads through senderHistoric(),
 * which turns that id back into a record, and exportTarget(), which supplies folder and base name,
 * to writeExportFile(). These steps warn the user themselves, so a caller just stops when one
 * fails. setProject() has to be called before an export, since the target folder comes from the
 * project.
 */
#include "tag_project_state.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/project.h"
#include "core/model/project/project_historic.h"
#include "core/model/support/bounded_inflate.h"
#include "core/tools/event_filter.h"
#include "core/tools/help_manual.h"
#include "core/tools/prompter.h"
#include "core/tools/wait_cursor.h"
#include "core/view/project_tree/dialog_help.h"
#include "core/view/project_tree/project_file_name.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QTimer>

namespace view {

namespace {

// Name of the button property that holds the record's id; fillTable() writes it and
// senderHistoric() reads it.
const char *const historicRowIdProperty = "TVL_TABLE_KEY_ROW_ID";
const int historicKeyRole = Qt::UserRole + 1;

} // namespace

tag_project_state::tag_project_state(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    m_ui.setupUi(this);
    init();
}

tag_project_state::~tag_project_state() = default;

void tag_project_state::warn(const QString &text)
{
    tools::prompter::current().warning(this, QStringLiteral("Tavrelo"), text);
}

void tag_project_state::init()
{
    connect(m_ui.m_btnOk, &QPushButton::clicked, this, &tag_project_state::doBtnOk);
    connect(m_ui.m_btnCancel, &QPushButton::clicked, this, &QDialog::close);
    connect(m_ui.m_btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(m_ui.m_tabTagProject, &QTabWidget::currentChanged, this,
            &tag_project_state::doCurrentTabChanged);
    connectHelpManual(this, m_ui.m_btnHelpManual, &tag_project_state::doClickBtnHelpManual);
    initTable();
    fillTable();
    // The widths depend on the final size of the table, which is not settled while the dialog is
    // being built, so the columns are fitted once more shortly afterwards.
    QTimer::singleShot(200, this, &tag_project_state::doResizeTable);
    if (!m_eventFilter) {
        // The dialog is the filter's parent and deletes it.
        m_eventFilter = new tools::event_filter(this);
        m_ui.m_lstHistoric->verticalScrollBar()->installEventFilter(m_eventFilter);
        // A scroll bar that appears or vanishes changes the room left for the columns without
        // resizing the dialog.
        connect(m_eventFilter, &tools::event_filter::onVisibilityChanged, this,
                &tag_project_state::doVScrollVisibilityChanged);
    }
}

void tag_project_state::initTable()
{
    QTableWidget *table = m_ui.m_lstHistoric;
    table->clear();
    // clear() empties the cells but keeps the rows, so they are removed separately.
    table->setRowCount(0);
    table->setAlternatingRowColors(true);
    table->verticalHeader()->setVisible(false);
    table->setColumnCount(7);
    table->setHorizontalHeaderLabels({QStringLiteral("[ID]"), tr("Date"), tr("Tag"), tr("Comment"),
                                      tr("XML"), tr("JSON"), tr("File")});
    table->setColumnHidden(0, true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

// Can be called again to reload: it starts from an empty table and a new collection. If loading
// fails, the table stays empty and the tab keeps its former title.
void tag_project_state::fillTable()
{
    initTable();
    // Kept as a member because the text exports later look up their record in this collection.
    m_historic = std::make_shared<type_list_of_historic>();
    const QSqlError error = fetchAllHistoric(*m_historic);
    if (error.isValid()) {
        warn(QCoreApplication::translate("QDialog", "Error loading all project historics :\n")
             + error.text());
        return;
    }
    m_ui.m_tabTagProject->setTabText(1, tr("Historic") + QStringLiteral(" (")
                                            + QString::number(m_historic->count())
                                            + QStringLiteral(")"));

    QTableWidget *table = m_ui.m_lstHistoric;
    const auto addButton = [this, table](int row, int column, const QString &icon,
                                         const QString &tip, long id, void (tag_project_state::*slot)()) {
        auto *button = new QPushButton(QIcon(icon), QString(), table);
        button->setToolTip(tip);
        button->setProperty(historicRowIdProperty, QVariant::fromValue<qlonglong>(id));
        connect(button, &QPushButton::clicked, this, slot);
        table->setCellWidget(row, column, button);
    };
    const auto addText = [table](int row, int column, const QString &text) {
        auto *item = new QTableWidgetItem(text);
        item->setToolTip(text);
        table->setItem(row, column, item);
    };
    for (long i = 0; i < m_historic->count(); ++i) {
        const std::shared_ptr<model::project_historic> historic = m_historic->getByPosition(i);
        if (!historic)
            continue;
        // The row is taken from the table and not from `i`, so a skipped null record leaves no
        // gap.
        const int row = table->rowCount();
        table->insertRow(row);
        auto *key = new QTableWidgetItem();
        key->setData(historicKeyRole, QVariant::fromValue<qlonglong>(historic->getId()));
        table->setItem(row, 0, key);
        addText(row, 1, historic->getDateCreation().toString(QStringLiteral("dd/MM/yyyy hh:mm")));
        addText(row, 2, historic->getTag());
        addText(row, 3, historic->getComment());
        addButton(row, 4, QStringLiteral(":/images/xml.png"),
                  tr("Export project version to XML file"), historic->getId(),
                  &tag_project_state::doBtnExportToXml);
        // Versions stored without JSON get no JSON button. The XML button has no such test,
        // because exportToString() can fall back on the plain text of older records.
        if (!historic->getSerializedJson().isEmpty())
            addButton(row, 5, QStringLiteral(":/images/json.png"),
                      tr("Export project version to JSON file"), historic->getId(),
                      &tag_project_state::doBtnExportToJson);
        addButton(row, 6, QStringLiteral(":/images/project.png"),
                  tr("Export project version to database file"), historic->getId(),
                  &tag_project_state::doBtnExportToFile);
    }
}

QSqlError tag_project_state::fetchAllHistoric(type_list_of_historic &list)
{
    const kz::KzSqlQuery query =
        kz::KzSqlQuery().orderDesc(QStringLiteral("t_project_historic.dt_creation"));
    return kz::dao::fetch_by_query(query, list);
}

// Fits date and buttons to their contents and splits what is left between tag and comment. With
// 700 pixels available and 210 taken by columns 1, 4, 5 and 6, the rest is 490 and both get 245.
void tag_project_state::resizeTable()
{
    QTableWidget *table = m_ui.m_lstHistoric;
    if (!table)
        return;
    table->resizeRowsToContents();
    // Has to come first, as the widths read below are the ones it sets.
    table->resizeColumnsToContents();
    int available = table->width() - 5;
    if (table->verticalScrollBar()->isVisible())
        available -= table->verticalScrollBar()->width();
    const int rest = available - table->columnWidth(1) - table->columnWidth(4)
                     - table->columnWidth(5) - table->columnWidth(6);
    // In a very narrow table tag and comment keep the width of their contents instead of shrinking
    // to nothing or to a negative width.
    if (rest > 10) {
        table->setColumnWidth(2, rest / 2);
        table->setColumnWidth(3, rest / 2);
    }
}

// Works only inside a slot started by a button's click, because sender() is null otherwise. The
// missing sender and the missing property both end up as id 0, which stands for no record.
std::shared_ptr<model::project_historic>
tag_project_state::senderHistoric(const type_list_of_historic *list)
{
    const long id = sender() ? sender()->property(historicRowIdProperty).toLongLong() : 0;
    if (id == 0) {
        warn(QCoreApplication::translate("QDialog", "Cannot get project historic id"));
        return nullptr;
    }
    std::shared_ptr<model::project_historic> historic =
        list ? list->getByKey(id) : nullptr;
    if (!historic || historic->getId() == 0) {
        warn(QCoreApplication::translate("QDialog", "Cannot get project historic"));
        return nullptr;
    }
    return historic;
}

// The two results are meant for use only when true is returned. The project's key is its file
// path, from which the folder is taken.
bool tag_project_state::exportTarget(QString &directory, QString &baseName)
{
    if (!m_project) {
        warn(QCoreApplication::translate("QDialog", "Project is empty"));
        return false;
    }
    directory = QFileInfo(m_project->getKey()).absolutePath();
    if (directory.isEmpty()) {
        warn(QCoreApplication::translate("QDialog", "Cannot get project directory"));
        return false;
    }
    QString nameError;
    baseName = projectFileBaseName(*m_project, nameError);
    if (!nameError.isEmpty()) {
        warn(nameError);
        return false;
    }
    return true;
}

bool tag_project_state::writeExportFile(const QString &path, const QByteArray &bytes,
                                        QIODevice::OpenMode mode)
{
    // QSaveFile writes to a temporary file and puts it in place on commit(). Leaving without a
    // commit discards the data and keeps a file already at `path` unchanged.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | mode)) {
        warn(QStringLiteral("An error occurred opening file : ") + path);
        return false;
    }
    // Buffered bytes are flushed here: a failure while closing would not
    // stop the commit from replacing the file.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        warn(QCoreApplication::translate("QDialog", "An error occurred writing file : ") + path);
        return false;
    }
    return true;
}

// The callers set exactly one of the two flags; with both set, XML would win. It has to be called
// directly from the button's slot, since senderHistoric() depends on sender().
void tag_project_state::exportToString(bool toXml, bool toJson)
{
    const std::shared_ptr<model::project_historic> historic = senderHistoric(m_historic.get());
    QString directory;
    QString base;
    if (!historic || !exportTarget(directory, base))
        return;

    tools::wait_cursor waiting;
    const QString extension = toXml ? QStringLiteral(".xml") : QStringLiteral(".json");
    const QString stamp =
        base + QStringLiteral("_") + historic->getDateCreation().toString(QStringLiteral("yyyyMMddhhmmss"));
    QString path = QDir(directory).absoluteFilePath(stamp + extension);
    // Never picks the name of an existing file. With S as the 14-digit creation time and base
    // "shop", a present shop_S.xml leads to shop_S(1).xml, then shop_S(2).xml.
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = QDir(directory).absoluteFilePath(stamp + QStringLiteral("(%1)").arg(n) + extension);
    // The base name derives from the project, so the finished path is checked to still lie in the
    // project's folder before anything is written.
    if (!isPathInFolder(path, directory)) {
        warn(projectNameError(*m_project));
        return;
    }

    QString text;
    // Records without a version string keep their XML as plain text, so it must not go through
    // decompression.
    if (toXml && historic->getTvlVersionAsString().isEmpty()) {
        text = historic->getSerialized();
    } else {
        QString inflateFailure;
        const QByteArray serialized = toXml ? historic->getSerializedXml() : historic->getSerializedJson();
        const QByteArray inflated = model::boundedUncompress(serialized, inflateFailure);
        // An empty result is a failure only if there was something to decompress; an empty stored
        // state simply gives an empty text.
        if (inflated.isEmpty() && !serialized.isEmpty()) {
            warn(QStringLiteral("Cannot uncompress the project state (%1)").arg(inflateFailure));
            return;
        }
        text = QString::fromUtf8(inflated);
    }

    // Text mode turns line ends into those of the platform.
    if (!writeExportFile(path, text.toUtf8(), QIODevice::Text))
        return;
    if (toXml)
        tools::prompter::current().information(
            this, QStringLiteral("Tavrelo"), QStringLiteral("Project exported to XML file :\n") + path);
    else if (toJson)
        tools::prompter::current().information(
            this, QStringLiteral("Tavrelo"), QStringLiteral("Project exported to JSON file :\n") + path);
}

void tag_project_state::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    resizeTable();
}

void tag_project_state::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only once the dialog is shown does isVisible() on the scroll bar say whether its width must
    // be deducted.
    resizeTable();
}

void tag_project_state::doResizeTable()
{
    resizeTable();
}

void tag_project_state::doBtnExportToXml()
{
    exportToString(true, false);
}

void tag_project_state::doBtnExportToJson()
{
    exportToString(false, true);
}

void tag_project_state::doCurrentTabChanged(int)
{
    // The table may get its real size only when its tab comes to the front.
    resizeTable();
}

void tag_project_state::doVScrollVisibilityChanged(QObject *, bool)
{
    resizeTable();
}

void tag_project_state::doClickBtnHelpManual()
{
    tools::help_manual::open(QStringLiteral("tag_project_state"));
}

} // namespace view
