#pragma once

// Turns a table widget of the entity editor into an in-place editor of a list
// of model objects, one row of live widgets per object and an empty last row
// for a new one. Building rows is the slow part of showing an entity, so each
// grid keeps pools of row widgets made in advance; a timer refills them after
// every fill. The pools belong to the grid: their widgets are connected to it
// and freed with it. They wait hidden inside the table, so a grid is
// destroyed before its table. Subclasses give the columns, the widgets of a
// row and how a row becomes a model object.

#include "core/model/support/model_fwd.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QTimer>

#include <memory>
#include <utility>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QWidget;

namespace tools {
class event_filter;
}

namespace view {

class row_grid_params : public QObject
{
    Q_OBJECT

public:
    typedef std::pair<QCheckBox *, QWidget *> type_centred_check_box;

    // What differs between the grids.
    struct grid_values
    {
        QStringList headers;            // one per column
        QList<int> hiddenColumns;
        int rowsPrepared = 0;           // rows of widgets made by init()
        int refillBelow = 0;            // the timer refills while the measuring pool is smaller
        int deleteColumn = 0;
        QList<int> comboColumns;        // disconnected when a row is cleared
        QList<int> contentWidthColumns; // keep the width of their content
        QList<int> sharingColumns;      // share the rest of the width
        QString icon;                   // of column 1
    };

    ~row_grid_params() override;

    // While one lasts, the grids made make their rows of widgets once the
    // event loop runs, not in init() (the window's grids: a batch run holds
    // them before that).
    class deferred_pools
    {
    public:
        deferred_pools();
        ~deferred_pools();
        deferred_pools(const deferred_pools &) = delete;
        deferred_pools &operator=(const deferred_pools &) = delete;

    private:
        bool m_bBefore;
    };

    // No rows of widgets are made ahead any more (a batch run shows no
    // editor); the rows that a fill needs are made then.
    void holdRowPool();
    // Rebuilds every row from the grid's links, ending with the empty row.
    void fill();
    void initTableWidget();
    // Appends the empty row when the last row is in use; writes the title.
    void checkTableRowNew();
    // Moves the current row one place up (true) or down (false).
    void moveSelectedRow(bool up);
    void resizeTableWidget();
    // Drops the links and removes every row; the title stays.
    void clear();
    void clearTableWidget();
    // Empties the row's identity, disconnects its combo boxes and its name
    // editor's focus filter; the row stays.
    void clearTableWidgetRow(int row);

public Q_SLOTS:
    void doCustomCellChanged();
    void doCellTextChanged(const QString &text);
    void doCellReturnPressed();
    void doBtnDeleteClicked();
    void doBtnDetailClicked();
    void doTimerCheckQueue();
    void doVScrollVisibilityChanged(QObject *obj, bool bVisible);
    void doFocusChanged(QObject *obj, bool bFocusIn);

protected:
    row_grid_params(QTableWidget *pTableWidget, QGroupBox *pGroupBox, const QString &sGroupBoxTitle,
                    grid_values values);

    // Prepares the pools (within deferred_pools once the event loop runs,
    // unless held before); called once by each subclass constructor.
    void init();

    // One widget of each pool kind, appended to its pool.
    virtual void prepareRowWidget() = 0;
    virtual int measuringPoolCount() const = 0;
    // Reads the objects to show and answers their number.
    virtual int readObjectsToShow() = 0;
    // Builds the rows of the objects read, from row 0 on, skipping those not
    // shown; answers the number of rows built and forgets the objects.
    virtual int addObjectRows() = 0;
    // Builds the empty row at that index (-1: appended).
    virtual void addEmptyRow(int row) = 0;
    // Whether a fill builds its rows on the widgets that the rows already
    // hold (their builder then sets every value a pooled widget starts
    // with); otherwise a fill starts from an empty table.
    virtual bool keepsRowWidgets() const { return false; }
    virtual bool hasEntity() const = 0;
    virtual void dropLinks() = 0;
    // The row's object, null for the empty row and without identity item.
    virtual std::shared_ptr<model::persistable> rowObject(int row) const = 0;
    // Gives the identity item a new object of the grid's class.
    virtual void setNewObject(QTableWidgetItem *pIdentity) = 0;
    // Files row `from`; unless refused (false), inserts a row at `to` and
    // builds it with the filed object.
    virtual bool rebuildRow(int from, int to) = 0;
    // The list of elements to delete: reset to null, made to exist, filled.
    virtual void resetListToDelete() = 0;
    virtual void ensureListToDelete() = 0;
    virtual void addToListToDelete(const std::shared_ptr<model::persistable> &object) = 0;
    // Terminates the new object of a deleted row unless the entity holds it:
    // once filed, its parts point at one another.
    virtual void dropNewObject(const std::shared_ptr<model::persistable> &object) = 0;
    // Whether the entity's own collection holds that very property.
    static bool entityHolds(const model::entity_ptr &pEntity, const model::property_ptr &pProperty);

    // The common cells of a row: the row appended for -1, the identity item
    // (`id`, `object` under role 257) and the icon item. Returns the row.
    int addRowItems(long id, const QVariant &object, int row);
    // Ties a cell widget to its row and sets it into the cell.
    void setRowWidget(int row, int column, QWidget *pWidget);
    // The cell's widget when it is a W; else one from `take`, tied to the
    // row and set into the cell. The cell is looked up once.
    template <class W, class Take>
    W *keptOrPlaced(int row, int column, Take take)
    {
        if (auto *pKept = qobject_cast<W *>(m_pTableWidget->cellWidget(row, column)))
            return pKept;
        W *pTaken = take();
        placeRowWidget(row, column, pTaken);
        return pTaken;
    }
    // The cell's centred check box likewise.
    template <class Take>
    type_centred_check_box keptOrPlacedCheckBox(int row, int column, const char *referenceProperty, Take take)
    {
        QWidget *pContainer = m_pTableWidget->cellWidget(row, column);
        if (QCheckBox *pKept = pContainer ? pContainer->property(referenceProperty).value<QCheckBox *>() : nullptr)
            return {pKept, pContainer};
        const type_centred_check_box taken = take();
        placeRowCheckBox(row, column, taken, referenceProperty);
        return taken;
    }
    // The name editor of a row also reports its focus to the grid.
    void setRowNameEditor(int row, QLineEdit *pName);
    QTableWidgetItem *identityOfSender() const;
    int rowOf(const QObject *pWidget) const;
    QCheckBox *checkBoxAt(int row, int column, const char *referenceProperty) const;
    // The value (role 257) of the current item of a row's combo box; 0 without one.
    int comboValueAt(int row, int column) const;

    // Pool makers: the widget kinds that both grids share. They are made
    // hidden inside the table, where a fill shows them: moving a widget
    // into the table later would style it again.
    QComboBox *newComboBox(QStandardItemModel *pModel);
    QPushButton *newButton(const QString &iconPath, const char *slot);
    QLineEdit *newLineEdit(bool withNameRule);
    type_centred_check_box newCentredCheckBox();
    // A pool widget kept hidden until a fill shows it, styled and sized in
    // advance, so that showing it in a cell neither styles it nor measures
    // its content.
    template <class W>
    static W *pooled(W *pWidget)
    {
        pWidget->hide();
        pWidget->ensurePolished();
        pWidget->adjustSize();
        return pWidget;
    }
    static type_centred_check_box pooled(const type_centred_check_box &checkBox);
    // The first widget of a pool, or a new one from the maker.
    template <class W, class Maker>
    static W takeFrom(QList<W> &pool, Maker make)
    {
        return pool.isEmpty() ? make() : pool.takeFirst();
    }
    template <class W>
    static void freePool(QList<W *> &pool)
    {
        qDeleteAll(pool);
        pool.clear();
    }
    // The container owns its check box.
    static void freePool(QList<type_centred_check_box> &pool);

    QTableWidget *m_pTableWidget = nullptr;
    QGroupBox *m_pGroupBox = nullptr;
    QString m_sGroupBoxTitle;
    bool m_bInEvent = false;
    QTimer m_timerCheckQueue;
    bool m_bRowPoolPrepared = false;
    bool m_bRowPoolHeld = false;
    tools::event_filter *m_pEventFilter = nullptr;
    tools::event_filter *m_pFocusEventFilter = nullptr;
    int m_iCurrentRow = -1;
    bool m_bMovingRow = false;

private:
    static bool m_bDeferPools;

    QWidget *poolParent() const;
    // Ties a widget that is not yet in the cell to its row and sets it there.
    void placeRowWidget(int row, int column, QWidget *pWidget);
    void placeRowCheckBox(int row, int column, const type_centred_check_box &checkBox,
                          const char *referenceProperty);
    // The columns and the scroll bar watch, the rows left as they are.
    void setUpTableWidget();
    // The picture of a resource path, read once per grid.
    const QIcon &icon(const QString &path);
    QLineEdit *nameEditorAt(int row) const;
    void focusNameEditor(int row);
    // The guards of checkTableRowNew() and doCustomCellChanged(), one per grid class.
    virtual bool &rowNewGuard() const = 0;
    virtual bool &cellChangedGuard() const = 0;

    grid_values m_values;
    QHash<QString, QIcon> m_icons;
};

} // namespace view
