#pragma once

// The relationship grid of the entity editor: one row per relationship of
// the entity (name, target, one of four exclusive kinds, decoration,
// collection, foreign key and the hidden many-to-many fields), then the
// empty row for a new relationship. A row edits the relationship, the
// property that carries it and that property's type together.

#include "core/model/support/model_fwd.h"
#include "core/view/editors/row_grid_params.h"

namespace view {

class list_relations_params : public row_grid_params
{
    Q_OBJECT

public:
    typedef kz::KzCollection<long, std::shared_ptr<model::relationship>> type_list_of_relations;

    list_relations_params(QTableWidget *pTableWidget, QGroupBox *pGroupBox, const QString &sGroupBoxTitle);
    ~list_relations_params() override;

    // Stores the entity; no refill.
    void setEntity(std::shared_ptr<model::entity> pEntity);
    // Null when no delete button was clicked since the last fill.
    std::shared_ptr<type_list_of_relations> getListOfRelationsToDelete() const
    {
        return m_pListOfRelationsToDelete;
    }
    // The foreign key of one-to-many and many-to-many rows left empty; every
    // row is enabled again for its kind.
    void updateDefaultForeignKey(const QString &sDefaultForeignKey);
    // 0 one-to-one, 1 one-to-many, 2 many-to-one (the default), 3 many-to-many.
    int getRelationTypeRow(int row) const;
    // Enables the row's collection, foreign key and hidden fields for its kind.
    void updateRowByRelationType(int row);

    // The relationships of the rows, keyed by the negated row index.
    std::shared_ptr<type_list_of_relations> file();
    // Writes one row into its relationship, carrying property and type;
    // null for the empty row and without a project.
    std::shared_ptr<model::relationship> fileRow(int row);
    std::shared_ptr<model::relationship> getRelationRow(int row) const;
    void addTableRow(std::shared_ptr<model::relationship> pRelation, int row);

    QComboBox *createCboTarget();
    QComboBox *getCboTarget();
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
    QLineEdit *createTxtForeignKey();
    QLineEdit *getTxtForeignKey();
    QLineEdit *createTxtForeignKeyOwner();
    QLineEdit *getTxtForeignKeyOwner();
    QLineEdit *createTxtExtraTable();
    QLineEdit *getTxtExtraTable();
    type_centred_check_box createChkIndex();
    type_centred_check_box getChkIndex();
    type_centred_check_box createChk_N_1();
    type_centred_check_box getChk_N_1();
    type_centred_check_box createChk_1_N();
    type_centred_check_box getChk_1_N();
    type_centred_check_box createChk_N_N();
    type_centred_check_box getChk_N_N();
    type_centred_check_box createChk_1_1();
    type_centred_check_box getChk_1_1();

public Q_SLOTS:
    // Keeps exactly one kind ticked in the sender's row.
    void doChkRelationTypeChanged(int state);

protected:
    void prepareRowWidget() override;
    int measuringPoolCount() const override;
    int readObjectsToShow() override;
    int addObjectRows() override;
    bool keepsRowWidgets() const override;
    void addEmptyRow(int row) override;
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
    // A new many-to-many row whose two link-table columns would have the
    // same name (both keys named alike): the columns are named from the two
    // entities instead, "book_id" and "genre_id"; the foreign key only when
    // it was left to its default.
    void separateLinkColumns(bool defaultForeignKey, const QString &relationName, const QString &targetName,
                             QString &foreignKey, QString &foreignKeyOwner) const;
    bool &rowNewGuard() const override;
    bool &cellChangedGuard() const override;
    QCheckBox *kindCheckBox(int row, int kind) const;
    type_centred_check_box newKindCheckBox();

    std::shared_ptr<model::entity> m_pEntity;
    std::shared_ptr<type_list_of_relations> m_pListOfRelationsToDelete;
    QString m_sDefaultForeignKey;
    // The relationships read by readObjectsToShow(), until their rows are built.
    QList<std::shared_ptr<model::relationship>> m_lstToShow;

    QList<QComboBox *> m_pListOfCboTarget;
    QList<QComboBox *> m_pListOfCboDecoration;
    QList<QComboBox *> m_pListOfCboCollection;
    QList<QPushButton *> m_pListOfBtnDetail;
    QList<QPushButton *> m_pListOfBtnDelete;
    QList<QLineEdit *> m_pListOfTxtName;
    QList<QLineEdit *> m_pListOfTxtForeignKey;
    QList<QLineEdit *> m_pListOfTxtForeignKeyOwner;
    QList<QLineEdit *> m_pListOfTxtExtraTable;
    QList<type_centred_check_box> m_pListOfChkIndex;
    QList<type_centred_check_box> m_pListOfChk_N_1;
    QList<type_centred_check_box> m_pListOfChk_1_N;
    QList<type_centred_check_box> m_pListOfChk_N_N;
    QList<type_centred_check_box> m_pListOfChk_1_1;
};

} // namespace view
