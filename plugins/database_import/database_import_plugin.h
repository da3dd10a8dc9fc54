#pragma once

// What the database import plug-in objects share: no settings and no
// preview of their own, and the identity and command-line help of their kind.

#include "core/plugin/import_interface.h"

namespace plugin {

struct database_import_kind;

class database_import_plugin : public import_interface
{
    Q_OBJECT

public:
    QString getGuid() const override;
    QString getName() const override;
    QString getShortDesc() const override;
    QString getDescription() const override;
    QString getVersion() const override;
    QString getCommandLineInfos() const override;
    QIcon getIcon() const override;
    QIcon getIconSettings() const override { return getIcon(); }
    bool hasSettings() const override { return false; }
    bool showSettings() override { return false; }
    [[nodiscard]] QSqlError saveSettings() override { return QSqlError(); }
    [[nodiscard]] QSqlError loadSettings() override { return QSqlError(); }
    void clearSettings() override {}
    QWidget *getPreviewWidget() override { return nullptr; }
    void terminate() override {}

protected:
    virtual const database_import_kind &importKind() const = 0;
};

} // namespace plugin
