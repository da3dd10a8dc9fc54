// The template parser: how a template is cut at its "@@" markers and which
// action id each piece gets; and the write-if-changed comparison of the
// builder, which ignores a file's dated banner.

#include "cpp_builder.h"
#include "template_parser.h"

#include "support/test_registry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Every placeholder name with its action id.
const char cppTemplateNamesById[] = R"(
1 CLASS_NAME 2 INCLUDE_MACRO_GUARD 3 NAMESPACE_BEGIN 4 NAMESPACE_END 5 CLASS_MACRO_EXPORT
6 INHERIT_FROM 7 LIST_PROPERTIES_DEFINITION 8 LIST_PROPERTIES_GETTER 9 LIST_PROPERTIES_SETTER
10 LIST_INCLUDE_DEPENDENCIES 11 LIST_FORWARD_DECLARATION 12 FULL_CLASS_NAME
13 COMPLEX_CLASS_NAME_HELPER 14 IMPLEMENT_KZ_REGISTER_CLASS 15 IMPLEMENT_CONSTRUCTOR
16 IMPLEMENT_DESTRUCTOR 17 IMPLEMENT_LIST_PROPERTIES_GETTER
18 IMPLEMENT_LIST_PROPERTIES_SETTER 19 CLASS_VERSION 20 KZ_REGISTER_BASE_CLASS
21 KZ_REGISTER_PRIMARY_KEY_TYPE 22 CONSTRUCTOR_WITH_PRIMARY_KEY
23 IMPL_CONSTRUCTOR_WITH_PRIMARY_KEY 24 PRIMARY_KEY_TYPE 25 REGISTER_ABSTRACT_CLASS
26 MACRO_KZ_REGISTER_CLASS_HPP 27 MACRO_KZ_REGISTER_CLASS_CPP
28 LIST_INCLUDE_DEPENDENCIES_CPP 29 COMMENT_FILE_CREATED_BY 30 COMMENT_CLASS_DESCRIPTION
31 PROJECT_NAME 32 PROJECT_NAME_UPPER 33 COMMENT_PRO_FILE_CREATED_BY
34 KZERON_LIBRARY_PRI_FILE_PATH 35 KZERON_LIBRARY_INCLUDE_PATH 36 KZERON_LIBRARY_LIB_PATH
37 INCLUDE_FORWARD_DECLARATION 38 LIST_PRI_HEADERS_FILE 39 LIST_PRI_SOURCES_FILE
40 TYPEDEF_ENUM_ALL_VALUES 41 MACRO_Q_OBJECT 42 MACRO_Q_ENUMS 43 LIST_PROJECT_ALL_INCLUDE
44 INHERIT_FROM_JZ_PERSISTABLE 45 MACRO_KZ_PERSISTABLE_HPP 46 MACRO_KZ_PERSISTABLE_CPP
47 INHERIT_FROM_KZ_PERSISTABLE 48 INCLUDE_ITEM_HEADER 49 INCLUDE_ITEM_HEADER_CUSTOM
50 KZ_VALIDATOR_METHOD 51 LIST_STATIC_RELATIONS_KEYS 52 FORWARD_DECLARATION_FOR_TRIGGERS
53 LIST_TRIGGERS_METHODS 54 LIST_TRIGGERS_SPECIALIZATIONS 55 FRIEND_FOR_TRIGGERS
56 INHERIT_FROM_JZ_PERSISTABLE_AND_Q_OBJECT 57 LIST_RELATIONS_GETTER_WITH_FETCH
58 IMPLEMENT_LIST_RELATIONS_GETTER_WITH_FETCH 59 LIST_STATIC_COLUMNS_KEYS 60 STATIC_TABLE_KEY
61 LIST_RELATIONS_TYPEDEF 63 TYPEDEF_CLASS_PTR 64 TYPEDEF_LIST_OF_CLASS
65 TYPEDEF_LIST_OF_CLASS_PTR 66 COMMENT_CMAKE_FILE_CREATED_BY 67 LIST_CMAKE_HEADERS_FILE
68 LIST_CMAKE_SOURCES_FILE 69 KZERON_LIBRARY_PATH 70 INCLUDE_ALL_CPP 71 PIMPL_DEFINITION
72 PIMPL_IMPLEMENTATION 73 PIMPL_COPYABLE_DEFINITION 74 PIMPL_COPYABLE_IMPLEMENTATION
75 PIMPL_MOVABLE_DEFINITION 76 PIMPL_MOVABLE_IMPLEMENTATION
)";

// Picks what the parser is built from: the text itself, a temporary file holding that text, or the
// path of a file that is not created.
enum class CppTemplateSource { text, file, missingFile };

} // namespace

// QFETCH and addColumn carry the enum in a QVariant, which needs this declaration. It has to stand
// at global scope, after the enum and before the first column that uses it.
Q_DECLARE_METATYPE(CppTemplateSource)

class CppTemplateParserTest : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void isSame_data();
    void isSame();
};

TVL_TEST_CLASS(CppTemplateParserTest);

// In each row the two lists have the same length: actions[i] is the id of pieces[i], and 0 stands
// for plain text. The marker itself belongs to no piece.
void CppTemplateParserTest::parse_data()
{
    QTest::addColumn<CppTemplateSource>("source");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QList<int>>("actions");

    const auto text = CppTemplateSource::text;
    QTest::newRow("a leading placeholder gives an empty piece before it")
        << text << "@@CLASS_NAME@@x" << QStringList{"", "CLASS_NAME", "x"} << QList<int>{0, 1, 0};
    QTest::newRow("an unclosed marker still makes a placeholder")
        << text << "a@@CLASS_NAME" << QStringList{"a", "CLASS_NAME"} << QList<int>{0, 1};
    // Markers are not matched in pairs. The four markers here cut the text into five pieces, and
    // the middle one gets id 12 though it stands after a closing marker. The id follows from what
    // a piece says, not from its position.
    QTest::newRow("text between placeholders that spells a name is a placeholder")
        << text << "@@CLASS_NAME@@FULL_CLASS_NAME@@CLASS_NAME@@"
        << QStringList{"", "CLASS_NAME", "FULL_CLASS_NAME", "CLASS_NAME", ""}
        << QList<int>{0, 1, 12, 1, 0};
    QTest::newRow("an unknown name is plain text")
        << text << "@@FOO@@" << QStringList{"", "FOO", ""} << QList<int>{0, 0, 0};
    QTest::newRow("a name with spaces is plain text")
        << text << "@@ CLASS_NAME @@" << QStringList{"", " CLASS_NAME ", ""} << QList<int>{0, 0, 0};
    QTest::newRow("a name in lower case is plain text")
        << text << "@@class_name@@" << QStringList{"", "class_name", ""} << QList<int>{0, 0, 0};
    QTest::newRow("CUSTOM without underscore is plain text")
        << text << "@@CUSTOM@@" << QStringList{"", "CUSTOM", ""} << QList<int>{0, 0, 0};
    // The prefix with its underscore decides, whatever follows it. All such names share id 62, the
    // number that the table of fixed names leaves out between 61 and 63.
    QTest::newRow("CUSTOM_ alone is a custom placeholder")
        << text << "@@CUSTOM_@@" << QStringList{"", "CUSTOM_", ""} << QList<int>{0, 62, 0};
    QTest::newRow("CUSTOM_ with a name is a custom placeholder")
        << text << "@@CUSTOM_X@@" << QStringList{"", "CUSTOM_X", ""} << QList<int>{0, 62, 0};
    QTest::newRow("a placeholder followed by the plain word CUSTOM")
        << text << "@@INCLUDE_MACRO_GUARD@@CUSTOM"
        << QStringList{"", "INCLUDE_MACRO_GUARD", "CUSTOM"} << QList<int>{0, 2, 0};
    // Markers are taken from the left: the first two signs form one and the third is left over as
    // text.
    QTest::newRow("three at signs give a marker then an at sign")
        << text << "@@@" << QStringList{"", "@"} << QList<int>{0, 0};
    QTest::newRow("four at signs give an empty piece between two markers")
        << text << "@@@@" << QStringList{"", "", ""} << QList<int>{0, 0, 0};
    // Each "\r\n" becomes "\n" before the pieces are compared, and the line end stays in the plain
    // piece beside the placeholder.
    QTest::newRow("CRLF line ends give the pieces of LF line ends")
        << text << "a\r\n@@CLASS_NAME@@\r\nb" << QStringList{"a\n", "CLASS_NAME", "\nb"}
        << QList<int>{0, 1, 0};
    QTest::newRow("a lone carriage return stays")
        << text << "a\r@@CLASS_NAME@@\rb" << QStringList{"a\r", "CLASS_NAME", "\rb"}
        << QList<int>{0, 1, 0};
    // One empty piece, not none: this tells an empty template from a missing file, whose lists are
    // both empty.
    QTest::newRow("an empty text gives one empty plain piece")
        << text << "" << QStringList{""} << QList<int>{0};
    QTest::newRow("a file is parsed like its text")
        << CppTemplateSource::file << "a\r\n@@PROJECT_NAME@@"
        << QStringList{"a\n", "PROJECT_NAME", ""}
        << QList<int>{0, 31, 0};
    QTest::newRow("a missing file gives no pieces")
        << CppTemplateSource::missingFile << "" << QStringList{} << QList<int>{};

    // The raw string starts and ends with a line break. Without SkipEmptyParts an empty first
    // entry would shift every id and name by one.
    const QStringList namesById = QString::fromLatin1(cppTemplateNamesById)
                                      .split(QRegularExpression(QStringLiteral("\\s+")),
                                             Qt::SkipEmptyParts);
    // Ids 1 to 76 without 62 make 75 names, so 150 words. The check also keeps the read at i + 1
    // within the list, and it has to be raised by two for each name added to the table.
    QCOMPARE(namesById.size(), 150);
    // Steps over id and name together: i = 0 reads "1" and "CLASS_NAME" and makes the row
    // "@@CLASS_NAME@@" with the actions 0, 1, 0.
    for (qsizetype i = 0; i < namesById.size(); i += 2) {
        const QString &name = namesById.at(i + 1);
        QTest::addRow("the name %s gives its id", qPrintable(name))
            << text << "@@" + name + "@@" << QStringList{"", name, ""}
            << QList<int>{0, namesById.at(i).toInt(), 0};
    }
}

void CppTemplateParserTest::parse()
{
    QFETCH(CppTemplateSource, source);
    QFETCH(QString, text);
    QFETCH(QStringList, pieces);
    QFETCH(QList<int>, actions);

    // Declared before the branches because the results are read after them. By then the temporary
    // directory and the QFile are gone, so the parser must have taken in the whole file in its
    // constructor.
    std::shared_ptr<tools::template_parser> parser;
    if (source == CppTemplateSource::text) {
        parser = std::make_shared<tools::template_parser>(text);
    } else {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("template.h")));
        if (source == CppTemplateSource::file) {
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text.toUtf8());
            // Closing writes out the buffered bytes and leaves the QFile free for the parser to
            // open for reading.
            file.close();
        }
        // For missingFile nothing was written, so the parser gets a QFile whose path does not
        // exist.
        parser = std::make_shared<tools::template_parser>(file);
    }

    QCOMPARE(parser->getListOfText(), pieces);
    QList<int> ids;
    // Turned into plain numbers so that they can be compared with the column of ints, and a
    // failure shows the ids.
    for (tools::template_parser::enum_action action : parser->getListOfAction())
        ids.append(int(action));
    QCOMPARE(ids, actions);
}

void CppTemplateParserTest::isSame_data()
{
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("generated");
    QTest::addColumn<bool>("same");

    QTest::newRow("equal texts are the same") << "a" << "a" << true;
    QTest::newRow("texts differing only in their C++ banner are the same")
        << "/* 2025 ****/\n\nclass A;" << "/* 2026 ****/\n\nclass A;" << true;
    QTest::newRow("texts differing only in their qmake banner are the same")
        << "# 2025 #####\n\nTEMPLATE = lib" << "# 2026 #####\n\nTEMPLATE = lib" << true;
    QTest::newRow("a difference after the C++ banner counts")
        << "/* 2025 ****/\n\nclass A;" << "/* 2025 ****/\n\nclass B;" << false;
    QTest::newRow("only the first C++ banner is left out")
        << "/* 1 ****/\n\n/* 2 ****/\n\nx" << "/* 1 ****/\n\n/* 3 ****/\n\nx" << false;
    QTest::newRow("a difference after the qmake banner counts")
        << "# 1 #####\n\nA" << "# 2 #####\n\nB" << false;
    QTest::newRow("texts without marker that differ are not the same") << "a" << "b" << false;
    QTest::newRow("a banner without its blank line is not left out")
        << "/* 2025 ****/\nclass A;" << "/* 2026 ****/\nclass A;" << false;
    // If each text were cut on its own, both would leave "x" and pass as the same. Leaving out the
    // banner therefore takes a marker in both texts.
    QTest::newRow("a marker in one text only keeps them different")
        << "/* 2025 ****/\n\nx" << "x" << false;
}

void CppTemplateParserTest::isSame()
{
    QFETCH(QString, previous);
    QFETCH(QString, generated);
    QFETCH(bool, same);

    // A default-constructed builder is enough, as the comparison depends on the two texts alone in
    // these rows.
    const plugin::cpp_builder builder;
    QCOMPARE(builder.isSame(previous, generated), same);
}

#include "cpp_template_parser_test.moc"
