/*
 * Registers the archive test classes with the mapping layer and builds the objects that the tests
 * archive. The register_class specialisations fix which members are archived and under which
 * names. The stream operators at the end pass that descriptor and an object's address to the
 * library's save and load. sameSample walks the same member registry, so a member newly registered
 * for Sample is compared without further change. Owners built here with children form a shared_ptr
 * cycle, which the caller has to cut.
 */
#include "archive_fixtures.h"

#include "core/mapping/members/kz_data_member_x.h"
#include "kzeron/archives/kz_serialize_registered.h"
#include "kzeron/json/kz_serialize_json_registered.h"

// Each class here has its KZ_DECLARE_MAPPED_ARCHIVE counterpart in the header.
KZ_IMPLEMENT_MAPPED_ARCHIVE(archive_test::Base)
KZ_IMPLEMENT_MAPPED_ARCHIVE(archive_test::Owner)
KZ_IMPLEMENT_MAPPED_ARCHIVE(archive_test::Child)
KZ_IMPLEMENT_MAPPED_ARCHIVE(archive_test::Sample)

namespace kz {

template <>
void register_class(KzClass<archive_test::Base> &descriptor)
{
    KzDataMemberX<archive_test::Base> *members = descriptor.dataMemberX();
    members->id(&archive_test::Base::id, QStringLiteral("id"));
    members->add(&archive_test::Base::stamp, QStringLiteral("stamp"));
}

template <>
void register_class(KzClass<archive_test::Owner> &descriptor)
{
    // Only the members Owner adds are listed; id and stamp are registered with Base, which the
    // header names as its base class.
    KzDataMemberX<archive_test::Owner> *members = descriptor.dataMemberX();
    members->add(&archive_test::Owner::name, QStringLiteral("name"));
    // The last argument is the class version that brought the member: 1 for notes, 2 for extra. It
    // must not exceed the version declared for Owner in the header, which is 2.
    members->add(&archive_test::Owner::notes, QStringLiteral("notes"), 1);
    members->add(&archive_test::Owner::meta, QStringLiteral("meta"));
    members->add(&archive_test::Owner::children, QStringLiteral("children"));
    members->add(&archive_test::Owner::extra, QStringLiteral("extra"), 2);
}

template <>
void register_class(KzClass<archive_test::Child> &descriptor)
{
    KzDataMemberX<archive_test::Child> *members = descriptor.dataMemberX();
    members->id(&archive_test::Child::id, QStringLiteral("id"));
    members->add(&archive_test::Child::label, QStringLiteral("label"));
    // The owner's JSON is its identifier alone, which cuts the cycle.
    members->add(&archive_test::Child::owner, QStringLiteral("owner"))
        ->setFormat(cvt::detail::KzSerializeJsonRegistered_Helper::onlyIdFormat());
}

template <>
void register_class(KzClass<archive_test::Sample> &descriptor)
{
    using archive_test::Sample;
    KzDataMemberX<Sample> *members = descriptor.dataMemberX();
    members->id(&Sample::id, QStringLiteral("id"));
    members->add(&Sample::small, QStringLiteral("small"));
    members->add(&Sample::flag, QStringLiteral("flag"));
    members->add(&Sample::real, QStringLiteral("real"));
    members->add(&Sample::text, QStringLiteral("text"));
    members->add(&Sample::bytes, QStringLiteral("bytes"));
    members->add(&Sample::variant, QStringLiteral("variant"));
    members->add(&Sample::colour, QStringLiteral("colour"));
    members->add(&Sample::font, QStringLiteral("font"));
    members->add(&Sample::stamp, QStringLiteral("stamp"));
    members->add(&Sample::strings, QStringLiteral("strings"));
    // The archived name differs from the C++ name here, so renaming the member must leave this
    // string alone.
    members->add(&Sample::textMap, QStringLiteral("text_map"));
    members->add(&Sample::flags, QStringLiteral("flags"));
}

} // namespace kz

namespace archive_test {

namespace {

template <class T>
kz::JzClass *descriptorOf()
{
    // The descriptor is a singleton, so saving, loading and comparing all work from one
    // registration.
    return kz::KzSingleton<kz::KzClass<T>>::getSingleton();
}

template <class T>
QDataStream &write(QDataStream &stream, const T &object)
{
    kz::KzSerializeRegistered_Helper::save(stream, descriptorOf<T>(), &object);
    return stream;
}

template <class T>
QDataStream &read(QDataStream &stream, T &object)
{
    // A failed read sets the stream's status, which the tests read.
    (void)kz::KzSerializeRegistered_Helper::load(stream, descriptorOf<T>(), &object);
    return stream;
}

} // namespace

// ownerWithChildren(3, "o", {4}) gives owner 3 with the extra text "extra of o" and one child, id
// 4, labelled "child 4" and stored under key 4. Owner and child hold each other by shared_ptr, so
// neither is freed until the caller resets the child's owner.
std::shared_ptr<Owner> ownerWithChildren(long id, const QString &name, const QList<long> &childIds)
{
    auto owner = std::make_shared<Owner>();
    owner->id = id;
    owner->setObjectName(QStringLiteral("object ") + name);
    owner->stamp.setString(QStringLiteral("20240229235958"));
    owner->name = name;
    owner->notes = QStringList{QStringLiteral("first"), QString()};
    owner->meta.insert(QStringLiteral("colour"), QVariant(QStringLiteral("blue")));
    // The cast makes the variant hold a 64-bit integer; a plain 3 would store an int.
    owner->meta.insert(QStringLiteral("count"), QVariant(qlonglong(3)));
    owner->extra = QStringLiteral("extra of ") + name;
    // The pointer is null in a new Owner. Without child ids the owner still gets an empty list,
    // not a null one.
    owner->children = std::make_shared<ChildList>();
    for (long childId : childIds) {
        auto child = std::make_shared<Child>();
        child->id = childId;
        child->label = QStringLiteral("child %1").arg(childId);
        child->owner = owner;
        owner->children->insert(childId, child);
    }
    return owner;
}

QList<std::shared_ptr<Child>> childList()
{
    auto first = std::make_shared<Child>();
    first->id = 1;
    first->label = QStringLiteral("one");
    auto third = std::make_shared<Child>();
    third->id = 3;
    third->label = QStringLiteral("three");
    return {first, nullptr, third};
}

Sample filledSample()
{
    Sample sample;
    sample.id = 42;
    sample.small = -7;
    sample.flag = true;
    // 0.1 has no exact binary form, so a text form with too few digits would bring back a
    // different double.
    sample.real = 0.1;
    sample.text = QStringLiteral("Zoé \u2603");
    // The length is given because the first byte is zero: without it the array would end there and
    // be empty.
    sample.bytes = QByteArray("\x00\x01\xff", 3);
    sample.variant = QVariantMap{{QStringLiteral("a"), 1}, {QStringLiteral("b"), QStringLiteral("x")}};
    // QColor remembers its colour model and compares it too, so a form that stored only RGB would
    // not give an equal colour.
    sample.colour = QColor::fromHsv(120, 200, 100, 50);
    sample.font.setFamilies({QStringLiteral("Sans")});
    sample.font.setPointSizeF(11.5);
    sample.font.setBold(true);
    sample.stamp.setString(QStringLiteral("19991231120000"));
    sample.strings = QStringList{QStringLiteral("one"), QString(), QString(QLatin1String(""))};
    // The same key goes in twice on purpose: the collection keeps both pairs, in this order.
    sample.textMap.insert(QStringLiteral("k"), QStringLiteral("v1"));
    sample.textMap.insert(QStringLiteral("k"), QStringLiteral("v2"));
    sample.flags.insert(QStringLiteral("open"), true);
    sample.flags.insert(QStringLiteral("closed"), false);
    return sample;
}

bool sameSample(const Sample &first, const Sample &second)
{
    kz::JzDataMemberX *registry = descriptorOf<Sample>()->getDataMemberX();
    // Stops at the first member that differs. A member left out of register_class is not looked
    // at.
    for (long position = 0; position < registry->count(); ++position)
        if (!registry->get(position)->isEqual(&first, &second))
            return false;
    return true;
}

QDataStream &operator<<(QDataStream &stream, const Owner &owner) { return write(stream, owner); }
QDataStream &operator>>(QDataStream &stream, Owner &owner) { return read(stream, owner); }
QDataStream &operator<<(QDataStream &stream, const Child &child) { return write(stream, child); }
QDataStream &operator>>(QDataStream &stream, Child &child) { return read(stream, child); }
QDataStream &operator<<(QDataStream &stream, const Sample &sample) { return write(stream, sample); }
QDataStream &operator>>(QDataStream &stream, Sample &sample) { return read(stream, sample); }

} // namespace archive_test
