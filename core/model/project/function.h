#pragma once

#include "core/mapping/persistable/kz_persistable_macros.h"
#include "core/model/support/persistable.h"

#include <QString>

#include <memory>

namespace model {

// A function of an entity, known by a key and a name; one row of
// "t_function". Key and name are reached through the mapping only.
class function : public persistable, public std::enable_shared_from_this<function>
{
    Q_OBJECT
    KZ_PERSISTABLE_HPP(function)

    friend void kz::register_class<kz::KzClass<model::function>>(
        kz::KzClass<model::function> &descriptor);

public:
    function();
    explicit function(long id);

    void terminate() override;

    bool operator==(const function &other) const;

private:
    QString m_key;
    QString m_name;
};

QDataStream &operator<<(QDataStream &stream, const function &object);
QDataStream &operator>>(QDataStream &stream, function &object);

} // namespace model

KZ_DECLARE_MAPPED_CLASS(model::function, model::persistable, 0)
KZ_DECLARE_MAPPED_ARCHIVE(model::function)
