#pragma once

#include "ui_wnd_rename_namespace.h"

#include <QDialog>

namespace view {

// Asks for the new name of a namespace. It only edits the text (letters,
// digits, "_" and ":"); the caller judges the name and renames.
class rename_namespace : public QDialog
{
    Q_OBJECT

public:
    explicit rename_namespace(QWidget *parent = nullptr,
                              Qt::WindowFlags flags = Qt::WindowFlags());
    ~rename_namespace() override;

    void setNamespaceName(const QString &name);
    QString getNamespaceName() const;

protected:
    void init();

protected slots:
    void doClickBtnHelpManual();

private:
    Ui_wnd_rename_namespace m_ui;
};

} // namespace view
