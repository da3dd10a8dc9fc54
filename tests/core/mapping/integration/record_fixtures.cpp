/*
 * Registers a mapped class and its base with the mapping layer, builds a sample record with every
 * stored kind filled, and names the members in which two records differ. The registration ties
 * these together: the comparison walks the registered members, so one left out of register_class
 * is never compared, and the keys it returns are the names given there.
 */
#include "core/mapping/integration/record_fixtures.h"

#include "core/mapping/members/kz_data_member_x.h"
#include "core/mapping/support/kz_validator.h"

KZ_IMPLEMENT_MAPPED_ARCHIVE(integration_test::stored_base)
KZ_IMPLEMENT_MAPPED_ARCHIVE(integration_test::record)

using namespace integration_test;

template <>
void kz::register_class(kz::KzClass<stored_base> &descriptor)
{
    kz::KzDataMemberX<stored_base> *members = descriptor.dataMemberX();
    members->id(&stored_base::m_id, QStringLiteral("id"));
    members->add(&stored_base::m_created, QStringLiteral("date_creation"));
}

template <>
void kz::register_class(kz::KzClass<record> &descriptor)
{
    descriptor.setName(QStringLiteral("t_record"));
    kz::KzDataMemberX<record> *members = descriptor.dataMemberX();
    members->add(&record::m_small, QStringLiteral("small"));
    members->add(&record::m_flag, QStringLiteral("flag"));
    members->add(&record::m_real, QStringLiteral("real"));
    members->add(&record::m_text, QStringLiteral("text"));
    members->add(&record::m_bytes, QStringLiteral("bytes"));
    members->add(&record::m_variant, QStringLiteral("variant"));
    members->add(&record::m_colour, QStringLiteral("colour"));
    members->add(&record::m_font, QStringLiteral("font"));
    members->add(&record::m_strings, QStringLiteral("strings"));
    members->add(&record::m_textMap, QStringLiteral("text_map"));
    members->add(&record::m_flags, QStringLiteral("flags"));
    members->add(&record::m_meta, QStringLiteral("meta"));

    // The function takes the record as an argument and captures nothing, so one validator serves
    // all records. With it in place, inserting a record with an empty text returns an error and
    // writes no row.
    auto validator = std::make_shared<kz::KzValidator<record>>();
    validator->setFunctionObject(
        [](record *object, kz::KzInvalidValueX &failures) { object->kzIsValid(failures); });
    descriptor.getAllValidator()->insertIntoGroup(QString(), validator);
}

namespace integration_test {

void record::kzIsValid(kz::KzInvalidValueX &failures) const
{
    if (m_text.isEmpty())
        failures.insert(QStringLiteral("the text is empty"), QStringLiteral("text"));
}

// m_id stays 0: the database tests let the insert number the row, while the JSON and archive tests
// set an id themselves.
std::shared_ptr<record> filledRecord()
{
    auto filled = std::make_shared<record>();
    filled->m_created.setString(QStringLiteral("20240305070809"));
    filled->m_small = -7;
    filled->m_flag = true;
    filled->m_real = 0.1;
    // A non-ASCII letter, both kinds of quote and SQL text: a writer that skipped escaping or
    // pasted the value into a statement would not give it back.
    filled->m_text = QStringLiteral("Zoé's \"quoted\" \u2603; DROP TABLE t_record; --");
    // The explicit length 3 is needed because the first byte is zero; without it QByteArray would
    // stop there and be empty.
    filled->m_bytes = QByteArray("\x00\x01\xff", 3);
    filled->m_variant = QVariantMap{{QStringLiteral("a"), 1}, {QStringLiteral("b"), QStringLiteral("x")}};
    filled->m_colour = QColor::fromHsv(120, 200, 100, 50);
    filled->m_font.setFamilies({QStringLiteral("Sans")});
    filled->m_font.setPointSizeF(11.5);
    filled->m_font.setBold(true);
    filled->m_strings = QStringList{QStringLiteral("one"), QStringLiteral("two")};
    filled->m_textMap.insert(QStringLiteral("k"), QStringLiteral("v1"));
    filled->m_textMap.insert(QStringLiteral("k"), QStringLiteral("v2"));
    filled->m_flags.insert(QStringLiteral("open"), true);
    filled->m_flags.insert(QStringLiteral("closed"), false);
    filled->m_meta->insert(QStringLiteral("level"), QVariant(qlonglong(3)));
    filled->m_meta->insert(QStringLiteral("note"), QVariant(QStringLiteral("kept")));
    return filled;
}

// A member counts as different only if isEqual and the variant comparison both say so. Keys come
// out in registration order, not in the order of the changes.
QStringList differingMembers(const record &first, const record &second)
{
    QStringList differing;
    kz::JzDataMemberX *registry =
        kz::KzSingleton<kz::KzClass<record>>::getSingleton()->getDataMemberX();
    for (long position = 0; position < registry->count_WithDaoStrategy(); ++position) {
        kz::JzDataMember *member = registry->get_WithDaoStrategy(position);
        const QVariant firstValue = member->toVariant(&first, -1, kz::cvt::context::e_ctx_none);
        const QVariant secondValue = member->toVariant(&second, -1, kz::cvt::context::e_ctx_none);
        if (!member->isEqual(&first, &second) && firstValue != secondValue)
            differing.append(member->getKey());
    }
    return differing;
}

} // namespace integration_test
