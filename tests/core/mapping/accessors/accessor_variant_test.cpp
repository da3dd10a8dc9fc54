/*
 * Exercises members that hold plain values, containers and free variants through toVariant and
 * fromVariant, both in the database context and outside it. Tests take a member by key from
 * plainMember, convert to or from an owner that is either default-built or filled by
 * filledPlainOwner, and check the value together with the result's flag, code and description.
 * Most tests are driven by tables, where a slot ending in _data supplies the rows for the slot of
 * the same name. Each test builds its own owners, so a failed read in one row can't affect the
 * next.
 */
#include "accessor_fixtures.h"

#include "support/test_registry.h"

#include <QtTest>

#include <limits>

using namespace accessor_test;
using kz::cvt::context::e_ctx_database;
using kz::cvt::context::e_ctx_none;

namespace {

// Builds the text expected in a database column for a variant stored as JSON. The id is padded to
// six digits, so 8 gives "$$JSON$$000008$$", a prefix of sixteen characters for any id up to
// 999999. The JSON is appended after arg() has run, so a percent sign in it is never taken for a
// placeholder.
QString jsonColumn(int typeId, const QString &json)
{
    return QStringLiteral("$$JSON$$%1$$").arg(typeId, 6, 10, QChar('0')) + json;
}

} // namespace

class AccessorVariantTest : public QObject
{
    Q_OBJECT

private slots:
    // Every member kind reads back what it wrote, in both contexts.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("context");
        // The rows come from the fixture's key list, so a key added there is tested in both
        // contexts without a change here.
        for (const QString &key : plainMemberKeys()) {
            QTest::newRow(qPrintable(key + QStringLiteral(" plain"))) << key << int(e_ctx_none);
            QTest::newRow(qPrintable(key + QStringLiteral(" column"))) << key << int(e_ctx_database);
        }
    }

    void roundTrip()
    {
        QFETCH(QString, key);
        QFETCH(int, context);
        // The table carries the context as an int, and this cast restores the type that the
        // conversions expect.
        const auto ctx = static_cast<kz::cvt::context::ctx_type>(context);
        kz::JzDataMember *member = plainMember(key);
        const PlainOwner source = filledPlainOwner();
        // Left at its defaults, so that the compared value comes from the read and not from the
        // fixture.
        PlainOwner target;
        const QVariant value = member->toVariant(&source, QString(), -1, ctx);
        const kz::KzBool result = member->fromVariant(&target, value, QString(), -1, ctx);
        QVERIFY2(result.getValue(), qPrintable(result.getDescription()));
        QCOMPARE(result.getCode(), 0);
        QVERIFY(sameValue(member, &source, &target));
    }

    void plainForms_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected");
        const PlainOwner owner = filledPlainOwner();
        // This number lies outside the 32-bit range, so a conversion that passed through an int
        // would change it.
        QTest::newRow("long") << "number" << QVariant(qlonglong(-9000000000LL));
        QTest::newRow("int") << "small" << QVariant(42);
        QTest::newRow("bool") << "flag" << QVariant(true);
        QTest::newRow("double") << "real" << QVariant(0.1);
        QTest::newRow("text") << "text" << QVariant(owner.text);
        QTest::newRow("bytes") << "bytes" << QVariant(owner.bytes);
        // A date-time is stored as fourteen digits running from year to second: 31 January 2024,
        // 23:59:59 becomes 20240131235959. Such texts sort in time order.
        QTest::newRow("date-time") << "stamp" << QVariant(QStringLiteral("20240131235959"));
        // An enumeration is stored as a 64-bit number, not as its name and not as an int.
        QTest::newRow("enumeration") << "shade" << QVariant(qlonglong(2));
    }

    void plainForms()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, expected);
        const PlainOwner owner = filledPlainOwner();
        const QVariant value = plainMember(key)->toVariant(&owner, QString(), -1, e_ctx_database);
        // QVariant compares numbers of different types by value, so 42 as an int equals 42 as a
        // 64-bit integer. The separate check on the type is what pins the stored form.
        QCOMPARE(value.typeId(), expected.typeId());
        QCOMPARE(value, expected);
    }

    // Containers, colours and fonts are stored as archive text without header,
    // whose root element is the type's XML tag.
    void archiveTextForms_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("root");
        QTest::newRow("string list") << "strings" << "QStringList";
        // In these tags hyphens stand where the template's angle brackets would be and an
        // underscore where the comma would be, since neither can occur in an XML name.
        QTest::newRow("string lists") << "string_lists" << "kz.KzCollection-QString_QStringList-";
        QTest::newRow("flag map") << "flags" << "QHash-QString_bool-";
        QTest::newRow("text map") << "text_map" << "kz.KzCollection-QString_QString-";
        QTest::newRow("colour") << "colour" << "QColor";
        QTest::newRow("font") << "font" << "QFont";
        QTest::newRow("meta hash") << "meta_hash" << "QHash-QString_QVariant-";
        QTest::newRow("meta list") << "meta_list" << "kz.KzCollection-QString_QVariant-";
    }

    void archiveTextForms()
    {
        QFETCH(QString, key);
        QFETCH(QString, root);
        const PlainOwner owner = filledPlainOwner();
        const QString text = plainMember(key)->toVariant(&owner, QString(), -1, e_ctx_database).toString();
        // Only the start is compared, so attributes may follow the tag name. On failure the whole
        // text is printed.
        QVERIFY2(text.startsWith(QLatin1Char('<') + root), qPrintable(text));
        QVERIFY(!text.contains(QLatin1String("<?xml")));
        QVERIFY(!text.contains(QLatin1String("boost_serialization")));
    }

    // Equal flag maps give the same text whatever order they were built in.
    void flagMapTextInKeyOrder()
    {
        PlainOwner one;
        PlainOwner two;
        // One map is built from k0 up to k39 and the other from k39 down to k0. They hold the same
        // forty entries, but a hash may iterate over them in different orders.
        for (int i = 0; i < 40; ++i) {
            one.flags.insert(QStringLiteral("k%1").arg(i), true);
            two.flags.insert(QStringLiteral("k%1").arg(39 - i), true);
        }
        kz::JzDataMember *member = plainMember(QStringLiteral("flags"));
        const QString text = member->toVariant(&one).toString();
        QCOMPARE(member->toVariant(&two).toString(), text);
        // Keys are in text order, so k10 comes before k2. The "<" after k2 is the start of the
        // closing tag and keeps the search from stopping at k20 to k29.
        QVERIFY(text.indexOf(QLatin1String("k10")) < text.indexOf(QLatin1String("k2<")));
    }

    void failedConversions_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("result");
        // Leading digits are not enough: "12ab" has to give 0 and false, not 12.
        QTest::newRow("long from digits and letters") << "number" << QVariant("12ab") << false;
        QTest::newRow("long from invalid") << "number" << QVariant() << false;
        QTest::newRow("int from text") << "small" << QVariant("abc") << false;
        QTest::newRow("double from text") << "real" << QVariant("abc") << false;
        QTest::newRow("enumeration from text") << "shade" << QVariant("n-n") << false;
        // Qt turns any text into a bool, and only an empty text, "0" and "false" give false, so
        // there is no failure to report here.
        QTest::newRow("bool from text") << "flag" << QVariant("abc") << true;
        // An invalid variant is acceptable for a text member, whereas the number member above
        // reports false for it.
        QTest::newRow("text from invalid") << "text" << QVariant() << true;
    }

    // Numbers that do not convert become 0 and report false with code 0.
    void failedConversions()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(bool, result);
        // Starting from a filled owner shows that the failed read really writes the 0: small, for
        // example, held 42 before.
        PlainOwner owner = filledPlainOwner();
        kz::JzDataMember *member = plainMember(key);
        const kz::KzBool converted = member->fromVariant(&owner, value);
        QCOMPARE(converted.getValue(), result);
        QCOMPARE(converted.getCode(), 0);
        QVERIFY(converted.getDescription().isEmpty());
        // Limited to the false rows, because the rows that succeed have no 0 to expect.
        if (!result)
            QCOMPARE(member->toVariant(&owner).toLongLong(), 0LL);
    }

    // SQLite's driver reads every integer column as a 64-bit integer: a
    // narrower member keeps its low bits, a double the nearest value, a flag
    // whether it is 0, and the read succeeds.
    void integerColumns_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<qlonglong>("column");
        QTest::addColumn<QVariant>("expected");
        // 2^40 + 3 has only the value 3 in its low 32 bits, so the rest is cut off without an
        // error.
        QTest::newRow("int cut from a wide integer") << "small" << (qlonglong(1) << 40) + 3 << QVariant(3);
        QTest::newRow("int from a negative integer") << "small" << qlonglong(-7) << QVariant(-7);
        // Bit 31 is the sign bit of an int, so 2147483648 comes back as -2147483648.
        QTest::newRow("int from 2^31") << "small" << (qlonglong(1) << 31) << QVariant(int(0x80000000u));
        QTest::newRow("long from INT64_MAX") << "number" << std::numeric_limits<qlonglong>::max()
                                             << QVariant(std::numeric_limits<qlonglong>::max());
        // 2^53 + 1 lies halfway between two doubles, and rounding to even gives 9007199254740992.
        QTest::newRow("double from 2^53+1") << "real" << (qlonglong(1) << 53) + 1
                                            << QVariant(9007199254740992.0);
        QTest::newRow("flag from 2") << "flag" << qlonglong(2) << QVariant(true);
        QTest::newRow("flag from 0") << "flag" << qlonglong(0) << QVariant(false);
        QTest::newRow("enumeration from an integer") << "shade" << qlonglong(2) << QVariant(qlonglong(2));
    }

    void integerColumns()
    {
        QFETCH(QString, key);
        QFETCH(qlonglong, column);
        QFETCH(QVariant, expected);
        PlainOwner owner = filledPlainOwner();
        kz::JzDataMember *member = plainMember(key);
        QVERIFY(member->fromVariant(&owner, QVariant(column)).getValue());
        // Reads the member back through toVariant, so the expected type is the one the member
        // writes, not the 64-bit type of the column: an int for small, a bool for flag.
        const QVariant read = member->toVariant(&owner, QString(), -1, e_ctx_database);
        QCOMPARE(read.metaType(), expected.metaType());
        QCOMPARE(read, expected);
    }

    // A text that is not archive text, or no text, leaves the value as it was.
    void unreadableArchiveTextKeepsValue_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("withMessage");
        // Six keys with three values each make eighteen rows. The null and empty values are turned
        // down without a message, while the garbage reaches the archive reader and brings back its
        // error text.
        for (const char *key : {"strings", "string_lists", "flags", "text_map", "colour", "font"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 null").arg(key))) << key << QVariant() << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 empty").arg(key)))
                << key << QVariant(QString()) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 garbage").arg(key)))
                << key << QVariant(QStringLiteral("<nonsense>")) << true;
        }
    }

    void unreadableArchiveTextKeepsValue()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(bool, withMessage);
        // A second filled owner serves as the reference, since the one being read into is what
        // might change.
        const PlainOwner original = filledPlainOwner();
        PlainOwner owner = filledPlainOwner();
        kz::JzDataMember *member = plainMember(key);
        const kz::KzBool result = member->fromVariant(&owner, value);
        QVERIFY(!result.getValue());
        QCOMPARE(result.getCode(), 0);
        // Comparing the two flags checks both directions: garbage must bring the message, and null
        // or empty text must not.
        QCOMPARE(result.getDescription().startsWith(QLatin1String("Deserialization error : '")),
                 withMessage);
        QVERIFY(member->isEqual(&owner, &original));
    }

    // A forged count is refused before anything is reserved.
    void forgedCountFailsCleanly()
    {
        PlainOwner owner = filledPlainOwner();
        kz::JzDataMember *member = plainMember(QStringLiteral("text_map"));
        QString text = member->toVariant(&owner).toString();
        // The pattern depends on the fixture's text map holding three entries.
        text.replace(QRegularExpression(QStringLiteral("<count>3</count>")),
                     QStringLiteral("<count>4000000000000</count>"));
        // Makes sure the replacement took place. If the pattern had matched nothing, the text
        // would still be valid and the test would no longer cover the count.
        QVERIFY(text.contains(QLatin1String("4000000000000")));
        const kz::KzBool result = member->fromVariant(&owner, text);
        QVERIFY(!result.getValue());
        QVERIFY(result.getDescription().contains(QLatin1String("count out of range")));
        // The refused read must leave the three entries that the owner already had.
        QCOMPARE(owner.textMap.count(), 3L);
    }

    // Follows one shared container through a null pointer, empty text, valid text and an invalid
    // variant. The steps build on each other, as each starts from the pointer the previous one
    // left.
    void sharedContainers()
    {
        PlainOwner owner;
        kz::JzDataMember *member = plainMember(QStringLiteral("meta_list"));
        QVERIFY(!member->toVariant(&owner).isValid());

        // The result is false, but the null pointer has been replaced by an empty collection,
        // which the next read then fills.
        const kz::KzBool fromEmpty = member->fromVariant(&owner, QVariant(QStringLiteral("")));
        QVERIFY(!fromEmpty.getValue());
        QVERIFY(owner.metaList);
        QCOMPARE(owner.metaList->count(), 0L);

        const PlainOwner filled = filledPlainOwner();
        // A second reference to the collection, so that the read can be shown to refill it in
        // place for everyone who shares it.
        const std::shared_ptr<kz::KzCollection<QString, QVariant>> held = owner.metaList;
        QVERIFY(member->fromVariant(&owner, member->toVariant(&filled)));
        QCOMPARE(owner.metaList, held);
        QCOMPARE(held->count(), 2L);
        QCOMPARE(held->getKeyByPosition(0), QStringLiteral("second"));

        // An invalid variant drops the pointer, unlike for the containers held by value, which
        // keep their contents. The collection itself lives on through held.
        QVERIFY(!member->fromVariant(&owner, QVariant()).getValue());
        QVERIFY(!owner.metaList);
    }

    void jsonColumnWritten_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("typeId");
        // These are Qt's own type ids, given as literals because the number becomes part of the
        // stored text. A changed id would no longer match columns already written.
        QTest::newRow("map") << QVariant(QVariantMap{{"a", 1}}) << 8;
        QTest::newRow("empty map") << QVariant(QVariantMap{}) << 8;
        QTest::newRow("list") << QVariant(QVariantList{1, "x"}) << 9;
        QTest::newRow("string list") << QVariant(QStringList{"a", "b"}) << 11;
        QTest::newRow("hash") << QVariant(QVariantHash{{"k", true}}) << 28;
    }

    // Written in the database context as the marker, six digits, "$$" and
    // indented JSON; read back as the type it was written as.
    void jsonColumnWritten()
    {
        QFETCH(QVariant, value);
        QFETCH(int, typeId);
        kz::JzDataMember *member = plainMember(QStringLiteral("variant"));
        PlainOwner owner;
        owner.variant = value;
        const QVariant column = member->toVariant(&owner, QString(), -1, e_ctx_database);
        QCOMPARE(column.typeId(), int(QMetaType::QString));
        // The expected text is built from the same value with Qt's JSON classes, so key order,
        // indentation and the final line break all have to agree.
        const QJsonValue json = QJsonValue::fromVariant(value);
        // A JSON document can have only an array or an object at its root, and each has its own
        // constructor. Both list types take the first branch, the map and the hash the second.
        const QJsonDocument document = json.isArray() ? QJsonDocument(json.toArray())
                                                      : QJsonDocument(json.toObject());
        QCOMPARE(column.toString(),
                 jsonColumn(typeId, QString::fromUtf8(document.toJson(QJsonDocument::Indented))));

        PlainOwner read;
        QVERIFY(member->fromVariant(&read, column, QString(), -1, e_ctx_database));
        QCOMPARE(read.variant.typeId(), value.typeId());
        // An int inside the JSON may come back as another number type; QVariant equality compares
        // such numbers by value, so this still holds.
        QCOMPARE(read.variant, value);

        // Outside the database context nothing is encoded or decoded: the map passes through as a
        // map, and text that starts with the marker stays text.
        QCOMPARE(member->toVariant(&owner, QString(), -1, e_ctx_none), value);
        PlainOwner plain;
        QVERIFY(member->fromVariant(&plain, column, QString(), -1, e_ctx_none));
        QCOMPARE(plain.variant, column);
    }

    void jsonColumnRead_data()
    {
        QTest::addColumn<QVariant>("column");
        QTest::addColumn<QVariant>("expected");
        // With no JSON after the prefix there is nothing to decode, so the text itself is the
        // value.
        const QString sixteen = jsonColumn(9, QString());
        QTest::newRow("marker only, sixteen characters") << QVariant(sixteen) << QVariant(sixteen);
        // JSON that can't be parsed leaves the whole column text in the variant, marker included,
        // so nothing is lost.
        const QString truncated = jsonColumn(8, QStringLiteral("{\"a\": "));
        QTest::newRow("truncated object") << QVariant(truncated) << QVariant(truncated);
        // The marker is matched by case, so this counts as ordinary text although valid JSON
        // follows it.
        const QString lower = QStringLiteral("$$json$$000008$${}");
        QTest::newRow("marker in lower case") << QVariant(lower) << QVariant(lower);
        QTest::newRow("integer") << QVariant(5) << QVariant(5);
        // With an id that names no type handled here, the JSON alone decides: an array becomes a
        // variant list.
        QTest::newRow("unknown type id keeps JSON shape")
            << QVariant(jsonColumn(77, QStringLiteral("[\"a\"]")))
            << QVariant(QVariantList{QStringLiteral("a")});
        // The id 11 asks for a string list, but one element is a number. The result stays a
        // variant list, so the 1 remains a number and does not become text.
        QTest::newRow("string list with a number stays a list")
            << QVariant(jsonColumn(11, QStringLiteral("[\"a\", 1]")))
            << QVariant(QVariantList{QStringLiteral("a"), 1.0});
    }

    void jsonColumnRead()
    {
        QFETCH(QVariant, column);
        QFETCH(QVariant, expected);
        PlainOwner owner;
        const kz::KzBool result = plainMember(QStringLiteral("variant"))
                                      ->fromVariant(&owner, column, QString(), -1, e_ctx_database);
        // The read succeeds in every row, even where the text could not be decoded. Only the type
        // of the variant tells the cases apart.
        QVERIFY(result.getValue());
        QCOMPARE(owner.variant.typeId(), expected.typeId());
        QCOMPARE(owner.variant, expected);
    }

    void variantOtherTypesUnchanged()
    {
        PlainOwner owner;
        // A byte array is none of the types stored as JSON, so it goes to the database without a
        // marker.
        owner.variant = QVariant(QByteArray("raw"));
        QCOMPARE(plainMember(QStringLiteral("variant"))->toVariant(&owner, QString(), -1, e_ctx_database),
                 owner.variant);
    }

    void dateTimeFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("valid")
            << "20240131235959" << QDateTime(QDate(2024, 1, 31), QTime(23, 59, 59));
        QTest::newRow("empty") << "" << QDateTime();
        QTest::newRow("not a date") << "yesterday" << QDateTime();
    }

    void dateTimeFromText()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        // The stamp starts out filled, so the empty text has to overwrite an earlier date to pass.
        PlainOwner owner = filledPlainOwner();
        QVERIFY(plainMember(QStringLiteral("stamp"))->fromVariant(&owner, text));
        // The text is kept exactly as read, even "yesterday", and the read reports success. That
        // it is no date only shows in toDateTime(), which then gives an invalid value.
        QCOMPARE(owner.stamp.toString(), text);
        QCOMPARE(owner.stamp.toDateTime(), expected);
    }
};

TVL_TEST_CLASS(AccessorVariantTest);

#include "accessor_variant_test.moc"
