// A generated project whose entities are keyed by several columns builds
// with the system's compiler against the mapping library's SDK, and its
// round-trip program stores, reads back and deletes, on a fresh SQLite file,
// a line keyed by a pair with its product, notes and tags, the notes and
// tags that point back to it, a cell keyed by a tuple and a row keyed by
// the pair text that the schema import writes.

#include "cpp_composite_key_model.h"
#include "cpp_generated_projects.h"

#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class CppGeneratedCompositeKeyTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    cpp_test::generated_project m_project;

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        m_project = cpp_test::buildModelProject(cpp_test::addCompositeKeyModel, m_root.path());
    }

    void registersTheKeyTypeUnderAnAlias()
    {
        QFile header(QDir(m_project.folder).filePath(QStringLiteral("include/keys_line.gen.h")));
        QVERIFY2(header.open(QIODevice::ReadOnly), qPrintable(header.fileName() + m_project.buildLog.right(1500)));
        const QByteArray text = header.readAll();
        QVERIFY(text.contains("typedef std::pair<long, QString> type_keys_line_primary_key;\n"
                              "KZ_REGISTER_PRIMARY_KEY(keys::line, type_keys_line_primary_key)"));
    }

    void builds()
    {
        QVERIFY2(m_project.libraryBuilt, qPrintable(m_project.buildLog.right(4000)));
        QVERIFY2(m_project.programBuilt, qPrintable(m_project.buildLog.right(4000)));
    }

    void roundTrips()
    {
        QVERIFY2(m_project.programBuilt, "the round-trip program was not built");
        QTemporaryDir dir;
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(m_project.program, {dir.filePath(QStringLiteral("keys.db"))});
        QVERIFY(process.waitForFinished(300000));
        const QString output = QString::fromLocal8Bit(process.readAll());
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(output));
    }
};

TVL_TEST_CLASS(CppGeneratedCompositeKeyTest);

#include "cpp_generated_composite_key_test.moc"
