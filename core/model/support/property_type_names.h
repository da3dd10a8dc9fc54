#pragma once

#include <QString>
#include <QStringList>

namespace model::property_type_names {

// The C++ name of each pointer wrapper, indexed by decoration value (empty for
// none): the JSON text of the value and, followed by "<", the opening of the
// wrapper in a type text.
const QStringList &decorationTexts();
// The C++ name of each container, indexed by collection value (empty for none).
const QStringList &collectionTexts();
// Whether the container of that collection value takes a key type first.
bool isKeyedCollection(int collection);

} // namespace model::property_type_names
