// The model/view template parser: which action id each piece gets from the
// model/view name table, where it differs from the other C++ exports.

#include "cpp_model_view_template_parser.h"

#include "support/test_registry.h"

#include <QtTest>

namespace {

// The model/view names from id 57 on; ids 1 to 56 are those of every C++
// export.
const char modelViewNamesById[] = R"(
1 CLASS_NAME 28 LIST_INCLUDE_DEPENDENCIES_CPP 43 LIST_PROJECT_ALL_INCLUDE
56 INHERIT_FROM_JZ_PERSISTABLE_AND_Q_OBJECT 57 FULL_CLASS_NAME_MODEL_VIEW
58 COMPLEX_CLASS_NAME_MODEL_VIEW_HELPER 59 #_IF_NOT_IS_READ_ONLY_BEGIN_# 60 #_IF_NOT_IS_READ_ONLY_END_#
61 INIT_PRIMARY_KEY_CONSTRUCTOR_IMPL_INPUT 62 GET_PROPERTY_ID_METHOD_NAME 63 TVL_ENTITIES_PATH
64 LIST_RELATIONS_Q_INVOKABLE 65 COMMENT_LIST_PROPERTIES_EXPOSED_BY_MODEL
66 IMPLEMENT_LIST_RELATIONS_Q_INVOKABLE 68 TYPEDEF_MODEL_BASE_CLASS 69 MODEL_BASE_CLASS
70 APPEND_SERVICES_LIBS 71 INCLUDE_SERVICES_EXPORT 72 SYNC_NESTED_MODEL 73 IMPLEMENT_SYNC_NESTED_MODEL
74 COMMENT_CMAKE_FILE_CREATED_BY 75 LIST_CMAKE_HEADERS_FILE 76 LIST_CMAKE_SOURCES_FILE
77 KZERON_LIBRARY_PATH 78 INCLUDE_ALL_CPP 79 CMAKE_APPEND_SERVICES_SUB_DIR 80 CMAKE_APPEND_SERVICES_DEF
81 CMAKE_APPEND_SERVICES_LINK
)";

} // namespace

// Both tests build a parser from a template string whose middle piece sits between two @@ markers,
// then read the text and action lists at index 1, where that piece and its id must stand.
class CppModelViewTemplateParserTest : public QObject
{
    Q_OBJECT

private slots:
    void everyNameHasItsId();
    void piece_data();
    void piece();
};

TVL_TEST_CLASS(CppModelViewTemplateParserTest);

void CppModelViewTemplateParserTest::everyNameHasItsId()
{
    // The table is a raw string that opens and closes with a newline, so empty parts are skipped;
    // the words then alternate id, name, id, name.
    const QStringList words = QString::fromLatin1(modelViewNamesById).split(QRegularExpression(QStringLiteral("\\s+")),
                                                                           Qt::SkipEmptyParts);
    // An odd count means an id or a name is missing, and the loop's at(i + 1) would run past the
    // end.
    QVERIFY(words.size() % 2 == 0);
    for (qsizetype i = 0; i < words.size(); i += 2) {
        // For the pair 1 CLASS_NAME the input is a@@CLASS_NAME@@b, which must split into a,
        // CLASS_NAME and b.
        const tools::cpp_model_view_template_parser parser(QStringLiteral("a@@") + words.at(i + 1)
                                                           + QStringLiteral("@@b"));
        QCOMPARE(parser.getListOfText(), (QStringList{QStringLiteral("a"), words.at(i + 1), QStringLiteral("b")}));
        QCOMPARE(int(parser.getListOfAction().at(1)), words.at(i).toInt());
    }
}

void CppModelViewTemplateParserTest::piece_data()
{
    QTest::addColumn<QString>("piece");
    QTest::addColumn<int>("action");

    // The whole piece must match: this name also ends the one in the next row, yet the ids differ,
    // 69 against 68.
    QTest::newRow("a name that is the tail of another") << "MODEL_BASE_CLASS" << 69;
    QTest::newRow("the longer name") << "TYPEDEF_MODEL_BASE_CLASS" << 68;
    QTest::newRow("sync") << "SYNC_NESTED_MODEL" << 72;
    QTest::newRow("implemented sync") << "IMPLEMENT_SYNC_NESTED_MODEL" << 73;
    // Id 67 has no entry in the table above, because it is given to a CUSTOM_ piece instead of one
    // fixed name.
    QTest::newRow("custom placeholder") << "CUSTOM_MINE" << 67;
    QTest::newRow("the services read-only begin marker number") << "#_IF_NOT_IS_READ_ONLY_BEGIN_#" << 59;
    // Action 0 marks plain text, which is what a name unknown to this parser becomes.
    QTest::newRow("a services name is text") << "FULL_CLASS_NAME_SERVICES" << 0;
    QTest::newRow("the services CMake entities path is text") << "CMAKE_TVL_ENTITIES_PATH" << 0;
    QTest::newRow("a services client macro is text") << "BUILD_SERVICES_MODE_CLIENT" << 0;
    QTest::newRow("letter case counts") << "class_name" << 0;
    // Two adjacent marker pairs must still yield a middle entry, so the text list keeps three
    // items.
    QTest::newRow("an empty piece") << "" << 0;
}

void CppModelViewTemplateParserTest::piece()
{
    QFETCH(QString, piece);
    QFETCH(int, action);

    const tools::cpp_model_view_template_parser parser(QStringLiteral("x\r\n@@") + piece + QStringLiteral("@@\r\n"));
    QCOMPARE(parser.getListOfText(), (QStringList{QStringLiteral("x\n"), piece, QStringLiteral("\n")}));
    QCOMPARE(int(parser.getListOfAction().at(1)), action);
    // The size is taken after each \r\n becomes \n, with the markers counted: 9 characters
    // surround the piece and two \r are dropped, leaving 7. CUSTOM_MINE has 11 characters, so 18
    // is expected.
    QCOMPARE(parser.getInputTextSize(), qint64(piece.size() + 7));
}

#include "cpp_model_view_template_parser_test.moc"
