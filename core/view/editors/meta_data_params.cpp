/*
 * Connects the key and value grid of the base class to the metadata of one persistable object. The
 * owner is set first, its pairs are read as text for the rows, and edited pairs are written back
 * to it.
 */
#include "core/view/editors/meta_data_params.h"

#include "core/model/support/persistable.h"

#include <QVariant>

namespace view {

meta_data_params::meta_data_params(QTableWidget *pTableWidget, QGroupBox *pGroupBox,
                                   const QString &sGroupBoxTitle)
    : key_value_params(pTableWidget, pGroupBox, sGroupBoxTitle)
{
}

meta_data_params::~meta_data_params() = default;

void meta_data_params::setPersistableOwner(std::shared_ptr<model::persistable> pOwner)
{
    m_pPersistableOwner = std::move(pOwner);
}

key_value_params::type_pairs meta_data_params::readOwnerPairs() const
{
    type_pairs pairs;
    if (!m_pPersistableOwner)
        return pairs;
    for (const QString &key : m_pPersistableOwner->getAllMetaDataKeys())
        pairs.append({key, m_pPersistableOwner->getMetaData(key).toString()});
    return pairs;
}

// Pairs with an empty value are read from the owner but get no row.
bool meta_data_params::isPairShown(const QString &key, const QString &value) const
{
    Q_UNUSED(key);
    return !value.isEmpty();
}

bool meta_data_params::hasOwner() const
{
    return m_pPersistableOwner != nullptr;
}

void meta_data_params::releaseOwner()
{
    m_pPersistableOwner.reset();
}

// Needs an owner, as does writeOwnerPair(): both use the pointer without a test, so hasOwner() has
// to be true.
void meta_data_params::clearOwnerPairs()
{
    m_pPersistableOwner->clearMetaData();
}

void meta_data_params::writeOwnerPair(const QString &key, const QString &value)
{
    m_pPersistableOwner->setMetaData(key, QVariant(value));
}

const char *meta_data_params::rowProperty() const
{
    return "TVL_TABLE_META_DATA_KEY_ROW_ID";
}

bool &meta_data_params::rowNewGuard() const
{
    static bool bInEvent = false;
    return bInEvent;
}

} // namespace view
