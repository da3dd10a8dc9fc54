// The placeholder dispatch: what each piece appends for an entity and for an
// enumeration, for the placeholders that depend only on the project and on
// the builder.

#include "cpp_builder.h"
#include "cpp_export_fixture.h"
#include "cpp_builder_invoker.h"
#include "template_parser.h"

#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "support/test_registry.h"

#include <QtTest>

// A row names a piece and the number of its action; invoke() passes both to the invoker for one
// kind of element and compares the whole text. The numbers are cast to
// template_parser::enum_action, so renumbering that enumeration means changing the rows.
class CppDispatchTest : public QObject
{
    Q_OBJECT

private slots:
    void invoke_data();
    void invoke();
};

TVL_TEST_CLASS(CppDispatchTest);

// The loop adds each of its rows twice, once per kind of element, because the expected text is the
// same for both. The two rows after it pass a placeholder to the kind for which it has no meaning.
void CppDispatchTest::invoke_data()
{
    QTest::addColumn<bool>("forEntity");
    QTest::addColumn<QString>("piece");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("appended");

    for (const bool forEntity : {true, false}) {
        const char *element = forEntity ? "entity" : "enumeration";
        // Action 0 marks text outside any placeholder. The line break inside shows that it is not
        // altered.
        QTest::addRow("%s: plain text is appended as it is", element)
            << forEntity << "a\nb" << 0 << "a\nb";
        QTest::addRow("%s: the export macro", element)
            << forEntity << "CLASS_MACRO_EXPORT" << 5 << "SHOP_EXPORT";
        QTest::addRow("%s: the header registration macro", element)
            << forEntity << "MACRO_KZ_REGISTER_CLASS_HPP" << 26
            << "KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP";
        QTest::addRow("%s: the source registration macro", element)
            << forEntity << "MACRO_KZ_REGISTER_CLASS_CPP" << 27
            << "KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_SHOP";
        QTest::addRow("%s: the project name", element)
            << forEntity << "PROJECT_NAME" << 31 << "shop";
        QTest::addRow("%s: the project name upper-cased", element)
            << forEntity << "PROJECT_NAME_UPPER" << 32 << "SHOP";
        // The library's folder is known only when the test runs, so "<L>" stands for it, slash
        // included, until invoke() fills it in.
        QTest::addRow("%s: the library's qmake file", element)
            << forEntity << "KZERON_LIBRARY_PRI_FILE_PATH" << 34 << "<L>Kzeron.pri";
        QTest::addRow("%s: the library's include directory", element)
            << forEntity << "KZERON_LIBRARY_INCLUDE_PATH" << 35 << "<L>include";
        QTest::addRow("%s: the library's lib directory", element)
            << forEntity << "KZERON_LIBRARY_LIB_PATH" << 36 << "<L>lib";
        // The folder alone keeps its closing slash as well.
        QTest::addRow("%s: the library directory", element)
            << forEntity << "KZERON_LIBRARY_PATH" << 69 << "<L>";
        QTest::addRow("%s: a custom placeholder appends nothing", element)
            << forEntity << "CUSTOM_X" << 62 << "";
        QTest::addRow("%s: an id above the range appends nothing", element)
            << forEntity << "X" << 77 << "";
    }
    QTest::newRow("entity: the enumeration values mean nothing")
        << true << "TYPEDEF_ENUM_ALL_VALUES" << 40 << "";
    QTest::newRow("enumeration: the registration base class means nothing")
        << false << "KZ_REGISTER_BASE_CLASS" << 20 << "";
}

// Runs one piece through the invoker on a text that already has content, which shows that the
// piece is added at the end and the rest is kept.
void CppDispatchTest::invoke()
{
    QFETCH(bool, forEntity);
    QFETCH(QString, piece);
    QFETCH(int, action);
    QFETCH(QString, appended);

    cpp_test::export_setup setup;
    // The builder gets a pointer to the plug-in inside setup, so setup is declared first and
    // outlives it.
    const plugin::cpp_builder builder(&setup.plugin);
    model::project &project = *setup.project();
    // "<L>lib" becomes the folder, a slash and "lib".
    appended.replace(QStringLiteral("<L>"), setup.kzeronDir() + QStringLiteral("/"));
    const QString before = QStringLiteral("// before\n");
    QString text = before;
    // The cast lets a row pass a number such as 77, which lies above the range of the actions.
    const auto id = static_cast<tools::template_parser::enum_action>(action);
    // The invoker is a template on the element's type, so a flag known at run time needs a branch
    // for each type.
    if (forEntity) {
        model::entity entity;
        tools::cpp_builder_invoker<model::entity>::invoke(builder, text, project, entity, piece,
                                                          id);
    } else {
        model::enumeration enumeration;
        tools::cpp_builder_invoker<model::enumeration>::invoke(builder, text, project, enumeration,
                                                               piece, id);
    }
    // For a piece that appends nothing, this demands that the text stay exactly as it was.
    QCOMPARE(text, before + appended);
}

#include "cpp_dispatch_test.moc"
