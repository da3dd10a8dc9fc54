// The installation settings dialog: switches stored when clicked, the path
// and the widths at close, the reload it asks for, and refused writes shown.
#include "global_fixture.h"

#include "core/context/ctx_global.h"
#include "core/model/settings/global_params.h"
#include "core/view/project_tree/global_settings.h"
#include "support/recording_prompter.h"
#include "support/test_registry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using global_settings_database = global_test::global_database;

// Every test opens a new global database before it builds the dialog, since the dialog takes its
// values from there. Results are read back from the settings row through a second connection,
// which shows what was written and not what the widgets hold.
class GlobalSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void switchesAreStoredWhenClicked_data();
    void switchesAreStoredWhenClicked();
    void widthsAreStoredAtCloseWhenChanged_data();
    void widthsAreStoredAtCloseWhenChanged();
    void thePathIsStoredLiterallyAtClose();
    void aChosenPathIsStoredAtOnce();
    void refusedWritesAreShown_data();
    void refusedWritesAreShown();
};

// Each row pairs a check box with the column it writes and says whether the open project has to be
// reloaded to show the change.
void GlobalSettingsTest::switchesAreStoredWhenClicked_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("reload");

    QTest::newRow("auto-load, no reload")
        << "m_chkAutoLoadLastProjectAtStartup" << "auto_load_last_project_at_startup" << false;
    QTest::newRow("property types shown, reload") << "m_chkDisplayPropertyTypeInEntitiesViewer"
                                                  << "display_property_type_in_entities_viewer" << true;
    QTest::newRow("old style relationships, reload")
        << "m_chkOldStyleToDrawRelationship" << "use_old_style_to_draw_relationship" << true;
    QTest::newRow("undo disabled, reload") << "m_chkDisableUndoRedo" << "disable_undo_redo" << true;
}

void GlobalSettingsTest::switchesAreStoredWhenClicked()
{
    QFETCH(QString, box);
    QFETCH(QString, column);
    QFETCH(bool, reload);
    tvltest::recording_prompter prompter;
    global_settings_database global;
    view::global_settings dialog;
    // Taken before any click, so that a later true can only come from the switch.
    QVERIFY(!dialog.getNeedToReloadProject());

    // The row changes at the click itself; the dialog is never closed in this test. The second
    // click below brings the value back from 1 to 0, which shows that clearing a box is stored
    // too.
    dialog.findChild<QCheckBox *>(box)->click();

    QCOMPARE(global.stored(column).toInt(), 1);
    QCOMPARE(dialog.getNeedToReloadProject(), reload);
    dialog.findChild<QCheckBox *>(box)->click();
    QCOMPARE(global.stored(column).toInt(), 0);
    QCOMPARE(prompter.calls.size(), 0);
}

// `stored` is the width in the row before the dialog opens, `shown` what the spin box makes of it,
// and `typed` the values set one after the other.
void GlobalSettingsTest::widthsAreStoredAtCloseWhenChanged_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QList<int>>("typed");
    QTest::addColumn<int>("storedAfterClose");
    QTest::addColumn<bool>("reload");

    // A stored 30 is displayed as 150. Closing without a change must not write that 150 back, so
    // the row still holds 30.
    QTest::newRow("an out-of-range width shows the default and stays stored")
        << 30 << 150 << QList<int>() << 30 << false;
    // 150 to 200 and back to 150 leaves the row as it was, yet the reload request raised on the
    // way is not withdrawn.
    QTest::newRow("a width changed and changed back stores nothing but reloads")
        << 150 << 150 << QList<int>{200, 150} << 150 << true;
    QTest::newRow("a new width is stored at close") << 150 << 150 << QList<int>{260} << 260 << true;
}

void GlobalSettingsTest::widthsAreStoredAtCloseWhenChanged()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    QFETCH(QList<int>, typed);
    QFETCH(int, storedAfterClose);
    QFETCH(bool, reload);
    tvltest::recording_prompter prompter;
    global_settings_database global;
    // Written before the dialog is built, because the constructor is what reads the width. An
    // invalid QSqlError means success.
    QVERIFY(!context::ctx_global::getGlobalParams()->setEntityWidth(stored).isValid());
    view::global_settings dialog;
    auto *width = dialog.findChild<QSpinBox *>(QStringLiteral("m_txtEntityWidth"));
    QCOMPARE(width->value(), shown);
    QVERIFY(!dialog.getNeedToReloadProject());

    for (const int value : typed)
        width->setValue(value);
    // Nothing is written while the value changes: with 260 typed the row still holds 150, and only
    // the close below stores it.
    QCOMPARE(global.stored(QStringLiteral("entity_width")).toInt(), stored);
    dialog.close();

    QCOMPARE(global.stored(QStringLiteral("entity_width")).toInt(), storedAfterClose);
    QCOMPARE(dialog.getNeedToReloadProject(), reload);
    QCOMPARE(prompter.calls.size(), 0);
}

// The text has the form of a variable reference and has to come back character for character,
// neither expanded nor turned into a real path. It needs no reload either.
void GlobalSettingsTest::thePathIsStoredLiterallyAtClose()
{
    tvltest::recording_prompter prompter;
    global_settings_database global;
    view::global_settings dialog;
    dialog.findChild<QLineEdit *>(QStringLiteral("m_txtKzeronPath"))
        ->setText(QStringLiteral("$$(KZERON_DIR)/lib"));
    // Until the close the row keeps a new installation's path: the shipped SDK.
    QCOMPARE(global.stored(QStringLiteral("coalesce(kzeron_path, '')")).toString(),
             model::global_params::shippedKzeronPath());

    dialog.close();

    QCOMPARE(global.stored(QStringLiteral("kzeron_path")).toString(),
             QStringLiteral("$$(KZERON_DIR)/lib"));
    QVERIFY(!dialog.getNeedToReloadProject());
    QCOMPARE(prompter.calls.size(), 0);
}

void GlobalSettingsTest::aChosenPathIsStoredAtOnce()
{
    tvltest::recording_prompter prompter;
    global_settings_database global;
    QTemporaryDir chosen;
    // The prompter hands out this folder in place of a chooser, so it is queued before the button
    // is clicked.
    prompter.fileNames.enqueue(chosen.path());
    view::global_settings dialog;

    dialog.findChild<QPushButton *>(QStringLiteral("m_btnKzeronPath"))->click();

    QCOMPARE(prompter.texts("existingDirectory").size(), 1);
    // The row holds the path with forward slashes, while the field shows the platform's
    // separators. On Windows "C:/sdk" would be stored and "C:\sdk" displayed; elsewhere the two
    // are equal. No close is needed for this write.
    QCOMPARE(global.stored(QStringLiteral("kzeron_path")).toString(), chosen.path());
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("m_txtKzeronPath"))->text(),
             QDir::toNativeSeparators(chosen.path()));
}

void GlobalSettingsTest::refusedWritesAreShown_data()
{
    QTest::addColumn<bool>("atClose");

    QTest::newRow("a switch") << false;
    QTest::newRow("a width at close") << true;
}

void GlobalSettingsTest::refusedWritesAreShown()
{
    QFETCH(bool, atClose);
    tvltest::recording_prompter prompter;
    global_settings_database global;
    view::global_settings dialog;
    // The trigger is added after the database has been loaded and the dialog built, so only the
    // write under test is refused. RAISE(ABORT) cancels the UPDATE and passes its text on as the
    // error, which the last check looks for in the warning.
    QVERIFY(context_test::file_probe(global.path())
                .exec("CREATE TRIGGER refuse BEFORE UPDATE ON t_global_params BEGIN "
                      "SELECT RAISE(ABORT, 'settings are read-only'); END"));

    // The two moments at which this dialog writes: at the close for a width, at the click for a
    // switch. Each has to give exactly one warning.
    if (atClose) {
        dialog.findChild<QSpinBox *>(QStringLiteral("m_txtCommentWidth"))->setValue(300);
        dialog.close();
    } else {
        dialog.findChild<QCheckBox *>(QStringLiteral("m_chkDisableUndoRedo"))->click();
    }

    QCOMPARE(prompter.texts("warning").size(), 1);
    QVERIFY2(prompter.texts("warning").first().startsWith("Error saving global settings :\n"),
             qPrintable(prompter.texts("warning").first()));
    QVERIFY(prompter.texts("warning").first().contains("settings are read-only"));
}

TVL_TEST_CLASS(GlobalSettingsTest);
#include "global_settings_test.moc"
