/*
 * Connects the generic key/value grid to an enumeration: reading copies its names and values into
 * pairs, and writing empties its list and adds the pairs back one at a time. The shared owner
 * pointer links these steps and may be null until setEnumOwner() is called.
 */
#include "core/view/editors/list_enum_values_params.h"

#include "core/model/project/enumeration.h"
#include "core/tools/validator_helper.h"

namespace view {

list_enum_values_params::list_enum_values_params(QTableWidget *pTableWidget, QGroupBox *pGroupBox,
                                                 const QString &sGroupBoxTitle)
    : key_value_params(pTableWidget, pGroupBox, sGroupBoxTitle)
{
}

list_enum_values_params::~list_enum_values_params() = default;

void list_enum_values_params::setEnumOwner(std::shared_ptr<model::enumeration> pOwner)
{
    m_pEnumOwner = std::move(pOwner);
}

key_value_params::type_pairs list_enum_values_params::readOwnerPairs() const
{
    type_pairs pairs;
    if (!m_pEnumOwner)
        return pairs;
    const model::enumeration::type_list_of_key_value values = m_pEnumOwner->getAllKeyValue();
    for (long index = 0; index < values.count(); ++index)
        pairs.append({values.getKeyByPosition(index), values.getByPosition(index)});
    return pairs;
}

bool list_enum_values_params::isPairShown(const QString &key, const QString &value) const
{
    // Both halves are required, so a name with an empty value does not qualify.
    return !key.isEmpty() && !value.isEmpty();
}

bool list_enum_values_params::hasOwner() const
{
    return m_pEnumOwner != nullptr;
}

void list_enum_values_params::releaseOwner()
{
    m_pEnumOwner.reset();
}

void list_enum_values_params::clearOwnerPairs()
{
    // Needs an owner: unlike readOwnerPairs(), neither this nor writeOwnerPair() tests the
    // pointer, so hasOwner() has to be true first.
    m_pEnumOwner->removeAllKeyValue();
}

void list_enum_values_params::writeOwnerPair(const QString &key, const QString &value)
{
    m_pEnumOwner->addOrModifyKeyValue(key, value);
}

const char *list_enum_values_params::rowProperty() const
{
    return "TVL_TABLE_ENUM_VALUE_KEY_ROW_ID";
}

bool &list_enum_values_params::rowNewGuard() const
{
    // The function-local static is one flag for all grids of this class, returned by reference so
    // that the caller can set it.
    static bool bInEvent = false;
    return bInEvent;
}

void list_enum_values_params::setKeyInputRule(QLineEdit *pKey) const
{
    tools::validator_helper::setValidator_Name(pKey);
}

void list_enum_values_params::setValueInputRule(QLineEdit *pValue) const
{
    tools::validator_helper::setValidator_LongOrHex(pValue);
}

} // namespace view
