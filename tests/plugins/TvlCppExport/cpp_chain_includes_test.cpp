// A long chain of related entities, each with a many-to-one "next" to the
// following one and its inverse "previous" there, exported and checked by
// the compiler against the mapping library's SDK: a program that includes
// the first entity's header alone, and the source of an entity in the
// middle. A header that included its targets' headers would nest as deep as
// the chain is long, past the compiler's limit.

#include "cpp_builder.h"
#include "cpp_export_fixture.h"

#include "core/context/ctx_global.h"
#include "core/model/project/entity.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/model/settings/global_params.h"
#include "support/program_run.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

namespace {

// Beyond GCC's default include depth of 200.
const int chainLength = 250;

// The chain chain::Link0 .. chain::Link<length - 1> in the setup's project.
void addChain(cpp_test::export_setup &setup, int length)
{
    QList<model::entity_ptr> links;
    for (int i = 0; i < length; ++i) {
        const model::entity_ptr link = setup.addEntity(i + 1, QStringLiteral("chain::Link%1").arg(i));
        link->setTableName(QStringLiteral("t_link_%1").arg(i));
        cpp_test::addIdentifiedProperty(link, 10 * (i + 1) + 1, QStringLiteral("id"), QStringLiteral("long"), true);
        cpp_test::addIdentifiedProperty(link, 10 * (i + 1) + 2, QStringLiteral("label"), QStringLiteral("QString"));
        links << link;
    }
    for (int i = 0; i + 1 < length; ++i) {
        const model::property_ptr next = cpp_test::addRelation(links.at(i), 10 * (i + 1) + 3, QStringLiteral("next"),
                                                               links.at(i + 1), model::relationship::many_to_one);
        const model::property_ptr previous = cpp_test::addRelation(
            links.at(i + 1), 10 * (i + 2) + 4, QStringLiteral("previous"), links.at(i), model::relationship::one_to_many);
        previous->getRelation()->setForeignKey(QStringLiteral("next"));
        previous->getRelation()->setInverse(next);
    }
}

// Compiles the source in the export folder for its syntax against the SDK
// and Qt, as the library's own source or as a user's; empty when it passes, else the compiler's first error lines (the
// lines naming the including files grow with the depth).
QString syntaxCheck(const QString &folder, const QString &source, bool library)
{
    QStringList arguments{QStringLiteral("-std=c++17"), QStringLiteral("-fsyntax-only"), QStringLiteral("-fPIC")};
    if (library)
        arguments << QStringLiteral("-D_BUILDING_SHOP");
    const QString includes = QStringLiteral(TVL_KZERON_SDK_INCLUDES "|" TVL_QT_INCLUDE_DIRS);
    for (const QString &include : includes.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        arguments << QStringLiteral("-I") + include;
    QProcess compiler;
    compiler.setProcessChannelMode(QProcess::MergedChannels);
    compiler.setWorkingDirectory(folder);
    compiler.start(QStringLiteral(TVL_CXX_COMPILER), arguments << source);
    if (!compiler.waitForFinished(tvltest::programHangGuardMs)) {
        compiler.kill();
        compiler.waitForFinished();
        return source + QStringLiteral(": no end of the compiler, killed\n") + compiler.readAll();
    }
    if (compiler.exitStatus() == QProcess::NormalExit && compiler.exitCode() == 0)
        return QString();
    QString errors = source + QStringLiteral(":\n");
    const QStringList lines = QString::fromLocal8Bit(compiler.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines.filter(QStringLiteral("error:")).mid(0, 5))
        errors += line.mid(line.lastIndexOf(QLatin1Char('/'), line.indexOf(QStringLiteral("error:"))) + 1)
                  + QLatin1Char('\n');
    return errors;
}

} // namespace

class CppChainIncludesTest : public QObject
{
    Q_OBJECT

private slots:
    void compiles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("pimpl");
        QTest::newRow("no inheritance") << int(plugin::cpp_template::no_inheritance) << false;
        QTest::newRow("persistable and QObject, private implementation")
            << int(plugin::cpp_template::jz_persistable_and_q_object) << true;
    }

    void compiles()
    {
        QFETCH(int, kind);
        QFETCH(bool, pimpl);
        cpp_test::export_setup setup;
        addChain(setup, chainLength);
        (void)context::ctx_global::getGlobalParams()->setKzeronPath(QStringLiteral(TVL_CPP_KZERON_FOLDER));
        setup.plugin.setCppTemplate(static_cast<plugin::cpp_template::enum_template>(kind));
        setup.plugin.setPImpl(pimpl);
        plugin::cpp_builder builder(&setup.plugin);
        const kz_bool built = builder.build(*setup.project());
        QVERIFY2(built, qPrintable(built.getDescription()));

        const QDir out(setup.exportDir());
        QVERIFY(cpp_test::writeFile(out.filePath(QStringLiteral("first_only.cpp")),
                                    "#include \"include/shop_precompiled_header.gen.h\"\n"
                                    "#include \"include/chain_Link0.gen.h\"\n"
                                    "chain::Link0_ptr first;\n"));
        const QString middle = QStringLiteral("src/chain_Link%1.gen.cpp").arg(chainLength / 2);
        QVERIFY(QFile::exists(out.filePath(middle)));
        const QString failures = syntaxCheck(out.path(), QStringLiteral("first_only.cpp"), false)
                                 + syntaxCheck(out.path(), middle, true);
        QVERIFY2(failures.isEmpty(), qPrintable(failures));
    }
};

TVL_TEST_CLASS(CppChainIncludesTest);

#include "cpp_chain_includes_test.moc"
