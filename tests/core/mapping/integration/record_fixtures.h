#pragma once

// A mapped class with a member of every stored kind, on a mapped base class
// that holds the identifier, as the model classes are built.

#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_collection.h"
#include "core/mapping/support/kz_date_time_neutral.h"
#include "core/mapping/archives/kz_serialize_mapped.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace integration_test {

class stored_base : public QObject
{
public:
    long m_id = 0;
    kz::KzDateTimeNeutral m_created;
};

class record : public stored_base
{
public:
    int m_small = 0;
    bool m_flag = false;
    double m_real = 0.0;
    QString m_text;
    QByteArray m_bytes;
    QVariant m_variant;
    QColor m_colour;
    QFont m_font;
    QStringList m_strings;
    kz::KzCollection<QString, QString> m_textMap;
    QHash<QString, bool> m_flags;
    std::shared_ptr<kz::KzCollection<QString, QVariant>> m_meta =
        std::make_shared<kz::KzCollection<QString, QVariant>>();

    // Failures: an empty text.
    void kzIsValid(kz::KzInvalidValueX &failures) const;
};

// A record whose members all hold values other than their defaults.
std::shared_ptr<record> filledRecord();

// The keys of the members whose values differ between the two records.
QStringList differingMembers(const record &first, const record &second);

} // namespace integration_test

KZ_DECLARE_MAPPED_CLASS(integration_test::stored_base, QObject, 0)
KZ_DECLARE_MAPPED_CLASS(integration_test::record, integration_test::stored_base, 0)
KZ_DECLARE_MAPPED_ARCHIVE(integration_test::stored_base)
KZ_DECLARE_MAPPED_ARCHIVE(integration_test::record)
