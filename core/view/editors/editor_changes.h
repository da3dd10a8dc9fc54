#pragma once

// What an element editor knows of the changes on its page that are not
// stored: a picture of every value the form shows, taken when the element
// was shown or saved, compared with what the form shows now. The main window
// asks through it before the user leaves a changed page.

#include <QString>
#include <QStringList>

class QWidget;

namespace view {

class editor_changes
{
public:
    virtual ~editor_changes();

    // The element's kind as the question names it ("entity") and its name.
    virtual QString changesKind() const = 0;
    virtual QString changesName() const = 0;
    // The id of the element on the page; 0 for a new one, -1 without one.
    virtual long changesElementId() const = 0;
    // Saves the page as its Save button does, staying on it; true when saved.
    virtual bool saveChanges() = 0;
    // Shows the element as stored again.
    virtual void discardChanges() = 0;

    // True when the page shows an element and its values differ from those
    // it showed when the element was shown or saved.
    bool hasUnsavedChanges() const;
    // The page's values count as the stored ones from now on.
    void takeStoredPicture();

protected:
    // The widget holding every value of the page.
    virtual const QWidget *changesForm() const = 0;

private:
    QStringList m_storedPicture;
};

// Every value that the form's editing widgets show, in the widgets' order;
// a grid gives the values of its rows, cell by cell.
QStringList formPicture(const QWidget *form);

} // namespace view
