// An export plug-in for the batch-run tests: writes one line per entity and
// enumeration of the project, sorted, to the file named by its command-line
// option "--TestBatchExport_path"; "--TestBatchExport_fail=1" makes it fail
// without a message, "--TestBatchExport_throw=kz|std|other" makes it throw.

#include "core/context/ctx_global.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/test_plugins/test_plugin.h"
#include "core/view/main_wnd/main_wnd.h"

#include <QStringList>

class test_batch_export : public test_plugin_identity<plugin::export_interface>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "TestBatchExport" FILE "test_batch_export.json")
    Q_INTERFACES(plugin::export_interface)

public:
    test_batch_export() : test_plugin_identity("TestBatchExport", plugin::guid::spare_3) {}

    QString getCommandLineInfos() const override
    {
        return QStringLiteral("\n  --TestBatchExport_path=<output file> : where the lines go"
                              "\n  --TestBatchExport_fail=1 : fail without a message"
                              "\n  --TestBatchExport_throw=kz|std|other : throw instead");
    }

    kz_bool exportProject(model::project &project) override
    {
        throwAsTestPluginAsked(appArg(QStringLiteral("--TestBatchExport_throw")).value(0));
        const QStringList fail = appArg(QStringLiteral("--TestBatchExport_fail"));
        if (!fail.isEmpty() && fail.first() == QLatin1String("1"))
            return kz_bool(false, 0, QString());
        const QStringList path = appArg(QStringLiteral("--TestBatchExport_path"));
        if (path.isEmpty() || path.first().isEmpty())
            return kz_bool(false, 0, QStringLiteral("Missing option --TestBatchExport_path"));
        return writeTestPluginLines(project, path.first());
    }

private:
    static QStringList appArg(const QString &key)
    {
        const view::main_wnd *window = context::ctx_global::getMainWnd();
        return window ? window->getAppArg(key) : QStringList();
    }
};

#include "test_batch_export.moc"
