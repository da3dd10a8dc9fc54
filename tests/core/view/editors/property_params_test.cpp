// The property and relationship editors on a project file: their forms, the
// fields they fill and file, the save cycle with its undo step, and their
// answers to refused writes, viewer mode and vanished rows.
#include "entity_params_fixture.h"
#include "tests/support/test_registry.h"

#include "core/model/entity_fixtures.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/tools/common_model.h"
#include "ui_wnd_property_params.h"
#include "ui_wnd_relationship_params.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTest>

using tvltest::entity_params_fixture;

namespace {

// The buttons of a form that are checked, by object name.
QStringList ppCheckedButtons(const QWidget &form)
{
    QStringList names;
    for (const QAbstractButton *button : form.findChildren<QAbstractButton *>())
        if (button->isCheckable() && button->isChecked())
            names << button->objectName();
    // findChildren follows the object tree, so sorting frees the result from the layout of the
    // form. Expected lists must be in the same code unit order: "m_optAccessibilityProtected"
    // comes before "m_opt_N_1" because 'A' (65) sorts before '_' (95).
    names.sort();
    return names;
}

// The listed widgets in the order the focus chain meets them from the first.
QStringList ppFocusOrder(QWidget &form, const QStringList &names)
{
    // Walks the focus ring once and notes each listed name at its first meeting. Widgets that are
    // not listed are passed over, and a listed name missing from the ring makes the result
    // shorter, so a comparison with the full list fails.
    QStringList met;
    // The walk starts at the first listed widget, so that name has to exist in the form.
    QWidget *first = form.findChild<QWidget *>(names.first());
    QWidget *current = first;
    // The test stands at the end because current equals first on entry; a leading test would stop
    // before the first step.
    do {
        if (names.contains(current->objectName()) && !met.contains(current->objectName()))
            met << current->objectName();
        current = current->nextInFocusChain();
    } while (current && current != first);
    return met;
}

// Gives the named widget of a panel a value: a line edit its text, a check
// box or radio button "1" or "0", a combo box the item of that text.
void ppEnter(QWidget *panel, const QString &name, const QString &value)
{
    QWidget *widget = panel->findChild<QWidget *>(name);
    // QVERIFY2 returns from this helper only. The test is marked as failed, but its caller goes on
    // with the next statement.
    QVERIFY2(widget, qPrintable(name));
    // The cast picks the setter, and a widget of another kind is left as it is. A combo text that
    // is not listed gives findText -1, which clears the selection instead of failing here. Radio
    // buttons are only given "1" in this file: checking one of a group unchecks the one before it.
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        edit->setText(value);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setChecked(value == QStringLiteral("1"));
    else if (auto *combo = qobject_cast<QComboBox *>(widget))
        combo->setCurrentIndex(combo->findText(value));
}

// Looks the property up by its current name, so tests fetch the id before they rename or delete
// anything and then query the database by id. The property has to exist, as the result is
// dereferenced at once.
long ppId(const entity_params_fixture &fixture, const QString &entityName, const QString &name)
{
    return fixture.property(entityName, name)->getId();
}

QWidget *ppPage(const QWidget *panel)
{
    // The page is returned as a plain widget, so callers can compare it with a named page or look
    // at its object name.
    return entity_params_fixture::child<QStackedWidget>(panel, "m_stackedWidget")->currentWidget();
}

void ppClick(const QWidget *panel, const char *button)
{
    // The click is sent as mouse events and handled before the call returns, so callers check the
    // outcome on the next line. A disabled button would ignore it, as it would a user's click.
    QTest::mouseClick(entity_params_fixture::child<QPushButton>(panel, button), Qt::LeftButton);
}

} // namespace

// Slots ending in _data supply the rows for the slot of the same name, which then runs once per
// row. Tests that touch a project build their own fixture, so edits, undo steps and recorded
// messages do not carry over from one test or row to the next.
class property_params_test : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function and each data row. Test mode points the standard paths at
    // separate locations, which keeps the user's own settings and data out of the run.
    void init() { QStandardPaths::setTestModeEnabled(true); }
    void formsAfterSetup_data();
    void formsAfterSetup();
    void fieldLandsInItsColumn();
    void storedValuesOutsideTheForm();
    void typeTextsAndEnumerations();
    void primaryKeyLocksItsFields();
    void saveIsOneUndoableStep();
    void emptyNameIsRefused();
    void selectionsThatShowTheEmptyPage_data();
    void selectionsThatShowTheEmptyPage();
    void unsavedPropertyIsLeftToItsEntity();
    void refusalViewerModeVanishedRowAndHelp_data();
    void refusalViewerModeVanishedRowAndHelp();
    void relationshipKindRule_data();
    void relationshipKindRule();
    void relationshipsSelectedInTurn();
    void relationshipStoredValues();
    void relationshipWithoutTypeObject();
    void relationshipSaveIsOneUndoableStep();
};

void property_params_test::formsAfterSetup_data()
{
    // Column names and types have to match the QFETCH lines of formsAfterSetup, which look the
    // values up by name.
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QStringList>("tabOrder");
    QTest::newRow("property form: Serializable, Get/Set accessors and protected checked")
        << "property"
        << QStringList{"m_chkGetSetAccessors", "m_chkSerializable", "m_optAccessibilityProtected"}
        << QStringList{"m_txtName", "m_txtColumnName", "m_txtDescription", "m_chkIndex", "m_chkTransient",
                       "m_chkSerializable", "m_chkObsolete", "m_cboType", "m_cboTypeDecoration",
                       "m_txtDefaultValue", "m_cboTypeCollection", "m_txtMinValue", "m_txtMaxValue",
                       "m_txtMinLength", "m_txtMaxLength", "m_txtRegExp", "m_chkNotNull",
                       "m_optAccessibilityPublic", "m_optAccessibilityProtected", "m_optAccessibilityPrivate",
                       "m_txtForceSqlType", "m_txtForceSqlAlias", "m_txtFormat", "m_txtQtProperty",
                       "m_chkGetSetAccessors", "m_chkReadOnly", "m_txtGetMethod", "m_txtSetMethod",
                       "m_grpMetaData", "m_lstMetaData", "m_btnSave", "m_btnCancel", "m_btnHelpManual"};
    // The meta data box is missing from the checked list although the row name mentions it: it is
    // a group box, not a button, and the test asks it separately.
    QTest::newRow("relationship form: many-to-one, protected, Serializable, Get/Set and meta data checked")
        << "relationship"
        << QStringList{"m_chkGetSetAccessors", "m_chkSerializable", "m_optAccessibilityProtected", "m_opt_N_1"}
        << QStringList{"m_txtName", "m_cboTarget", "m_txtDescription", "m_txtColumnName", "m_opt_N_1",
                       "m_opt_1_N", "m_opt_N_N", "m_opt_1_1", "m_cboTypeDecoration", "m_cboTypeCollection",
                       "m_txtForeignKey", "m_txtForeignKeyOwner", "m_txtExtraTable", "m_chkIndex",
                       "m_chkSerializable", "m_chkObsolete", "m_optAccessibilityPublic",
                       "m_optAccessibilityProtected", "m_optAccessibilityPrivate", "m_txtQtProperty",
                       "m_chkGetSetAccessors", "m_chkReadOnly", "m_txtGetMethod", "m_txtSetMethod",
                       "m_grpMetaData", "m_lstMetaData", "m_btnSave", "m_btnCancel", "m_btnHelpManual"};
}

// Works on the bare generated forms without any panel, so it sees just what setupUi leaves behind.
// Only one of the two forms is set up per row, and the checks after the branch go through the host
// and so serve both.
void property_params_test::formsAfterSetup()
{
    QFETCH(QString, form);
    QFETCH(QStringList, checked);
    QFETCH(QStringList, tabOrder);
    QWidget host;
    Ui_wnd_property_params propertyForm;
    Ui_wnd_relationship_params relationshipForm;
    QWidget *page = nullptr;
    if (form == QStringLiteral("property")) {
        propertyForm.setupUi(&host);
        page = propertyForm.m_widgetProperty;
    } else {
        relationshipForm.setupUi(&host);
        page = relationshipForm.m_widgetRelationship;
        QVERIFY(relationshipForm.m_btnSave->isDefault());
        // Switching the kind must leave the accessibility choice alone, which shows that the two
        // sets of radio buttons exclude each other separately. With a shared group, checking
        // m_opt_1_1 would uncheck m_optAccessibilityProtected. The kind is then set back to
        // many-to-one so that the comparison below meets the initial state again.
        relationshipForm.m_opt_1_1->setChecked(true);
        QVERIFY(relationshipForm.m_optAccessibilityProtected->isChecked());
        relationshipForm.m_opt_N_1->setChecked(true);
    }
    QCOMPARE(host.findChild<QStackedWidget *>()->currentWidget(), page);
    QCOMPARE(ppCheckedButtons(host), checked);
    // QGroupBox is not a QAbstractButton, so ppCheckedButtons cannot report it.
    QVERIFY(host.findChild<QGroupBox *>(QStringLiteral("m_grpMetaData"))->isChecked());
    // The forms bring no items of their own; an entry here would mean that a list is defined in
    // the form as well as filled by the panel.
    for (const QComboBox *combo : host.findChildren<QComboBox *>())
        QCOMPARE(combo->count(), 0);
    // The same list serves as filter and as expectation: the names met on the walk have to come
    // back complete and in the listed order.
    QCOMPARE(ppFocusOrder(host, tabOrder), tabOrder);
}

// Drives one property through a full cycle per row: select, change one widget, save, read one
// column. The changes pile up on the same database row, so "private" starts from the "public"
// stored just before it.
void property_params_test::fieldLandsInItsColumn()
{
    entity_params_fixture fixture(true);
    const long titleId = ppId(fixture, QStringLiteral("Book"), QStringLiteral("title"));
    view::property_params *panel = fixture.propertyPanel();
    const QString property = QStringLiteral("SELECT %2 FROM t_property WHERE id = %1");
    const QString type = QStringLiteral("SELECT %2 FROM t_property_type WHERE property_id = %1");
    // Each row gives a label for failures, the widget with its input in the form ppEnter takes,
    // then the table ("p" for the property, "t" for its type), the column and the text expected
    // there. Stored values may differ from the input: checking "not null" stores allow_null 0,
    // public and private become 0 and 2, and the decoration and collection texts become numbers.
    const struct
    {
        const char *row, *widget, *value, *table, *column, *stored;
    } rows[] = {
        {"column name", "m_txtColumnName", "col_title", "p", "column_name", "col_title"},
        {"description", "m_txtDescription", "the title", "p", "description", "the title"},
        {"index", "m_chkIndex", "1", "p", "is_index", "1"},
        {"transient", "m_chkTransient", "1", "p", "is_transient", "1"},
        {"serializable off", "m_chkSerializable", "0", "p", "is_serializable", "0"},
        {"obsolete", "m_chkObsolete", "1", "p", "is_obsolete", "1"},
        {"default value", "m_txtDefaultValue", "none", "t", "default_value", "none"},
        {"decoration boost::optional", "m_cboTypeDecoration", "boost::optional", "t", "decoration", "3"},
        {"collection QList", "m_cboTypeCollection", "QList", "t", "collection", "10"},
        {"min value", "m_txtMinValue", "-2.5", "p", "min_value", "-2.5"},
        {"max value", "m_txtMaxValue", "99", "p", "max_value", "99"},
        {"min length", "m_txtMinLength", "2", "p", "min_length", "2"},
        {"regular expression", "m_txtRegExp", "^a", "p", "reg_exp", "^a"},
        {"not null", "m_chkNotNull", "1", "p", "allow_null", "0"},
        {"unique", "m_chkUnique", "1", "p", "is_unique", "1"},
        {"public", "m_optAccessibilityPublic", "1", "p", "accessibility", "0"},
        {"private", "m_optAccessibilityPrivate", "1", "p", "accessibility", "2"},
        {"SQL type", "m_txtForceSqlType", "VARCHAR(20)", "p", "force_sql_type", "VARCHAR(20)"},
        {"SQL alias", "m_txtForceSqlAlias", "t_alias", "p", "force_sql_alias", "t_alias"},
        {"format", "m_txtFormat", "%d", "p", "format", "%d"},
        {"Get/Set accessors off", "m_chkGetSetAccessors", "0", "p", "write_accessors", "0"},
        {"read only", "m_chkReadOnly", "1", "p", "is_read_only", "1"},
        {"get method", "m_txtGetMethod", "return x;", "p", "get_method", "return x;"},
        {"set method", "m_txtSetMethod", "x = v;", "p", "set_method", "x = v;"},
        // Last: the rows above select the property by its name.
        {"name", "m_txtName", "heading", "p", "name", "heading"},
    };
    // Each field changed once, saved, and read back from its column.
    for (const auto &row : rows) {
        // Selecting nothing first makes every round a new selection of the property, not a repeat
        // of the current one. The page check after it confirms that the form is showing before
        // anything is typed.
        fixture.window->doSelectProperty(model::property_ptr());
        fixture.window->doSelectProperty(fixture.property(QStringLiteral("Book"), QStringLiteral("title")));
        QCOMPARE(ppPage(panel), entity_params_fixture::child<QWidget>(panel, "m_widgetProperty"));
        ppEnter(panel, QString::fromLatin1(row.widget), QString::fromLatin1(row.value));
        ppClick(panel, "m_btnSave");
        // A refused save would show up as a recorded message; the row label tells which field
        // caused it.
        QVERIFY2(fixture.install.prompter.calls.isEmpty(), row.row);
        // Each arg call fills the lowest marker left, so the id goes to %1 and the column name to
        // %2. For id 5 and the row "index" the query becomes SELECT is_index FROM t_property WHERE
        // id = 5.
        const QString query = (QString::fromLatin1(row.table) == QStringLiteral("p") ? property : type)
                                  .arg(titleId)
                                  .arg(QString::fromLatin1(row.column));
        QVERIFY2(fixture.value(query).toString() == QString::fromLatin1(row.stored), row.row);
    }
}

// Puts values into the database that the form has no direct choice for, then checks what the form
// shows and what a save makes of them.
void property_params_test::storedValuesOutsideTheForm()
{
    entity_params_fixture fixture(true);
    const long titleId = ppId(fixture, QStringLiteral("Book"), QStringLiteral("title"));
    // Accessibility 7 lies outside the stored codes 0 to 2. The form falls back to protected, and
    // the save writes that choice as 1, so the odd value does not survive. The Qt property text,
    // by contrast, has to come through the cycle unchanged.
    QVERIFY(fixture.exec(QStringLiteral("UPDATE t_property SET accessibility = 7, qt_property = "
                                        "'Q_PROPERTY(QString title READ getTitle)' WHERE id = %1")
                             .arg(titleId)));
    fixture.window->doSelectProperty(fixture.property(QStringLiteral("Book"), QStringLiteral("title")));
    view::property_params *panel = fixture.propertyPanel();
    QVERIFY(entity_params_fixture::child<QRadioButton>(panel, "m_optAccessibilityProtected")->isChecked());
    ppEnter(panel, QStringLiteral("m_txtMinValue"), QString());
    ppEnter(panel, QStringLiteral("m_txtMaxLength"), QStringLiteral("10"));
    ppClick(panel, "m_btnSave");
    QCOMPARE(fixture.value(QStringLiteral("SELECT accessibility FROM t_property WHERE id = %1").arg(titleId)).toInt(), 1);
    QCOMPARE(fixture.value(QStringLiteral("SELECT qt_property FROM t_property WHERE id = %1").arg(titleId)).toString(),
             QStringLiteral("Q_PROPERTY(QString title READ getTitle)"));
    // Texts, not numbers.
    QCOMPARE(fixture.value(QStringLiteral("SELECT typeof(max_length) || ':' || max_length FROM t_property "
                                          "WHERE id = %1").arg(titleId)).toString(),
             QStringLiteral("text:10"));
    // In SQLite quote() gives '' for an empty text and NULL for a missing value. Reading the
    // column directly would not tell the two apart, since toString() is empty for both.
    QCOMPARE(fixture.value(QStringLiteral("SELECT quote(min_value) FROM t_property WHERE id = %1").arg(titleId))
                 .toString(),
             QStringLiteral("''"));
}

// Covers two ways a type reaches the database: as a text that was stored without being a choice in
// the list, and as an enumeration, which also files its id.
void property_params_test::typeTextsAndEnumerations()
{
    entity_params_fixture fixture(true);
    const long titleId = ppId(fixture, QStringLiteral("Book"), QStringLiteral("title"));
    // Joins the type text and the enumeration id into one value such as "QMap<QString,int>:none".
    // ifnull is needed because || with NULL makes the whole result NULL.
    const QString typeRow = QStringLiteral("SELECT primitive_type || ':' || ifnull(enumeration_id, 'none') "
                                           "FROM t_property_type WHERE property_id = %1").arg(titleId);
    QVERIFY(fixture.exec(QStringLiteral("UPDATE t_property_type SET primitive_type = 'QMap<QString,int>' "
                                        "WHERE property_id = %1").arg(titleId)));
    fixture.window->doSelectProperty(fixture.property(QStringLiteral("Book"), QStringLiteral("title")));
    view::property_params *panel = fixture.propertyPanel();
    auto *type = entity_params_fixture::child<QComboBox>(panel, "m_cboType");
    QCOMPARE(type->currentText(), QStringLiteral("QMap<QString,int>"));
    // Exactly one match means that the selection left the unknown type in the shared model and did
    // not list it twice.
    QVERIFY(tools::common_model::getModelPrimitiveType(false)->findItems(QStringLiteral("QMap<QString,int>")).size() == 1);
    // Only the description is edited, so the type text has to pass through the save as it was
    // loaded.
    ppEnter(panel, QStringLiteral("m_txtDescription"), QStringLiteral("map"));
    ppClick(panel, "m_btnSave");
    QCOMPARE(fixture.value(typeRow).toString(), QStringLiteral("QMap<QString,int>:none"));

    const model::enumeration_ptr colors = fixture.enumeration(QStringLiteral("Color"));
    int enumIndex = -1;
    // Enumeration items carry their object under Qt::UserRole + 1; for other items value() gives a
    // null pointer and the index is passed over. The last match wins, which is enough while the
    // project offers a single enumeration.
    for (int index = 0; index < type->count(); ++index)
        if (type->itemData(index, Qt::UserRole + 1).value<model::enumeration_ptr>())
            enumIndex = index;
    // Without a match the index stays -1, and the steps below would select nothing.
    QVERIFY(enumIndex >= 0);
    const QString enumText = type->itemText(enumIndex);
    type->setCurrentIndex(enumIndex);
    ppClick(panel, "m_btnSave");
    QCOMPARE(fixture.value(typeRow).toString(), enumText + QStringLiteral(":") + QString::number(colors->getId()));
}

// Selecting the key property switches the type list to the id types and disables the fields that a
// key does not leave open. Its name stays editable.
void property_params_test::primaryKeyLocksItsFields()
{
    entity_params_fixture fixture(true);
    fixture.window->doSelectProperty(fixture.property(QStringLiteral("Book"), QStringLiteral("Book_id")));
    view::property_params *panel = fixture.propertyPanel();
    QVERIFY(entity_params_fixture::child<QGroupBox>(panel, "m_grpPropertyInformation")->title().endsWith(
        QStringLiteral(" - Primary key")));
    auto *type = entity_params_fixture::child<QComboBox>(panel, "m_cboType");
    // Compares model pointers, so the combo box has to use the shared id type model itself; a copy
    // with equal items would not pass.
    QCOMPARE(type->model(), tools::common_model::getModelIdType());
    // The box is disabled as well, so the check mark comes from the panel and cannot be taken away
    // by the user.
    QVERIFY(entity_params_fixture::child<QCheckBox>(panel, "m_chkUnique")->isChecked());
    for (const char *name : {"m_chkIndex", "m_chkTransient", "m_chkSerializable", "m_chkObsolete", "m_chkNotNull",
                             "m_chkUnique", "m_txtDefaultValue", "m_cboTypeDecoration", "m_cboTypeCollection"})
        QVERIFY2(!entity_params_fixture::child<QWidget>(panel, name)->isEnabled(), name);
    QVERIFY(entity_params_fixture::child<QWidget>(panel, "m_txtName")->isEnabled());
}

void property_params_test::saveIsOneUndoableStep()
{
    entity_params_fixture fixture(true);
    const long titleId = ppId(fixture, QStringLiteral("Book"), QStringLiteral("title"));
    const QString description = QStringLiteral("SELECT description FROM t_property WHERE id = %1").arg(titleId);
    fixture.window->doSelectProperty(fixture.property(QStringLiteral("Book"), QStringLiteral("title")));
    view::property_params *panel = fixture.propertyPanel();
    // The spies have to exist before the click, as they record only what is emitted after their
    // creation.
    QSignalSpy updated(panel, SIGNAL(onUpdateEntity(model::entity_ptr)));
    QSignalSpy terminated(panel, SIGNAL(onTerminate()));
    QSignalSpy inserted(panel, SIGNAL(onInsertProperty(model::property_ptr)));
    QSignalSpy modified(panel, SIGNAL(onUpdateProperty(model::property_ptr)));
    ppEnter(panel, QStringLiteral("m_txtDescription"), QStringLiteral("changed"));
    ppClick(panel, "m_btnSave");
    // Comparing the whole list proves both the text and the count: one save leaves one step, named
    // by the full path of the property.
    QCOMPARE(fixture.undoTexts(), QStringList{QStringLiteral("modify property shop::Book::title")});
    QCOMPARE(updated.count(), 1);
    QCOMPARE(updated.first().at(0).value<model::entity_ptr>()->getName(), QStringLiteral("Book"));
    QCOMPARE(terminated.count(), 1);
    // Counts cannot be negative, so a sum of zero means that neither signal was sent. For a stored
    // property the panel reports the change through its entity instead.
    QCOMPARE(inserted.count() + modified.count(), 0);
    QCOMPARE(fixture.value(description).toString(), QStringLiteral("changed"));
    // The page shows the copy read again.
    QCOMPARE(entity_params_fixture::child<QLineEdit>(panel, "m_txtDescription")->text(), QStringLiteral("changed"));

    // Undo and redo are checked in the database, not in the panel: the step has to write the row
    // back and forth. The description starts out empty, so an empty result is the state before the
    // save.
    fixture.undoStack()->undo();
    QVERIFY(fixture.value(description).toString().isEmpty());
    fixture.undoStack()->redo();
    QCOMPARE(fixture.value(description).toString(), QStringLiteral("changed"));
}

// The save stops at validation: one warning, no undo step, and the row still found under its old
// name.
void property_params_test::emptyNameIsRefused()
{
    entity_params_fixture fixture(true);
    fixture.window->doSelectProperty(fixture.property(QStringLiteral("Book"), QStringLiteral("title")));
    view::property_params *panel = fixture.propertyPanel();
    ppEnter(panel, QStringLiteral("m_txtName"), QString());
    ppClick(panel, "m_btnSave");
    QCOMPARE(fixture.install.prompter.texts("warning"),
             QStringList{QStringLiteral("Unable to save the property :\n- Property name cannot be empty")});
    QVERIFY(fixture.undoTexts().isEmpty());
    QCOMPARE(fixture.value(QStringLiteral("SELECT count(*) FROM t_property WHERE name = 'title'")).toInt(), 1);
}

void property_params_test::selectionsThatShowTheEmptyPage_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("nothing") << QString();
    QTest::newRow("a property carrying a relationship") << QStringLiteral("author");
}

// Both selections go straight to the panel. The first one brings up the form, so the empty page at
// the end must come from the second selection and cannot be left over from the start. A property
// with a relationship belongs to the other editor.
void property_params_test::selectionsThatShowTheEmptyPage()
{
    QFETCH(QString, name);
    entity_params_fixture fixture(true);
    view::property_params *panel = fixture.propertyPanel();
    panel->doSelectProperty(fixture.property(QStringLiteral("Book"), QStringLiteral("title")));
    panel->doSelectProperty(fixture.property(QStringLiteral("Book"), name));
    QCOMPARE(ppPage(panel), entity_params_fixture::child<QWidget>(panel, "m_widgetNoProperty"));
}

// A property without a row is edited in memory only. Save copies the input into the object that
// was passed in and ends the edit with onTerminate, but writes nothing and adds no undo step;
// storing it is left to the entity.
void property_params_test::unsavedPropertyIsLeftToItsEntity()
{
    entity_params_fixture fixture(true);
    const model::property_ptr fresh = entity_test::plainProperty(QStringLiteral("subtitle"));
    // The new property gets its entity by hand, since no load from the project has set it.
    fresh->setEntity(fixture.entity(QStringLiteral("Book")));
    view::property_params *panel = fixture.propertyPanel();
    panel->doSelectProperty(fresh);
    QCOMPARE(entity_params_fixture::child<QLineEdit>(panel, "m_txtName")->text(), QStringLiteral("subtitle"));
    QSignalSpy terminated(panel, SIGNAL(onTerminate()));
    ppEnter(panel, QStringLiteral("m_txtDescription"), QStringLiteral("typed"));
    ppClick(panel, "m_btnSave");
    QCOMPARE(terminated.count(), 1);
    // Read from the object the test itself created, so the panel has to fill that very instance
    // and not a copy.
    QCOMPARE(fresh->getDescription(), QStringLiteral("typed"));
    QVERIFY(fixture.undoTexts().isEmpty());
    QCOMPARE(fixture.value(QStringLiteral("SELECT count(*) FROM t_property WHERE name = 'subtitle'")).toInt(), 0);
}

void property_params_test::refusalViewerModeVanishedRowAndHelp_data()
{
    QTest::addColumn<QString>("panelName");
    QTest::addColumn<QString>("propertyName");
    QTest::addColumn<QString>("loadError");
    QTest::addColumn<QString>("help");
    QTest::newRow("property editor") << "property" << "title" << "An error occurred loading the property :\n"
                                     << "#property_params";
    QTest::newRow("relationship editor") << "relationship" << "author"
                                         << "An error occurred loading the relationship :\n" << "#relationship_params";
}

// Runs the same four situations through either editor. The order matters: the refused write needs
// the row in place, and the deletion comes last because nothing can be selected for editing after
// it.
void property_params_test::refusalViewerModeVanishedRowAndHelp()
{
    QFETCH(QString, panelName);
    QFETCH(QString, propertyName);
    QFETCH(QString, loadError);
    QFETCH(QString, help);
    entity_params_fixture fixture(true);
    // The two panel types differ, and the conditional operator needs one common type, hence the
    // casts to QWidget.
    QWidget *panel = panelName == QStringLiteral("property") ? static_cast<QWidget *>(fixture.propertyPanel())
                                                             : static_cast<QWidget *>(fixture.relationshipPanel());
    const long id = ppId(fixture, QStringLiteral("Book"), propertyName);
    fixture.window->doSelectProperty(fixture.property(QStringLiteral("Book"), propertyName));

    // A refused write: the database text alone, no step, the input kept.
    QVERIFY(fixture.exec(QStringLiteral("CREATE TRIGGER refuse_property BEFORE UPDATE ON t_property "
                                        "BEGIN SELECT RAISE(ABORT, 'refused by test'); END")));
    ppEnter(panel, QStringLiteral("m_txtDescription"), QStringLiteral("kept"));
    ppClick(panel, "m_btnSave");
    const QStringList warnings = fixture.install.prompter.texts("warning");
    QCOMPARE(warnings.size(), 1);
    // Only the start is compared, which leaves room for details added after the database's own
    // text.
    QVERIFY2(warnings.first().startsWith(QStringLiteral("refused by test")), qPrintable(warnings.first()));
    QVERIFY(fixture.undoTexts().isEmpty());
    QCOMPARE(entity_params_fixture::child<QLineEdit>(panel, "m_txtDescription")->text(), QStringLiteral("kept"));
    QVERIFY(fixture.exec(QStringLiteral("DROP TRIGGER refuse_property")));

    // Viewer mode: no save, by button or shortcut; Cancel still works.
    view::main_wnd_test_access::setViewerMode(*fixture.window, true);
    // The property is selected anew after the mode change, so the panel is filled while viewer
    // mode is on.
    fixture.window->doSelectProperty(model::property_ptr());
    fixture.window->doSelectProperty(fixture.property(QStringLiteral("Book"), propertyName));
    auto *save = entity_params_fixture::child<QPushButton>(panel, "m_btnSave");
    QVERIFY(!save->isEnabled());
    // The shortcut is tried separately, since it could reach the save without going through the
    // disabled button.
    QTest::keySequence(panel, QKeySequence::Save);
    QVERIFY(fixture.undoTexts().isEmpty());
    // Created after the save attempt, so the single signal counted below belongs to Cancel.
    QSignalSpy terminated(panel, SIGNAL(onTerminate()));
    ppClick(panel, "m_btnCancel");
    QCOMPARE(terminated.count(), 1);
    // The prefix fits the empty page of either editor, for example m_widgetNoProperty.
    QVERIFY(ppPage(panel)->objectName().startsWith(QStringLiteral("m_widgetNo")));
    view::main_wnd_test_access::setViewerMode(*fixture.window, false);

    // The row deleted behind the panel.
    QVERIFY(fixture.exec(QStringLiteral("DELETE FROM t_property WHERE id = %1").arg(id)));
    fixture.window->doSelectProperty(fixture.property(QStringLiteral("Book"), propertyName));
    const QStringList critical = fixture.install.prompter.texts("critical");
    QCOMPARE(critical.size(), 1);
    QVERIFY2(critical.first().startsWith(loadError), qPrintable(critical.first()));
    QVERIFY(ppPage(panel)->objectName().startsWith(QStringLiteral("m_widgetNo")));

    // Help is asked for while the empty page is showing, so it must not depend on a loaded
    // property. The address is recorded by the fixture, and only its anchor is compared.
    ppClick(panel, "m_btnHelpManual");
    QCOMPARE(fixture.install.openedUrls.size(), 1);
    QVERIFY(fixture.install.openedUrls.first().toString().endsWith(help));
}

void property_params_test::relationshipKindRule_data()
{
    QTest::addColumn<QString>("kind");
    // The flags stand in the order in which relationshipKindRule asks the widgets, so a change to
    // one list has to be made in the other.
    QTest::addColumn<QList<bool>>("enabled"); // collection, foreign key, FK owner, extra table, column name
    QTest::newRow("many-to-one: only the column name") << "m_opt_N_1" << QList<bool>{false, false, false, false, true};
    QTest::newRow("one-to-many: collection and foreign key") << "m_opt_1_N" << QList<bool>{true, true, false, false, false};
    QTest::newRow("many-to-many: the four relationship fields") << "m_opt_N_N" << QList<bool>{true, true, true, true, false};
    QTest::newRow("one-to-one: none of the five") << "m_opt_1_1" << QList<bool>{false, false, false, false, false};
}

void property_params_test::relationshipKindRule()
{
    QFETCH(QString, kind);
    QFETCH(QList<bool>, enabled);
    entity_params_fixture fixture(true);
    fixture.window->doSelectProperty(fixture.property(QStringLiteral("Book"), QStringLiteral("author")));
    view::relationship_params *panel = fixture.relationshipPanel();
    QCOMPARE(ppPage(panel), entity_params_fixture::child<QWidget>(panel, "m_widgetRelationship"));
    // The stored relationship is already many-to-one, and checking a checked radio button sends no
    // signal. Going through one-to-one first makes each other kind a real change; for the
    // one-to-one row itself the second call does nothing.
    ppEnter(panel, QStringLiteral("m_opt_1_1"), QStringLiteral("1"));
    ppEnter(panel, kind, QStringLiteral("1"));
    QList<bool> shown;
    for (const char *name : {"m_cboTypeCollection", "m_txtForeignKey", "m_txtForeignKeyOwner", "m_txtExtraTable",
                             "m_txtColumnName"})
        shown << entity_params_fixture::child<QWidget>(panel, name)->isEnabled();
    QCOMPARE(shown, enabled);
}

// Moves from a stored relationship to a new one in the same panel. Target and kind are locked for
// the stored one and must open again for the new one, while the collection stays disabled because
// both are many-to-one.
void property_params_test::relationshipsSelectedInTurn()
{
    entity_params_fixture fixture(true);
    view::relationship_params *panel = fixture.relationshipPanel();
    auto *collection = entity_params_fixture::child<QComboBox>(panel, "m_cboTypeCollection");
    auto *target = entity_params_fixture::child<QComboBox>(panel, "m_cboTarget");
    auto *kind = entity_params_fixture::child<QRadioButton>(panel, "m_opt_1_N");
    fixture.window->doSelectProperty(fixture.property(QStringLiteral("Book"), QStringLiteral("author")));
    QVERIFY(!collection->isEnabled());
    QVERIFY(!target->isEnabled());
    QVERIFY(!kind->isEnabled());
    QCOMPARE(target->currentText(), QStringLiteral("shop::Author"));

    // A second many-to-one relationship, not stored yet.
    const model::property_ptr fresh =
        entity_test::relationProperty(QStringLiteral("editor"), fixture.entity(QStringLiteral("Author")));
    fresh->setEntity(fixture.entity(QStringLiteral("Book")));
    panel->doSelectProperty(fresh);
    // The kind does not change between the two selections, so its radio button need not send a
    // signal. The collection rule has to hold even then.
    QVERIFY(!collection->isEnabled());
    QVERIFY(target->isEnabled());
    QVERIFY(kind->isEnabled());
}

void property_params_test::relationshipStoredValues()
{
    entity_params_fixture fixture(true);
    const long authorId = ppId(fixture, QStringLiteral("Book"), QStringLiteral("author"));
    const QString target = QStringLiteral("SELECT entity_id FROM t_property_type WHERE property_id = %1").arg(authorId);
    // The target is remembered before any save, for comparison after the refused one at the end.
    const long authorEntity = fixture.value(target).toLongLong();
    // 9 is no known kind. The form falls back to many-to-one, and the save replaces the 9 with 2,
    // the code of that kind.
    QVERIFY(fixture.exec(QStringLiteral("UPDATE t_relationship SET type_relation = 9 WHERE property_id = %1")
                             .arg(authorId)));
    fixture.window->doSelectProperty(fixture.property(QStringLiteral("Book"), QStringLiteral("author")));
    view::relationship_params *panel = fixture.relationshipPanel();
    QVERIFY(entity_params_fixture::child<QRadioButton>(panel, "m_opt_N_1")->isChecked());
    ppClick(panel, "m_btnSave");
    QVERIFY2(fixture.install.prompter.calls.isEmpty(), qPrintable(fixture.install.prompter.texts("warning").join('|')));
    QCOMPARE(fixture.value(QStringLiteral("SELECT type_relation FROM t_relationship WHERE property_id = %1")
                               .arg(authorId)).toInt(),
             2);

    // The empty first row files no target, which the relationship's own
    // validation refuses: the stored target stays.
    fixture.window->doSelectProperty(fixture.property(QStringLiteral("Book"), QStringLiteral("author")));
    // The target box is locked for a stored relationship, but a call in code still changes a
    // disabled combo box. That is how the empty target reaches the validation here.
    entity_params_fixture::child<QComboBox>(panel, "m_cboTarget")->setCurrentIndex(0);
    ppClick(panel, "m_btnSave");
    const QStringList warnings = fixture.install.prompter.texts("warning");
    // The recorder covers the whole test, so a count of one also relies on the first save having
    // stayed silent.
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().startsWith(QStringLiteral("Unable to save the relationship :\n- ")), qPrintable(warnings.first()));
    QCOMPARE(fixture.value(target).toLongLong(), authorEntity);
}

void property_params_test::relationshipWithoutTypeObject()
{
    entity_params_fixture fixture(true);
    const long authorId = ppId(fixture, QStringLiteral("Book"), QStringLiteral("author"));
    // Cuts the link from the property to its type while the relationship stays. The panel still
    // has to show such a property and may refuse to save it, but the new name must reach neither
    // the message nor the database.
    QVERIFY(fixture.exec(QStringLiteral("UPDATE t_property SET property_type_id = NULL WHERE id = %1").arg(authorId)));
    fixture.window->doSelectProperty(fixture.property(QStringLiteral("Book"), QStringLiteral("author")));
    view::relationship_params *panel = fixture.relationshipPanel();
    QCOMPARE(entity_params_fixture::child<QLineEdit>(panel, "m_txtName")->text(), QStringLiteral("author"));
    ppEnter(panel, QStringLiteral("m_txtName"), QStringLiteral("writer"));
    ppClick(panel, "m_btnSave");
    const QStringList warnings = fixture.install.prompter.texts("warning");
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().startsWith(QStringLiteral("Unable to save the relationship :")), qPrintable(warnings.first()));
    QVERIFY2(warnings.first().contains(QStringLiteral("\n- Property type is empty")), qPrintable(warnings.first()));
    QVERIFY(!warnings.first().contains(QStringLiteral("writer")));
    QCOMPARE(fixture.value(QStringLiteral("SELECT name FROM t_property WHERE id = %1").arg(authorId)).toString(),
             QStringLiteral("author"));
}

void property_params_test::relationshipSaveIsOneUndoableStep()
{
    entity_params_fixture fixture(true);
    const long authorId = ppId(fixture, QStringLiteral("Book"), QStringLiteral("author"));
    fixture.window->doSelectProperty(fixture.property(QStringLiteral("Book"), QStringLiteral("author")));
    view::relationship_params *panel = fixture.relationshipPanel();
    QSignalSpy updated(panel, SIGNAL(onUpdateEntity(model::entity_ptr)));
    ppEnter(panel, QStringLiteral("m_txtDescription"), QStringLiteral("who wrote it"));
    // The decoration lies in the type table and the description in the property table, so a single
    // save, and a single undo step, has to cover both.
    ppEnter(panel, QStringLiteral("m_cboTypeDecoration"), QStringLiteral("QSharedPointer"));
    ppClick(panel, "m_btnSave");
    QVERIFY2(fixture.install.prompter.calls.isEmpty(), qPrintable(fixture.install.prompter.texts("warning").join('|')));
    QCOMPARE(fixture.undoTexts(), QStringList{QStringLiteral("modify relationship shop::Book::author")});
    QCOMPARE(updated.count(), 1);
    QCOMPARE(updated.first().at(0).value<model::entity_ptr>()->getName(), QStringLiteral("Book"));
    // Reads all three tables in one value. "who wrote it:2:2" stands for the description, the
    // decoration QSharedPointer stored as 2, and the many-to-one kind, also 2.
    const QString row = QStringLiteral(
        "SELECT p.description || ':' || t.decoration || ':' || r.type_relation "
        "FROM t_property p JOIN t_property_type t ON t.property_id = p.id "
        "JOIN t_relationship r ON r.property_id = p.id WHERE p.id = %1").arg(authorId);
    QCOMPARE(fixture.value(row).toString(), QStringLiteral("who wrote it:2:2"));
    fixture.undoStack()->undo();
    // The earlier description may be NULL, which makes the whole joined text NULL, so the test
    // only asks that the new description is gone.
    QVERIFY(!fixture.value(row).toString().startsWith(QStringLiteral("who wrote it")));
    fixture.undoStack()->redo();
    QCOMPARE(fixture.value(row).toString(), QStringLiteral("who wrote it:2:2"));
}

// The class is defined in this source file, so its moc output is included below, after the
// definition. It holds the meta object through which Qt Test finds the private slots.
TVL_TEST_CLASS(property_params_test);
#include "property_params_test.moc"
