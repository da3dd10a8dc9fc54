// Comments in a temporary project file: validation messages and the trimmed
// title, the stamps of insert and update, and meta data through a save and a
// reload.

#include "core/model/model_test_fixture.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/comment.h"
#include "support/test_registry.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using model_test::messagesOf;
using model_test::model_database;

namespace {

// Uses the same text form in which the stamps are read back from the table. Its fixed width, from
// year down to second, makes string order equal to time order, which the range checks below rely
// on.
QDateTime at(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyyMMddhhmmss"));
}

// The title goes in exactly as given; trimming happens later, during validation.
std::shared_ptr<model::comment> titled(const QString &title)
{
    auto note = std::make_shared<model::comment>();
    note->setTitle(title);
    return note;
}

// Reads into a new object, so nothing left in the saved one can hide a value that was not stored.
// A failed fetch only warns, and the comparisons of the caller then show the difference.
std::shared_ptr<model::comment> reloaded(long id)
{
    auto read = std::make_shared<model::comment>(id);
    const QSqlError error = kz::dao::fetch_by_id(*read);
    if (error.isValid())
        qWarning("fetch: %s", qPrintable(error.text()));
    return read;
}

// Follows the key order of the object, so comparing the result checks the order as well as the
// values; an int 3 under "a" becomes "a=3".
QStringList metaDataOf(const model::persistable &object)
{
    QStringList pairs;
    for (const QString &key : object.getAllMetaDataKeys())
        pairs.append(key + QLatin1Char('=') + object.getMetaData(key).toString());
    return pairs;
}

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name without that ending.
// The slots that store comments or turn switches build their own model_database, so they start
// from empty tables and reset switches.
class CommentTest : public QObject
{
    Q_OBJECT

private slots:
    void validation_data();
    void validation();
    void insertStampsBothDates_data();
    void insertStampsBothDates();
    void anInvalidCommentIsNotStored();
    void updateMovesTheModificationStamp_data();
    void updateMovesTheModificationStamp();
    void fieldsAndMetaDataSurviveSaveAndReload();
    void metaDataChangesSurviveSaveAndReload_data();
    void metaDataChangesSurviveSaveAndReload();
    void equality_data();
    void equality();
};

TVL_TEST_CLASS(CommentTest);

void CommentTest::validation_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("html");
    QTest::addColumn<bool>("validationOff");
    QTest::addColumn<QString>("titleAfter");
    QTest::addColumn<QStringList>("messages");

    // The single message expected wherever the title is empty after trimming.
    const QStringList noTitle{"Comment title cannot be empty"};
    QTest::newRow("a new comment has no title") << QString() << false << false << QString()
                                                << noTitle;
    QTest::newRow("white space around the title is trimmed")
        << "  Note\t" << false << false << "Note" << QStringList();
    QTest::newRow("a title of blanks only is trimmed to nothing")
        << "   " << false << false << QString() << noTitle;
    // Trimming is part of validation, so switching validation off leaves the blanks in place too.
    QTest::newRow("with validation off the title is left as it is")
        << "  Note\t" << false << true << "  Note\t" << QStringList();
    QTest::newRow("with validation off an empty title passes")
        << QString() << false << true << QString() << QStringList();
    QTest::newRow("an empty text with the HTML flag is valid")
        << "Title" << true << false << "Title" << QStringList();
}

// Through the class validators, as the data access validates.
void CommentTest::validation()
{
    QFETCH(QString, title);
    QFETCH(bool, html);
    QFETCH(bool, validationOff);
    QFETCH(QString, titleAfter);
    QFETCH(QStringList, messages);

    model_database database;
    // Must follow the fixture, whose constructor turns all switches off. Its destructor resets
    // this one again, even when a failed comparison leaves the function early.
    model::persistable::setDisableValidation(validationOff);
    auto note = titled(title);
    note->setTextHtml(html);
    const kz::KzInvalidValueX failures = note->kzValidate(QList<QString>());

    QCOMPARE(messagesOf(failures), messages);
    // Validation changes the object itself: "  Note\t" has become "Note" by now.
    QCOMPARE(note->getTitle(), titleAfter);
    // Each failure is reported under the table name of the class; for a valid comment the loop has
    // nothing to check.
    for (const kz::KzInvalidValue &failure : failures.getList())
        QCOMPARE(failure.getPath(), QStringLiteral("t_comment"));
}

void CommentTest::insertStampsBothDates_data()
{
    QTest::addColumn<QDateTime>("creation");
    QTest::addColumn<QDateTime>("modification");
    QTest::addColumn<bool>("triggersOff");
    QTest::addColumn<QString>("creationAfter");
    QTest::addColumn<QString>("modificationAfter");

    // A default-constructed QDateTime is invalid and stands for a stamp that was not set. The text
    // "now" is a marker the test replaces with a range check.
    QTest::newRow("a new comment gets equal stamps of now")
        << QDateTime() << QDateTime() << false << "now" << "now";
    // The missing modification stamp is taken from the creation stamp, not from the clock.
    QTest::newRow("a creation stamp set beforehand is kept and copied")
        << at("20200501100000") << QDateTime() << false << "20200501100000" << "20200501100000";
    QTest::newRow("both stamps set beforehand are kept")
        << at("20200501100000") << at("20210602110000") << false << "20200501100000"
        << "20210602110000";
    QTest::newRow("with triggers off no stamp is set")
        << QDateTime() << QDateTime() << true << QString() << QString();
}

void CommentTest::insertStampsBothDates()
{
    QFETCH(QDateTime, creation);
    QFETCH(QDateTime, modification);
    QFETCH(bool, triggersOff);
    QFETCH(QString, creationAfter);
    QFETCH(QString, modificationAfter);

    model_database database;
    // The blanks show that validation still runs with triggers off: the stored title is expected
    // to be "Note" in every row.
    auto note = titled(QStringLiteral("  Note "));
    note->setDateCreation(creation);
    note->setDateModification(modification);
    model::persistable::setDisableTriggers(triggersOff);
    // The spies must be connected before the insert to see its signals. The signatures are matched
    // as text at run time, so they have to agree with the declared parameter type.
    QSignalSpy beforeInsert(note.get(), SIGNAL(kzOnBeforeInsert(model::persistable *)));
    QSignalSpy afterInsert(note.get(), SIGNAL(kzOnAfterInsert(model::persistable *)));

    // Taken on both sides of the insert because the clock may move on in between: if it goes from
    // second 00 to 01, either stamp is accepted.
    const QString before = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    const QSqlError error = kz::dao::insert(*note);
    const QString after = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    QVERIFY2(!error.isValid(), qPrintable(error.text()));
    // The insert writes the generated id back into the object, and the queries below need it.
    QVERIFY(note->getId() > 0);

    const QVariantList stored = {
        database.value("SELECT dt_creation FROM t_comment WHERE id = ?", {qlonglong(note->getId())}),
        database.value("SELECT dt_modification FROM t_comment WHERE id = ?",
                       {qlonglong(note->getId())})};
    const QString storedCreation = stored.at(0).toString();
    const QString storedModification = stored.at(1).toString();
    if (creationAfter == QLatin1String("now")) {
        QVERIFY(storedCreation >= before && storedCreation <= after);
        // Equality, not a second range check: both stamps must come from one reading of the clock,
        // even if a second passes during the insert.
        QCOMPARE(storedModification, storedCreation);
    } else {
        QCOMPARE(storedCreation, creationAfter);
        QCOMPARE(storedModification, modificationAfter);
    }
    // Also holds with triggers off, where the invalid date in memory and the stored value both
    // turn into an empty text.
    QCOMPARE(note->getDateCreation().toString(QStringLiteral("yyyyMMddhhmmss")), storedCreation);
    QCOMPARE(database.value("SELECT comment_title FROM t_comment").toString(),
             QStringLiteral("Note"));
    // The signals depend on the same switch as the stamps: one of each per insert, or none.
    QCOMPARE(beforeInsert.count(), triggersOff ? 0 : 1);
    QCOMPARE(afterInsert.count(), triggersOff ? 0 : 1);
}

void CommentTest::anInvalidCommentIsNotStored()
{
    model_database database;
    // Blanks and a tab, so the title is not empty until validation has trimmed it.
    auto note = titled(QStringLiteral(" \t "));
    const QSqlError error = kz::dao::insert(*note);
    QVERIFY(error.isValid());
    // The validation message reaches the caller inside the QSqlError, the same way as an error of
    // the database.
    QVERIFY(error.text().contains(QStringLiteral("Comment title cannot be empty")));
    // The id stays 0, which marks the comment as not stored.
    QCOMPARE(note->getId(), 0L);
    QCOMPARE(database.value("SELECT COUNT(*) FROM t_comment").toInt(), 0);
}

void CommentTest::updateMovesTheModificationStamp_data()
{
    QTest::addColumn<bool>("keepModification");
    QTest::addColumn<bool>("triggersOff");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<int>("emitted");

    QTest::newRow("an update moves the modification stamp to now") << false << false << true << 1;
    // The two switches differ in reach: this one freezes the stamp alone, while turning triggers
    // off also silences the signal.
    QTest::newRow("with the modification stamp kept it stays, the signal still comes")
        << true << false << false << 1;
    QTest::newRow("with triggers off it stays and no signal comes") << false << true << false << 0;
}

void CommentTest::updateMovesTheModificationStamp()
{
    QFETCH(bool, keepModification);
    QFETCH(bool, triggersOff);
    QFETCH(bool, moved);
    QFETCH(int, emitted);

    model_database database;
    auto note = titled(QStringLiteral("Note"));
    // A fixed stamp in the past, which the insert copies to the modification date. A move to the
    // present is then visible at once, without waiting for the clock to pass a second.
    note->setDateCreation(at("20200501100000"));
    QVERIFY(!kz::dao::insert(*note).isValid());
    QCOMPARE(note->getDateModification(), at("20200501100000"));

    // Both switches are set after the insert. With triggers already off there, the modification
    // stamp would not have been filled in and the test would have no known starting value.
    model::persistable::setDisableUpdateDateTimeModif(keepModification);
    model::persistable::setDisableTriggers(triggersOff);
    QSignalSpy beforeUpdate(note.get(), SIGNAL(kzOnBeforeUpdate(model::persistable *)));
    note->setText(QStringLiteral("changed"));
    const QString before = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    const QSqlError error = kz::dao::update(*note);
    QVERIFY2(!error.isValid(), qPrintable(error.text()));

    const QString storedModification =
        database.value("SELECT dt_modification FROM t_comment").toString();
    // The creation stamp must stay in every row of the table, and the changed text proves that the
    // update reached the database even where the modification stamp is expected to stand still.
    QCOMPARE(database.value("SELECT dt_creation FROM t_comment").toString(),
             QStringLiteral("20200501100000"));
    QCOMPARE(database.value("SELECT comment_text FROM t_comment").toString(),
             QStringLiteral("changed"));
    // A stamp that did not move is the older fixed one and sorts before the time taken ahead of
    // the update, so the check cannot pass by accident.
    if (moved)
        QVERIFY(storedModification >= before);
    else
        QCOMPARE(storedModification, QStringLiteral("20200501100000"));
    QCOMPARE(beforeUpdate.count(), emitted);
}

void CommentTest::fieldsAndMetaDataSurviveSaveAndReload()
{
    model_database database;
    auto note = titled(QStringLiteral("Note"));
    note->setText(QStringLiteral("<b>bold</b>"));
    note->setTextHtml(true);
    // Keys are set out of alphabetical order, so the comparison after the reload tells insertion
    // order from sorted order.
    note->setMetaData(QStringLiteral("zeta"), QStringLiteral("last key first"));
    note->setMetaData(QStringLiteral("alpha"), 42);
    // A key with an empty value has to survive as a key; the list compared below still includes
    // it.
    note->setMetaData(QStringLiteral("empty"), QString());
    QVERIFY(!kz::dao::insert(*note).isValid());

    const std::shared_ptr<model::comment> read = reloaded(note->getId());
    QCOMPARE(read->getTitle(), QStringLiteral("Note"));
    QCOMPARE(read->getText(), QStringLiteral("<b>bold</b>"));
    QVERIFY(read->getTextHtml());
    QCOMPARE(read->getAllMetaDataKeys(), (QList<QString>{"zeta", "alpha", "empty"}));
    // Converted to int before comparing, so the check does not depend on the type the QVariant has
    // after the reload.
    QCOMPARE(read->getMetaData(QStringLiteral("alpha")).toInt(), 42);
    QVERIFY(read->getDateFetched().isValid());
    // Equality holds between a comment that was fetched and one that was only inserted.
    QVERIFY(*read == *note);
}

void CommentTest::metaDataChangesSurviveSaveAndReload_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("stored");

    // The expected list starts with "a", so a replaced key keeps its place and does not move to
    // the end.
    QTest::newRow("setting a present key replaces its value in place")
        << QStringList{"set a 3"} << QStringList{"a=3", "b=2"};
    QTest::newRow("a removed key does not come back")
        << QStringList{"remove a"} << QStringList{"b=2"};
    // Two changes with a save and a reload after each: the value replaced by the first must not
    // return once the second has removed the key.
    QTest::newRow("a key set again and removed does not come back")
        << QStringList{"set a 3", "remove a"} << QStringList{"b=2"};
    QTest::newRow("removing every key stores an empty list")
        << QStringList{"remove a", "remove b"} << QStringList();
    QTest::newRow("clearing stores no meta data") << QStringList{"clear"} << QStringList();
}

// The comment starts stored with "a=1", "b=2"; each change is followed by a
// save and a reload.
void CommentTest::metaDataChangesSurviveSaveAndReload()
{
    QFETCH(QStringList, changes);
    QFETCH(QStringList, stored);

    model_database database;
    auto note = titled(QStringLiteral("Note"));
    note->setMetaData(QStringLiteral("a"), 1);
    note->setMetaData(QStringLiteral("b"), 2);
    QVERIFY(!kz::dao::insert(*note).isValid());

    std::shared_ptr<model::comment> current = reloaded(note->getId());
    for (const QString &change : changes) {
        // A change is a command with its arguments: "set a 3" splits into "set", "a" and "3".
        // Words other than "set" and "remove" lead to clearMetaData().
        const QStringList words = change.split(QLatin1Char(' '));
        if (words.at(0) == QLatin1String("set"))
            current->setMetaData(words.at(1), words.at(2).toInt());
        else if (words.at(0) == QLatin1String("remove"))
            current->removeMetaData(words.at(1));
        else
            current->clearMetaData();
        QVERIFY(!kz::dao::update(*current).isValid());
        // The next change works on what was stored, not on the object that was saved, so leftovers
        // in memory cannot affect the result.
        current = reloaded(note->getId());
    }
    QCOMPARE(metaDataOf(*current), stored);
    // QCOMPARE needs the same type on both sides, hence the conversion of the count to long.
    QCOMPARE(current->countMetaData(), long(stored.count()));
}

void CommentTest::equality_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("equal");

    // An empty change matches none of the branches in the test, so both comments stay as they were
    // built.
    QTest::newRow("equal fields compare equal") << QString() << true;
    QTest::newRow("a different HTML flag is unequal") << "html" << false;
    QTest::newRow("a different text is unequal") << "text" << false;
    QTest::newRow("a different id is unequal") << "id" << false;
    QTest::newRow("a different creation stamp is unequal") << "creation" << false;
    QTest::newRow("other meta data is unequal") << "meta" << false;
}

void CommentTest::equality()
{
    QFETCH(QString, change);
    QFETCH(bool, equal);

    // Both comments come from the same recipe with id 7 and stay in memory, so a row differs in
    // just the field it names and no database is needed.
    auto makeNote = [] {
        auto note = std::make_shared<model::comment>(7);
        note->setTitle(QStringLiteral("Note"));
        note->setText(QStringLiteral("text"));
        note->setDateCreation(at("20200501100000"));
        note->setMetaData(QStringLiteral("k"), 1);
        return note;
    };
    const auto one = makeNote();
    const auto other = makeNote();
    if (change == QLatin1String("html"))
        other->setTextHtml(true);
    else if (change == QLatin1String("text"))
        other->setText(QStringLiteral("other"));
    else if (change == QLatin1String("id"))
        other->setId(8);
    else if (change == QLatin1String("creation"))
        other->setDateCreation(at("20200501100001"));
    else if (change == QLatin1String("meta"))
        other->setMetaData(QStringLiteral("k"), 2);
    // Compared in both directions, since an operator that reads a field from one side only could
    // give different answers.
    QCOMPARE(*one == *other, equal);
    QCOMPARE(*other == *one, equal);
}

#include "comment_test.moc"
