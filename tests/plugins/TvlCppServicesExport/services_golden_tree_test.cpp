// The whole services tree and sample server of the "shop" project, built-in
// templates, against golden files byte for byte (banner dates and the
// temporary root masked): exactly these files, these texts, and the run's
// messages ending with the created project.

#include "services_shop_fixture.h"

#include "cpp_services_builder.h"

#include "core/plugin/accepted_guids.h"
#include "core/plugin/plugin_settings_rows.h"
#include "plugin_project_fixture.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

const char *const servicesGoldenRoot = TVL_SOURCE_DIR "/tests/plugins/TvlCppServicesExport/golden/kind0";

// Every generated file below the folder under `prefix`, dates and root
// masked; pictures are copied bytes, checked by the server's own test.
QMap<QString, QByteArray> servicesGoldenMasked(const QString &dir, const QString &prefix, const QString &root)
{
    QMap<QString, QByteArray> masked;
    const QMap<QString, QByteArray> files = tvltest::tree(dir);
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (it.key().endsWith(QLatin1String(".png")))
            continue;
        const QString text = services_test::maskedDates(QString::fromUtf8(it.value())).replace(root, QStringLiteral("<root>"));
        masked.insert(prefix + it.key(), text.toUtf8());
    }
    return masked;
}

QMap<QString, QByteArray> servicesGoldenFiles()
{
    return tvltest::tree(QString::fromLatin1(servicesGoldenRoot));
}

} // namespace

class ServicesGoldenTreeTest : public QObject
{
    Q_OBJECT

private slots:
    void kindZeroWithServerAndRelativeLibraryPath();
};

TVL_TEST_CLASS(ServicesGoldenTreeTest);

void ServicesGoldenTreeTest::kindZeroWithServerAndRelativeLibraryPath()
{
    services_test::shop_fixture shop;
    plugin::settings_rows::save(QString::fromLatin1(plugin::guid::cpp_export),
                                {{QStringLiteral("CPP_EXPORT_PATH"), shop.entitiesDir()},
                                 {QStringLiteral("RELATIVE_PATH_KZERON"), true}});
    shop.plugin.setGenerateServerApp(true);
    shop.plugin.setServerAppLocation(shop.serverDir());
    plugin::cpp_services_builder builder(&shop.plugin);
    QSignalSpy messages(&builder, &plugin::cpp_services_builder::onMessage);

    const kz_bool result = builder.build(*shop.project());

    QVERIFY2(result, qPrintable(result.getDescription()));
    const QString root = QDir(shop.root()).canonicalPath();
    QMap<QString, QByteArray> written = servicesGoldenMasked(shop.servicesDir(), QStringLiteral("services/"), root);
    written.insert(servicesGoldenMasked(shop.serverDir(), QStringLiteral("server/"), root));
    const QMap<QString, QByteArray> golden = servicesGoldenFiles();
    QCOMPARE(written.keys(), golden.keys());
    for (auto it = golden.cbegin(); it != golden.cend(); ++it)
        QVERIFY2(written.value(it.key()) == it.value(), qPrintable(it.key()));
    QVERIFY(!messages.isEmpty());
    QCOMPARE(messages.last().at(0).toString(),
             QStringLiteral("C++ services project created : '%1'").arg(shop.plugin.getCppExportPath(true)));
}

#include "services_golden_tree_test.moc"
