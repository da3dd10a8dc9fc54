#pragma once

#include "core/mapping/kz_class_name.h"
#include "core/mapping/kz_singleton.h"
#include "kzeron/jz_data_member.h"
#include "kzeron/jz_data_member_x.h"
#include "kzeron/kz_root_classes.h"

namespace kz {

// The member registry of mapped class T: the one object in the process that
// lists T's members. Created empty on first request; the class descriptor
// binds it and T's registration fills it.
template <class T>
class KzDataMemberX : public JzDataMemberX, public KzSingleton<KzDataMemberX<T>>
{
    friend class KzSingleton<KzDataMemberX<T>>;

protected:
    KzDataMemberX()
        : KzSingleton<KzDataMemberX<T>>(QStringLiteral("kz::KzDataMemberX_")
                                        + QString::fromUtf8(trait::get_class_name<T>::get_xml_tag()))
    {
    }

public:
    ~KzDataMemberX() override = default;

    // Adopts a finished member into the member list with the given version.
    JzDataMember *initData(JzDataMember *member, long version)
    {
        if (!member)
            return nullptr;
        const QString key = member->getKey();
        member->setVersion(version);
        member->setNameParent(getName());
        member->setParent(this);
        getListDataMemberRef().insert(key, member);
        return member;
    }

    // Adopts a member into the list of private-implementation members, unless
    // that list already holds its key (the member then stays with the caller).
    JzDataMember *initPImpl(JzDataMember *member)
    {
        if (!member)
            return nullptr;
        const QString key = member->getKey();
        if (getListPImplRef().contains(key))
            return nullptr;
        member->setNameParent(getName());
        member->setParent(this);
        getListPImplRef().insert(key, member);
        return member;
    }
};

} // namespace kz
