/*
 * Supplies the type names, sample ids and printable id text that the id type tests share. A name
 * becomes a test row and picks its type through withIdType; sampleId then gives that type's keys
 * for n from 0 to 3, and idText renders an id so that close values stay apart.
 */
#include "core/mapping/containers/id_type_fixtures.h"

#include <QMetaType>

#include <limits>

using namespace id_type_test;

namespace id_type_test {

// Each name must match a branch of withIdType letter for letter, or that function returns false.
QStringList idTypeNames()
{
    return {QStringLiteral("qint8"),   QStringLiteral("quint8"),        QStringLiteral("short"),
            QStringLiteral("unsigned short"), QStringLiteral("int"),    QStringLiteral("unsigned int"),
            QStringLiteral("long"),    QStringLiteral("unsigned long"), QStringLiteral("qint64"),
            QStringLiteral("quint64"), QStringLiteral("double"),        QStringLiteral("QString"),
            QStringLiteral("QByteArray"), QStringLiteral("QUuid"),      QStringLiteral("QDate"),
            QStringLiteral("QDateTime"), QStringLiteral("QVariant")};
}

namespace {

template <class K>
K integerId(int n)
{
    // For qint8 the four ids are 1, 2, 3 and 127; zero is never among them.
    return n == 3 ? std::numeric_limits<K>::max() : static_cast<K>(n + 1);
}

} // namespace

#define ID_TYPE_TEST_INTEGER_SAMPLE(K)                                                            \
    template <>                                                                                   \
    K sampleId<K>(int n)                                                                          \
    {                                                                                             \
        return integerId<K>(n);                                                                   \
    }

// qint64 is long long, a type apart from long, so both need a specialization even where their
// widths agree.
ID_TYPE_TEST_INTEGER_SAMPLE(qint8)
ID_TYPE_TEST_INTEGER_SAMPLE(quint8)
ID_TYPE_TEST_INTEGER_SAMPLE(short)
ID_TYPE_TEST_INTEGER_SAMPLE(unsigned short)
ID_TYPE_TEST_INTEGER_SAMPLE(int)
ID_TYPE_TEST_INTEGER_SAMPLE(unsigned int)
ID_TYPE_TEST_INTEGER_SAMPLE(long)
ID_TYPE_TEST_INTEGER_SAMPLE(unsigned long)
ID_TYPE_TEST_INTEGER_SAMPLE(qint64)
ID_TYPE_TEST_INTEGER_SAMPLE(quint64)

template <>
double sampleId<double>(int n)
{
    // Cut to whole numbers these would collapse to 1, 1, 2 and 2.
    return QList<double>{1.1, 1.2, 2.5, 2.75}.at(n);
}

template <>
QString sampleId<QString>(int n)
{
    return QStringList{QStringLiteral("a|b"), QStringLiteral("a"), QStringLiteral("b|c"), QStringLiteral("0")}.at(n);
}

template <>
QByteArray sampleId<QByteArray>(int n)
{
    // The leading zero bytes would end a C string at once; n adds to the length, so n = 2 gives
    // ten bytes.
    return QByteArray::fromHex("0000000000000095") + QByteArray(n, '\x96');
}

template <>
QUuid sampleId<QUuid>(int n)
{
    // The last digit runs from 5 to 8; n + 5 must stay a single digit for the text to parse.
    return QUuid::fromString(QStringLiteral("{9ab1c2d3-e4f5-a6b7-c8d9-eaf0a1b2c39%1}").arg(n + 5));
}

template <>
QDate sampleId<QDate>(int n)
{
    return QDate(2024, 2, 28).addDays(n);
}

template <>
QDateTime sampleId<QDateTime>(int n)
{
    // The four times differ only in milliseconds, .001 to .004, so text without them would merge
    // the ids.
    return QDateTime(QDate(2024, 1, 1), QTime(12, 0, 0, n + 1), Qt::UTC);
}

template <>
QVariant sampleId<QVariant>(int n)
{
    // Equal as numbers in pairs, distinct as texts.
    return QStringList{QStringLiteral("1.10"), QStringLiteral("1.1"), QStringLiteral("2.5"), QStringLiteral("2.50")}
        .at(n);
}

} // namespace id_type_test

QString id_type_test::idText(const QVariant &id)
{
    switch (id.metaType().id()) {
    case QMetaType::QByteArray:
        return QString::fromLatin1(id.toByteArray().toHex());
    case QMetaType::Double:
    case QMetaType::Float:
        // Seventeen significant digits tell any two doubles apart: 1.1 reads 1.1000000000000001.
        return QString::number(id.toDouble(), 'g', 17);
    case QMetaType::QDateTime:
        return id.toDateTime().toString(Qt::ISODateWithMs);
    case QMetaType::QVariant:
        return idText(id.value<QVariant>());
    default:
        return id.toString();
    }
}
