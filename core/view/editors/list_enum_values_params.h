#pragma once

// The "List of values" grid of the enumeration editor: one row per
// enumerator name and its value; names take letters, digits and
// underscores, values decimal or hexadecimal characters.

#include "core/view/editors/key_value_params.h"

#include <memory>

namespace model {
class enumeration;
}

namespace view {

class list_enum_values_params : public key_value_params
{
    Q_OBJECT

public:
    list_enum_values_params(QTableWidget *pTableWidget, QGroupBox *pGroupBox, const QString &sGroupBoxTitle);
    ~list_enum_values_params() override;

    // Stores the owner without refilling.
    void setEnumOwner(std::shared_ptr<model::enumeration> pOwner);

protected:
    type_pairs readOwnerPairs() const override;
    bool isPairShown(const QString &key, const QString &value) const override;
    bool hasOwner() const override;
    void releaseOwner() override;
    void clearOwnerPairs() override;
    void writeOwnerPair(const QString &key, const QString &value) override;
    const char *rowProperty() const override;
    bool &rowNewGuard() const override;
    void setKeyInputRule(QLineEdit *pKey) const override;
    void setValueInputRule(QLineEdit *pValue) const override;

private:
    std::shared_ptr<model::enumeration> m_pEnumOwner;
};

} // namespace view
