// The services template parser: how a template is cut at its "@@" markers
// and which action id each piece gets from the services name table.

#include "cpp_services_template_parser.h"

#include "support/test_registry.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Every services placeholder name with its action id.
const char servicesTemplateNamesById[] = R"(
1 CLASS_NAME 2 INCLUDE_MACRO_GUARD 3 NAMESPACE_BEGIN 4 NAMESPACE_END 5 CLASS_MACRO_EXPORT
6 INHERIT_FROM 7 LIST_PROPERTIES_DEFINITION 8 LIST_PROPERTIES_GETTER 9 LIST_PROPERTIES_SETTER
10 LIST_INCLUDE_DEPENDENCIES 11 LIST_FORWARD_DECLARATION 12 FULL_CLASS_NAME
13 COMPLEX_CLASS_NAME_HELPER 14 IMPLEMENT_KZ_REGISTER_CLASS 15 IMPLEMENT_CONSTRUCTOR
16 IMPLEMENT_DESTRUCTOR 17 IMPLEMENT_LIST_PROPERTIES_GETTER 18 IMPLEMENT_LIST_PROPERTIES_SETTER
19 CLASS_VERSION 20 KZ_REGISTER_BASE_CLASS 21 KZ_REGISTER_PRIMARY_KEY_TYPE
22 CONSTRUCTOR_WITH_PRIMARY_KEY 23 IMPL_CONSTRUCTOR_WITH_PRIMARY_KEY 24 PRIMARY_KEY_TYPE
25 REGISTER_ABSTRACT_CLASS 26 MACRO_KZ_REGISTER_CLASS_HPP 27 MACRO_KZ_REGISTER_CLASS_CPP
28 LIST_INCLUDE_DEPENDENCIES_CPP 29 COMMENT_FILE_CREATED_BY 30 COMMENT_CLASS_DESCRIPTION
31 PROJECT_NAME 32 PROJECT_NAME_UPPER 33 COMMENT_PRO_FILE_CREATED_BY 34 KZERON_LIBRARY_PRI_FILE_PATH
35 KZERON_LIBRARY_INCLUDE_PATH 36 KZERON_LIBRARY_LIB_PATH 37 INCLUDE_FORWARD_DECLARATION
38 LIST_PRI_HEADERS_FILE 39 LIST_PRI_SOURCES_FILE 40 TYPEDEF_ENUM_ALL_VALUES 41 MACRO_Q_OBJECT
42 MACRO_Q_ENUMS 43 LIST_PROJECT_ALL_INCLUDE 44 INHERIT_FROM_JZ_PERSISTABLE
45 MACRO_KZ_PERSISTABLE_HPP 46 MACRO_KZ_PERSISTABLE_CPP 47 INHERIT_FROM_KZ_PERSISTABLE
48 INCLUDE_ITEM_HEADER 49 INCLUDE_ITEM_HEADER_CUSTOM 50 KZ_VALIDATOR_METHOD
51 LIST_STATIC_RELATIONS_KEYS 52 FORWARD_DECLARATION_FOR_TRIGGERS 53 LIST_TRIGGERS_METHODS
54 LIST_TRIGGERS_SPECIALIZATIONS 55 FRIEND_FOR_TRIGGERS 56 INHERIT_FROM_JZ_PERSISTABLE_AND_Q_OBJECT
57 BUILD_SERVICES_MODE_CLIENT 58 FULL_CLASS_NAME_SERVICES 59 COMPLEX_CLASS_NAME_SERVICES_HELPER
60 #_IF_NOT_IS_READ_ONLY_BEGIN_# 61 #_IF_NOT_IS_READ_ONLY_END_#
62 INIT_PRIMARY_KEY_CONSTRUCTOR_IMPL_INPUT 63 GET_PROPERTY_ID_METHOD_NAME 64 TVL_ENTITIES_PATH
65 LIST_INCLUDE_DEPENDENCIES_CPP_ASYNC 67 PUT_PROPERTY_ID_FROM_INPUT_INSTANCE
68 COMMENT_CMAKE_FILE_CREATED_BY 69 LIST_CMAKE_HEADERS_FILE 70 LIST_CMAKE_SOURCES_FILE
71 KZERON_LIBRARY_PATH 72 INCLUDE_ALL_CPP 73 CMAKE_TVL_ENTITIES_PATH
)";

enum class ServicesTemplateSource { text, file, missingFile };

} // namespace

Q_DECLARE_METATYPE(ServicesTemplateSource)

class CppServicesTemplateParserTest : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void reparseReplacesEverything();
};

TVL_TEST_CLASS(CppServicesTemplateParserTest);

void CppServicesTemplateParserTest::parse_data()
{
    QTest::addColumn<ServicesTemplateSource>("source");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QList<int>>("actions");

    const auto text = ServicesTemplateSource::text;
    QTest::newRow("CRLF becomes LF and the name between markers is a placeholder")
        << text << "a\r\nb@@CLASS_NAME@@c" << QStringList{"a\nb", "CLASS_NAME", "c"} << QList<int>{0, 1, 0};
    QTest::newRow("a lone carriage return stays")
        << text << "a\r@@CLASS_NAME@@" << QStringList{"a\r", "CLASS_NAME", ""} << QList<int>{0, 1, 0};
    QTest::newRow("an empty template gives one empty plain piece") << text << "" << QStringList{""} << QList<int>{0};
    QTest::newRow("a template without markers is one plain piece")
        << text << "class A;" << QStringList{"class A;"} << QList<int>{0};
    QTest::newRow("two markers in a row give an empty plain piece")
        << text << "a@@@@b" << QStringList{"a", "", "b"} << QList<int>{0, 0, 0};
    QTest::newRow("a name with a blank around it is plain text")
        << text << "@@ CLASS_NAME@@" << QStringList{"", " CLASS_NAME", ""} << QList<int>{0, 0, 0};
    QTest::newRow("a name in lower case is plain text")
        << text << "@@class_name@@" << QStringList{"", "class_name", ""} << QList<int>{0, 0, 0};
    QTest::newRow("CUSTOM_ alone is a custom placeholder")
        << text << "@@CUSTOM_@@" << QStringList{"", "CUSTOM_", ""} << QList<int>{0, 66, 0};
    QTest::newRow("CUSTOM_ with a name is a custom placeholder")
        << text << "@@CUSTOM_A@@" << QStringList{"", "CUSTOM_A", ""} << QList<int>{0, 66, 0};
    QTest::newRow("the custom prefix in lower case is plain text")
        << text << "@@custom_a@@" << QStringList{"", "custom_a", ""} << QList<int>{0, 0, 0};
    QTest::newRow("an odd number of markers: a name followed by text is plain")
        << text << "a@@CLASS_NAME@@b@@CLASS_NAME c"
        << QStringList{"a", "CLASS_NAME", "b", "CLASS_NAME c"} << QList<int>{0, 1, 0, 0};
    QTest::newRow("a text piece that is exactly a name is that placeholder")
        << text << "@@NAMESPACE_BEGIN@@CLASS_NAME@@NAMESPACE_END@@"
        << QStringList{"", "NAMESPACE_BEGIN", "CLASS_NAME", "NAMESPACE_END", ""} << QList<int>{0, 3, 1, 4, 0};
    QTest::newRow("a name of the entity export only is plain text")
        << text << "@@STATIC_TABLE_KEY@@" << QStringList{"", "STATIC_TABLE_KEY", ""} << QList<int>{0, 0, 0};
    QTest::newRow("a private-implementation name is plain text")
        << text << "@@PIMPL_DEFINITION@@" << QStringList{"", "PIMPL_DEFINITION", ""} << QList<int>{0, 0, 0};
    QTest::newRow("a model/view name is plain text")
        << text << "@@FULL_CLASS_NAME_MODEL_VIEW@@" << QStringList{"", "FULL_CLASS_NAME_MODEL_VIEW", ""}
        << QList<int>{0, 0, 0};
    QTest::newRow("a file is parsed like its text")
        << ServicesTemplateSource::file << "a\r\n@@PROJECT_NAME@@" << QStringList{"a\n", "PROJECT_NAME", ""}
        << QList<int>{0, 31, 0};
    QTest::newRow("a missing file gives no pieces")
        << ServicesTemplateSource::missingFile << "" << QStringList{} << QList<int>{};

    const QStringList namesById = QString::fromLatin1(servicesTemplateNamesById)
                                      .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QCOMPARE(namesById.size(), 2 * 72);
    for (qsizetype i = 0; i < namesById.size(); i += 2) {
        const QString &name = namesById.at(i + 1);
        QTest::addRow("the name %s gives its id", qPrintable(name))
            << text << "x@@" + name + "@@y" << QStringList{"x", name, "y"} << QList<int>{0, namesById.at(i).toInt(), 0};
    }
}

void CppServicesTemplateParserTest::parse()
{
    QFETCH(ServicesTemplateSource, source);
    QFETCH(QString, text);
    QFETCH(QStringList, pieces);
    QFETCH(QList<int>, actions);

    std::shared_ptr<tools::cpp_services_template_parser> parser;
    if (source == ServicesTemplateSource::text) {
        parser = std::make_shared<tools::cpp_services_template_parser>(text);
    } else {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("template.h")));
        if (source == ServicesTemplateSource::file) {
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text.toUtf8());
            file.close();
        }
        parser = std::make_shared<tools::cpp_services_template_parser>(file);
    }

    QCOMPARE(parser->getListOfText(), pieces);
    QList<int> ids;
    for (tools::cpp_services_template_parser::enum_action action : parser->getListOfAction())
        ids.append(int(action));
    QCOMPARE(ids, actions);
    if (source != ServicesTemplateSource::missingFile) {
        QString normalised = text;
        normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(parser->getListOfText().join(QStringLiteral("@@")), normalised);
        QCOMPARE(parser->getInputTextSize(), qint64(normalised.size()));
    }
}

void CppServicesTemplateParserTest::reparseReplacesEverything()
{
    tools::cpp_services_template_parser parser(QStringLiteral("a@@CLASS_NAME@@b@@CUSTOM_X@@"));
    parser.parseInput(QStringLiteral("@@KZERON_LIBRARY_PATH@@"));

    QCOMPARE(parser.getListOfText(), (QStringList{"", "KZERON_LIBRARY_PATH", ""}));
    QCOMPARE(parser.getListOfAction(),
             (QList<tools::cpp_services_template_parser::enum_action>{
                 tools::cpp_services_template_parser::plain_text, tools::cpp_services_template_parser::KZERON_LIBRARY_PATH,
                 tools::cpp_services_template_parser::plain_text}));
    QCOMPARE(parser.getInputText(), QStringLiteral("@@KZERON_LIBRARY_PATH@@"));
}

#include "cpp_services_template_parser_test.moc"
