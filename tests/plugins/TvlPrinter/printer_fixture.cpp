/*
 * Builds a small shop project, loads it into a main window and gives the printing tests ways to
 * set up, run and inspect the plug-in. The constructor writes the project first and loads it last.
 * After that, settings go straight into the project file through SQL, while run() and hosted() go
 * through the window. Database rows and plug-in are both found by the same GUID. Results are read
 * from the stored rows, the files around the project and the prompter's recorded calls.
 */
#include "printer_fixture.h"

#include "core/model/project/entity.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/base_interface.h"
#include "core/view/diagram/scene.h"
#include "plugin_project_fixture.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QtTest>

namespace printer_test {

namespace {

QString printerFixtureGuid()
{
    return QString::fromLatin1(plugin::guid::printer);
}

} // namespace

shop_window::shop_window() : diagram(QStringLiteral("Shop"))
{
    // The entities are saved first because the relation and the boxes refer to them. load() comes
    // last so that the window sees all of it.
    const model::entity_ptr customer = diagram.saveEntity(QStringLiteral("shop"), QStringLiteral("Customer"));
    const model::entity_ptr order = diagram.saveEntity(QStringLiteral("shop"), QStringLiteral("Order"));
    diagram.saveRelation(order, QStringLiteral("customer"), customer, true);
    diagram.saveComment(QStringLiteral("Orders are kept ten years"));
    diagram.placeBox(customer, 40, 30);
    diagram.placeBox(order, 420, 230);
    diagram.load();
}

void shop_window::storeRows(const QStringList &rows) const
{
    const context_test::file_probe probe(diagram.path());
    for (const QString &row : rows) {
        // Only the first '=' separates, so "A=b=c" gives the key A and the value "b=c". A value
        // may therefore contain the sign, but a key may not.
        const QString key = row.section(QLatin1Char('='), 0, 0);
        const QString value = row.section(QLatin1Char('='), 1);
        // Quotation marks in the value are doubled for SQL, so a folder name with an apostrophe is
        // stored as given.
        QVERIFY(probe.exec(QStringLiteral("INSERT INTO t_plugin_params (plugin_guid, param_key, param_value) "
                                          "VALUES ('%1', '%2', '%3')")
                               .arg(printerFixtureGuid(), key, QString(value).replace(QLatin1Char('\''), QStringLiteral("''")))));
    }
}

void shop_window::storeSettings(const QString &pngDirectory, const QString &pdfDirectory) const
{
    // The old rows go first; otherwise the new ones would stand beside them.
    QVERIFY(context_test::file_probe(diagram.path())
                .exec(QStringLiteral("DELETE FROM t_plugin_params WHERE plugin_guid = '") + printerFixtureGuid()
                      + QStringLiteral("'")));
    // The test is for null, not for empty: an empty but non-null directory switches the picture on
    // with an empty path.
    storeRows({QStringLiteral("PRINTER_PNG=") + (pngDirectory.isNull() ? QStringLiteral("0") : QStringLiteral("1")),
               QStringLiteral("PRINTER_PDF=") + (pdfDirectory.isNull() ? QStringLiteral("0") : QStringLiteral("1")),
               QStringLiteral("PRINTER_PNG_FILE_PATH=") + pngDirectory,
               QStringLiteral("PRINTER_PDF_FILE_PATH=") + pdfDirectory});
}

QStringList shop_window::storedRows() const
{
    return tvltest::storedPluginRows(diagram.path(), printerFixtureGuid());
}

QString shop_window::folder(const QString &name) const
{
    const QString path = QDir(location()).filePath(name);
    QDir().mkpath(path);
    return path;
}

QString shop_window::location() const
{
    return QFileInfo(diagram.path()).absolutePath();
}

QStringList shop_window::filesAround() const
{
    const QDir root(location());
    const QString project = QFileInfo(diagram.path()).fileName();
    QStringList found;
    // Hidden entries are included so that a stray one is noticed as well.
    QDirIterator each(root.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                      QDirIterator::Subdirectories);
    while (each.hasNext()) {
        const QString relative = root.relativeFilePath(each.next());
        // Compares the start of the relative path, which also drops names that continue the
        // project's file name, such as its journal. A file of the same name in a subfolder stays
        // in the list, as its path begins with the folder.
        if (!relative.startsWith(project))
            found << relative;
    }
    // QDirIterator promises no order, and callers need a fixed one to compare lists.
    found.sort();
    return found;
}

plugin::base_interface *shop_window::hosted() const
{
    return view::main_wnd_test_access::plugin(*diagram.window, printerFixtureGuid());
}

void shop_window::run() const
{
    QAction *action = main_wnd_test::pluginRunAction(*diagram.window, printerFixtureGuid());
    // Stops here when the window has no entry for the plug-in, before the pointer is used.
    QVERIFY(action);
    action->trigger();
}

QStringList shop_window::pluginErrors() const
{
    QStringList texts;
    for (const auto &call : diagram.installation.prompter.calls)
        if (call.kind == QLatin1String("critical") && call.title == QLatin1String("Plugin error"))
            texts << call.text;
    return texts;
}

QSize shop_window::sceneSize() const
{
    const QRectF area = diagram.scene()->sceneRect();
    return QSize(qRound(area.width()), qRound(area.height()));
}

QString pdfInfo(const QString &file)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    // Also false when the program cannot be started, so a missing tool gives an empty text. The
    // limit is two minutes.
    if (!info.waitForFinished(120000))
        return QString();
    return QString::fromUtf8(info.readAllStandardOutput());
}

} // namespace printer_test
