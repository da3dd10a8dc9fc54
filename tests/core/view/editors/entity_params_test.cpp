// The entity editor on a project file: naming hints, base and key, the save
// cycle with its undo step, validation, failures and the empty page.
#include "entity_params_fixture.h"
#include "tests/support/test_registry.h"

#include "core/context/ctx_global.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/model/settings/global_params.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/debug_capture.h"
#include "tests/support/main_wnd_internals.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTest>

using tvltest::entity_params_fixture;

namespace {

// A new entity named Book in namespace shop, with the plain property "title".
void epTypeNewBook(entity_params_fixture &fixture)
{
    // An empty name asks the fixture for a new entity. This must come first, because the typing
    // below fills whatever page is shown.
    fixture.select(QString());
    // Key clicks reach the field as a user's typing does, so textEdited is emitted as well as
    // textChanged; setText() on the namespace below emits textChanged alone.
    QTest::keyClicks(fixture.widget<QLineEdit>("m_txtClassName"), QStringLiteral("Book"));
    fixture.widget<QLineEdit>("m_txtNamespace")->setText(QStringLiteral("shop"));
    // The key name and the table name stay empty, which the tests on hints and on the saved
    // Book_id key rely on.
    fixture.typeNewRow(fixture.properties(), QStringLiteral("title"));
}

// The id comes from the test's own connection, so it shows what the file holds and not what the
// window has in memory. A name without a row gives 0, which validationFailuresAreListed uses as
// its sign that nothing was stored.
long epEntityId(const entity_params_fixture &fixture, const QString &name)
{
    return fixture.value(QStringLiteral("SELECT id FROM t_entity WHERE name = '%1'").arg(name)).toLongLong();
}

// Clicks Save while the undo copies go to `folder`.
void epSaveWithUndoCopiesIn(entity_params_fixture &fixture, const QString &folder)
{
    // TMPDIR is where Qt looks for the temporary folder on Unix. It is changed just for the one
    // click and put back afterwards, since the folder belongs to a temporary directory of the
    // calling test and goes away with it.
    const QByteArray previous = qgetenv("TMPDIR");
    // encodeName() gives the path in the bytes that the file system uses, which is what an
    // environment variable has to hold.
    qputenv("TMPDIR", QFile::encodeName(folder));
    fixture.clickSave();
    // qgetenv() gives an empty array both for an unset variable and for one set to nothing, so
    // either case ends up unset.
    if (previous.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", previous);
}

// Callers compare the result with m_widgetEntity, the page of a shown entity, or with
// m_widgetNoEntity, the empty page.
QWidget *epCurrentPage(const entity_params_fixture &fixture)
{
    return fixture.widget<QStackedWidget>("m_stackedWidget")->currentWidget();
}

// Where the property's linked objects lead: the property its type names (the
// property itself, or another object), the entity it names, and its
// relationship's carrier and inverse.
QStringList epPropertyLinks(const model::property_ptr &item)
{
    // Pointers differ between two copies of one entity, so comparing them directly would fail for
    // equal copies. The links are therefore turned into text: ids where an object is reached, and
    // words for whether a link leads back to the same property.
    const model::property_type_ptr type = item->getType();
    const model::relationship_ptr relation = item->getRelation();
    // A property without a relationship has no inverse to ask for, so both the relationship id and
    // the inverse id below become -1. That value stays apart from 0, the id of an object that is
    // not stored yet.
    const model::property_ptr inverse = relation ? relation->getInverse() : nullptr;
    // The order of the strings matters, as two lists are compared place by place. The fetch stamp
    // is reduced to fetched or unfetched because two reads of the same row happen at different
    // times.
    return {QString::number(item->getId()), QString::number(type ? type->getId() : -1),
            type && type->getProperty() == item ? QStringLiteral("type names it") : QStringLiteral("type names other"),
            QString::number(item->getEntity() ? item->getEntity()->getId() : -1),
            QString::number(relation ? relation->getId() : -1),
            relation && relation->getProperty() == item ? QStringLiteral("carried by it") : QStringLiteral("not carried"),
            QString::number(inverse ? inverse->getId() : -1), item->getDateFetched().isValid() ? "fetched" : "unfetched"};
}

// Every property of the entity, key first, with its links.
QList<QStringList> epEntityLinks(const model::entity_ptr &entity)
{
    // The key property is read on its own and gives a row of eight strings. The rows from the list
    // have nine, because the property's key in the list is put in front; two copies thus differ
    // here even when just their list keys differ.
    QList<QStringList> links;
    links << epPropertyLinks(entity->getPropertyId(false));
    // The list may be null, and then the result holds the key's row alone.
    const model::list_of_property_ptr properties = entity->getListOfProperty(false, true, false);
    for (long index = 0; properties && index < properties->count(); ++index)
        links << QStringList{QString::number(properties->getKeyByPosition(index))}
                     + epPropertyLinks(properties->getByPosition(index));
    return links;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot with a _data partner once for each of its
// rows. Except for withoutProjectAndHelp and triggerToolTip, a test builds its own fixture on the
// stack, so edits, undo steps and prompts of one run do not reach the next.
class entity_params_test : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function and each data row. Test mode sends the standard paths to
    // separate test folders, so it has to be on before a fixture or window is made, or the user's
    // own settings could be read and written.
    void init() { QStandardPaths::setTestModeEnabled(true); }
    void namingHints_data();
    void namingHints();
    void emptyNamesSaveTheHints();
    void descendantIsRefusedAsBase();
    void baseChoiceShownAgain_data();
    void baseChoiceShownAgain();
    void baseWithKeyReplacesTheOwnKey();
    void saveNewThenModifyWithUndoAndRedo();
    void saveAndCreateEndsOnANewEntity();
    void savedPageShowsAFreshRead_data();
    void savedPageShowsAFreshRead();
    void savingAStoredEntityReadsItOnce();
    void aSaveAsksOnceWhetherTheNameIsTaken_data();
    void aSaveAsksOnceWhetherTheNameIsTaken();
    void emptyForeignKeyFollowsTheKeyName_data();
    void emptyForeignKeyFollowsTheKeyName();
    void validationFailuresAreListed();
    void propertyListKeysStayDistinct();
    void editsSurviveAChangeOfBase();
    void databaseRefusalKeepsTheEdits();
    void undoDisabledWritesWithoutStep();
    void selectionOfNothingAndOfAVanishedEntity();
    void viewerModeAndColours();
    void withoutProjectAndHelp();
    void triggerToolTip();
    void closingTheWindowFreesTheShownEntity_data();
    void closingTheWindowFreesTheShownEntity();
};

void entity_params_test::namingHints_data()
{
    // An empty list means that the project's settings stay as they are. Otherwise the list holds
    // four texts by position: table prefix, table suffix, key prefix, key suffix.
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    QTest::newRow("default settings give t_Book and Book_id") << QStringList() << "t_Book" << "Book_id";
    QTest::newRow("prefix tbl_, suffix _s, key prefix pk_, no key suffix give tbl_Book_s and pk_Book")
        << QStringList{"tbl_", "_s", "pk_", ""} << "tbl_Book_s" << "pk_Book";
}

void entity_params_test::namingHints()
{
    QFETCH(QStringList, settings);
    QFETCH(QString, table);
    QFETCH(QString, key);
    entity_params_fixture fixture;
    if (!settings.isEmpty()) {
        // The settings go in before the class name is typed, so the hints are worked out with
        // them. For the second row, "tbl_" + "Book" + "_s" gives tbl_Book_s, and "pk_" + "Book"
        // with nothing after it gives pk_Book.
        const model::project_params_ptr params = fixture.project()->getParams();
        (void)params->setTableNamePrefix(settings.at(0));
        (void)params->setTableNameSuffix(settings.at(1));
        (void)params->setPrimaryKeyPrefix(settings.at(2));
        (void)params->setPrimaryKeySuffix(settings.at(3));
    }
    fixture.select(QString());
    QTest::keyClicks(fixture.widget<QLineEdit>("m_txtClassName"), QStringLiteral("Book"));
    QCOMPARE(fixture.widget<QLineEdit>("m_txtTableName")->placeholderText(), table);
    QCOMPARE(fixture.widget<QLineEdit>("m_txtPrimaryKeyName")->placeholderText(), key);
    // Without a class name the hints must go away entirely, rather than leave the bare affixes
    // such as "t_" or "_id" behind.
    fixture.widget<QLineEdit>("m_txtClassName")->clear();
    QVERIFY(fixture.widget<QLineEdit>("m_txtTableName")->placeholderText().isEmpty());
    QVERIFY(fixture.widget<QLineEdit>("m_txtPrimaryKeyName")->placeholderText().isEmpty());
}

// The names that namingHints sees as placeholders are more than display: with both fields left
// empty, the save writes them to the file. A change to how the hints are built therefore changes
// stored table and key names.
void entity_params_test::emptyNamesSaveTheHints()
{
    entity_params_fixture fixture;
    epTypeNewBook(fixture);
    fixture.clickSave();
    QCOMPARE(fixture.value("SELECT table_name FROM t_entity WHERE name = 'Book'").toString(), QStringLiteral("t_Book"));
    QCOMPARE(fixture.value("SELECT p.name FROM t_property p JOIN t_entity e ON p.entity_id = e.id "
                           "WHERE e.name = 'Book' AND p.is_primary_key = 1")
                 .toString(),
             QStringLiteral("Book_id"));
}

void entity_params_test::descendantIsRefusedAsBase()
{
    entity_params_fixture fixture;
    fixture.select(QStringLiteral("Base"));
    QComboBox *base = fixture.widget<QComboBox>("m_cboBaseEntity");
    // The list of bases leaves out the entity being edited, so findText() does not find it and
    // gives -1.
    QCOMPARE(base->findText(QStringLiteral("shop::Base")), -1);
    // Child already has Base as its base. Accepting it here would close the circle Base, Child,
    // Base, so the editor warns and goes back to no base.
    base->setCurrentIndex(base->findText(QStringLiteral("shop::Child")));
    QCOMPARE(fixture.install.prompter.texts("warning"),
             QStringList{QStringLiteral("This entity cannot inherit from 'shop::Child'.")});
    // Index 0 is the empty entry that stands for no base. The own key group must also stay
    // enabled, since no key is inherited after the refusal.
    QCOMPARE(base->currentIndex(), 0);
    QVERIFY(fixture.widget<QGroupBox>("m_grpPrimaryKey")->isEnabled());
}

void entity_params_test::baseChoiceShownAgain_data()
{
    // An empty text in "picked" and "shown" means no base. Author starts without a base and Child
    // starts with Base, so the four rows cover setting and dropping a base, each once discarded
    // and once saved.
    QTest::addColumn<QString>("entity");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a base picked, then discarded: none") << "Author" << "shop::Base" << false << "";
    QTest::newRow("the base dropped, then discarded: the stored base") << "Child" << "" << false << "shop::Base";
    QTest::newRow("a base picked and saved: that base") << "Author" << "shop::Base" << true << "shop::Base";
    QTest::newRow("the base dropped and saved: none") << "Child" << "" << true << "";
}

void entity_params_test::baseChoiceShownAgain()
{
    QFETCH(QString, entity);
    QFETCH(QString, picked);
    QFETCH(bool, save);
    QFETCH(QString, shown);
    entity_params_fixture fixture;
    fixture.select(entity);
    QComboBox *base = fixture.widget<QComboBox>("m_cboBaseEntity");
    // The empty entry is chosen by its index, the others by their full name with namespace.
    base->setCurrentIndex(picked.isEmpty() ? 0 : base->findText(picked));
    if (save)
        fixture.clickSave();
    else
        fixture.panel->discardChanges();
    // Any prompt fails the test, and the texts of the warnings become the failure message. Several
    // tests below use the same check to show why a save was refused.
    QVERIFY2(fixture.install.prompter.calls.isEmpty(), qPrintable(fixture.install.prompter.texts("warning").join('|')));
    QCOMPARE(base->currentText(), shown);
    // Text and index are checked together: index 0 must go with the empty text, and a named base
    // must sit at another index.
    QCOMPARE(base->currentIndex() == 0, shown.isEmpty());
}

void entity_params_test::baseWithKeyReplacesTheOwnKey()
{
    entity_params_fixture fixture;
    // The id is taken before the edit, so that the rows can be looked up by entity afterwards
    // whatever the save does to them.
    const long authorId = epEntityId(fixture, QStringLiteral("Author"));
    fixture.select(QStringLiteral("Author"));
    QComboBox *base = fixture.widget<QComboBox>("m_cboBaseEntity");
    base->setCurrentIndex(base->findText(QStringLiteral("shop::Base")));
    QGroupBox *key = fixture.widget<QGroupBox>("m_grpPrimaryKey");
    // With a base that has a key, the group turns into a display: it is disabled, its title names
    // the base, and the name field shows Base_id in place of Author_id.
    QVERIFY(!key->isEnabled());
    QCOMPARE(key->title(), QStringLiteral("Primary key property - inherited from base entity : shop::Base"));
    QCOMPARE(fixture.widget<QLineEdit>("m_txtPrimaryKeyName")->text(), QStringLiteral("Base_id"));
    fixture.clickSave();
    QVERIFY(fixture.install.prompter.calls.isEmpty());
    // The save has to delete the entity's own key row. What remains is "name", still with order 1,
    // and no row with order 0.
    QCOMPARE(fixture.value(QStringLiteral("SELECT count(*) FROM t_property WHERE name = 'Author_id'")).toInt(), 0);
    QCOMPARE(fixture.propertyRows(authorId), QStringList{QStringLiteral("name:1")});
}

void entity_params_test::saveNewThenModifyWithUndoAndRedo()
{
    entity_params_fixture fixture;
    // The three signals tell the window how the save ended. The spies exist before the first save
    // and are not cleared, so the counts further down are totals over both saves.
    QSignalSpy inserted(fixture.panel, SIGNAL(onInsertEntity(model::entity_ptr)));
    QSignalSpy updated(fixture.panel, SIGNAL(onUpdateEntity(model::entity_ptr)));
    QSignalSpy terminated(fixture.panel, SIGNAL(onTerminate()));
    epTypeNewBook(fixture);
    fixture.typeNewRow(fixture.properties(), QStringLiteral("price"));
    // Relationships have a grid of their own. Column 4 of that grid holds the combo box with the
    // target entity, and the row needs a target before it can be saved.
    fixture.typeNewRow(fixture.relations(), QStringLiteral("author"));
    QComboBox *target = qobject_cast<QComboBox *>(fixture.relations()->cellWidget(0, 4));
    target->setCurrentIndex(target->findText(QStringLiteral("shop::Author")));
    fixture.clickSave();

    QVERIFY2(fixture.install.prompter.calls.isEmpty(), qPrintable(fixture.install.prompter.texts("warning").join('|')));
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(updated.count(), 0);
    QCOMPARE(terminated.count(), 1);
    QCOMPARE(fixture.undoTexts(), QStringList{QStringLiteral("create entity shop::Book")});
    const long bookId = epEntityId(fixture, QStringLiteral("Book"));
    QVERIFY(bookId > 0);
    // The order numbers come from three ranges: 0 for the key, from 1 for plain properties, and
    // from 1001 for relationships. New plain properties can thus be added without running into the
    // relationships.
    QCOMPARE(fixture.propertyRows(bookId), (QStringList{"Book_id:0", "title:1", "price:2", "author:1001"}));
    // One type row belongs to each property, the key and the relationship included: Book_id,
    // title, price and author make 4.
    QCOMPARE(fixture.value(QStringLiteral("SELECT count(*) FROM t_property_type t JOIN t_property p ON "
                                          "t.property_id = p.id WHERE p.entity_id = %1")
                               .arg(bookId))
                 .toInt(),
             4);

    fixture.select(QStringLiteral("Book"));
    // Column 3 of the property grid holds the editor for the name. Row 0 is title, because the key
    // is not part of the grid.
    QLineEdit *title = fixture.gridEdit(fixture.properties(), 0, 3);
    QCOMPARE(title->text(), QStringLiteral("title"));
    title->setText(QStringLiteral("heading"));
    fixture.clickSave();
    // The second save must take the update path: updated goes from 0 to 1 while inserted stays at
    // 1.
    QCOMPARE(updated.count(), 1);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(fixture.undoTexts(),
             (QStringList{QStringLiteral("create entity shop::Book"), QStringLiteral("modify entity shop::Book")}));
    QCOMPARE(fixture.propertyRows(bookId), (QStringList{"Book_id:0", "heading:1", "price:2", "author:1001"}));

    // Undo takes back the second step alone: the entity stays and just its renamed property
    // returns to title. The rows are read from the file, so the undo has to change the stored
    // project and not merely the stack.
    fixture.undoStack()->undo();
    QCOMPARE(fixture.propertyRows(bookId), (QStringList{"Book_id:0", "title:1", "price:2", "author:1001"}));
    fixture.undoStack()->redo();
    QCOMPARE(fixture.propertyRows(bookId), (QStringList{"Book_id:0", "heading:1", "price:2", "author:1001"}));
}

void entity_params_test::saveAndCreateEndsOnANewEntity()
{
    entity_params_fixture fixture;
    QSignalSpy terminated(fixture.panel, SIGNAL(onTerminate()));
    QSignalSpy selected(fixture.panel, SIGNAL(onSelectEntity(model::entity_ptr)));
    epTypeNewBook(fixture);
    // Selecting the new entity for typing has already emitted the signal. Clearing the spy leaves
    // what happens from the click on.
    selected.clear();
    QTest::mouseClick(fixture.widget<QPushButton>("m_btnSaveAndCreate"), Qt::LeftButton);
    QVERIFY(epEntityId(fixture, QStringLiteral("Book")) > 0);
    // A plain Save emits onTerminate once. Here the editor stays open for the next entity, so the
    // signal must not come.
    QCOMPARE(terminated.count(), 0);
    // The window first empties the diagram's selection (the saved box was
    // selected), which the scene reports as "no entity"; the page then shows
    // the new entity and nothing after it.
    QVERIFY(!selected.isEmpty());
    // as_const keeps the loop from detaching, and so copying, the spy's list. An emission may
    // carry null or an entity with id 0, meaning one not stored yet; any other id would be the
    // saved Book.
    for (const QList<QVariant> &each : std::as_const(selected)) {
        const auto entity = each.at(0).value<model::entity_ptr>();
        QVERIFY2(!entity || entity->getId() == 0, "the saved entity is never shown again");
    }
    // The last emission decides what the page shows, so it must be a real entity and not the null
    // that the emptied selection reports.
    const auto shown = selected.takeLast().at(0).value<model::entity_ptr>();
    QVERIFY(shown);
    QCOMPARE(shown->getId(), 0L);
    QVERIFY(fixture.widget<QLineEdit>("m_txtClassName")->text().isEmpty());
    QCOMPARE(epCurrentPage(fixture), fixture.widget<QWidget>("m_widgetEntity"));
}

void entity_params_test::savedPageShowsAFreshRead_data()
{
    // The flag also picks the project: for a new entity the fixture has no Book, for the stored
    // one it is made with the book.
    QTest::addColumn<bool>("newEntity");
    QTest::newRow("a new entity, its rows inserted") << true;
    QTest::newRow("a stored entity with a renamed, a new and two new relationship rows") << false;
}

// After Save the page shows its own copy of the stored entity, equal to a
// read of the file: the ids that the inserts gave, the stamps, the types and
// the relationships with the inverse that the save added on the target.
void entity_params_test::savedPageShowsAFreshRead()
{
    QFETCH(bool, newEntity);
    entity_params_fixture fixture(!newEntity);
    QSignalSpy selected(fixture.panel, SIGNAL(onSelectEntity(model::entity_ptr)));
    if (newEntity) {
        epTypeNewBook(fixture);
    } else {
        fixture.select(QStringLiteral("Book"));
        fixture.gridEdit(fixture.properties(), 0, 3)->setText(QStringLiteral("heading"));
        fixture.typeNewRow(fixture.properties(), QStringLiteral("isbn"));
    }
    // The two targets give two relationships in one save, so the ids and inverses of several new
    // rows are checked together.
    const QStringList targets{QStringLiteral("shop::Author"), QStringLiteral("shop::Base")};
    for (const QString &target : targets) {
        // The last row is the empty one. Its index is read before the typing, because the filled
        // row keeps that index while a new empty row is added below it.
        const int row = fixture.relations()->rowCount() - 1;
        // section(':', -1) takes what follows the last colon, so "shop::Author" gives "Author" and
        // the property becomes "link_author".
        fixture.typeNewRow(fixture.relations(), QStringLiteral("link_") + target.section(':', -1).toLower());
        auto *combo = qobject_cast<QComboBox *>(fixture.relations()->cellWidget(row, 4));
        combo->setCurrentIndex(combo->findText(target));
    }
    // From here on the spy holds just what the save itself selects. It also keeps those entities
    // alive, so the released ones can still be inspected.
    selected.clear();
    fixture.clickSave();
    QVERIFY2(fixture.install.prompter.calls.isEmpty(), qPrintable(fixture.install.prompter.texts("warning").join('|')));
    // The page shows one of the entities it selected; every copy it left was
    // released (terminated, without its property list).
    model::entity_ptr shown;
    for (const QList<QVariant> &arguments : std::as_const(selected)) {
        const auto each = arguments.at(0).value<model::entity_ptr>();
        QVERIFY(each);
        if (each->getListOfPropertyHelper(true)) {
            QVERIFY(!shown);
            shown = each;
        }
    }
    QVERIFY(shown);
    const long id = epEntityId(fixture, QStringLiteral("Book"));
    QCOMPARE(shown->getId(), id);
    // These are the relationships on the targets that point back at a property of Book. Two come
    // from the new links; the check is "at least" because the stored Book brings an author
    // relationship of its own.
    QVERIFY(fixture.value(QStringLiteral("SELECT count(*) FROM t_relationship WHERE inverse_property_id IN "
                                         "(SELECT id FROM t_property WHERE entity_id = %1)")
                              .arg(id))
                .toInt()
            >= 2);

    // A second, independent read of the file serves as the reference. kzFetchById() returns the
    // database error, so an invalid one means success.
    auto fresh = std::make_shared<model::entity>(id);
    QVERIFY(!fresh->kzFetchById(false, nullptr).isValid());
    // Two comparisons complement each other: the link texts cover ids, list keys and the way
    // objects point at each other, while operator== compares the entities themselves.
    QCOMPARE(epEntityLinks(shown), epEntityLinks(fresh));
    QVERIFY(*shown == *fresh);
    QCOMPARE(shown->getDateFetched().isValid(), true);
    // The copy is the page's own: no object of it is the project's.
    const model::entity_ptr own = fixture.entity(QStringLiteral("Book"));
    // The project's copy must hold the same values in another object. If the page shared it,
    // typing in the editor would change the project before any save.
    QVERIFY(own && own != shown && *own == *shown);
    const model::list_of_property_ptr ownProperties = own->getListOfProperty(false, true, false);
    const model::list_of_property_ptr shownProperties = shown->getListOfProperty(false, true, false);
    QCOMPARE(shownProperties->count(), ownProperties->count());
    // The counts are equal at this point, so one index is valid in both lists. Types are compared
    // too, because separate properties could still share a type object.
    for (long index = 0; index < shownProperties->count(); ++index) {
        QVERIFY(shownProperties->getByPosition(index) != ownProperties->getByPosition(index));
        QVERIFY(shownProperties->getByPosition(index)->getType() != ownProperties->getByPosition(index)->getType());
    }
    QCOMPARE(fixture.gridEdit(fixture.properties(), 0, 3)->text(),
             newEntity ? QStringLiteral("title") : QStringLiteral("heading"));
    // This copy was made by hand, so the test has to release it. Its properties point back at the
    // entity, and terminating it breaks that tie.
    fresh->terminate();
}

// The window's re-read of the saved entity also gives the page the copy it
// shows: the page does not read the rows again.
void entity_params_test::savingAStoredEntityReadsItOnce()
{
    entity_params_fixture fixture;
    fixture.select(QStringLiteral("Author"));
    fixture.typeNewRow(fixture.properties(), QStringLiteral("born"));
    qsizetype reads = 0;
    {
        // Tracing is switched on just around the save, so the selection and the typing above add
        // nothing to the count.
        kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(true);
        const tvltest::DebugCapture capture;
        fixture.clickSave();
        kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(false);
        // A read of the entity shows up as a "fetch by id with relation" line that mentions
        // t_entity. Other queries of the save are passed over.
        for (const QString &line : capture.lines())
            if (line.startsWith(QLatin1String("[Kzeron] fetch by id with relation")) && line.contains("t_entity"))
                ++reads;
    }
    QVERIFY2(fixture.install.prompter.calls.isEmpty(), qPrintable(fixture.install.prompter.texts("warning").join('|')));
    QCOMPARE(fixture.propertyRows(epEntityId(fixture, QStringLiteral("Author"))),
             (QStringList{"Author_id:0", "name:1", "born:2"}));
    // The one read must still give the page its new content, so the added row is checked on the
    // page as well as in the file.
    QCOMPARE(fixture.gridEdit(fixture.properties(), 1, 3)->text(), QStringLiteral("born"));
    QCOMPARE(reads, qsizetype(1));
}

void entity_params_test::aSaveAsksOnceWhetherTheNameIsTaken_data()
{
    QTest::addColumn<QString>("entityName");
    QTest::addColumn<QString>("className");
    // An empty refusal means that the save must succeed. Otherwise it is the text that has to
    // appear in the warning.
    QTest::addColumn<QString>("refusal");
    QTest::newRow("stored entity, property added") << QStringLiteral("Author") << QStringLiteral("Author") << QString();
    QTest::newRow("stored entity renamed") << QStringLiteral("Author") << QStringLiteral("Writer") << QString();
    QTest::newRow("new entity") << QString() << QStringLiteral("Book") << QString();
    // The name checked is the full one. Author lives in shop like Base, so the new class name
    // collides with shop::Base.
    QTest::newRow("renamed onto another entity")
        << QStringLiteral("Author") << QStringLiteral("Base")
        << QStringLiteral("Entity name 'shop::Base' already exists in the project");
}

// The editor's check before the save and the save's own check ask the file
// one question each about the entities and the enumerations of that name.
void entity_params_test::aSaveAsksOnceWhetherTheNameIsTaken()
{
    QFETCH(QString, entityName);
    QFETCH(QString, className);
    QFETCH(QString, refusal);
    entity_params_fixture fixture;
    if (entityName.isEmpty())
        epTypeNewBook(fixture);
    else
        fixture.select(entityName);
    fixture.widget<QLineEdit>("m_txtClassName")->setText(className);
    // An added property gives the save something to write even in the row where the class name
    // stays the same.
    fixture.typeNewRow(fixture.properties(), QStringLiteral("born"));
    // Counts the questions by table name. A line counts when it reads the table and its WHERE part
    // filters on the namespace of that same table; reading the whole table, for instance, does not
    // count.
    QMap<QString, int> questions;
    {
        kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(true);
        const tvltest::DebugCapture capture;
        fixture.clickSave();
        kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(false);
        for (const QString &line : capture.lines())
            for (const QString &table : {QStringLiteral("t_entity"), QStringLiteral("t_enumeration")})
                if (line.startsWith(QLatin1String("[Kzeron] fetch all"))
                    && line.contains(QStringLiteral("FROM \"%1\"").arg(table))
                    && line.section(QStringLiteral("WHERE"), 1).contains(table + QStringLiteral(".namespace")))
                    ++questions[table];
    }
    QCOMPARE(questions.value(QStringLiteral("t_entity")), 1);
    QCOMPARE(questions.value(QStringLiteral("t_enumeration")), 1);
    const QStringList warnings = fixture.install.prompter.texts("warning");
    // For the rows without a refusal this holds whatever was warned, so the comparison of the two
    // isEmpty() results at the end is what proves that they raised no warning.
    QCOMPARE(warnings.join('|').contains(refusal), true);
    // One row is right in each case. After the refused rename it is the original Base, which shows
    // that Author did not become a second one.
    QCOMPARE(fixture.value(QStringLiteral("SELECT count(*) FROM t_entity WHERE name = '%1'").arg(className)).toInt(), 1);
    QCOMPARE(warnings.isEmpty(), refusal.isEmpty());
}

void entity_params_test::emptyForeignKeyFollowsTheKeyName_data()
{
    QTest::addColumn<QString>("keyName");
    QTest::addColumn<QString>("foreignKey");
    QTest::newRow("an empty key name files the key hint Book_id") << QString() << QStringLiteral("Book_id");
    QTest::newRow("a renamed key pk_Book is the foreign key") << QStringLiteral("pk_Book") << QStringLiteral("pk_Book");
}

void entity_params_test::emptyForeignKeyFollowsTheKeyName()
{
    QFETCH(QString, keyName);
    QFETCH(QString, foreignKey);
    entity_params_fixture fixture;
    epTypeNewBook(fixture);
    // The relationship is set up before the key name is typed, so the foreign key hint has to
    // follow a later change of the key.
    fixture.typeNewRow(fixture.relations(), QStringLiteral("reviewers"));
    auto *target = qobject_cast<QComboBox *>(fixture.relations()->cellWidget(0, 4));
    target->setCurrentIndex(target->findText(QStringLiteral("shop::Author")));
    // The cell holds a container widget, and the check box to click is a child of it.
    QWidget *oneToMany = fixture.relations()->cellWidget(0, 6)->findChild<QCheckBox *>();
    // A check box reacts on its box and label, not on its whole width. The default click goes to
    // the centre and could miss, hence a point near the left edge.
    QTest::mouseClick(oneToMany, Qt::LeftButton, {}, QPoint(5, 5));
    // With an empty key name no key is typed and the field keeps its hint. The chain is then class
    // name Book, key hint Book_id, foreign key hint Book_id, and the save files that last hint.
    QTest::keyClicks(fixture.widget<QLineEdit>("m_txtPrimaryKeyName"), keyName);
    QCOMPARE(fixture.gridEdit(fixture.relations(), 0, 11)->placeholderText(), foreignKey);
    fixture.clickSave();
    QVERIFY2(fixture.install.prompter.calls.isEmpty(), qPrintable(fixture.install.prompter.texts("warning").join('|')));
    QCOMPARE(fixture.value(QStringLiteral("SELECT r.foreign_key FROM t_relationship r JOIN t_property p ON "
                                          "r.property_id = p.id WHERE p.name = 'reviewers'"))
                 .toString(),
             foreignKey);
}

void entity_params_test::validationFailuresAreListed()
{
    entity_params_fixture fixture;
    epTypeNewBook(fixture);
    fixture.widget<QLineEdit>("m_txtNamespace")->setText(QStringLiteral("a:b"));
    // The second "title" breaks the rule of unique names, next to the namespace with its single
    // colon. Two unrelated faults show that the check does not stop at the first one.
    fixture.typeNewRow(fixture.properties(), QStringLiteral("title"));
    fixture.clickSave();
    // The faults come in one prompt, namespace first, then properties. The whole text is compared,
    // so a change of wording or order shows here.
    QCOMPARE(fixture.install.prompter.texts("warning"),
             QStringList{QStringLiteral("Unable to save the entity :\n- Entity namespace 'a:b' is not valid "
                                        "(example : 'my_app::my_namespace')\n- Property name 'title' must be "
                                        "unique in the list")});
    // A refused save must leave neither a row nor an undo step.
    QCOMPARE(epEntityId(fixture, QStringLiteral("Book")), 0L);
    QVERIFY(fixture.undoTexts().isEmpty());
}

void entity_params_test::propertyListKeysStayDistinct()
{
    entity_params_fixture fixture;
    epTypeNewBook(fixture);
    QComboBox *base = fixture.widget<QComboBox>("m_cboBaseEntity");
    base->setCurrentIndex(base->findText(QStringLiteral("shop::Base")));
    // The five rows are title, the inherited label, code and note, and the empty row at the end.
    QCOMPARE(fixture.properties()->rowCount(), 5);
    fixture.typeNewRow(fixture.properties(), QStringLiteral("isbn"));
    for (const QString &name : {QStringLiteral("author"), QStringLiteral("editor")}) {
        const int row = fixture.relations()->rowCount() - 1;
        fixture.typeNewRow(fixture.relations(), name);
        auto *target = qobject_cast<QComboBox *>(fixture.relations()->cellWidget(row, 4));
        target->setCurrentIndex(target->findText(QStringLiteral("shop::Author")));
    }
    // The keys of the saved copy's list, as the save leaves them.
    QList<long> keys;
    // The slot runs directly, during the save, and so sees the list keys at the moment the entity
    // is announced. Copying the numbers avoids holding on to the entity.
    connect(fixture.panel, &view::entity_params::onInsertEntity, this, [&keys](model::entity_ptr saved) {
        const model::list_of_property_ptr list = saved->getListOfProperty(false, true, false);
        for (long index = 0; list && index < list->count(); ++index)
            keys << list->getKeyByPosition(index);
    });
    fixture.clickSave();
    QVERIFY2(fixture.install.prompter.calls.isEmpty(), qPrintable(fixture.install.prompter.texts("warning").join('|')));
    // Four entries are title, isbn, author and editor; the key is not among them because Base
    // provides it. The set drops repeated keys, so it has four as well just when no two are the
    // same.
    QCOMPARE(keys.size(), 4);
    QCOMPARE(QSet<long>(keys.begin(), keys.end()).size(), 4);
    // Inherited rows count in the numbering but are not stored for Book: title is 1, label, code
    // and note take 2 to 4, and isbn gets 5. Relationships go on from 1001 to 1002.
    QCOMPARE(fixture.propertyRows(epEntityId(fixture, QStringLiteral("Book"))),
             (QStringList{"title:1", "isbn:5", "author:1001", "editor:1002"}));
}

void entity_params_test::editsSurviveAChangeOfBase()
{
    entity_params_fixture fixture;
    const long authorId = epEntityId(fixture, QStringLiteral("Author"));
    fixture.select(QStringLiteral("Author"));
    // Three kinds of unsaved edits are made before the base changes: a new row, a renamed one, and
    // a row that is added and deleted again. A change of base rebuilds the grid and must carry
    // over the first two and not bring back the third.
    fixture.typeNewRow(fixture.properties(), QStringLiteral("born"));
    fixture.gridEdit(fixture.properties(), 0, 3)->setText(QStringLiteral("full_name"));
    fixture.typeNewRow(fixture.properties(), QStringLiteral("gone"));
    // Column 10 holds the delete button. Row 2 is "gone", after name in row 0 and born in row 1.
    QTest::mouseClick(qobject_cast<QPushButton *>(fixture.properties()->cellWidget(2, 10)), Qt::LeftButton);
    QComboBox *base = fixture.widget<QComboBox>("m_cboBaseEntity");
    base->setCurrentIndex(base->findText(QStringLiteral("shop::Base")));
    QStringList shown;
    for (int row = 0; row < fixture.properties()->rowCount(); ++row)
        shown << fixture.gridEdit(fixture.properties(), row, 3)->text();
    // The entity's own rows come first, then those of Base, then the empty row for the next name.
    QCOMPARE(shown, (QStringList{"full_name", "born", "label", "code", "note", ""}));

    // Back to no base: a new empty key, the typed rows still there.
    base->setCurrentIndex(0);
    QVERIFY(fixture.widget<QGroupBox>("m_grpPrimaryKey")->isEnabled());
    QVERIFY(fixture.widget<QLineEdit>("m_txtPrimaryKeyName")->text().isEmpty());
    // The three inherited rows have left again: full_name, born and the empty row remain.
    QCOMPARE(fixture.properties()->rowCount(), 3);
    fixture.clickSave();
    QVERIFY2(fixture.install.prompter.calls.isEmpty(), qPrintable(fixture.install.prompter.texts("warning").join('|')));
    // The key was left empty, so the save names it after the hint, Author_id. The own properties
    // are numbered 1 and 2, without gaps from the base that was tried.
    QCOMPARE(fixture.propertyRows(authorId), (QStringList{"Author_id:0", "full_name:1", "born:2"}));
}

void entity_params_test::databaseRefusalKeepsTheEdits()
{
    entity_params_fixture fixture;
    const long authorId = epEntityId(fixture, QStringLiteral("Author"));
    fixture.select(QStringLiteral("Author"));
    fixture.typeNewRow(fixture.properties(), QStringLiteral("born"));
    // The trigger lets the editor's own checks pass and makes the insert of "born" fail inside the
    // database, when the save is already under way.
    QVERIFY(fixture.exec(QStringLiteral("CREATE TRIGGER refuse_property BEFORE INSERT ON t_property "
                                        "BEGIN SELECT RAISE(ABORT, 'refused by test'); END")));
    QSignalSpy terminated(fixture.panel, SIGNAL(onTerminate()));
    QTemporaryDir temporary;
    epSaveWithUndoCopiesIn(fixture, temporary.path());
    // A failed save must also remove the copies it made for undo. The check means something
    // because the successful save below leaves files in this same folder.
    QVERIFY(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    const QStringList warnings = fixture.install.prompter.texts("warning");
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().startsWith(QStringLiteral("refused by test")), qPrintable(warnings.first()));
    QVERIFY(fixture.undoTexts().isEmpty());
    QCOMPARE(terminated.count(), 0);
    // The user's typing must survive the refusal: the page still has the row, while the file still
    // has the old ones.
    QCOMPARE(fixture.gridEdit(fixture.properties(), 1, 3)->text(), QStringLiteral("born"));
    QCOMPARE(fixture.propertyRows(authorId), (QStringList{"Author_id:0", "name:1"}));

    QVERIFY(fixture.exec(QStringLiteral("DROP TRIGGER refuse_property")));
    // The second save is made without typing anything again, so "born" can reach the file just
    // from the edits that were kept.
    epSaveWithUndoCopiesIn(fixture, temporary.path());
    // Now that there is an undo step, its copies stay in the folder. This also confirms that
    // TMPDIR does direct them there.
    QVERIFY(!QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    QCOMPARE(fixture.propertyRows(authorId), (QStringList{"Author_id:0", "name:1", "born:2"}));
    QCOMPARE(fixture.undoTexts(), QStringList{QStringLiteral("modify entity shop::Author")});
}

void entity_params_test::undoDisabledWritesWithoutStep()
{
    entity_params_fixture fixture;
    (void)context::ctx_global::getGlobalParams()->setDisableUndoRedo(true);
    epTypeNewBook(fixture);
    // The capture starts after the typing, so it holds the messages of the save.
    tvltest::DebugCapture debug;
    fixture.clickSave();
    QVERIFY(epEntityId(fixture, QStringLiteral("Book")) > 0);
    QVERIFY(fixture.undoTexts().isEmpty());
    // The save logs its backup line once even with undo turned off, while the stack above stays
    // empty.
    QCOMPARE(debug.count(QStringLiteral("[Tavrelo] view::entity_params::doSaveEntity_Impl() - backupUndoProject() : ")), 1);
}

void entity_params_test::selectionOfNothingAndOfAVanishedEntity()
{
    entity_params_fixture fixture;
    QSignalSpy selected(fixture.panel, SIGNAL(onSelectEntity(model::entity_ptr)));
    fixture.select(QStringLiteral("Author"));
    QCOMPARE(epCurrentPage(fixture), fixture.widget<QWidget>("m_widgetEntity"));
    selected.clear();
    // A null pointer is a valid choice here and means that no entity is selected; the panel then
    // changes to its empty page.
    fixture.panel->doSelectEntity(model::entity_ptr());
    QCOMPARE(epCurrentPage(fixture), fixture.widget<QWidget>("m_widgetNoEntity"));
    // The window answers with its own selection of nothing, which the
    // panel shows again: every emission carries the empty pointer.
    QVERIFY(!selected.isEmpty());
    for (const QList<QVariant> &emitted : std::as_const(selected))
        QVERIFY(!emitted.at(0).value<model::entity_ptr>());

    // The id has to be read before the row is deleted, as the name finds nothing afterwards.
    const long childId = epEntityId(fixture, QStringLiteral("Child"));
    // The row goes through the test's own connection, so the project in memory still has Child.
    // The selection below hands over that object, and the editor fails when it reads the entity
    // from the file.
    QVERIFY(fixture.exec(QStringLiteral("DELETE FROM t_entity WHERE id = %1").arg(childId)));
    fixture.panel->doSelectEntity(fixture.entity(QStringLiteral("Child")));
    const QStringList critical = fixture.install.prompter.texts("critical");
    QCOMPARE(critical.size(), 1);
    QVERIFY2(critical.first().startsWith(QStringLiteral("An error occurred loading the entity :\n")),
             qPrintable(critical.first()));
    QCOMPARE(epCurrentPage(fixture), fixture.widget<QWidget>("m_widgetNoEntity"));
    // Saving from the empty page must do nothing. In particular it must not write the vanished
    // entity back or add an undo step.
    fixture.panel->doSaveEntity();
    QCOMPARE(fixture.value(QStringLiteral("SELECT count(*) FROM t_entity WHERE id = %1").arg(childId)).toInt(), 0);
    QVERIFY(fixture.undoTexts().isEmpty());
}

void entity_params_test::viewerModeAndColours()
{
    entity_params_fixture fixture;
    fixture.select(QString());
    QVERIFY(fixture.widget<QPushButton>("m_btnSave")->isEnabled());
    // A new entity can be saved, but its colour can be chosen just after it is stored.
    QVERIFY(!fixture.widget<QPushButton>("m_btnColor")->isEnabled());
    fixture.select(QStringLiteral("Author"));
    QVERIFY(fixture.widget<QPushButton>("m_btnColor")->isEnabled());

    view::main_wnd_test_access::setViewerMode(*fixture.window, true);
    // Another entity is selected after the mode changes, so the buttons are checked on a page
    // filled in viewer mode. Author had the colour button enabled, Base must not.
    fixture.select(QStringLiteral("Base"));
    QVERIFY(!fixture.widget<QPushButton>("m_btnSave")->isEnabled());
    QVERIFY(!fixture.widget<QPushButton>("m_btnSaveAndCreate")->isEnabled());
    QVERIFY(!fixture.widget<QPushButton>("m_btnColor")->isEnabled());
    // Leaving the page changes nothing in the project, so Cancel stays available to a viewer.
    QVERIFY(fixture.widget<QPushButton>("m_btnCancel")->isEnabled());
}

void entity_params_test::withoutProjectAndHelp()
{
    // The fixture would open a project, so this test makes a bare window. The installation is
    // declared first and is therefore destroyed after the window that uses it.
    main_wnd_test::installation install;
    const std::unique_ptr<view::main_wnd> window = main_wnd_test::newWindow();
    view::entity_params *panel = view::main_wnd_internals::of(*window)->m_pEntityParams;
    QSignalSpy created(panel, SIGNAL(onNewEntity()));
    QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("m_btnNewEntity")), Qt::LeftButton);
    QCOMPARE(install.prompter.texts("information"),
             QStringList{QStringLiteral("Please create or open a project before inserting a new entity.")});
    // The prompt takes the place of the action: onNewEntity must not reach the window while there
    // is no project to add to.
    QCOMPARE(created.count(), 0);
    QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("m_btnHelpManual")), Qt::LeftButton);
    QCOMPARE(install.openedUrls.size(), 1);
    // The installation records the address that the panel asks to open. Just the end is compared,
    // the anchor of this panel's section in the manual.
    QVERIFY(install.openedUrls.first().toString().endsWith(QStringLiteral("#entity_params")));
}

void entity_params_test::triggerToolTip()
{
    // The tool tip is set when the panel is built, so neither a window nor a project is needed.
    view::entity_params panel(nullptr, QStringLiteral("form_test"));
    const QString tip = panel.findChild<QCheckBox *>(QStringLiteral("m_chkTriggerBeforeFetch"))->toolTip();
    QVERIFY2(tip.contains(QStringLiteral(" to the C++ class definition.This method is called before fetching an "
                                         "instance of this entity.")),
             qPrintable(tip));
}

TVL_TEST_CLASS(entity_params_test);

void entity_params_test::closingTheWindowFreesTheShownEntity_data()
{
    QTest::addColumn<QString>("shown");
    // The two rows reach the shown entity in different ways: one is read from the file, the other
    // is made empty by the editor. Either one has to be freed.
    QTest::newRow("a stored entity, read again for the editor") << "Child";
    QTest::newRow("a new entity") << "";
}

// The entity the editor shows is its own object, whose properties point back
// at it: the window that goes takes it along.
void entity_params_test::closingTheWindowFreesTheShownEntity()
{
    QFETCH(QString, shown);
    entity_params_fixture fixture;
    // A weak pointer watches the entity without keeping it alive. A QSignalSpy would not do here,
    // because its stored arguments hold shared pointers of their own.
    std::weak_ptr<model::entity> held;
    QObject::connect(fixture.panel, &view::entity_params::onSelectEntity,
                     [&held](const model::entity_ptr &entity) { held = entity; });
    fixture.select(shown);
    // Shows that an entity was really held before the window goes. Without this, the last check
    // would also pass if the signal had not come.
    QVERIFY(!held.expired());
    // The panel is destroyed together with the window, so fixture.panel must not be used after
    // this line.
    fixture.window.reset();
    QVERIFY(held.expired());
}

#include "entity_params_test.moc"
