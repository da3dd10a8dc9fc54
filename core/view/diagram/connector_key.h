#pragma once

// The key of the connector that a relationship draws: "source id.property
// id" and "target id.inverse id" (the inverse's id left out without one). A
// relationship and its inverse give the same pair, reversed: one connector.

#include "core/model/project/entity.h"
#include "core/model/project/property.h"

#include <QString>

#include <utility>

namespace view {

inline std::pair<QString, QString> connectorKeyOf(const model::entity_ptr &source, const model::property_ptr &property,
                                                  const model::entity_ptr &target, const model::property_ptr &inverse)
{
    return std::make_pair(QString::number(source->getId()) + QLatin1Char('.') + QString::number(property->getId()),
                          QString::number(target->getId()) + QLatin1Char('.')
                              + (inverse ? QString::number(inverse->getId()) : QString()));
}

} // namespace view
