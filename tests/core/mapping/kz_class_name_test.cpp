/*
 * Checks the two texts kept for a type, its C++ name and its tag, over plain types, templates and
 * nested templates. The table test compares them row by row. The other tests cover repeated
 * requests and types with no registered name, for which a temporary Qt message handler counts the
 * warning lines.
 */
#include "support/test_registry.h"

#include "core/mapping/support/kz_class_name.h"
#include "core/mapping/support/kz_date_time_neutral.h"

#include <QColor>
#include <QFont>
#include <QTest>
#include <QVariant>

#include <memory>

namespace name_test {
// Declared but never defined: the lookups here need no complete type. Of the three, entity alone
// is registered below, so the other two take the fallback.
class entity;
class never_registered;
class also_never_registered;
} // namespace name_test

KZ_REGISTER_CLASS_NAME(name_test::entity)

namespace {

using Entities = kz::KzCollection<long, std::shared_ptr<name_test::entity>>;

// Holds pointers, not copies, so rows built before the test runs rely on the texts staying where
// they are.
struct Texts
{
    const char *name;
    const char *tag;
};

template <class T>
Texts textsOf()
{
    return {kz::trait::get_class_name<T>::get(), kz::trait::get_class_name<T>::get_xml_tag()};
}

// The counter and the previous handler are at namespace scope because Qt takes a plain function as
// message handler, which can't capture anything.
int unregisteredNameLines = 0;
QtMessageHandler previousHandler = nullptr;

void countUnregisteredNameLines(QtMsgType type, const QMessageLogContext &context,
                                const QString &message)
{
    if (message.startsWith(QLatin1String("[Kzeron] Unable to define correct class name")))
        ++unregisteredNameLines;
    else if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

Q_DECLARE_METATYPE(Texts)

class KzClassNameTest : public QObject
{
    Q_OBJECT

private slots:
    void namesAndTags_data()
    {
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tag");

        QTest::newRow("plain type") << textsOf<long>() << "long" << "long";
        QTest::newRow("own tag") << textsOf<QColor>() << "QColor" << "QColor";
        QTest::newRow("font") << textsOf<QFont>() << "QFont" << "QFont";
        QTest::newRow("string list") << textsOf<QList<QString>>() << "QStringList" << "QStringList";
        QTest::newRow("neutral date-time")
            << textsOf<kz::KzDateTimeNeutral>() << "kz::KzDateTimeNeutral" << "kz.KzDateTimeNeutral";
        QTest::newRow("mapped class") << textsOf<name_test::entity>() << "name_test::entity"
                                      << "name_test.entity";
        // The tag writes :: as a dot, an angle bracket as a hyphen and the comma with its space as
        // an underscore, so this name gives QHash-QString_bool-.
        QTest::newRow("hash") << textsOf<QHash<QString, bool>>() << "QHash<QString, bool>"
                              << "QHash-QString_bool-";
        QTest::newRow("variant collection")
            << textsOf<kz::KzCollection<QString, QVariant>>() << "kz::KzCollection<QString, QVariant>"
            << "kz.KzCollection-QString_QVariant-";
        QTest::newRow("string list as argument")
            << textsOf<kz::KzCollection<QString, QList<QString>>>()
            << "kz::KzCollection<QString, QStringList>" << "kz.KzCollection-QString_QStringList-";
        QTest::newRow("nested template")
            << textsOf<Entities>() << "kz::KzCollection<long, std::shared_ptr<name_test::entity>>"
            << "kz.KzCollection-long_std.shared_ptr-name_test.entity--";
        QTest::newRow("three closing brackets")
            << textsOf<std::shared_ptr<Entities>>()
            << "std::shared_ptr<kz::KzCollection<long, std::shared_ptr<name_test::entity>>>"
            << "std.shared_ptr-kz.KzCollection-long_std.shared_ptr-name_test.entity---";
        QTest::newRow("shared hash") << textsOf<std::shared_ptr<QHash<QString, QVariant>>>()
                                     << "std::shared_ptr<QHash<QString, QVariant>>"
                                     << "std.shared_ptr-QHash-QString_QVariant--";
    }

    void namesAndTags()
    {
        QFETCH(Texts, texts);
        QFETCH(QString, name);
        QFETCH(QString, tag);
        QCOMPARE(QString::fromUtf8(texts.name), name);
        QCOMPARE(QString::fromLatin1(texts.tag), tag);
    }

    void textsAreBuiltOnceAndKeptInPlace()
    {
        using Names = kz::trait::get_class_name<QHash<QString, int>>;
        // The tag is requested before the name, for a type that is in no row above, so building it
        // must not depend on an earlier get().
        const char *tagFirst = Names::get_xml_tag();
        const char *name = Names::get();
        QCOMPARE(QString::fromLatin1(tagFirst), QStringLiteral("QHash-QString_int-"));
        QCOMPARE(Names::get(), name);
        QCOMPARE(Names::get_xml_tag(), tagFirst);
    }

    void unregisteredTypeFallsBackAndLogsOncePerType()
    {
        previousHandler = qInstallMessageHandler(countUnregisteredNameLines);
        const char *first = kz::trait::get_class_name<name_test::never_registered>::get();
        const char *again = kz::trait::get_class_name<name_test::never_registered>::get();
        kz::trait::get_class_name<name_test::never_registered>::get_xml_tag();
        // Three requests for one type, the last of them for the tag, must have logged a single
        // line. The second type then brings the total to 2.
        const int afterOneType = unregisteredNameLines;
        kz::trait::get_class_name<name_test::also_never_registered>::get();
        // Restored before the comparisons, because a failing QCOMPARE leaves the function at once.
        qInstallMessageHandler(previousHandler);

        QCOMPARE(afterOneType, 1);
        QCOMPARE(unregisteredNameLines, 2);
        QCOMPARE(first, again);
        // The fallback is the Itanium C++ ABI name of a pointer to the class, so this text holds
        // for compilers that follow that ABI, such as GCC and Clang.
        QCOMPARE(QString::fromLatin1(first), QStringLiteral("PN9name_test16never_registeredE"));
    }
};

TVL_TEST_CLASS(KzClassNameTest);

#include "kz_class_name_test.moc"
