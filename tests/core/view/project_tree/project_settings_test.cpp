// The project settings dialog: each field reaches its column when it loses
// focus, the shared type lists take a stored type they lack, and a refused
// write is shown.
#include "history_fixture.h"

#include "core/model/project/project_params.h"
#include "core/tools/common_model.h"
#include "core/view/project_tree/project_settings.h"
#include "support/recording_prompter.h"
#include "support/test_registry.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QStandardItemModel>

namespace {

// sendEvent delivers the event before it returns, so whatever the field does on losing focus is
// done when the caller goes on. The dialog need not be shown or hold the real focus.
void loseFocus(QWidget *field)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(field, &out);
}

// Reads the project file through a probe of its own, so the result is what was stored, not what
// the dialog holds. The column name is pasted into the SQL, so pass plain column names.
QString projectSettingsColumn(const history_test::history_project &shop, const QString &column)
{
    return context_test::file_probe(shop.project->getKey())
        .value("SELECT " + column + " FROM t_project_params")
        .toString();
}

} // namespace

class ProjectSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void aFieldIsStoredWhenItLosesFocus_data();
    void aFieldIsStoredWhenItLosesFocus();
    void aStoredTypeMissingFromTheSharedListIsAddedLast();
    void aRefusedWriteIsShown();
};

void ProjectSettingsTest::aFieldIsStoredWhenItLosesFocus_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");

    QTest::newRow("default namespace") << "m_txtDefaultEntityNamespace" << "default_entity_namespace"
                                       << "shop::model";
    QTest::newRow("table prefix") << "m_txtTableNamePrefix" << "table_name_prefix" << "db.t_";
    QTest::newRow("table suffix") << "m_txtTableNameSuffix" << "table_name_suffix" << "_tab";
    QTest::newRow("key prefix") << "m_txtPrimaryKeyPrefix" << "primary_key_prefix" << "pk_";
    // An empty value tells the test to leave the widget alone and to expect the text it already
    // shows.
    QTest::newRow("key suffix, unchanged, overwrites what is behind it")
        << "m_txtPrimaryKeySuffix" << "primary_key_suffix" << "";
    QTest::newRow("key type") << "m_cboDefaultPrimaryKeyType" << "default_primary_key_type"
                              << "QString";
    QTest::newRow("property type, unchanged, overwrites what is behind it")
        << "m_cboDefaultPropertyType" << "default_property_type" << "";
}

void ProjectSettingsTest::aFieldIsStoredWhenItLosesFocus()
{
    QFETCH(QString, field);
    QFETCH(QString, column);
    QFETCH(QString, value);
    // Declared before the dialog, so it is in place while the dialog is built and, as locals are
    // destroyed in reverse order, outlives it.
    tvltest::recording_prompter prompter;
    history_test::history_project shop;
    view::project_settings dialog;
    QWidget *widget = dialog.findChild<QWidget *>(field);
    QString expected = value;
    if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        if (value.isEmpty())
            expected = line->text();
        else
            line->setText(value);
    } else if (auto *box = qobject_cast<QComboBox *>(widget)) {
        if (value.isEmpty())
            expected = box->currentText();
        else
            box->setCurrentText(value);
    }
    // Runs after the dialog is built, so the dialog cannot have loaded this text. For the
    // unchanged key suffix the column must go from 'written behind' back to the text shown, which
    // proves that losing focus writes even without an edit.
    QVERIFY(context_test::file_probe(shop.project->getKey())
                .exec("UPDATE t_project_params SET " + column + " = 'written behind'"));

    loseFocus(widget);

    QCOMPARE(projectSettingsColumn(shop, column), expected);
    // Storing one of these fields neither asks for a project reload nor shows a message.
    QVERIFY(!dialog.getNeedToReloadProject());
    QCOMPARE(prompter.calls.size(), 0);
}

void ProjectSettingsTest::aStoredTypeMissingFromTheSharedListIsAddedLast()
{
    tvltest::recording_prompter prompter;
    history_test::history_project shop;
    // The type is stored before the dialog exists, because the dialog must find it while filling
    // its box. A result that is not valid means there was no error.
    QVERIFY(!shop.project->getParams()->setDefaultPrimaryKeyType(QStringLiteral("int")).isValid());

    view::project_settings dialog;

    const auto *box = dialog.findChild<QComboBox *>(QStringLiteral("m_cboDefaultPrimaryKeyType"));
    QCOMPARE(box->currentText(), QStringLiteral("int"));
    QCOMPARE(box->currentIndex(), box->count() - 1);
    // The new entry must be in the model that common_model hands out, not just in this dialog's
    // box.
    QStandardItemModel *shared = tools::common_model::getModelIdType();
    QCOMPARE(shared->item(shared->rowCount() - 1)->text(), QStringLiteral("int"));
    QCOMPARE(projectSettingsColumn(shop, QStringLiteral("default_primary_key_type")),
             QStringLiteral("int"));
}

void ProjectSettingsTest::aRefusedWriteIsShown()
{
    tvltest::recording_prompter prompter;
    history_test::history_project shop;
    view::project_settings dialog;
    // The trigger comes after the dialog is built, so it meets the write made on losing focus.
    // RAISE(ABORT) makes SQLite undo the update and report the given text, which the warning must
    // pass on.
    QVERIFY(context_test::file_probe(shop.project->getKey())
                .exec("CREATE TRIGGER refuse BEFORE UPDATE ON t_project_params BEGIN "
                      "SELECT RAISE(ABORT, 'params are read-only'); END"));
    auto *prefix = dialog.findChild<QLineEdit *>(QStringLiteral("m_txtTableNamePrefix"));
    prefix->setText(QStringLiteral("x_"));

    loseFocus(prefix);

    QCOMPARE(prompter.texts("warning").size(), 1);
    QVERIFY2(prompter.texts("warning").first().startsWith("Error saving project settings :\n"),
             qPrintable(prompter.texts("warning").first()));
    QVERIFY(prompter.texts("warning").first().contains("params are read-only"));
    // The column still holds the prefix from before the edit, so "x_" never reached the file.
    QCOMPARE(projectSettingsColumn(shop, QStringLiteral("table_name_prefix")), QStringLiteral("t_"));
}

// The moc include that follows is needed because the Q_OBJECT class is declared in this source
// file and not in a header.
TVL_TEST_CLASS(ProjectSettingsTest);
#include "project_settings_test.moc"
