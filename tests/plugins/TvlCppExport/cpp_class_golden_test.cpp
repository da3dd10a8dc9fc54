// The class files of the library model against golden texts (banner date
// and version masked): one entity under each of the eight built-in
// templates, a Qt and a plain enumeration, and the custom pair of a class.

#include "cpp_builder.h"
#include "cpp_export_fixture.h"

#include "core/context/ctx_global.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The version is replaced only between a space and " (", where the banner has it, so that the same
// digits elsewhere in a file are still compared. Masking the date first does no harm, because its
// replacement keeps the opening parenthesis that the version's pattern needs.
QByteArray cppClassMasked(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    text.replace(QRegularExpression(QStringLiteral("\\(\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d\\)")), QStringLiteral("(<date>)"));
    text.replace(QStringLiteral(" ") + context::ctx_global::getAppVersionStr() + QStringLiteral(" ("),
                 QStringLiteral(" <version> ("));
    return text.toUtf8();
}

// A golden file that cannot be opened gives a text with its name. Empty bytes would equal the
// empty value that classFiles() gets for a file the export did not write, and the row would pass
// with both missing.
QByteArray cppClassGolden(const QString &name)
{
    QFile file(QStringLiteral(TVL_CPP_GOLDEN_DIR "/classes/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file ") + name.toUtf8();
}

} // namespace

class CppClassGoldenTest : public QObject
{
    Q_OBJECT

private slots:
    void classFiles_data();
    void classFiles();
    void secondExportRewritesNothing();
};

TVL_TEST_CLASS(CppClassGoldenTest);

void CppClassGoldenTest::classFiles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("pimpl");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("golden");

    // The index is cast to enum_template in classFiles(), so the names must stand in the order of
    // the enumeration's values. They also name the folders of the golden files.
    const char *const kinds[] = {"no_inheritance", "jz_persistable", "kz_persistable", "jz_persistable_and_q_object"};
    for (int kind = 0; kind < 4; ++kind) {
        for (const bool pimpl : {false, true}) {
            const QString folder = QLatin1String(kinds[kind]) + (pimpl ? QStringLiteral("_pimpl/") : QStringLiteral("/"));
            for (const char *file : {"include/a_b_author.gen.h", "src/a_b_author.gen.cpp"}) {
                const QString name = QString::fromLatin1(file);
                // Only the file's own name goes into the golden path: include/a_b_author.gen.h for
                // kind 0 with PIMPL is compared with no_inheritance_pimpl/a_b_author.gen.h. Four
                // kinds, two settings and two files make 16 rows.
                QTest::newRow(qPrintable(folder + name))
                    << kind << pimpl << name << folder + name.section(QLatin1Char('/'), -1);
            }
        }
    }
    // These files are compared for kind 0 without PIMPL only.
    for (const char *file : {"include/a_b_status.gen.h", "src/a_b_status.gen.cpp", "include/colour.gen.h",
                             "src/colour.gen.cpp", "custom/include/a_b_author.h", "custom/src/a_b_author.cpp"}) {
        const QString name = QString::fromLatin1(file);
        // The folders become part of the name, so custom/include/a_b_author.h is found as
        // other/custom_include_a_b_author.h. The replacement works on a copy, since replace()
        // changes its string and the name is still needed for the lookup in the export.
        QTest::newRow(file) << 0 << false << name << QStringLiteral("other/") + QString(name).replace('/', '_');
    }
}

void CppClassGoldenTest::classFiles()
{
    QFETCH(int, kind);
    QFETCH(bool, pimpl);
    QFETCH(QString, file);
    QFETCH(QString, golden);

    cpp_test::export_setup setup;
    cpp_test::addLibraryModel(setup);
    setup.plugin.setCppTemplate(static_cast<plugin::cpp_template::enum_template>(kind));
    setup.plugin.setPImpl(pimpl);
    plugin::cpp_builder builder(&setup.plugin);
    // Each row exports the whole model and then compares a single file of it.
    const kz_bool result = builder.build(*setup.project());
    QVERIFY2(result, qPrintable(result.getDescription()));
    QVERIFY(setup.prompter.calls.isEmpty());
    const QByteArray written = cpp_test::tree(setup.exportDir()).value(file);
    QCOMPARE(cppClassMasked(written), cppClassGolden(golden));
}

// A second export of the same model finds every file unchanged but for its
// banner's date: nothing is written, and the project-file messages still come.
void CppClassGoldenTest::secondExportRewritesNothing()
{
    cpp_test::export_setup setup;
    cpp_test::addLibraryModel(setup);
    setup.plugin.setCppTemplate(plugin::cpp_template::jz_persistable);
    plugin::cpp_builder first(&setup.plugin);
    QVERIFY(first.build(*setup.project()));
    const QString out = setup.exportDir();
    // An hour back is far enough that a rewritten file would show a new time even on a file system
    // with coarse time stamps.
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-3600);
    for (const QString &file : cpp_test::tree(out).keys()) {
        const QString path = QDir(out).filePath(file);
        QFile each(path);
        QVERIFY(each.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(each.readAll());
        each.close();
        // The new date keeps the form of the old one, so each banner still has a date but one that
        // the second export would not write itself.
        text.replace(QRegularExpression(QStringLiteral("\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d")),
                     QStringLiteral("1999/01/01 00:00"));
        QVERIFY(cpp_test::writeFile(path, text.toUtf8()));
        // The time is set after the text is written, because writing would renew it. setFileTime()
        // needs an open file, and ReadWrite opens it without cutting its content, which WriteOnly
        // alone would do.
        QVERIFY(each.open(QIODevice::ReadWrite));
        QVERIFY(each.setFileTime(old, QFileDevice::FileModificationTime));
    }
    const QMap<QString, QByteArray> before = cpp_test::tree(out);
    const QMap<QString, QDateTime> times = cpp_test::modificationTimes(out);

    // A new builder, so that the result cannot come from something the first one remembered.
    plugin::cpp_builder second(&setup.plugin);
    QSignalSpy messages(&second, &plugin::cpp_builder::onMessage);
    QVERIFY(second.build(*setup.project()));
    // The same content shows that the replaced dates are still there, and the same times show that
    // no file was written again, not even with equal bytes.
    QCOMPARE(cpp_test::tree(out), before);
    QCOMPARE(cpp_test::modificationTimes(out), times);
    QStringList texts;
    for (const QList<QVariant> &arguments : messages)
        texts << arguments.at(0).toString();
    // Only the presence of each message is checked, not its order or how often it comes.
    for (const char *expected : {"C++ project file *.pri created", "C++ project file *.pro created",
                                 "C++ project file CMakeLists.txt created", "C++ unity build 'all.cpp' file created",
                                 "C++ precompiled header file created", "C++ 'export.h' file created",
                                 "C++ 'main.cpp' file created", "C++ all includes project header file created"})
        QVERIFY2(texts.contains(QLatin1String(expected)), expected);
}

#include "cpp_class_golden_test.moc"
