/*
 * Throws kz::exception and checks that handlers get back the code and text it was built with,
 * through its own getters and through the standard what().
 */
#include "support/test_registry.h"

#include "kzeron/support/kz_exception.h"

#include <QTest>

#include <stdexcept>

class KzExceptionTest : public QObject
{
    Q_OBJECT

private slots:
    void carriesCodeAndDescription_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("description");
        QTest::newRow("plain text") << 7 << QStringLiteral("Cannot write file");
        // A null QString compares equal to an empty one, so the text decoded from what() matches
        // although it is not null.
        QTest::newRow("empty description") << 0 << QString();
        // Both ö and ß take two bytes in UTF-8, so the row passes only if what() holds UTF-8.
        QTest::newRow("non-ASCII description") << -1 << QStringLiteral("Fehler: Größe");
    }

    void carriesCodeAndDescription()
    {
        QFETCH(int, code);
        QFETCH(QString, description);
        try {
            throw kz::exception(code, description);
        } catch (const kz::exception &caught) {
            QCOMPARE(caught.getCode(), code);
            QCOMPARE(caught.getDescription(), description);
            QCOMPARE(QString::fromUtf8(caught.what()), description);
        }
    }

    // Hosts catch it as a standard exception when they have no handler of
    // their own for it.
    void caughtAsStandardException()
    {
        QString text;
        try {
            throw kz::exception(3, QStringLiteral("bad input"));
        } catch (const std::exception &caught) {
            // The handler takes a reference: a catch by value would slice the object and lose its
            // own what().
            text = QString::fromUtf8(caught.what());
        }
        QCOMPARE(text, QStringLiteral("bad input"));
    }
};

TVL_TEST_CLASS(KzExceptionTest);

#include "kz_exception_test.moc"
