#pragma once

// The contract that every plug-in file's root object fulfils: its identity,
// its settings, its preview widget, its life cycle and the signals through
// which it reports to the main window. The main window connects all of them
// by signature text, so the argument types are written as the host names them.

#include "core/mapping/support/kz_bool.h"
#include "core/model/support/model_fwd.h"

#include <QIcon>
#include <QObject>
#include <QSqlError>
#include <QString>

class QWidget;

namespace view {
class main_wnd;
}

namespace plugin {

class base_interface : public QObject
{
    Q_OBJECT

public:
    base_interface();
    ~base_interface() override;

    // The main window that hosts the plug-in; never owned.
    void setMainWindow(view::main_wnd *pMainWnd);

    virtual QString getGuid() const = 0;
    virtual QString getName() const = 0;
    virtual QString getShortDesc() const = 0;
    virtual QString getDescription() const = 0;
    virtual QString getVersion() const = 0;
    virtual QString getCommandLineInfos() const = 0;
    virtual QIcon getIcon() const = 0;
    virtual QIcon getIconSettings() const = 0;
    virtual bool hasSettings() const = 0;
    // True when the settings dialog was accepted.
    virtual bool showSettings() = 0;
    // An invalid error means success.
    [[nodiscard]] virtual QSqlError saveSettings() = 0;
    [[nodiscard]] virtual QSqlError loadSettings() = 0;
    // Forgets the settings read from the previous project.
    virtual void clearSettings() = 0;
    // Null when the plug-in has no preview; the host takes ownership otherwise.
    virtual QWidget *getPreviewWidget() = 0;
    virtual void terminate() = 0;

Q_SIGNALS:
    // type 1 information, 2 warning, 3 error; timeout in milliseconds.
    void onMessage(const QString &msg, int type, int timeout);
    void onLoading(int iCurrent, int iTotal);
    void onInsertEntity(model::entity_ptr pEntity);
    void onUpdateEntity(model::entity_ptr pEntity);
    void onDeleteEntity(model::entity_ptr pEntity);
    void onSelectEntity(model::entity_ptr pEntity);
    void onDeleteListOfEntitiesByNamespace(const QString &sNamespace, bool bRecursive);
    void onInsertProperty(model::property_ptr pProperty);
    void onUpdateProperty(model::property_ptr pProperty);
    void onDeleteProperty(model::property_ptr pProperty);
    void onSelectProperty(model::property_ptr pProperty);
    void onInsertEnumeration(model::enumeration_ptr pEnumeration);
    void onUpdateEnumeration(model::enumeration_ptr pEnumeration);
    void onDeleteEnumeration(model::enumeration_ptr pEnumeration);
    void onSelectEnumeration(model::enumeration_ptr pEnumeration);
    void onInsertComment(model::comment_ptr pComment);
    void onUpdateComment(model::comment_ptr pComment);
    void onDeleteComment(model::comment_ptr pComment);
    void onSelectComment(model::comment_ptr pComment);
    void onReloadProject();
    void onOrganizeLayout();

private:
    view::main_wnd *m_pMainWnd = nullptr;
};

} // namespace plugin
