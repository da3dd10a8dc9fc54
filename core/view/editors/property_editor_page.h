#pragma once

// What the property and the relationship editors share: the edited copy of
// one property, its Save and Cancel, and what is not stored of the page.
// A property that is not stored yet belongs to its entity's page and is
// written by the entity's save.

#include "core/model/support/model_fwd.h"
#include "core/view/editors/editor_changes.h"

#include <QString>
#include <QWidget>

namespace view {

class property_editor_page : public QWidget, public editor_changes
{
    Q_OBJECT

public:
    // The texts that name the page's save: the heading of the validation
    // failures, the undo step's prefix before the property's key, and the
    // caller named in the debug lines of a refused undo copy.
    struct save_texts
    {
        QString invalidHeading;
        QString stepPrefix;
        const char *scope;
    };

    ~property_editor_page() override;

    // What is not stored of the page (editor_changes).
    QString changesName() const override;
    long changesElementId() const override;
    bool saveChanges() override;
    void discardChanges() override;

Q_SIGNALS:
    void onInsertProperty(model::property_ptr p);
    void onUpdateProperty(model::property_ptr p);
    void onUpdateEntity(model::entity_ptr p);
    void onTerminate();

public Q_SLOTS:
    virtual void doSelectProperty(model::property_ptr p) = 0;
    void doSaveProperty();
    void doCancelProperty();

protected:
    property_editor_page(QWidget *parent, save_texts texts);

    // The page's own form: the name as typed, the form from and into the
    // property, and which of the no-element and element panels shows.
    virtual QString typedName() const = 0;
    virtual void fill() = 0;
    virtual void file() = 0;
    virtual void updateShowHideParams() = 0;
    // Drops what the page keeps besides the property; called by Cancel.
    virtual void releaseEdited() {}

    bool isValid();
    void raiseEvent_UpdateParentEntity();

    model::property_ptr m_pProperty;

private:
    save_texts m_texts;
};

} // namespace view
