// An export plug-in for the batch-run tests: writes one line per entity and
// enumeration of the project, sorted, to the file named by its command-line
// option "--TestBatchExport_path"; "--TestBatchExport_fail=1" makes it fail
// without a message, "--TestBatchExport_throw=kz|std|other" makes it throw.

#include "core/context/ctx_global.h"
#include "core/model/entity.h"
#include "core/model/enumeration.h"
#include "core/model/project.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/test_plugins/test_plugin.h"
#include "core/view/main_wnd/main_wnd.h"
#include "kzeron/kz_exception.h"

#include <QFile>
#include <QStringList>

#include <stdexcept>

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
        const QString toThrow = appArg(QStringLiteral("--TestBatchExport_throw")).value(0);
        if (toThrow == QLatin1String("kz"))
            throw kz::exception(1, QStringLiteral("thrown by the plug-in"));
        if (toThrow == QLatin1String("std"))
            throw std::runtime_error("standard exception of the plug-in");
        if (toThrow == QLatin1String("other"))
            throw 42;
        const QStringList fail = appArg(QStringLiteral("--TestBatchExport_fail"));
        if (!fail.isEmpty() && fail.first() == QLatin1String("1"))
            return kz_bool(false, 0, QString());
        const QStringList path = appArg(QStringLiteral("--TestBatchExport_path"));
        if (path.isEmpty() || path.first().isEmpty())
            return kz_bool(false, 0, QStringLiteral("Missing option --TestBatchExport_path"));

        QStringList lines;
        if (const model::list_of_entity_ptr entities = project.getListOfAllEntities())
            for (long index = 0; index < entities->count(); ++index)
                lines << QStringLiteral("entity ") + entities->getByPosition(index)->getKey();
        if (const model::list_of_enumeration_ptr enums = project.getListOfAllEnums())
            for (long index = 0; index < enums->count(); ++index)
                lines << QStringLiteral("enumeration ") + enums->getByPosition(index)->getKey();
        lines.sort();

        QFile output(path.first());
        if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return kz_bool(false, 0, QStringLiteral("Cannot write ") + path.first());
        output.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return kz_bool(true);
    }

private:
    static QStringList appArg(const QString &key)
    {
        const view::main_wnd *window = context::ctx_global::getMainWnd();
        return window ? window->getAppArg(key) : QStringList();
    }
};

#include "test_batch_export.moc"
