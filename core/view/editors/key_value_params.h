#pragma once

// Turns a table widget of an editor form into an in-place editor of an
// object's list of key/value pairs. The table always ends with one empty row;
// a character typed into its key appends a new one, and the group box title
// counts the rows in use. Nothing reaches the object before file().
// Subclasses give the owner, the row property and the input rules.

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

class QGroupBox;
class QLineEdit;
class QTableWidget;

namespace tools {
class event_filter;
}

namespace view {

class key_value_params : public QObject
{
    Q_OBJECT

public:
    typedef QList<QPair<QString, QString>> type_pairs;

    // Stores the three; the table is left untouched until the first fill().
    key_value_params(QTableWidget *pTableWidget, QGroupBox *pGroupBox, const QString &sGroupBoxTitle);
    ~key_value_params() override;

    // Rebuilds every row from the owner, ending with the empty row.
    void fill();
    // Replaces the owner's pairs with the rows whose key and value are both set.
    void file();
    // Releases the owner and removes every row; the title stays.
    void clear();
    // Fits the rows and columns (key and value share the free width), and the
    // height to the rows: up to the page's height, or all of them for a
    // grid that takes what its rows need.
    void resizeTableWidget();

    void initTableWidget();
    void clearTableWidget();
    void clearTableWidgetRow(int row);
    void addTableRow(const QString &key, const QString &value, int row = -1);
    void checkTableRowNew();
    // Empty for row -1 or without a table, null when the cell holds no line edit.
    QString getKeyRow(int row) const;

public Q_SLOTS:
    void doColKeyChanged(const QString &text);
    void doColKeyReturnPressed();
    void doColValueChanged(const QString &text);
    void doColValueReturnPressed();
    void doBtnDeleteClicked();
    void doVScrollVisibilityChanged(QObject *obj, bool bVisible);

protected:
    // True when the grid stops growing at the page's height.
    virtual bool growsUptoPage() const { return true; }

    // The owner's pairs in its own order; none without an owner.
    virtual type_pairs readOwnerPairs() const = 0;
    virtual bool isPairShown(const QString &key, const QString &value) const = 0;
    virtual bool hasOwner() const = 0;
    virtual void releaseOwner() = 0;
    // Empties the owner's list, then receives each complete row in order.
    virtual void clearOwnerPairs() = 0;
    virtual void writeOwnerPair(const QString &key, const QString &value) = 0;
    // Name of the dynamic property that ties a cell widget to its row.
    virtual const char *rowProperty() const = 0;
    // The guard of checkTableRowNew(), one per grid class.
    virtual bool &rowNewGuard() const = 0;
    virtual void setKeyInputRule(QLineEdit *pKey) const;
    virtual void setValueInputRule(QLineEdit *pValue) const;

private:
    // The row of the widget that sent the current signal, -1 when unknown.
    int senderRow() const;
    QLineEdit *lineEditAt(int row, int column) const;
    // A frameless key or value editor tied to its row, connected before its text is set.
    QLineEdit *createLineEdit(const QVariant &rowId, bool bKey, const QString &text);
    // The columns and the scroll bar watch, the rows left as they are.
    void setUpTableWidget();
    // Shows the pair on the widgets that the row holds already; false when
    // the row lacks one of its cells.
    bool refillRow(const QString &key, const QString &value, int row);

    QTableWidget *m_pTableWidget = nullptr;
    QGroupBox *m_pGroupBox = nullptr;
    QString m_sGroupBoxTitle;
    bool m_bInEvent = false;
    tools::event_filter *m_pEventFilter = nullptr;
};

} // namespace view
