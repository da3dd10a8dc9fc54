#pragma once

// The editor panels of the main window, over a project file made in a
// temporary directory: "shop::Author" (key "Author_id", "name"),
// "shop::Base" (key "Base_id", "label", "code", "note") and "shop::Child"
// (key "Child_id", "size") whose base is Base; with the book, also
// "shop::Book" (key "Book_id", "title", and "author", many-to-one to Author)
// and the enumeration "shop::Color" (RED 1, BLUE 2). Rows are read back
// through a connection of the test's own.

#include "core/model/support/model_fwd.h"
#include "core/view/editors/entity_params.h"
#include "core/view/editors/enumeration_params.h"
#include "core/view/editors/property_params.h"
#include "core/view/editors/relationship_params.h"
#include "main_wnd_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>

#include <memory>

namespace tvltest {

class entity_params_fixture
{
public:
    explicit entity_params_fixture(bool withBook = false);
    ~entity_params_fixture();

    model::project_ptr project() const;
    model::entity_ptr entity(const QString &name) const;
    // The project's property of that entity and name; null when none.
    model::property_ptr property(const QString &entityName, const QString &name) const;
    model::enumeration_ptr enumeration(const QString &name) const;
    // Selects the stored entity through the window, or a new one for "".
    void select(const QString &name);
    // A widget of the panel's form by its name.
    template <class W>
    W *widget(const char *name) const
    {
        return panel->findChild<W *>(QString::fromLatin1(name));
    }
    // A widget of another panel's form by its name.
    template <class W>
    static W *child(const QObject *owner, const char *name)
    {
        return owner->findChild<W *>(QString::fromLatin1(name));
    }
    view::property_params *propertyPanel() const;
    view::relationship_params *relationshipPanel() const;
    view::enumeration_params *enumerationPanel() const;
    QTableWidget *properties() const { return widget<QTableWidget>("m_lstProperties"); }
    QTableWidget *relations() const { return widget<QTableWidget>("m_lstRelationships"); }
    QLineEdit *gridEdit(QTableWidget *table, int row, int column) const;
    // Types into the name of a grid's empty last row.
    void typeNewRow(QTableWidget *table, const QString &name);
    void clickSave();
    QUndoStack *undoStack() const { return window->getUndoStack(); }
    QStringList undoTexts() const;

    // A single value read through the test's own connection.
    QVariant value(const QString &sql) const;
    // "name:order" of the entity's rows in t_property, by order.
    QStringList propertyRows(long entityId) const;
    bool exec(const QString &sql) const;

    main_wnd_test::installation install;
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<view::main_wnd> window;
    view::entity_params *panel = nullptr;
};

} // namespace tvltest
