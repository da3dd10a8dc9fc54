// Leaving the entity, enumeration, property or relationship editor whose
// page differs from what is stored asks "Save the changes to <kind> '<name>'?": Save saves as the Save button does
// and goes on, Discard goes on, Cancel stays. Nothing changed, nothing asked;
// batch mode never asks. The editor tab's caption follows a rename on save,
// and selecting every box reads the first selected entity without a fault.
#include "main_wnd_element_fixture.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/item_data_role.h"
#include "core/view/diagram/relationship_item.h"
#include "core/view/diagram/scene.h"
#include "core/view/editors/entity_params.h"
#include "core/view/editors/enumeration_params.h"
#include "core/view/editors/property_params.h"
#include "core/view/editors/relationship_params.h"
#include "support/test_registry.h"
#include "tests/support/main_wnd_internals.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QGraphicsView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTabWidget>
#include <QTest>

using view::main_wnd_test_access;

namespace {

// Found by object name, so the lookup breaks if the field is renamed in the form: findChild then
// gives null, and callers use the result unchecked.
QLineEdit *entityName(const view::main_wnd &window)
{
    return view::main_wnd_internals::of(window)->m_pEntityParams->findChild<QLineEdit *>(QStringLiteral("m_txtClassName"));
}

// The name that the entity editor shows; empty when it shows no entity.
QString shownEntity(const view::main_wnd &window)
{
    const auto *editor = view::main_wnd_internals::of(window)->m_pEntityParams;
    // The stacked widget decides whether an entity is shown at all. The name field is a child
    // whichever page is current and may still hold text, so its text alone would not prove that an
    // entity is on view.
    const auto *pages = editor->findChild<QStackedWidget *>(QStringLiteral("m_stackedWidget"));
    const bool shows = pages && pages->currentWidget()
                       && pages->currentWidget()->objectName() == QLatin1String("m_widgetEntity");
    return shows ? entityName(window)->text() : QString();
}

// Gives the field whatever page is current, unlike shownEntity; leavingTheEnumerationEditor looks
// at the page itself before it trusts the text.
QLineEdit *enumerationName(const view::main_wnd &window)
{
    return view::main_wnd_internals::of(window)->m_pEnumerationParams->findChild<QLineEdit *>(QStringLiteral("m_txtName"));
}

// The property or relationship editor of the window.
QWidget *propertyEditor(const view::main_wnd &window, bool relationship)
{
    // The casts give both branches of the conditional one type, which two pointers to different
    // editor classes do not have by themselves.
    return relationship ? static_cast<QWidget *>(view::main_wnd_internals::of(window)->m_pRelationshipParams)
                        : static_cast<QWidget *>(view::main_wnd_internals::of(window)->m_pPropertyParams);
}

// Both editors, and the enumeration editor too, call their name field m_txtName, so the search has
// to start at the right editor and not at the window.
QLineEdit *propertyName(const view::main_wnd &window, bool relationship)
{
    return propertyEditor(window, relationship)->findChild<QLineEdit *>(QStringLiteral("m_txtName"));
}

// The name that the editor shows; empty when it shows no element.
QString shownProperty(const view::main_wnd &window, bool relationship)
{
    const auto *pages = propertyEditor(window, relationship)->findChild<QStackedWidget *>(QStringLiteral("m_stackedWidget"));
    // The page name differs by editor, hence the choice of the expected name here. A missing stack
    // counts as nothing shown.
    const bool shows = pages && pages->currentWidget()
                       && pages->currentWidget()->objectName()
                              == (relationship ? QLatin1String("m_widgetRelationship") : QLatin1String("m_widgetProperty"));
    return shows ? propertyName(window, relationship)->text() : QString();
}

// Walks the entity's properties and gives the first of that name. A null entity, a null list or an
// unknown name gives null, so a failed lookup of the entity can be passed straight in and tested
// once on the result.
model::property_ptr propertyOf(const model::entity_ptr &entity, const QString &name)
{
    const model::list_of_property_ptr properties = entity ? entity->getListOfPropertyHelper(true) : nullptr;
    for (long i = 0; properties && i < properties->count(); ++i)
        if (properties->getByPosition(i) && properties->getByPosition(i)->getName() == name)
            return properties->getByPosition(i);
    return nullptr;
}

// The three answers to the question, by name.
QList<std::pair<const char *, int>> questionAnswers()
{
    // The text goes into the row names, the number into the "answer" column; the tests turn it
    // back into a StandardButton when they queue it for the prompter.
    return {{"Save", QMessageBox::Save}, {"Discard", QMessageBox::Discard}, {"Cancel", QMessageBox::Cancel}};
}

// The window's own selection as a qualified key such as "app::A", empty for none. It is compared
// apart from what the editor shows, since after a Cancel the two differ: the key is still "app::A"
// while the field reads "Writer".
QString selectedEntity(const view::main_wnd &window)
{
    const model::entity_ptr selected = main_wnd_test_access::selectedEntity(window);
    return selected ? selected->getKey() : QString();
}

} // namespace

// Drives one sample window through the ways of leaving an editor, with the answers to the
// questions queued beforehand in a recording prompter, then compares the questions asked, the
// stored names, the editor page and the selection. Qt Test runs the slots in the order of
// declaration and feeds a slot from the one of the same name with "_data". Most cases share the
// window, so a case has to leave it out of split mode and batch mode, with no typed text that the
// next one would be asked about.
class MainWndUnsavedChangesTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first case; making the window here spares a new one for each data row.
    void initTestCase() { m_sample = std::make_unique<element_test::sample_window>(); }
    // Destroys the window at the end of the run instead of leaving it to the destructor of the
    // test object.
    void cleanupTestCase() { m_sample.reset(); }
    void leavingTheEditor_data();
    void leavingTheEditor();
    void leavingTheEnumerationEditor_data();
    void leavingTheEnumerationEditor();
    void leavingThePropertyEditors_data();
    void leavingThePropertyEditors();
    void batchModeNeverAsks();
    void captionFollowsARenameOnSave();
    void entityReadAfterASelectionOfAllBoxes();
    void cloneEntityAsksNothing_data();
    void cloneEntityAsksNothing();
    void relationshipKnownAfterASaveOfItsTarget();
    void leavingFromTheExplorer_data();
    void leavingFromTheExplorer();
    void leavingByAClickOnABox_data();
    void leavingByAClickOnABox();
    void switchingToSplitMode_data();
    void switchingToSplitMode();
    void closingTheDockWithCancelKeepsIt();
    // Last: a close ends the window.
    void closingTheWindow_data();
    void closingTheWindow();

private:
    // The sample open, app::A selected on the entity tab, and typed into
    // when `changed`.
    void editA(bool changed);

    // Owns the window and its installation. closingTheWindow replaces it, so a reference got from
    // window() or installation() must not be kept across cases.
    std::unique_ptr<element_test::sample_window> m_sample;
};

// Common start of most cases. The steps depend on their order: drop leftover differences, open the
// sample, go to the entity tab, select A, and type last, so that the typed name is the one
// difference the window can ask about.
void MainWndUnsavedChangesTest::editA(bool changed)
{
    view::main_wnd &window = m_sample->window();
    // What an earlier case left typed is no part of this one.
    view::main_wnd_internals::of(window)->m_pEntityParams->takeStoredPicture();
    // Entity and enumeration editors are reset here because their tests may end with typed text
    // still in the field, as the Cancel rows do. The property and relationship editors are not
    // covered: the tests that type into those cancel or save the edit themselves.
    view::main_wnd_internals::of(window)->m_pEnumerationParams->takeStoredPicture();
    m_sample->openSample();
    // The central tabs are used by index throughout: 0 the diagram, 1 entity, 2 property, 3
    // relationship, 4 enumeration.
    main_wnd_test_access::centralTabs(window)->setCurrentIndex(1);
    window.doSelectEntity(m_sample->entity(QStringLiteral("app::A")));
    QCOMPARE(shownEntity(window), QStringLiteral("A"));
    // Changes the page but not the entity, which stays "A" until a save. That is why the expected
    // questions name 'A' and not 'Writer'.
    if (changed)
        entityName(window)->setText(QStringLiteral("Writer"));
}

// Builds the full product of five ways, three answers and changed or not, 30 rows, and derives the
// expected values from one table of ways plus the rules for Save and Cancel.
void MainWndUnsavedChangesTest::leavingTheEditor_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("stored"); // A's stored name, empty once deleted
    QTest::addColumn<QString>("shown");  // what the entity editor shows
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("tab"); // the central tab afterwards, -1 not looked at

    const QList<std::pair<const char *, int>> answers = questionAnswers();
    // What each way of leaving leaves behind once it went on; "<A>" is A's
    // name as stored then.
    struct way
    {
        // Both the start of the row name and the key that leavingTheEditor branches on, so the two
        // places must use the same words.
        const char *name;
        const char *shown;
        const char *selected;
        // The tab expected when the way goes on; a Cancel overrides it further down.
        int tab;
        // Set where going on removes A, so that no stored name is expected.
        bool deletes;
    };
    // Going to another tab keeps A selected and shown, so its row needs the placeholder: after a
    // Save that name is "Writer". Opening a project or reloading leaves nothing selected and an
    // empty editor.
    const QList<way> ways{{"select another entity", "B", "app::B", 1, false},
                          {"another tab", "<A>", "app::<A>", 0, false},
                          {"delete the edited entity", "", "", -1, true},
                          {"open another project", "", "", -1, false},
                          {"reload", "", "", -1, false}};
    for (const way &each : ways) {
        for (const auto &[answerName, answer] : answers) {
            for (const bool changed : {false, true}) {
                // Unchanged: nothing is asked, the way goes on.
                const bool saved = changed && answer == QMessageBox::Save;
                // The answer counts only when there was something to ask. "Nothing changed,
                // Cancel" therefore goes on like the other unchanged rows, and would fail if a
                // question came up, because the Cancel would hold the window back.
                const bool stays = changed && answer == QMessageBox::Cancel;
                const QString name = saved ? QStringLiteral("Writer") : QStringLiteral("A");
                // Deleting outweighs saving: with Save the new name is written and A is then
                // deleted, so nothing is stored. With Cancel the delete does not happen and "A"
                // remains.
                QString stored = each.deletes && !stays ? QString() : name;
                // After a Cancel the editor keeps the typed text while the selection keeps the
                // stored key, hence "Writer" here against "app::A" below.
                QString shown = stays ? QStringLiteral("Writer") : QString::fromLatin1(each.shown);
                QString selected = stays ? QStringLiteral("app::A") : QString::fromLatin1(each.selected);
                // For "another tab" with Save, "<A>" becomes "Writer" and "app::<A>" becomes
                // "app::Writer"; with Discard they become "A" and "app::A". Values without the
                // placeholder pass unchanged.
                shown.replace(QStringLiteral("<A>"), name);
                selected.replace(QStringLiteral("<A>"), name);
                // The last value puts a Cancel back on tab 1, but only for ways whose tab is
                // looked at: "another tab" expects 0 after Discard and 1 after Cancel, while
                // "reload" stays at -1.
                QTest::addRow("%s, %s, %s", each.name, changed ? "changed" : "nothing changed", answerName)
                    << QString::fromLatin1(each.name) << changed << answer << stored << shown << selected
                    << (stays && each.tab >= 0 ? 1 : each.tab);
            }
        }
    }
}

// Prepares the answers, leaves A by the way named in the row, then checks question, file, editor,
// selection and tab. The answers have to be queued first because the prompter is asked in the
// middle of the call that leaves.
void MainWndUnsavedChangesTest::leavingTheEditor()
{
    QFETCH(QString, way);
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, selected);
    QFETCH(int, tab);
    // Made first: making a file leaves no project current, where a user
    // opening another project still has the shown one current.
    const QTemporaryDir other;
    const QString otherFile = way == QLatin1String("open another project")
                                  ? main_wnd_test::makeProjectFile(other.path(), QStringLiteral("other"))
                                  : QString();
    editA(changed);
    view::main_wnd &window = m_sample->window();
    // Id and path are taken while A is still there under its old name. Afterwards a Save has
    // renamed it, a delete has removed it, or another project is open, and a lookup of "app::A"
    // would not find it.
    const long idA = m_sample->entity(QStringLiteral("app::A"))->getId();
    const QString projectA = m_sample->path();
    tvltest::recording_prompter &prompter = m_sample->installation().prompter;
    // Answers are taken in the order they were queued, so the answer to the save question has to
    // stand before the Yes for the delete.
    prompter.answers.enqueue(QMessageBox::StandardButton(answer));
    // With a change the queue is the answer, then Yes. Without one no save question comes, and the
    // answer left at the front would be taken by the delete's confirmation: a Cancel there would
    // stop a delete that the row expects. So the queue is emptied first and holds just Yes.
    if (way == QLatin1String("delete the edited entity")) {
        // The delete's own confirmation comes after the question.
        if (!changed)
            prompter.answers.clear();
        prompter.answers.enqueue(QMessageBox::Yes);
    }

    // The words must match the table in leavingTheEditor_data; a way not named here falls through
    // to the reload.
    if (way == QLatin1String("select another entity"))
        window.doSelectEntity(m_sample->entity(QStringLiteral("app::B")));
    else if (way == QLatin1String("another tab"))
        main_wnd_test_access::centralTabs(window)->setCurrentIndex(0);
    else if (way == QLatin1String("delete the edited entity"))
        window.doDeleteEntity(m_sample->entity(QStringLiteral("app::A")));
    else if (way == QLatin1String("open another project"))
        window.doLoadProject(otherFile);
    else
        window.doReloadProject();

    QStringList questions = prompter.texts(QStringLiteral("question"));
    // Taking out the delete's own question lets one expected list serve all the ways. Comparing
    // whole lists also proves that the save question came exactly once.
    questions.removeAll(QStringLiteral("Do you want to delete the selected entity ?"));
    QCOMPARE(questions, changed ? QStringList{QStringLiteral("Save the changes to entity 'A'?")} : QStringList());
    // Reads the file of the sample by its path, not through the current project, which may be
    // another one by now. With no row left, value(0) gives an empty string, which is what the
    // deleted rows expect.
    QCOMPARE(main_wnd_test::readFromFile(projectA, QStringLiteral("SELECT name FROM t_entity WHERE id = %1").arg(idA))
                 .value(0),
             stored);
    QCOMPARE(shownEntity(window), shown);
    QCOMPARE(selectedEntity(window), selected);
    if (tab >= 0)
        QCOMPARE(main_wnd_test_access::centralTabs(window)->currentIndex(), tab);
}

// An unchanged page needs one row for each way, since no answer is used, and a changed page one
// for each answer: three ways with four rows, 12 in all.
void MainWndUnsavedChangesTest::leavingTheEnumerationEditor_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("stored"); // Color's stored name, empty once deleted
    QTest::addColumn<QString>("shown");
    for (const char *way : {"select another enumeration", "another tab", "delete the edited enumeration"}) {
        const bool deletes = QByteArray(way).startsWith("delete");
        // What the editor shows once the way went on without a rename: Size when that was
        // selected, nothing after the delete, Color when just the tab changed.
        const QString goneOn = QByteArray(way).startsWith("select") ? QStringLiteral("Size")
                               : deletes                            ? QString()
                                                                    : QStringLiteral("Color");
        // The Cancel fills the column only; leavingTheEnumerationEditor queues the answer for
        // changed rows alone.
        QTest::addRow("%s, nothing changed", way) << way << false << int(QMessageBox::Cancel)
                                                  << (deletes ? QString() : QStringLiteral("Color")) << goneOn;
        // A Save shows up in the editor only where Color stays the shown one: "another tab"
        // expects "Paint" stored and shown, selecting another expects "Paint" stored and "Size"
        // shown, and the delete expects neither.
        QTest::addRow("%s, changed, Save", way)
            << way << true << int(QMessageBox::Save) << (deletes ? QString() : QStringLiteral("Paint"))
            << (goneOn == QLatin1String("Color") ? QStringLiteral("Paint") : goneOn);
        QTest::addRow("%s, changed, Discard", way) << way << true << int(QMessageBox::Discard)
                                                   << (deletes ? QString() : QStringLiteral("Color")) << goneOn;
        // The same for the three ways, the delete included: Cancel stops it before its own
        // confirmation, so Color is still stored and the typed name still shown.
        QTest::addRow("%s, changed, Cancel", way)
            << way << true << int(QMessageBox::Cancel) << "Color" << "Paint";
    }
}

void MainWndUnsavedChangesTest::leavingTheEnumerationEditor()
{
    QFETCH(QString, way);
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    // Opens the sample with the entity editor unchanged, so that a question can only be about the
    // enumeration.
    editA(false);
    view::main_wnd &window = m_sample->window();
    QTabWidget *tabs = main_wnd_test_access::centralTabs(window);
    tabs->setCurrentIndex(4);
    // Kept for the whole case: its id is needed for the query at the end, when the enumeration may
    // have been renamed or deleted and could not be found by name.
    const model::enumeration_ptr color = m_sample->enumeration(QStringLiteral("app::Color"));
    window.doSelectEnumeration(color);
    QCOMPARE(enumerationName(window)->text(), QStringLiteral("Color"));
    if (changed)
        enumerationName(window)->setText(QStringLiteral("Paint"));
    tvltest::recording_prompter &prompter = m_sample->installation().prompter;
    if (changed)
        prompter.answers.enqueue(QMessageBox::StandardButton(answer));
    // Meant for the delete's confirmation, and queued behind the answer because that question
    // comes second. The other ways do not ask it and leave it in the queue.
    prompter.answers.enqueue(QMessageBox::Yes);

    // The ways are told apart by their first word, as in the data function; what is neither
    // "select" nor "another" is the delete.
    if (way.startsWith(QLatin1String("select")))
        window.doSelectEnumeration(m_sample->enumeration(QStringLiteral("app::Size")));
    else if (way.startsWith(QLatin1String("another")))
        tabs->setCurrentIndex(0);
    else
        window.doDeleteEnumeration(color);

    QStringList questions = prompter.texts(QStringLiteral("question"));
    questions.removeAll(QStringLiteral("Do you want to delete the selected enumeration ?"));
    QCOMPARE(questions,
             changed ? QStringList{QStringLiteral("Save the changes to enumeration 'Color'?")} : QStringList());
    QCOMPARE(m_sample->read(QStringLiteral("SELECT name FROM t_enumeration WHERE id = %1").arg(color->getId()))
                 .value(0),
             stored);
    const auto *pages = view::main_wnd_internals::of(window)->m_pEnumerationParams->findChild<QStackedWidget *>(
        QStringLiteral("m_stackedWidget"));
    // The text counts only while the enumeration page is the current one; after the delete the
    // expected name is empty whatever the field holds.
    const bool showsOne = pages->currentWidget()->objectName() == QLatin1String("m_widgetEnumeration");
    QCOMPARE(showsOne ? enumerationName(window)->text() : QString(), shown);
}

// Runs the same four ways for both editors: two editors, four ways, three answers, changed or not,
// 48 rows. None of the ways deletes the property, so its stored name depends on the answer alone.
void MainWndUnsavedChangesTest::leavingThePropertyEditors_data()
{
    QTest::addColumn<bool>("relationship"); // the relationship editor, else the property editor
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("stored");   // the edited property's stored name
    QTest::addColumn<QString>("shown");    // what its editor shows afterwards
    QTest::addColumn<QString>("selected"); // the window's selected property: "edited", "other" or none
    QTest::addColumn<int>("tab");          // the central tab afterwards, -1 not looked at

    const QList<std::pair<const char *, int>> answers = questionAnswers();
    for (const bool relationship : {false, true}) {
        // A's "title" on the property tab, B's "a" (to A) on the relationship
        // tab; the other property is M's key, or "title" that the relationship
        // editor does not show.
        const QString original = relationship ? QStringLiteral("a") : QStringLiteral("title");
        const QString typed = relationship ? QStringLiteral("writer") : QStringLiteral("heading");
        // Tab of the editor under test, and so the tab to be on after a Cancel.
        const int page = relationship ? 3 : 2;
        for (const char *way : {"select another property", "another tab", "a new entity", "reload"}) {
            for (const auto &[answerName, answer] : answers) {
                for (const bool changed : {false, true}) {
                    const bool saved = changed && answer == QMessageBox::Save;
                    const bool stays = changed && answer == QMessageBox::Cancel;
                    const QString name = saved ? typed : original;
                    QString shown;
                    QString selected;
                    int tab = -1;
                    // Cancel outweighs the way: typed text, selection and tab all remain. The tab
                    // is compared just for the two ways that would have moved it.
                    if (stays) {
                        shown = typed;
                        selected = QStringLiteral("edited");
                        tab = QByteArray(way) == "another tab" || QByteArray(way) == "a new entity" ? page : -1;
                    } else if (QByteArray(way) == "select another property") {
                        // The relationship editor goes empty because the other property is then
                        // "title", which has no relationship; the property editor moves on to M's
                        // key.
                        shown = relationship ? QString() : QStringLiteral("M_id");
                        selected = QStringLiteral("other");
                    } else if (QByteArray(way) == "another tab") {
                        // The property stays selected and shown, under its new name after a Save.
                        shown = name;
                        selected = QStringLiteral("edited");
                        tab = 0;
                    } else if (QByteArray(way) == "a new entity") {
                        // A new entity moves to the entity tab and leaves no property shown or
                        // selected, so both strings stay empty. The reload matches no branch and
                        // keeps the defaults: empty editor, tab not looked at.
                        tab = 1;
                    }
                    QTest::addRow("%s editor, %s, %s, %s", relationship ? "relationship" : "property", way,
                                  changed ? "changed" : "nothing changed", answerName)
                        << relationship << QString::fromLatin1(way) << changed << answer << name << shown
                        << selected << tab;
                }
            }
        }
    }
}

// Takes the property or the relationship editor through one way of leaving. The entity editor is
// left unchanged by editA, so the question can only come from the editor under test.
void MainWndUnsavedChangesTest::leavingThePropertyEditors()
{
    QFETCH(bool, relationship);
    QFETCH(QString, way);
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, selected);
    QFETCH(int, tab);
    editA(false);
    view::main_wnd &window = m_sample->window();
    // Looked up after editA has opened the sample, so that they belong to the project now open.
    // Both are needed in the rows for either editor: one is edited, and "title" is also the other
    // property for the relationship editor.
    const model::property_ptr title = propertyOf(m_sample->entity(QStringLiteral("app::A")), QStringLiteral("title"));
    const model::property_ptr toA = propertyOf(m_sample->entity(QStringLiteral("app::B")), QStringLiteral("a"));
    QVERIFY(title && toA);
    const model::property_ptr edited = relationship ? toA : title;
    const model::property_ptr other =
        relationship ? title : propertyOf(m_sample->entity(QStringLiteral("app::model::M")), QStringLiteral("M_id"));
    QVERIFY(other);
    // The tab is set before the property is selected, while nothing has been typed, so neither
    // step asks anything.
    main_wnd_test_access::centralTabs(window)->setCurrentIndex(relationship ? 3 : 2);
    window.doSelectProperty(edited);
    QCOMPARE(shownProperty(window, relationship), edited->getName());
    // The typed names must be the same as in the data function, which expects them as stored or
    // shown.
    if (changed)
        propertyName(window, relationship)->setText(relationship ? QStringLiteral("writer") : QStringLiteral("heading"));
    tvltest::recording_prompter &prompter = m_sample->installation().prompter;
    prompter.answers.enqueue(QMessageBox::StandardButton(answer));

    if (way == QLatin1String("select another property"))
        window.doSelectProperty(other);
    else if (way == QLatin1String("another tab"))
        main_wnd_test_access::centralTabs(window)->setCurrentIndex(0);
    else if (way == QLatin1String("a new entity"))
        window.doNewEntity();
    else
        window.doReloadProject();

    const QString kind = relationship ? QStringLiteral("relationship") : QStringLiteral("property");
    // The name is read from the object fetched before leaving. This counts on it still bearing the
    // original name after a Save, because the question was put with that name.
    QCOMPARE(prompter.texts(QStringLiteral("question")),
             changed ? QStringList{QStringLiteral("Save the changes to %1 '%2'?").arg(kind, edited->getName())}
                     : QStringList());
    QCOMPARE(m_sample->read(QStringLiteral("SELECT name FROM t_property WHERE id = %1").arg(edited->getId())).value(0),
             stored);
    QCOMPARE(shownProperty(window, relationship), shown);
    const model::property_ptr selectedNow = main_wnd_test_access::selectedProperty(window);
    // -1 stands for no property, on the expected and on the actual side, so one comparison covers
    // "edited", "other" and none.
    const long selectedId = selected == QLatin1String("edited") ? edited->getId()
                            : selected == QLatin1String("other") ? other->getId()
                                                                 : -1;
    // A reload is left out: its rows expect an empty name even where the change was kept by a
    // Cancel or nothing is said about the selection.
    if (way != QLatin1String("reload"))
        QCOMPARE(selectedNow ? selectedNow->getId() : -1, selectedId);
    if (tab >= 0)
        QCOMPARE(main_wnd_test_access::centralTabs(window)->currentIndex(), tab);
    // What this case left typed is no part of the next one.
    view::main_wnd_internals::of(window)->m_pPropertyParams->doCancelProperty();
    // Both editors are cancelled whichever was used, since editA does not reset them for the next
    // row.
    view::main_wnd_internals::of(window)->m_pRelationshipParams->doCancelProperty();
}

void MainWndUnsavedChangesTest::closingTheWindow_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("stored");
    // Cancel is queued on purpose: if the window asked although nothing changed, it would stay
    // open and the row would fail.
    QTest::newRow("nothing changed: closes, nothing asked") << false << int(QMessageBox::Cancel) << true << "A";
    QTest::newRow("changed, Save: saved, then closes") << true << int(QMessageBox::Save) << true << "Writer";
    QTest::newRow("changed, Discard: closes") << true << int(QMessageBox::Discard) << true << "A";
    QTest::newRow("changed, Cancel: stays open") << true << int(QMessageBox::Cancel) << false << "A";
}

void MainWndUnsavedChangesTest::closingTheWindow()
{
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(QString, stored);
    // A new window each time: a close ends it.
    m_sample.reset();
    // The old window is destroyed before this line. The assignment alone would build the new one
    // first and have two windows at once.
    m_sample = std::make_unique<element_test::sample_window>();
    element_test::sample_window &sample = *m_sample;
    sample.openSample();
    view::main_wnd &window = sample.window();
    window.doSelectEntity(sample.entity(QStringLiteral("app::A")));
    if (changed)
        entityName(window)->setText(QStringLiteral("Writer"));
    // Queued before the event, because the question is asked while the event is being handled.
    sample.installation().prompter.answers.enqueue(QMessageBox::StandardButton(answer));

    // A close event starts out accepted, so it is the window that has to ignore it in order to
    // stay open. sendEvent delivers at once, which lets the result be read from the event on the
    // next line.
    QCloseEvent event;
    QCoreApplication::sendEvent(&window, &event);

    QCOMPARE(event.isAccepted(), closes);
    QCOMPARE(sample.installation().prompter.texts(QStringLiteral("question")).size(), changed ? 1 : 0);
    // Asking for both names checks two things at once: the expected one is stored and the other is
    // not. A Save gives just "Writer", the other rows just "A".
    QCOMPARE(sample.read(QStringLiteral("SELECT name FROM t_entity WHERE name IN ('A', 'Writer')")),
             QStringList{stored});
    // Looked at only when the window stayed open: the Cancel must not have cost the user the typed
    // name.
    if (!closes)
        QCOMPARE(shownEntity(window), QStringLiteral("Writer"));
}

// With a changed page and no answer queued, batch mode has to leave A without a question. The
// typed name is dropped, not saved.
void MainWndUnsavedChangesTest::batchModeNeverAsks()
{
    editA(true);
    view::main_wnd &window = m_sample->window();
    main_wnd_test_access::setNoGui(window, true);
    window.doSelectEntity(m_sample->entity(QStringLiteral("app::B")));
    // Switched back before the checks: a failing comparison returns from the test, and the shared
    // window would otherwise stay in batch mode for later cases.
    main_wnd_test_access::setNoGui(window, false);
    QCOMPARE(m_sample->installation().prompter.texts(QStringLiteral("question")), QStringList());
    QCOMPARE(shownEntity(window), QStringLiteral("B"));
    QCOMPARE(m_sample->read(QStringLiteral("SELECT name FROM t_entity WHERE name = 'Writer'")), QStringList());
}

void MainWndUnsavedChangesTest::captionFollowsARenameOnSave()
{
    editA(true);
    view::main_wnd &window = m_sample->window();
    QTabWidget *tabs = main_wnd_test_access::centralTabs(window);
    // Typing alone does not touch the caption; it shows the stored name until the save.
    QCOMPARE(tabs->tabText(1), QStringLiteral("Entity - app::A"));
    // Clicks the real Save button, so the test takes the path from the button to the stored entity
    // and on to the caption.
    QTest::mouseClick(view::main_wnd_internals::of(window)->m_pEntityParams->findChild<QPushButton *>(QStringLiteral("m_btnSave")),
                      Qt::LeftButton);
    // Looks at the calls of every kind, not just questions: a plain save shows no prompt at all.
    QCOMPARE(m_sample->installation().prompter.calls.size(), 0);
    QCOMPARE(tabs->tabText(1), QStringLiteral("Entity - app::Writer"));
}

// Selecting many boxes at once makes the window follow a selection that has no single entity. The
// test wants no prompt from that, then narrows the selection to one box and checks that editor and
// window agree on it.
void MainWndUnsavedChangesTest::entityReadAfterASelectionOfAllBoxes()
{
    m_sample->openSample();
    view::main_wnd &window = m_sample->window();
    view::scene *diagram = view::main_wnd_internals::of(window)->m_pScene;
    QVERIFY(diagram);

    diagram->doSelectAllEntities();

    QCOMPARE(m_sample->installation().prompter.calls.size(), 0);
    // The number of boxes in the sample; it has to change along with the sample's diagram.
    QCOMPARE(diagram->selectedItems().size(), 7);

    // Narrowed to one box, the editor shows that entity, read back.
    QGraphicsItem *first = diagram->selectedItems().constFirst();
    // The box was fetched beforehand because selectedItems() reflects the current selection and is
    // empty after this.
    diagram->clearSelection();
    first->setSelected(true);
    QCOMPARE(m_sample->installation().prompter.calls.size(), 0);
    // Qt gives the selected items in no particular order, so the test does not name the entity it
    // expects but compares the editor with the window's selection.
    const QString shown = shownEntity(window);
    QVERIFY(!shown.isEmpty());
    // The editor shows the bare name and the selection is a key, so the last part is compared:
    // "app::model::M" gives "M".
    QCOMPARE(selectedEntity(window).section(QStringLiteral("::"), -1), shown);
}

// Covers both ends of a relationship. C carries a many-to-one to A; A carries the reverse
// properties list_of_B and list_of_C, whose targets are B and C.
void MainWndUnsavedChangesTest::cloneEntityAsksNothing_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("relationship"); // the source's relationship property
    QTest::addColumn<QString>("target");
    QTest::newRow("an entity with a many-to-one") << "app::C" << "a" << "app::A";
    QTest::newRow("the target of a many-to-one") << "app::A" << "list_of_B" << "app::B";
    QTest::newRow("the target of two many-to-ones") << "app::A" << "list_of_C" << "app::C";
}

// Cloning must leave the source as it was. The test notes the source's stored relationships,
// clones it through the menu action, then checks the copy, the source in memory and in the file,
// and lastly the source's page when shown again.
void MainWndUnsavedChangesTest::cloneEntityAsksNothing()
{
    QFETCH(QString, source);
    QFETCH(QString, relationship);
    QFETCH(QString, target);
    editA(false);
    // C: a plain property and a many-to-one to A.
    m_sample->saveEntity(QStringLiteral("app"), QStringLiteral("C"), {QStringLiteral("label")},
                         m_sample->entity(QStringLiteral("app::A")));
    // Entities are fetched after this reload, so that none is held from the state before C was
    // added.
    m_sample->reload();
    view::main_wnd &window = m_sample->window();
    const model::entity_ptr original = m_sample->entity(source);
    window.doSelectEntity(original);
    const QString name = source.section(QStringLiteral("::"), -1);
    QCOMPARE(shownEntity(window), name);
    // Only properties with a relation count. The order by id makes the list comparable before and
    // after the clone, and its positions serve as row numbers in the grid further down.
    const QString storedRelationships = QStringLiteral("SELECT name FROM t_property WHERE entity_id = %1"
                                                       " AND relation_id IS NOT NULL ORDER BY id")
                                            .arg(original->getId());
    const QStringList relationships = m_sample->read(storedRelationships);

    main_wnd_test::findAction(window, QStringLiteral("&Clone entity"))->trigger();

    QCOMPARE(m_sample->installation().prompter.calls.size(), 0);
    // For "app::C" the copy is "app::C_copy_1"; the window moves on to it, and the editor shows
    // "C_copy_1".
    QCOMPARE(selectedEntity(window), source + QStringLiteral("_copy_1"));
    QCOMPARE(shownEntity(window), name + QStringLiteral("_copy_1"));
    // The fresh copy must already equal what is stored, or the next step away from it would ask to
    // save something the user never typed.
    QVERIFY(!view::main_wnd_internals::of(window)->m_pEntityParams->hasUnsavedChanges());
    // The source keeps its relationship in memory and in the file.
    const model::property_ptr carrier = propertyOf(m_sample->entity(source), relationship);
    QVERIFY(carrier && carrier->getRelation());
    QCOMPARE(carrier->getRelation()->getEntityTargetId(), m_sample->entity(target)->getId());
    QCOMPARE(m_sample->read(storedRelationships), relationships);

    // Shown again, the source's relationship names its target, and leaving
    // it asks nothing.
    window.doSelectEntity(m_sample->entity(source));
    QCOMPARE(shownEntity(window), name);
    const auto *grid = view::main_wnd_internals::of(window)->m_pEntityParams->findChild<QTableWidget *>(
        QStringLiteral("m_lstRelationships"));
    // With list_of_B and list_of_C stored in that order, list_of_C is row 1. A name not found
    // gives -1, for which the grid has no cell widget, and the QVERIFY below fails.
    const int row = int(relationships.indexOf(relationship));
    // Column 3 holds the name in a line edit and column 4 the target in a combo box; a cast gives
    // null if a cell holds another kind of widget.
    const auto *nameCell = qobject_cast<QLineEdit *>(grid->cellWidget(row, 3));
    const auto *targetCell = qobject_cast<QComboBox *>(grid->cellWidget(row, 4));
    QVERIFY(nameCell && targetCell);
    QCOMPARE(nameCell->text(), relationship);
    QCOMPARE(targetCell->currentText(), target);
    // Leaving the source compares its page with what is stored. A target missing from the combo
    // box would count as a change and bring up the question.
    window.doSelectEntity(m_sample->entity(QStringLiteral("app::model::M")));
    QCOMPARE(m_sample->installation().prompter.calls.size(), 0);
}

// Saves A through one of its properties, then checks that B's relationship to A still holds and
// opens in the relationship editor.
void MainWndUnsavedChangesTest::relationshipKnownAfterASaveOfItsTarget()
{
    editA(false);
    view::main_wnd &window = m_sample->window();
    QTabWidget *tabs = main_wnd_test_access::centralTabs(window);
    tabs->setCurrentIndex(2);
    window.doSelectProperty(propertyOf(m_sample->entity(QStringLiteral("app::A")), QStringLiteral("title")));
    propertyName(window, false)->setText(QStringLiteral("heading"));
    QTest::mouseClick(view::main_wnd_internals::of(window)->m_pPropertyParams->findChild<QPushButton *>(QStringLiteral("m_btnSave")),
                      Qt::LeftButton);
    QCOMPARE(m_sample->installation().prompter.calls.size(), 0);

    // Fetched after the save, to see what the project holds now. Comparing target ids ties the
    // relationship to the entity found under "app::A" at this point.
    const model::property_ptr toA = propertyOf(m_sample->entity(QStringLiteral("app::B")), QStringLiteral("a"));
    QVERIFY(toA);
    QVERIFY(toA->hasRelationship());
    QCOMPARE(toA->getRelation()->getEntityTargetId(), m_sample->entity(QStringLiteral("app::A"))->getId());
    // Called by name through the meta-object. A renamed slot or a changed argument type still
    // compiles but makes invokeMethod return false, which the QVERIFY reports.
    QVERIFY(QMetaObject::invokeMethod(&window, "doModifyProperty", Q_ARG(model::property_ptr, toA)));
    // A property with a relationship opens on the relationship tab, 3, although the property tab
    // was current before.
    QCOMPARE(tabs->currentIndex(), 3);
    QCOMPARE(shownProperty(window, true), QStringLiteral("a"));
    view::main_wnd_internals::of(window)->m_pRelationshipParams->doCancelProperty();
}

void MainWndUnsavedChangesTest::leavingFromTheExplorer_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("shown"); // the entity editor afterwards, and the one node highlighted
    QTest::newRow("Cancel: A stays") << int(QMessageBox::Cancel) << "A";
    QTest::newRow("Discard: B") << int(QMessageBox::Discard) << "B";
    QTest::newRow("Save: B") << int(QMessageBox::Save) << "B";
}

// Clicks B in the project tree while A has unsaved text. Besides the question it checks the
// highlight: the click alone would move it to B, and a Cancel has to bring it back to A.
void MainWndUnsavedChangesTest::leavingFromTheExplorer()
{
    QFETCH(int, answer);
    QFETCH(QString, shown);
    editA(true);
    view::main_wnd &window = m_sample->window();
    // The click needs a window on screen with its tree laid out; otherwise the node's rectangle
    // would not be a place that can be hit.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *tree = window.findChild<QTreeWidget *>(QStringLiteral("m_tvProject"));
    QVERIFY(tree);
    // Searches all levels of the tree for the exact text and takes the first match; null if there
    // is none.
    const auto entityNode = [tree](const QString &name) {
        const QList<QTreeWidgetItem *> found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    };
    QTreeWidgetItem *nodeB = entityNode(QStringLiteral("B"));
    QVERIFY(nodeB);
    // The rectangle of a node scrolled out of view lies outside the viewport, and the click would
    // miss it.
    tree->scrollToItem(nodeB);
    m_sample->installation().prompter.answers.enqueue(QMessageBox::StandardButton(answer));

    // The click goes to the viewport because visualItemRect gives its coordinates relative to
    // that, not to the tree widget.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(nodeB).center());
    // Lets posted events run before the result is looked at.
    QCoreApplication::processEvents();

    QCOMPARE(m_sample->installation().prompter.texts(QStringLiteral("question")),
             QStringList{QStringLiteral("Save the changes to entity 'A'?")});
    // "A" in the Cancel row means the entity that stays; its field still shows the typed "Writer".
    QCOMPARE(shownEntity(window), answer == QMessageBox::Cancel ? QStringLiteral("Writer") : shown);
    QStringList highlighted;
    for (const QTreeWidgetItem *item : tree->selectedItems())
        highlighted << item->text(0);
    const QString stored = answer == QMessageBox::Save ? QStringLiteral("Writer") : QStringLiteral("A");
    // Comparing the whole list also proves that a single node is highlighted. In the Cancel row
    // that is "A", as nothing was stored; in the other two it is "B".
    QCOMPARE(highlighted, QStringList{shown == QLatin1String("A") ? stored : shown});
    window.hide();
}

void MainWndUnsavedChangesTest::leavingByAClickOnABox_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("selected"); // the one box selected, and what the editor shows
    QTest::newRow("Cancel: A stays") << int(QMessageBox::Cancel) << "A";
    QTest::newRow("Discard: B") << int(QMessageBox::Discard) << "B";
}

// In split mode the editor is beside the diagram: the question comes
// while the box is clicked.
void MainWndUnsavedChangesTest::leavingByAClickOnABox()
{
    QFETCH(int, answer);
    QFETCH(QString, selected);
    editA(false);
    view::main_wnd &window = m_sample->window();
    // Entered before A is selected and typed into, so the switch itself has nothing to ask.
    window.switchModeSplitter(true);
    window.doSelectEntity(m_sample->entity(QStringLiteral("app::A")));
    QCOMPARE(shownEntity(window), QStringLiteral("A"));
    entityName(window)->setText(QStringLiteral("Writer"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    view::scene *diagram = view::main_wnd_internals::of(window)->m_pScene;
    QVERIFY(diagram && !diagram->views().isEmpty());
    QGraphicsView *view = diagram->views().constFirst();
    // Brings the diagram to the front. In split mode the editor is not among the central tabs, so
    // this does not leave it and asks nothing.
    main_wnd_test_access::centralTabs(window)->setCurrentIndex(0);
    // Finds a box by the entity that it carries in its data, skipping boxes without one. The
    // return type is written out because the lambda returns a pointer in one place and nullptr in
    // another.
    const auto boxOf = [diagram](const QString &name) -> view::entity_item * {
        const auto &boxes = diagram->getListOfEntityItems();
        for (long i = 0; i < boxes.count(); ++i) {
            view::entity_item *box = boxes.getByPosition(i);
            const auto entity = box ? box->data(view::item_data::model_object).value<model::entity_ptr>() : nullptr;
            if (entity && entity->getName() == name)
                return box;
        }
        return nullptr;
    };
    view::entity_item *boxB = boxOf(QStringLiteral("B"));
    // B needs at least one connector, or the visibility check at the end would run over an empty
    // list and prove nothing.
    QVERIFY(boxB && !boxB->getAllLinks().isEmpty());
    view->ensureVisible(boxB);
    // A point of B's box that no other box covers.
    QPoint atB(-1, -1);
    const QRectF rect = boxB->sceneBoundingRect();
    // Scans the box in steps of 4, starting 4 inside its edge, and takes the first point that
    // fits. A negative x means none found yet and ends both loops once it is replaced; points
    // inside the viewport have x of 0 or more.
    for (qreal y = rect.top() + 4; atB.x() < 0 && y < rect.bottom(); y += 4)
        for (qreal x = rect.left() + 4; atB.x() < 0 && x < rect.right(); x += 4) {
            const QPoint at = view->mapFromScene(QPointF(x, y));
            const QGraphicsItem *top = view->itemAt(at);
            // Comparing top-level items lets a child of the box, such as a text in it, count as
            // the box. The point must also lie within the viewport, or the mouse events would not
            // reach the box.
            if (top && top->topLevelItem() == boxB->topLevelItem() && view->viewport()->rect().contains(at))
                atB = at;
        }
    QVERIFY(atB.x() >= 0);
    m_sample->installation().prompter.answers.enqueue(QMessageBox::StandardButton(answer));

    // A box question during the press would take the release that the box
    // needs to show its connectors again: it comes after the release.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, atB);
    // Pins down the moment: the press alone must not have asked anything.
    QCOMPARE(m_sample->installation().prompter.calls.size(), 0);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, atB);
    // Runs what the click left for later, so the question has been put and answered before the
    // checks.
    QCoreApplication::processEvents();

    QCOMPARE(m_sample->installation().prompter.texts(QStringLiteral("question")),
             QStringList{QStringLiteral("Save the changes to entity 'A'?")});
    QCOMPARE(shownEntity(window), answer == QMessageBox::Cancel ? QStringLiteral("Writer") : selected);
    QCOMPARE(selectedEntity(window), QStringLiteral("app::") + selected);
    QStringList boxes;
    // The selection may hold other kinds of item, so only entity boxes are gathered. One name in
    // the list means that one box is selected: A again after a Cancel, B after a Discard.
    for (const QGraphicsItem *item : diagram->selectedItems())
        if (const auto *box = dynamic_cast<const view::entity_item *>(item))
            boxes << box->data(view::item_data::model_object).value<model::entity_ptr>()->getName();
    QCOMPARE(boxes, QStringList{selected});
    for (const view::relationship_item *link : boxB->getAllLinks())
        QVERIFY(link->isVisible());
    window.hide();
    // Has to come before the switch back: after a Cancel "Writer" is still typed, and leaving
    // split mode would ask about it with no answer queued.
    view::main_wnd_internals::of(window)->m_pEntityParams->takeStoredPicture();
    window.switchModeSplitter(false);
}

void MainWndUnsavedChangesTest::switchingToSplitMode_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("split");     // the mode afterwards
    QTest::addColumn<QString>("stored"); // A's stored name
    QTest::addColumn<QString>("shown");  // what the entity editor shows
    QTest::newRow("nothing changed") << false << int(QMessageBox::Cancel) << true << "A" << "A";
    QTest::newRow("changed, Save") << true << int(QMessageBox::Save) << true << "Writer" << "Writer";
    QTest::newRow("changed, Discard") << true << int(QMessageBox::Discard) << true << "A" << "A";
    QTest::newRow("changed, Cancel") << true << int(QMessageBox::Cancel) << false << "A" << "Writer";
}

// The switch to split mode with A typed into on the entity tab asks once;
// Cancel leaves the window as it was: the same mode, tabs and typed text.
void MainWndUnsavedChangesTest::switchingToSplitMode()
{
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, split);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    editA(changed);
    view::main_wnd &window = m_sample->window();
    QTabWidget *central = main_wnd_test_access::centralTabs(window);
    // Counted before the switch, to tell after a Cancel that no editor tab has left the central
    // tabs.
    const int centralTabs = central->count();
    QCOMPARE(central->currentIndex(), 1);
    const long idA = m_sample->entity(QStringLiteral("app::A"))->getId();
    tvltest::recording_prompter &prompter = m_sample->installation().prompter;
    prompter.answers.enqueue(QMessageBox::StandardButton(answer));

    // Goes through the menu action, as a user would, and not through switchModeSplitter, which the
    // test uses for its clean-up.
    main_wnd_test::findAction(window, "&Show/hide splitter mode")->trigger();

    QCOMPARE(prompter.texts(QStringLiteral("question")),
             changed ? QStringList{QStringLiteral("Save the changes to entity 'A'?")} : QStringList());
    QCOMPARE(main_wnd_test_access::isModeSplitter(window), split);
    QCOMPARE(m_sample->read(QStringLiteral("SELECT name FROM t_entity WHERE id = %1").arg(idA)).value(0), stored);
    QCOMPARE(shownEntity(window), shown);
    // Just the Cancel row gets here: the tabs are as many as before, the entity tab is still
    // current, and none has moved to the parameters tabs.
    if (!split) {
        QCOMPARE(central->count(), centralTabs);
        QCOMPARE(central->currentIndex(), 1);
        QCOMPARE(main_wnd_test_access::parametersTabs(window)->count(), 0);
    }
    // Drops the text that a Cancel left typed, so that the return to the normal mode asks nothing.
    // After a Cancel the mode is already off, and the call below leaves it so.
    view::main_wnd_internals::of(window)->m_pEntityParams->takeStoredPicture();
    window.switchModeSplitter(false);
    QVERIFY(!main_wnd_test_access::isModeSplitter(window));
}

// In split mode with A typed into, the dock's close button asks; Cancel
// shows the dock again, the editors still in it.
void MainWndUnsavedChangesTest::closingTheDockWithCancelKeepsIt()
{
    editA(false);
    view::main_wnd &window = m_sample->window();
    window.switchModeSplitter(true);
    window.doSelectEntity(m_sample->entity(QStringLiteral("app::A")));
    entityName(window)->setText(QStringLiteral("Writer"));
    // The dock counts as visible only while its window is shown, so both visibility checks depend
    // on this.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget *dock = view::main_wnd_internals::of(window)->m_pParametersDock;
    QVERIFY(dock && dock->isVisible());
    tvltest::recording_prompter &prompter = m_sample->installation().prompter;
    prompter.answers.enqueue(QMessageBox::Cancel);

    // Sends the dock the same close event as its close button; the question is answered within
    // this call.
    dock->close();

    QCOMPARE(prompter.texts(QStringLiteral("question")), QStringList{QStringLiteral("Save the changes to entity 'A'?")});
    // Closing the dock would end split mode. After the Cancel the mode, the dock and the typed
    // text must all still be there.
    QVERIFY(main_wnd_test_access::isModeSplitter(window));
    QVERIFY(dock->isVisible());
    QCOMPARE(shownEntity(window), QStringLiteral("Writer"));
    window.hide();
    // Same order as in the other split mode cases: the typed text goes first, then the mode, or
    // the switch would ask.
    view::main_wnd_internals::of(window)->m_pEntityParams->takeStoredPicture();
    window.switchModeSplitter(false);
}

TVL_TEST_CLASS(MainWndUnsavedChangesTest);

#include "main_wnd_unsaved_changes_test.moc"
