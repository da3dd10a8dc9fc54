/*
 * Builds the accessors and sample data that the accessor tests share. Two tables, each filled on
 * first use and kept until the program ends, map a key to the accessor of a PlainOwner or
 * RelationOwner field, and plainMember and relationMember look keys up in them. filledPlainOwner
 * supplies known values, and sameValue compares two owners through one accessor. The last two
 * functions register the related classes with their identifier and name.
 */
#include "accessor_fixtures.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <memory>
#include <vector>

namespace accessor_test {

namespace {

using MemberTable = QHash<QString, kz::JzDataMember *>;

// The pointer to member fixes both D and O, so the accessor's type follows the field's declared
// type. keys may be null when the caller does not need the order.
template <class D, class O>
void addMember(MemberTable &table, QStringList *keys, const char *key, D O::*pointer)
{
    const QString name = QString::fromLatin1(key);
    // As a static in a template, this vector exists once for each pair of D and O. It keeps the
    // accessors alive for the raw pointers in the table, which stay valid when the vector grows
    // because only the unique_ptrs move.
    static std::vector<std::unique_ptr<kz::JzDataMember>> owned;
    owned.emplace_back(new kz::KzDataMember<D, O>(name, 0, true, true, nullptr, pointer));
    table.insert(name, owned.back().get());
    if (keys)
        keys->append(name);
}

struct PlainMembers
{
    MemberTable table;
    // QHash has no dependable order, so the keys are also kept in the order of the calls below. A
    // new PlainOwner field needs a call here before tests that loop over plainMemberKeys cover it.
    QStringList keys;

    PlainMembers()
    {
        addMember(table, &keys, "number", &PlainOwner::number);
        addMember(table, &keys, "small", &PlainOwner::small);
        addMember(table, &keys, "flag", &PlainOwner::flag);
        addMember(table, &keys, "real", &PlainOwner::real);
        addMember(table, &keys, "text", &PlainOwner::text);
        addMember(table, &keys, "bytes", &PlainOwner::bytes);
        addMember(table, &keys, "variant", &PlainOwner::variant);
        addMember(table, &keys, "colour", &PlainOwner::colour);
        addMember(table, &keys, "font", &PlainOwner::font);
        addMember(table, &keys, "stamp", &PlainOwner::stamp);
        addMember(table, &keys, "strings", &PlainOwner::strings);
        addMember(table, &keys, "string_lists", &PlainOwner::stringLists);
        addMember(table, &keys, "flags", &PlainOwner::flags);
        addMember(table, &keys, "text_map", &PlainOwner::textMap);
        addMember(table, &keys, "shade", &PlainOwner::shade);
        addMember(table, &keys, "meta_hash", &PlainOwner::metaHash);
        addMember(table, &keys, "meta_list", &PlainOwner::metaList);
    }
};

const PlainMembers &plainMembers()
{
    static const PlainMembers members;
    return members;
}

const MemberTable &relationMembers()
{
    static const MemberTable table = [] {
        // The lambda runs once, when the static is initialised, so the finished table can be
        // const.
        MemberTable members;
        addMember(members, nullptr, "parent", &RelationOwner::parent);
        addMember(members, nullptr, "other", &RelationOwner::other);
        addMember(members, nullptr, "children", &RelationOwner::children);
        addMember(members, nullptr, "listed", &RelationOwner::listed);
        return members;
    }();
    return table;
}

template <class T>
void declareId(kz::KzClass<T> &descriptor)
{
    auto *registry = descriptor.dataMemberX();
    // The same accessor object is passed to initData and then to setId, so the identifier is also
    // one of the registered members. T must have a long id and a QString name.
    auto *id = new kz::KzDataMember<long, T>(QStringLiteral("id"), 0, true, true, nullptr, &T::id);
    registry->initData(id, 0);
    registry->setId(id);
    registry->initData(new kz::KzDataMember<QString, T>(QStringLiteral("name"), 0, true, true,
                                                        nullptr, &T::name),
                       0);
}

} // namespace

// An unknown key gives a null pointer, so a misspelt key shows up when the test uses the result.
kz::JzDataMember *plainMember(const QString &key)
{
    return plainMembers().table.value(key);
}

kz::JzDataMember *relationMember(const QString &key)
{
    return relationMembers().value(key);
}

QStringList plainMemberKeys()
{
    return plainMembers().keys;
}

PlainOwner filledPlainOwner()
{
    PlainOwner owner;
    // Outside the 32-bit range, so a value cut to an int on the way would not compare equal.
    owner.number = -9000000000L;
    owner.small = 42;
    owner.flag = true;
    owner.real = 0.1;
    owner.text = QStringLiteral("Grüße <&> \"quoted\"");
    // The length is given because the first byte is zero, and without it the array would end
    // there.
    owner.bytes = QByteArray("\x00\x01\xfe\xff", 4);
    owner.variant = QVariantMap{{QStringLiteral("a"), 1}, {QStringLiteral("b"), QStringLiteral("x")}};
    owner.colour = QColor(10, 20, 30, 40);
    owner.font = QFont(QStringLiteral("Serif"), 13, QFont::Bold, true);
    owner.stamp.setDateTime(QDateTime(QDate(2024, 1, 31), QTime(23, 59, 59), Qt::UTC));
    owner.strings = QStringList{QStringLiteral("b"), QStringLiteral("a"), QString()};
    owner.stringLists.insert(QStringLiteral("z"), QStringList{QStringLiteral("1")});
    owner.stringLists.insert(QStringLiteral("a"), QStringList{});
    owner.flags.insert(QStringLiteral("open"), true);
    owner.flags.insert(QStringLiteral("closed"), false);
    owner.textMap.insert(QStringLiteral("x"), QStringLiteral("one"));
    owner.textMap.insert(QStringLiteral("y"), QStringLiteral("two"));
    // The repeated key x is deliberate: the expected JSON has three pairs, with both x entries in
    // their places.
    owner.textMap.insert(QStringLiteral("x"), QStringLiteral("three"));
    owner.shade = Shade::dark;
    owner.metaHash = std::make_shared<QHash<QString, QVariant>>();
    owner.metaHash->insert(QStringLiteral("k"), 5.5);
    owner.metaHash->insert(QStringLiteral("j"), QStringLiteral("v"));
    owner.metaList = std::make_shared<kz::KzCollection<QString, QVariant>>();
    owner.metaList->insert(QStringLiteral("second"), 2.5);
    owner.metaList->insert(QStringLiteral("first"), QStringLiteral("1"));
    return owner;
}

bool sameValue(kz::JzDataMember *member, const void *first, const void *second)
{
    // Accessors compare shared pointers by address, so a container read into a new object would
    // differ from its source. Their variants compare the content instead.
    if (member->getType().startsWith(QLatin1String("std::shared_ptr")))
        return member->toVariant(first, QString(), -1, kz::cvt::context::e_ctx_none)
               == member->toVariant(second, QString(), -1, kz::cvt::context::e_ctx_none);
    return member->isEqual(first, second);
}

QJsonValue parse(const char *json)
{
    // QJsonDocument takes only an array or object at the top, so the text is wrapped in brackets
    // and the first element taken. "42" becomes "[42]" and gives 42; text that does not parse
    // gives an undefined value.
    return QJsonDocument::fromJson(QByteArray("[") + json + "]").array().at(0);
}

} // namespace accessor_test

template <>
void kz::register_class(kz::KzClass<accessor_test::Related> &descriptor)
{
    accessor_test::declareId(descriptor);
}

template <>
void kz::register_class(kz::KzClass<accessor_test::Listed> &descriptor)
{
    accessor_test::declareId(descriptor);
}
