#pragma once

// Mapped classes whose registrations declare members through the descriptor:
// one with Qt properties, one without a Qt meta-object.

#include "core/mapping/registration/kz_class.h"

#include <QObject>
#include <QString>

namespace declaration_test {

class account : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString owner MEMBER m_owner)
    Q_PROPERTY(QString bank MEMBER m_bank)

public:
    long m_id = 0;
    QString m_owner;
    QString m_bank;
};

class plain_setting
{
public:
    QString m_key;
};

} // namespace declaration_test

KZ_DECLARE_MAPPED_CLASS(declaration_test::account, QObject, 0)
KZ_DECLARE_MAPPED_CLASS(declaration_test::plain_setting, kz::trait::no_base_class_defined, 0)
