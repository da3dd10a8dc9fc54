// The model's enumerations are known to the mapping layer by their names, so
// that converting them (as a source-control import does) writes no line about
// an unregistered class name.
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "support/debug_capture.h"
#include "support/test_registry.h"

#include <QTest>

class EnumClassNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void enumerationsHaveTheirNames_data();
    void enumerationsHaveTheirNames();
};

void EnumClassNamesTest::enumerationsHaveTheirNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // Each name is read once per process; a capture around the first read sees the line.
    const tvltest::DebugCapture log;
    const QString names[] = {
        QString::fromUtf8(kz::trait::get_class_name<model::property::enum_accessibility>::get()),
        QString::fromUtf8(kz::trait::get_class_name<model::property_type::enum_decoration>::get()),
        QString::fromUtf8(kz::trait::get_class_name<model::property_type::enum_collection>::get()),
        QString::fromUtf8(kz::trait::get_class_name<model::relationship::type_relation>::get())};
    QTest::newRow("accessibility") << names[0] << "model::property::enum_accessibility";
    QTest::newRow("decoration") << names[1] << "model::property_type::enum_decoration";
    QTest::newRow("collection") << names[2] << "model::property_type::enum_collection";
    QTest::newRow("relation kind") << names[3] << "model::relationship::type_relation";
    QTest::newRow("no line about an unregistered name")
        << QString::number(log.count(QStringLiteral("[Kzeron] Unable to define correct class name"))) << "0";
}

void EnumClassNamesTest::enumerationsHaveTheirNames()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(name, expected);
}

TVL_TEST_CLASS(EnumClassNamesTest);

#include "enum_class_names_test.moc"
