/*
 * Holds the C++ names of pointer wrappers and containers in lists whose positions are the
 * enumeration values, and tells which containers take a key type. The lists are built on first use
 * and then shared by reference.
 */
#include "core/model/support/property_type_names.h"

namespace model::property_type_names {

const QStringList &decorationTexts()
{
    static const QStringList texts = {
        QString(),
        QStringLiteral("boost::shared_ptr"),
        QStringLiteral("QSharedPointer"),
        QStringLiteral("boost::optional"),
        QStringLiteral("kz::dao::ptr"),
        QStringLiteral("std::shared_ptr"),
    };
    return texts;
}

const QStringList &collectionTexts()
{
    // A new name belongs at the end: one inserted earlier would shift the later values and break
    // the numbers in isKeyedCollection.
    static const QStringList texts = {
        QString(),
        QStringLiteral("kz::KzCollection"),
        QStringLiteral("std::vector"),
        QStringLiteral("std::list"),
        QStringLiteral("std::map"),
        QStringLiteral("std::set"),
        QStringLiteral("boost::unordered_map"),
        QStringLiteral("boost::unordered_set"),
        QStringLiteral("QHash"),
        QStringLiteral("QLinkedList"),
        QStringLiteral("QList"),
        QStringLiteral("QMap"),
        QStringLiteral("QSet"),
        QStringLiteral("QVector"),
        QStringLiteral("QMultiHash"),
        QStringLiteral("QMultiMap"),
        QStringLiteral("std::unordered_map"),
        QStringLiteral("std::unordered_set"),
    };
    return texts;
}

bool isKeyedCollection(int collection)
{
    // These numbers are positions in collectionTexts: 4 is std::map and 11 is QMap, while 5,
    // std::set, has no separate key type. A value outside the list gives false.
    switch (collection) {
    case 1:
    case 4:
    case 6:
    case 8:
    case 11:
    case 14:
    case 15:
    case 16:
        return true;
    default:
        return false;
    }
}

} // namespace model::property_type_names
