#pragma once

// The property grid of the entity editor: one row per plain property of the
// entity (name, type, decoration, collection, default value, index and
// transient flags), then the base entity's properties shown disabled, then
// the empty row for a new property. The primary key and the properties that
// carry a relationship are edited elsewhere and not shown.

#include "core/model/support/model_fwd.h"
#include "core/view/editors/row_grid_params.h"

namespace view {

class list_properties_params : public row_grid_params
{
    Q_OBJECT

public:
    list_properties_params(QTableWidget *pTableWidget, QGroupBox *pGroupBox, const QString &sGroupBoxTitle);
    ~list_properties_params() override;

    // Store the link; no refill.
    void setEntity(std::shared_ptr<model::entity> pEntity);
    void setBaseEntity(std::shared_ptr<model::entity> pBaseEntity);
    void setPropertyId(std::shared_ptr<model::property> pPropertyId);
    // Null when no delete button was clicked since the last fill.
    std::shared_ptr<model::list_of_property> getListOfPropertiesToDelete() const
    {
        return m_pListOfPropertiesToDelete;
    }

    // The properties of the rows, keyed by the negated row index.
    std::shared_ptr<model::list_of_property> file();
    // Writes one row into its property; null for the empty row, a primary
    // key and a row of another entity.
    std::shared_ptr<model::property> fileRow(int row);
    std::shared_ptr<model::property> getPropertyRow(int row) const;
    void addTableRow(std::shared_ptr<model::property> pProperty, int row);

    QComboBox *createCboType();
    QComboBox *getCboType();
    QComboBox *createCboDecoration();
    QComboBox *getCboDecoration();
    QComboBox *createCboCollection();
    QComboBox *getCboCollection();
    QPushButton *createBtnDetail();
    QPushButton *getBtnDetail();
    QPushButton *createBtnDelete();
    QPushButton *getBtnDelete();
    QLineEdit *createTxtName();
    QLineEdit *getTxtName();
    QLineEdit *createTxtDefaultValue();
    QLineEdit *getTxtDefaultValue();
    type_centred_check_box createChkIndex();
    type_centred_check_box getChkIndex();
    type_centred_check_box createChkTransient();
    type_centred_check_box getChkTransient();

protected:
    void prepareRowWidget() override;
    int measuringPoolCount() const override;
    int readObjectsToShow() override;
    int addObjectRows() override;
    void addEmptyRow(int row) override;
    bool keepsRowWidgets() const override;
    bool hasEntity() const override;
    void dropLinks() override;
    std::shared_ptr<model::persistable> rowObject(int row) const override;
    void setNewObject(QTableWidgetItem *pIdentity) override;
    bool rebuildRow(int from, int to) override;
    void resetListToDelete() override;
    void ensureListToDelete() override;
    void addToListToDelete(const std::shared_ptr<model::persistable> &object) override;
    void dropNewObject(const std::shared_ptr<model::persistable> &object) override;

private:
    bool &rowNewGuard() const override;
    bool &cellChangedGuard() const override;
    // A stored property of another entity than the grid's.
    bool isOfOtherEntity(const model::property &item) const;
    void setTypeText(QComboBox *pType, const std::shared_ptr<model::property> &pProperty) const;

    std::shared_ptr<model::entity> m_pEntity;
    std::shared_ptr<model::entity> m_pBaseEntity;
    std::shared_ptr<model::property> m_pPropertyId;
    std::shared_ptr<model::list_of_property> m_pListOfPropertiesToDelete;
    // The lists read by readObjectsToShow(), until their rows are built.
    QList<std::shared_ptr<model::property>> m_lstToShow;

    QList<QComboBox *> m_pListOfCboType;
    QList<QComboBox *> m_pListOfCboDecoration;
    QList<QComboBox *> m_pListOfCboCollection;
    QList<QPushButton *> m_pListOfBtnDetail;
    QList<QPushButton *> m_pListOfBtnDelete;
    QList<QLineEdit *> m_pListOfTxtName;
    QList<QLineEdit *> m_pListOfTxtDefaultValue;
    QList<type_centred_check_box> m_pListOfChkIndex;
    QList<type_centred_check_box> m_pListOfChkTransient;
};

} // namespace view
