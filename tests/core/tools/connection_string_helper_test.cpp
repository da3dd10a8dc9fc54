/*
 * Checks how connection_string_helper::withoutPassword() removes PWD and PASSWORD attributes from
 * a connection string and leaves the other text as it is. Each row gives an input and the exact
 * text expected back.
 */
#include "support/test_registry.h"

#include "core/tools/connection_string_helper.h"

#include <QTest>

class ConnectionStringHelperTest : public QObject
{
    Q_OBJECT

private slots:
    void passwordAttributesGo_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::newRow("a data source name is kept") << QStringLiteral("fx_pg") << QStringLiteral("fx_pg");
        QTest::newRow("PWD goes with its ;")
            << QStringLiteral("DRIVER={SQLite3};PWD=s3cret;DATABASE=/t/f.db")
            << QStringLiteral("DRIVER={SQLite3};DATABASE=/t/f.db");
        // Inside braces "}}" stands for one "}", so the value ends at the brace after "c". Cutting
        // at the first ";" would leave "b}}c};" and so part of the password.
        QTest::newRow("a braced value holds ; and }}")
            << QStringLiteral("DSN=fx;uid=u;pwd={a;b}}c};") << QStringLiteral("DSN=fx;uid=u;");
        QTest::newRow("PASSWORD first, any case") << QStringLiteral("Password=x;DSN=fx") << QStringLiteral("DSN=fx");
        // The last attribute has no ";" of its own, and the one before it stays.
        QTest::newRow("blanks around the key") << QStringLiteral("DSN=fx; Pwd = x") << QStringLiteral("DSN=fx;");
        QTest::newRow("pwd as a value stays") << QStringLiteral("DSN=fx;UID=pwd") << QStringLiteral("DSN=fx;UID=pwd");
        QTest::newRow("every password attribute goes")
            << QStringLiteral("PWD=a;DSN=fx;PASSWORD={b;c};pwd=d") << QStringLiteral("DSN=fx;");
        // Without a closing brace the value runs to the end, so "b" must not remain as text of its
        // own.
        QTest::newRow("an unclosed brace keeps the rest in its attribute")
            << QStringLiteral("DSN=fx;PWD={a;b") << QStringLiteral("DSN=fx;");
        QTest::newRow("empty") << QString() << QString();
    }

    void passwordAttributesGo()
    {
        QFETCH(QString, input);
        QFETCH(QString, output);
        QCOMPARE(tools::connection_string_helper::withoutPassword(input), output);
    }
};

TVL_TEST_CLASS(ConnectionStringHelperTest);

#include "connection_string_helper_test.moc"
