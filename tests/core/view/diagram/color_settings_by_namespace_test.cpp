// The namespace colour dialog: its list of namespaces (and the failures of
// reading them), a group override made, edited and removed, the background
// frame, choices that change nothing, a refused save, and the main window's
// command that reloads the project only after a saved change.
#include "color_test_fixture.h"

#include "core/view/diagram/color_settings_by_namespace.h"
#include "core/view/diagram/color_settings_preview.h"
#include "support/recording_prompter.h"
#include "support/test_registry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using view::color_settings;

namespace {

// Drives the namespace colour dialog against a temporary project file, with the prompter standing
// in for the colour picker and the warning boxes. Tests build this fixture first and the dialog
// second, because the dialog reads the open project as it is constructed and must be destroyed
// before the project closes. A test then queues picker answers, clicks widgets found by object
// name, and compares three places that must agree: the colour lists in memory, the rows in the
// file and what the buttons show.
struct namespace_dialog_case
{
    // Members are built in this order and destroyed in reverse, so the project is open before the
    // prompter exists and closes after it is gone.
    color_test::color_storage_project project;
    tvltest::recording_prompter prompter;

    // Entities in "b" and "", enumerations in "a" and "b"; the built-in
    // project colours only.
    explicit namespace_dialog_case(bool withElements = true)
    {
        // Without elements neither INSERT runs, which gives the dialog an empty namespace list.
        if (withElements) {
            project.exec(QStringLiteral("INSERT INTO t_entity (namespace, name) VALUES ('b', 'book'), ('', 'misc')"));
            project.exec(QStringLiteral("INSERT INTO t_enumeration (namespace, name) VALUES ('a', 'kind'), "
                                        "('b', 'state')"));
        }
        // The lists are static and outlive a test. They are cleared first because
        // initListOfColorByProject(false) keeps records that are already filed, so a colour left
        // by an earlier test would otherwise pass for a built-in.
        color_test::clearAllColorLists();
        color_settings::initListOfColorByProject(false);
    }
};

// Finds the button by object name; findChild gives null for an unknown name or another widget
// type, and callers use the result unchecked. Renaming a widget in the dialog therefore means
// renaming it here.
QPushButton *namespaceButton(QDialog &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

QGroupBox *namespaceGroup(QDialog &dialog, const char *name)
{
    return dialog.findChild<QGroupBox *>(QLatin1String(name));
}

// Acts like a user's click on the group's check box. setChecked() emits toggled but not clicked,
// so clicked is emitted by hand, after the state has changed so that a handler reading isChecked()
// sees the new value.
void clickNamespaceGroup(QDialog &dialog, const char *name, bool checked)
{
    QGroupBox *group = namespaceGroup(dialog, name);
    group->setChecked(checked);
    emit group->clicked(checked);
}

// Joins the visible text and the bare namespace stored under Qt::UserRole + 1. Namespace "b" gives
// "{ } b=b", and the empty namespace gives "{ } =" with nothing after the sign.
QStringList listTexts(QDialog &dialog)
{
    QStringList texts;
    const auto *list = dialog.findChild<QListWidget *>(QStringLiteral("m_lstNamespace"));
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text() + QLatin1Char('=') + list->item(row)->data(Qt::UserRole + 1).toString();
    return texts;
}

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with its table by the _data suffix, so
// the two names must change together. Q_OBJECT in a .cpp file also needs the .moc include at the
// end.
class ColorSettingsByNamespaceTest : public QObject
{
    Q_OBJECT

private slots:
    void listOfNamespaces();
    void unreadableNamespaces_data();
    void unreadableNamespaces();
    void emptyProjectEditsTheEmptyNamespace();
    void groupOverrideLifecycle();
    void background();
    void nothingWrittenWithoutANewColour();
    void refusedSave();
};

void ColorSettingsByNamespaceTest::listOfNamespaces()
{
    namespace_dialog_case fixture;
    view::color_settings_by_namespace dialog;

    // "b" comes from both tables but is listed once, and the rows are sorted although "b" was
    // inserted first.
    QCOMPARE(listTexts(dialog), QStringList({"{ } =", "{ } a=a", "{ } b=b"}));
    QCOMPARE(dialog.findChild<QListWidget *>(QStringLiteral("m_lstNamespace"))->currentRow(), 0);
    dialog.selectNamespace(QStringLiteral("b"));
    QCOMPARE(dialog.findChild<QListWidget *>(QStringLiteral("m_lstNamespace"))->currentRow(), 2);
    // An unknown namespace leaves the selection where it was, here on row 2.
    dialog.selectNamespace(QStringLiteral("unknown"));
    QCOMPARE(dialog.findChild<QListWidget *>(QStringLiteral("m_lstNamespace"))->currentRow(), 2);
    // "b" has no record of its own, so the button shows the project's built-in contour and the
    // group stays unchecked.
    QCOMPARE(view::colorOfButton(namespaceButton(dialog, "m_btnEntityColorContour")), QColor(120, 120, 235));
    QVERIFY(!namespaceGroup(dialog, "m_grpColorEntity")->isChecked());
}

void ColorSettingsByNamespaceTest::unreadableNamespaces_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("lead");
    QTest::newRow("entities") << "t_entity" << "Error fetching list of entity namespace :\n";
    QTest::newRow("enumerations") << "t_enumeration" << "Error fetching list of enumeration namespace :\n";
}

void ColorSettingsByNamespaceTest::unreadableNamespaces()
{
    QFETCH(QString, table);
    QFETCH(QString, lead);
    namespace_dialog_case fixture;
    // Renaming the table makes the query on it fail. It has to happen before the dialog is
    // constructed, since the constructor does the reading.
    QVERIFY(fixture.project.exec(QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" RENAME TO moved_away")));
    view::color_settings_by_namespace dialog;

    // One failed query empties the whole list: with t_entity gone, "a" and "b" could still be read
    // from t_enumeration, yet neither is shown.
    QVERIFY(listTexts(dialog).isEmpty());
    const QStringList warnings = fixture.prompter.texts(QStringLiteral("warning"));
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().startsWith(lead), qPrintable(warnings.first()));
}

// With no row to select, an edit is filed under the empty namespace, whose key ends in a bare "|".
void ColorSettingsByNamespaceTest::emptyProjectEditsTheEmptyNamespace()
{
    namespace_dialog_case fixture(false);
    view::color_settings_by_namespace dialog;
    QVERIFY(listTexts(dialog).isEmpty());

    clickNamespaceGroup(dialog, "m_grpColorEntity", true);
    // The answer is queued before the click because click() runs the handler at once, and the
    // handler asks for the colour.
    fixture.prompter.colors.enqueue(QColor(0, 0, 255));
    namespaceButton(dialog, "m_btnEntityColorContour")->click();

    QVERIFY(fixture.project.rows().contains(QStringLiteral("NAMESPACE ENTITY_DEFAULT|")));
}

void ColorSettingsByNamespaceTest::groupOverrideLifecycle()
{
    namespace_dialog_case fixture;
    view::color_settings_by_namespace dialog;
    dialog.selectNamespace(QStringLiteral("b"));

    clickNamespaceGroup(dialog, "m_grpColorEntity", true);
    // Checking the group only unlocks it; no record exists until a colour is chosen. The literal
    // is 0L because QCOMPARE needs both sides of one type and count() is a long.
    QCOMPARE(color_settings::m_lstColorByNamespace.count(), 0L);
    fixture.prompter.colors.enqueue(QColor(0, 0, 255));
    namespaceButton(dialog, "m_btnEntityColorContour")->click();

    // One choice files two records, the normal one and its mouse-hover partner. Both pointers are
    // kept to see later whether a second edit reuses them.
    auto own = color_settings::getColorByNamespace(QStringLiteral("ENTITY_DEFAULT"), QStringLiteral("b"));
    auto hover = color_settings::getColorByNamespace(QStringLiteral("ENTITY_MOUSE_HOVER"), QStringLiteral("b"));
    QCOMPARE(own->getColorLevel(), QStringLiteral("NAMESPACE"));
    QCOMPARE(own->getColor1(), QColor(0, 0, 255));
    // The second colour was not chosen, so it is taken over from the project record.
    QCOMPARE(own->getColor2(), QColor(200, 200, 255));
    QCOMPARE(hover->getColorLevel(), QStringLiteral("NAMESPACE"));
    // The hover contour is derived from the chosen one and is darker: blue 255 becomes 0xaa, which
    // is 170, two thirds of it.
    QCOMPARE(hover->getColor1(), QColor(0, 0, 0xaa));
    QCOMPARE(hover->getColor2(), own->getColor2());
    QVERIFY(dialog.getNeedToReloadProject());
    QCOMPARE(namespaceButton(dialog, "m_btnEntityColorContour")->styleSheet(),
             QStringLiteral("QPushButton{background-color:#0000ff}"));

    fixture.prompter.colors.enqueue(QColor(255, 0, 0));
    namespaceButton(dialog, "m_btnEntityColorText")->click();
    // The same pointer comes back, so the second edit changed the filed record in place. The text
    // colour goes to both records unchanged, while the hover contour keeps its 170.
    QCOMPARE(color_settings::getColorByNamespace(QStringLiteral("ENTITY_DEFAULT"), QStringLiteral("b")), own);
    QCOMPARE(own->getFontColor(), QColor(255, 0, 0));
    QCOMPARE(hover->getFontColor(), QColor(255, 0, 0));
    QCOMPARE(hover->getColor1(), QColor(0, 0, 0xaa));
    QCOMPARE(fixture.project.rows().filter(QStringLiteral("NAMESPACE ")).size(), 2);

    // Unchecking deletes both rows from the file at once, and the button falls back to the project
    // colour.
    clickNamespaceGroup(dialog, "m_grpColorEntity", false);
    QCOMPARE(fixture.project.rows().filter(QStringLiteral("NAMESPACE ")).size(), 0);
    QCOMPARE(view::colorOfButton(namespaceButton(dialog, "m_btnEntityColorContour")), QColor(120, 120, 235));

    // Checking again starts afresh: the removed override does not return.
    clickNamespaceGroup(dialog, "m_grpColorEntity", true);
    QCOMPARE(fixture.project.rows().filter(QStringLiteral("NAMESPACE ")).size(), 0);
}

void ColorSettingsByNamespaceTest::background()
{
    namespace_dialog_case fixture;
    view::color_settings_by_namespace dialog;
    dialog.selectNamespace(QStringLiteral("b"));
    auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("m_chkNamespaceBackgroundColor"));
    QPushButton *button = namespaceButton(dialog, "m_btnNamespaceBackgroundColor");

    // An invalid QColor stands for a cancelled picker. The box has to uncheck itself again, or it
    // would claim a background that was not stored.
    fixture.prompter.colors.enqueue(QColor());
    box->click();
    QVERIFY(!box->isChecked());
    QVERIFY(!button->isEnabled());
    QVERIFY(fixture.project.rows().filter(QStringLiteral("NAMESPACE_BACKGROUND")).isEmpty());

    fixture.prompter.colors.enqueue(QColor(0, 255, 0));
    box->click();
    QVERIFY(box->isChecked());
    QVERIFY(button->isEnabled());
    // A background has no hover partner, so exactly one row is expected for "b".
    QCOMPARE(fixture.project.rows().filter(QStringLiteral("NAMESPACE")),
             QStringList{QStringLiteral("NAMESPACE NAMESPACE_BACKGROUND|b")});
    QCOMPARE(color_settings::getColorByNamespace(QStringLiteral("NAMESPACE_BACKGROUND"), QStringLiteral("b"))
                 ->getColor1(),
             QColor(0, 255, 0));

    // No colour is queued for this click; unchecking deletes the row and disables the button.
    box->click();
    QVERIFY(fixture.project.rows().filter(QStringLiteral("NAMESPACE")).isEmpty());
    QVERIFY(!button->isEnabled());
}

void ColorSettingsByNamespaceTest::nothingWrittenWithoutANewColour()
{
    namespace_dialog_case fixture;
    view::color_settings_by_namespace dialog;
    clickNamespaceGroup(dialog, "m_grpColorEnum", true);
    // Taken after the group is checked, so that only the two colour choices below are measured.
    const QStringList before = fixture.project.rows();
    // The answers are used in order: the contour button gets the colour it already shows, the text
    // button a cancelled picker.
    fixture.prompter.colors.enqueue(view::colorOfButton(namespaceButton(dialog, "m_btnEnumColorContour")));
    fixture.prompter.colors.enqueue(QColor());

    namespaceButton(dialog, "m_btnEnumColorContour")->click();
    namespaceButton(dialog, "m_btnEnumColorText")->click();

    // Two recorded calls show that both buttons did ask, so the unchanged rows are not due to
    // clicks that went nowhere.
    QCOMPARE(fixture.prompter.calls.size(), 2);
    QCOMPARE(fixture.project.rows(), before);
    QVERIFY(!dialog.getNeedToReloadProject());
}

void ColorSettingsByNamespaceTest::refusedSave()
{
    namespace_dialog_case fixture;
    // The trigger aborts each insert into the colour table, so the dialog can still open and show
    // colours but cannot save one.
    QVERIFY(fixture.project.exec(QStringLiteral("CREATE TRIGGER frozen BEFORE INSERT ON t_view_color_settings "
                                                "BEGIN SELECT RAISE(ABORT, 'colours are frozen'); END")));
    view::color_settings_by_namespace dialog;
    clickNamespaceGroup(dialog, "m_grpColorEntity", true);
    fixture.prompter.colors.enqueue(QColor(0, 0, 255));

    namespaceButton(dialog, "m_btnEntityColorContour")->click();

    const QStringList warnings = fixture.prompter.texts(QStringLiteral("warning"));
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.first().startsWith(QStringLiteral("Error saving namespace colors :\n")));
    QVERIFY(warnings.first().contains(QStringLiteral("colours are frozen")));
    // A failed save must not ask for a reload, and the button returns to the built-in contour
    // instead of the refused blue.
    QVERIFY(!dialog.getNeedToReloadProject());
    QCOMPARE(view::colorOfButton(namespaceButton(dialog, "m_btnEntityColorContour")), QColor(120, 120, 235));
}

TVL_TEST_CLASS(ColorSettingsByNamespaceTest);

#include "color_settings_by_namespace_test.moc"
