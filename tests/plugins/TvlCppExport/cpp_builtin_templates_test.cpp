// The built-in templates of the C++ export: every resource is there, with
// its line count, CR LF line ends and only known placeholders between its
// markers; and what the class templates of each kind, with and without
// PIMPL, give for an entity of the shared fixture project.

#include "cpp_builder.h"
#include "cpp_export_fixture.h"
#include "template_parser.h"

#include "core/context/ctx_global.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/settings/global_params.h"
#include "plugin_project_fixture.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// A missing resource and an empty one both give empty bytes, and resources() reports either as
// missing.
QByteArray cppTemplateBytes(const QString &name)
{
    QFile file(QStringLiteral(":/cpp_export/documents/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class CppBuiltInTemplatesTest : public QObject
{
    Q_OBJECT

private slots:
    void resources_data();
    void resources();
    void classTexts_data();
    void classTexts();
};

TVL_TEST_CLASS(CppBuiltInTemplatesTest);

// The number is the count of line ends in the resource. A template that gains or loses a line
// needs its number changed here too.
void CppBuiltInTemplatesTest::resources_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lines");

    const QList<std::pair<const char *, int>> resources{
        {"template_no_inheritance.h", 57},
        {"template_no_inheritance.cpp", 35},
        {"template_no_inheritance_pimpl.h", 60},
        {"template_no_inheritance_pimpl.cpp", 43},
        {"template_jz_persistable.h", 58},
        {"template_jz_persistable.cpp", 37},
        {"template_jz_persistable_pimpl.h", 61},
        {"template_jz_persistable_pimpl.cpp", 45},
        {"template_kz_persistable.h", 65},
        {"template_kz_persistable.cpp", 37},
        {"template_kz_persistable_pimpl.h", 68},
        {"template_kz_persistable_pimpl.cpp", 45},
        {"template_jz_persistable_and_q_object.h", 65},
        {"template_jz_persistable_and_q_object.cpp", 37},
        {"template_jz_persistable_and_q_object_pimpl.h", 68},
        {"template_jz_persistable_and_q_object_pimpl.cpp", 45},
        {"template_enumeration.h", 36},
        {"template_enumeration.cpp", 15},
        {"template_custom_header.h", 14},
        {"template_custom_source.cpp", 11},
        {"template_qmake_pri.pri", 14},
        {"template_custom_qmake_pri.pri", 1},
        {"template_qmake_pro.pro", 29},
        {"template_cmake_lists.txt", 53},
        {"template_all.cpp", 5},
        {"template_precompiled_header.h", 16},
        {"template_custom_precompiled_header.h", 10},
        {"template_export.h", 44},
        {"template_dll_main.cpp", 26},
        {"template_all_include.h", 14}};
    for (const auto &[name, lines] : resources)
        QTest::newRow(name) << QString::fromLatin1(name) << lines;
}

void CppBuiltInTemplatesTest::resources()
{
    QFETCH(QString, name);
    QFETCH(int, lines);

    const QByteArray bytes = cppTemplateBytes(name);
    QVERIFY2(!bytes.isEmpty(), "missing resource");
    QVERIFY(bytes.endsWith("\r\n"));
    // Equal counts of CR LF and of LF show that no line feed stands alone. With 57 lines, one of
    // them ending in a bare LF, the first count would be 56 and fail; an additional bare LF would
    // make the second count 58.
    QCOMPARE(bytes.count("\r\n"), lines);
    QCOMPARE(bytes.count('\n'), lines);
    // Markers come in pairs around a placeholder the parser knows.
    const tools::template_parser parser(QString::fromUtf8(bytes));
    const QList<tools::template_parser::enum_action> actions = parser.getListOfAction();
    // The parser's pieces alternate between plain text and placeholder and begin and end with
    // plain text. Three placeholders thus give seven pieces, and an even number means that this
    // alternation is broken.
    QCOMPARE(actions.size() % 2, 1);
    // The odd places hold the placeholders. A built-in template may not use a custom one either,
    // and the failure message shows the text of the piece concerned.
    for (qsizetype i = 1; i < actions.size(); i += 2)
        QVERIFY2(actions.at(i) != tools::template_parser::plain_text
                     && actions.at(i) != tools::template_parser::CUSTOM_PLACEHOLDER,
                 qPrintable(parser.getListOfText().at(i)));
    for (qsizetype i = 0; i < actions.size(); i += 2)
        QCOMPARE(int(actions.at(i)), int(tools::template_parser::plain_text));
}

void CppBuiltInTemplatesTest::classTexts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("pimpl");

    // The number is cast to enum_template in classTexts(), so 0 to 3 must remain the values of the
    // four class kinds. With and without PIMPL they make eight rows.
    for (int kind = 0; kind < 4; ++kind) {
        QTest::newRow(qPrintable(QStringLiteral("kind %1").arg(kind))) << kind << false;
        QTest::newRow(qPrintable(QStringLiteral("kind %1 with PIMPL").arg(kind))) << kind << true;
    }
}

void CppBuiltInTemplatesTest::classTexts()
{
    QFETCH(int, kind);
    QFETCH(bool, pimpl);

    tvltest::project_on_disk disk;
    const QString kzeron = QDir(disk.location()).filePath(QStringLiteral("kz"));
    QVERIFY(QDir().mkpath(kzeron));
    (void)context::ctx_global::getGlobalParams()->setKzeronPath(kzeron);
    // The entity is saved and the project reloaded, so the builder works on what was read back and
    // not on the objects made here. It is saved as shop::Person but looked up as Person, without
    // its namespace.
    QVERIFY(disk.save(cpp_test::newEntity(QStringLiteral("shop::Person"))));
    const model::project_ptr project = disk.reload();
    const model::entity_ptr stored = disk.entityNamed(QStringLiteral("Person"));
    QVERIFY(stored);
    plugin::cpp_export cpp;
    cpp.setCppExportPath(disk.exportDir());
    cpp.setCppTemplate(static_cast<plugin::cpp_template::enum_template>(kind));
    cpp.setPImpl(pimpl);
    plugin::cpp_builder builder(&cpp);

    // Both texts are taken before the export writes its files, and the end of the test compares
    // them with what build() left on disk.
    const QString header = builder.buildHeader(*project, *stored);
    const QString source = builder.buildSource(*project, *stored);
    // The built-in PIMPL templates pass the PIMPL check.
    QVERIFY(disk.prompter.calls.isEmpty());
    for (const QString &text : {header, source}) {
        // The banner opens with a slash and 96 asterisks, alone on the first line.
        QVERIFY(text.startsWith(QLatin1Char('/') + QString(96, QLatin1Char('*')) + QLatin1Char('\n')));
        QVERIFY(!text.contains(QStringLiteral("@@")));
        // Three line feeds in a row would be two blank lines, the gap that a placeholder with an
        // empty text could leave behind.
        QVERIFY(!text.contains(QStringLiteral("\n\n\n")));
        // The resources have CR LF line ends, but the texts built from them have LF alone.
        QVERIFY(!text.contains(QLatin1Char('\r')));
    }
    // The line feed at the start of the searched text ties the match to the beginning of a line,
    // here and in the checks below.
    QVERIFY(header.contains(QStringLiteral("\nclass SHOP_EXPORT ")));
    QVERIFY(header.contains(QStringLiteral("\nKZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP(")));
    QVERIFY(header.contains(QStringLiteral("\n#endif // ")));
    QVERIFY(header.endsWith(QLatin1Char('\n')));
    // Kinds 2 and 3 are kz_persistable and jz_persistable_and_q_object. Comparing with this flag
    // also proves that kinds 0 and 1 have neither the Q_OBJECT macro nor the include made for moc.
    const bool qObject = kind == 2 || kind == 3;
    QCOMPARE(header.contains(QStringLiteral("{\n\n   Q_OBJECT\n")), qObject);
    QCOMPARE(header.contains(QStringLiteral("#include \"../include/shop_precompiled_header.gen.h\" // Need to include "
                                            "precompiled header for the generated moc file\n")),
             qObject);
    QVERIFY(source.contains(QStringLiteral("\n#include \"../include/shop_precompiled_header.gen.h\"\n")));
    QVERIFY(source.contains(QStringLiteral("\n#include <Kzeron_Impl.h>\n\nKZ_REGISTER_COMPLEX_CLASS_NAME_CPP_SHOP(")));
    // The count must be exactly one: a second specialization of register_class for the same class
    // would not compile.
    QCOMPARE(source.count(QStringLiteral("namespace kz {\n\ntemplate <>\nvoid register_class(KzClass<")), 1);
    // The persistable interface that a source defines is declared by its header.
    QCOMPARE(header.contains(QStringLiteral("\n   KZ_PERSISTABLE_HPP(shop::Person)\n")), kind != 0);
    // The header's macro takes the name with its namespace, the source's macro the bare class
    // name. Kind 0 has no base class and so neither macro.
    QCOMPARE(source.contains(QStringLiteral("\nKZ_PERSISTABLE_CPP(Person)\n")), kind != 0);

    // The whole export writes the same texts but for the banner's date.
    QVERIFY(builder.build(*project));
    // The namespace and the class are joined with an underscore in file names, so shop::Person
    // becomes shop_Person. A missing file would give an empty text here and fail the comparison.
    const QMap<QString, QByteArray> files = cpp_test::tree(disk.exportDir());
    QVERIFY(builder.isSame(QString::fromUtf8(files.value(QStringLiteral("include/shop_Person.gen.h"))), header));
    QVERIFY(builder.isSame(QString::fromUtf8(files.value(QStringLiteral("src/shop_Person.gen.cpp"))), source));
}

#include "cpp_builtin_templates_test.moc"
