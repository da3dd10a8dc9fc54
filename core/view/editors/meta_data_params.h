#pragma once

// The "List of metadata" grid of every editor panel: edits the meta data of
// one model object; pairs whose value reads as an empty text are not shown.

#include "core/view/editors/key_value_params.h"

#include <memory>

namespace model {
class persistable;
}

namespace view {

class meta_data_params : public key_value_params
{
    Q_OBJECT

public:
    meta_data_params(QTableWidget *pTableWidget, QGroupBox *pGroupBox, const QString &sGroupBoxTitle);
    ~meta_data_params() override;

    // Stores the owner without refilling.
    void setPersistableOwner(std::shared_ptr<model::persistable> pOwner);

protected:
    // The meta data take what their rows need.
    bool growsUptoPage() const override { return false; }
    type_pairs readOwnerPairs() const override;
    bool isPairShown(const QString &key, const QString &value) const override;
    bool hasOwner() const override;
    void releaseOwner() override;
    void clearOwnerPairs() override;
    void writeOwnerPair(const QString &key, const QString &value) override;
    const char *rowProperty() const override;
    bool &rowNewGuard() const override;

private:
    std::shared_ptr<model::persistable> m_pPersistableOwner;
};

} // namespace view
