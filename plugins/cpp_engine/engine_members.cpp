#include "engine_members.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"

namespace tools::cpp_engine {

model::property_ptr idProperty(const model::entity &entity)
{
    return entity.getPropertyId(true);
}

bool isSameProperty(const model::property *key, const model::property &item)
{
    return key && (key == &item || (key->getId() != 0 && key->getId() == item.getId()));
}

model::list_of_property_ptr sortedOwnProperties(const model::entity &entity)
{
    return entity.getListOfProperty(false, true, true);
}

QString optionalFallback(model::property &property)
{
    const QString primitive = property.getType()->getPrimitiveType();
    QString zero;
    if (property.isBoolean(false, -1))
        zero = QStringLiteral("false");
    else if (property.isDecimal(false, -1))
        zero = QStringLiteral("0.0");
    else if (property.isNumber(false, -1))
        zero = QStringLiteral("0");
    if (zero.isEmpty())
        return primitive + QStringLiteral("()");
    return QStringLiteral("static_cast<") + primitive + QStringLiteral(">(") + zero + QLatin1Char(')');
}

} // namespace tools::cpp_engine
