/*
 * Runs one export of the shop fixture and gives the caller two maps to compare: what the run wrote
 * and what the golden folder holds. exportShop stores the settings, configures the fixture's
 * plugin and runs the builder; writtenTrees then reads the result from the same fixture, so it has
 * to come second. goldenTrees touches no fixture and builds its map under the same key prefixes,
 * which lets a caller match the two key by key.
 */
#include "services_golden.h"

#include "cpp_services_builder.h"

#include "core/plugin/accepted_guids.h"
#include "core/plugin/plugin_settings_rows.h"
#include "plugin_project_fixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace services_test {

namespace {

const QString goldenFolder = QStringLiteral(TVL_SOURCE_DIR "/tests/plugins/TvlCppServicesExport/golden");
const QString templateFolder = QStringLiteral(TVL_SOURCE_DIR "/tests/plugins/TvlCppServicesExport/templates");

// A file that cannot be opened gives a null string, not a failure.
QString goldenText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QMap<QString, QByteArray> goldenMasked(const QString &dir, const QString &prefix, const QString &root)
{
    QMap<QString, QByteArray> masked;
    const QMap<QString, QByteArray> files = tvltest::tree(dir);
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        // Masking decodes the bytes as UTF-8 and encodes them again, which would corrupt binary
        // picture data.
        if (it.key().endsWith(QLatin1String(".png")))
            continue;
        const QString text = maskedDates(QString::fromUtf8(it.value())).replace(root, QStringLiteral("<root>"));
        masked.insert(prefix + it.key(), text.toUtf8());
    }
    return masked;
}

// Bytes are taken as stored, so golden files must already hold the masked dates and the <root>
// mark.
QMap<QString, QByteArray> goldenPrefixed(const QString &dir, const QString &prefix)
{
    QMap<QString, QByteArray> files;
    const QMap<QString, QByteArray> found = tvltest::tree(dir);
    for (auto it = found.cbegin(); it != found.cend(); ++it)
        files.insert(prefix + it.key(), it.value());
    return files;
}

} // namespace

kz_bool exportShop(shop_fixture &shop, plugin::cpp_services_template::enum_template kind, const QString &servicesDir,
                   QStringList *messages)
{
    const QSqlError stored = plugin::settings_rows::save(QString::fromLatin1(plugin::guid::cpp_export),
        {{QStringLiteral("CPP_EXPORT_PATH"), shop.entitiesDir()},
         {QStringLiteral("RELATIVE_PATH_KZERON"), true}});
    // The QVERIFY macro returns without a value, which does not compile in a function with a
    // result. A failure is recorded here, but the export goes on.
    QTest::qVerify(!stored.isValid(), "save", "", __FILE__, __LINE__);
    shop.plugin.setCppExportPath(servicesDir.isEmpty() ? shop.servicesDir() : servicesDir);
    shop.plugin.setGenerateServerApp(true);
    shop.plugin.setServerAppLocation(shop.serverDir());
    shop.plugin.setCppTemplate(kind);
    if (kind == plugin::cpp_services_template::custom) {
        shop.plugin.setCustomCppTemplate_HPP(goldenText(templateFolder + QStringLiteral("/services_class.h")));
        shop.plugin.setCustomCppTemplate_CPP(goldenText(templateFolder + QStringLiteral("/services_class.cpp")));
    }
    plugin::cpp_services_builder builder(&shop.plugin);
    QSignalSpy spy(&builder, &plugin::cpp_services_builder::onMessage);
    const kz_bool result = builder.build(*shop.project());
    if (messages) {
        for (const QList<QVariant> &call : std::as_const(spy))
            *messages << call.at(0).toString();
    }
    return result;
}

QMap<QString, QByteArray> writtenTrees(const shop_fixture &shop)
{
    // Only this resolved spelling of the root is masked; a path written through a symbolic link
    // would stay in the text.
    const QString root = QDir(shop.root()).canonicalPath();
    QMap<QString, QByteArray> written = goldenMasked(shop.servicesDir(), QStringLiteral("services/"), root);
    written.insert(goldenMasked(shop.serverDir(), QStringLiteral("server/"), root));
    return written;
}

QMap<QString, QByteArray> goldenTrees(plugin::cpp_services_template::enum_template kind)
{
    const QString builtIn = goldenFolder + QStringLiteral("/kind0");
    QMap<QString, QByteArray> golden =
        goldenPrefixed(builtIn + QStringLiteral("/services"), QStringLiteral("services/"));
    golden.insert(goldenPrefixed(builtIn + QStringLiteral("/server"), QStringLiteral("server/")));
    // Inserting replaces values under equal keys, so the custom pairs must go in after the
    // built-in files they override.
    if (kind != plugin::cpp_services_template::built_in)
        golden.insert(goldenPrefixed(goldenFolder + QStringLiteral("/kind") + QString::number(kind)
                                         + QStringLiteral("/services"),
                                     QStringLiteral("services/")));
    return golden;
}

} // namespace services_test
