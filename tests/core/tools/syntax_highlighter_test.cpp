// The C++ and XML colourings, read back from the layout of each block of a
// document: one letter per character names its colour and style, and each
// block's state tells whether it ends inside an open comment.
#include "core/tools/syntax_highlighter.h"
#include "core/tools/xml_syntax_highlighter.h"
#include "support/test_registry.h"

#include <QFont>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// "." no format; "b" dark blue bold; "m" dark magenta bold; "r" red; "g" dark
// green; "i" blue italic; "l" light grey italic; "?" any other format.
QChar highlightCode(const QTextCharFormat &format)
{
    // Colour, weight and slant must all match one entry. A red but bold format therefore gives
    // "?", which no expected string contains, and the comparison shows where it occurred.
    const QColor color = format.foreground().color();
    const bool bold = format.fontWeight() == QFont::Bold;
    const bool italic = format.fontItalic();
    const struct
    {
        QColor color;
        bool bold;
        bool italic;
        char code;
    } known[] = {{QColor(0, 0, 128), true, false, 'b'},   {QColor(128, 0, 128), true, false, 'm'},
                 {QColor(255, 0, 0), false, false, 'r'},  {QColor(0, 128, 0), false, false, 'g'},
                 {QColor(0, 0, 255), false, true, 'i'},   {QColor(192, 192, 192), false, true, 'l'}};
    for (const auto &each : known) {
        if (each.color == color && each.bold == bold && each.italic == italic)
            return QLatin1Char(each.code);
    }
    return QLatin1Char('?');
}

QString highlightCodesOf(const QTextBlock &block)
{
    // The length of a block includes its separator, so "two" has length 4 but needs three codes.
    QString codes(block.length() - 1, QLatin1Char('.'));
    // A QSyntaxHighlighter stores its formats in the block's layout and leaves the document's own
    // character formats alone, so they have to be read from there.
    const QList<QTextLayout::FormatRange> ranges = block.layout()->formats();
    for (const QTextLayout::FormatRange &range : ranges) {
        // Where ranges overlap, the later one wins; the second limit keeps a range from writing
        // past the text.
        for (int i = range.start; i < range.start + range.length && i < codes.size(); ++i)
            codes[i] = highlightCode(range.format);
    }
    return codes;
}

} // namespace

class SyntaxHighlighterTest : public QObject
{
    Q_OBJECT

private slots:
    void colours_data();
    void colours();
};

void SyntaxHighlighterTest::colours_data()
{
    QTest::addColumn<bool>("xml");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QList<int>>("states");

    // The comment starts at position 11. The call colouring also reaches into it, so f alone is
    // "i" between the red characters.
    QTest::newRow("C++: a keyword is dark blue and bold, a call inside a line comment blue italic")
        << false << "int x = 0; // call f(y)" << QStringList{"bbb........rrrrrrrrirrr"} << QList<int>{0};
    QTest::newRow("C++: a comment over four lines is red, the open lines in state 1")
        << false << "/* one\ntwo\nthree\nfour */ x"
        << QStringList{"rrrrrr", "rrr", "rrrrr", "rrrrrrr.."} << QList<int>{1, 1, 1, 0};
    // The whole stretch up to the second comment end, 12 characters, is red, so int is not
    // coloured as a keyword there.
    QTest::newRow("C++: a leading */ does not close a continued comment; a later one does")
        << false << "/* a\n*/ int b; */ c" << QStringList{"rrrr", "rrrrrrrrrrrr.."} << QList<int>{1, 0};
    QTest::newRow("C++: a continued comment with only a leading */ stays open")
        << false << "/* a\n*/ int b;" << QStringList{"rrrr", "rrrrrrrrr"} << QList<int>{1, 1};
    // The green run covers 11 characters, including the plus sign between the literals, because
    // the match does not stop at the first closing quote.
    QTest::newRow("C++: two string literals are dark green from the first quote to the last")
        << false << "return \"int\" + \"b\";" << QStringList{"bbbbbb.ggggggggggg."} << QList<int>{0};
    QTest::newRow("C++: Qt, kz, boost and std class names are dark magenta and bold")
        << false << "QString kz::dao std::string" << QStringList{"mmmmmmm.mmmmmmm.mmmmmmmmmmm"}
        << QList<int>{0};
    QTest::newRow("C++: preprocessor keywords only at the start of a line")
        << false << "#include x\n #define y" << QStringList{"bbbbbbbb..", ".........."} << QList<int>{0, 0};
    // The equals sign is coloured with the attribute name and the quotes with the value: five "g",
    // then three "r".
    QTest::newRow("XML: tag, attribute and value")
        << true << "<a href=\"x\">" << QStringList{"bb.gggggrrrb"} << QList<int>{0};
    QTest::newRow("XML: a one-line comment is light grey italic throughout")
        << true << "<!-- <a href=\"x\"> -->" << QStringList{QString(21, QLatin1Char('l'))} << QList<int>{0};
    // Unlike the C++ colouring, this one accepts a comment end at the very start of a continued
    // line, so the tag after it is coloured and the state returns to 0.
    QTest::newRow("XML: a --> at the start of a continued comment closes it")
        << true << "<!-- a\n--> <b>" << QStringList{"llllll", "lll.bbb"} << QList<int>{1, 0};
}

void SyntaxHighlighterTest::colours()
{
    QFETCH(bool, xml);
    QFETCH(QString, text);
    QFETCH(QStringList, codes);
    QFETCH(QList<int>, states);
    QTextDocument document;
    QSyntaxHighlighter *highlighter = nullptr;
    if (xml)
        highlighter = new tools::xml_syntax_highlighter(&document);
    else
        highlighter = new tools::syntax_highlighter(&document);
    // The document is the parent and deletes the highlighter when it goes out of scope, so there
    // is no delete here.
    QCOMPARE(highlighter->parent(), &document);
    document.setPlainText(text);
    // Colours all blocks at once, without waiting for the event loop, so that the layouts and
    // states read below are complete.
    highlighter->rehighlight();

    QStringList foundCodes;
    QList<int> foundStates;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        foundCodes << highlightCodesOf(block);
        // A block whose state was never set reports -1, so an expected 0 also proves that the
        // highlighter set it.
        foundStates << block.userState();
    }

    QCOMPARE(foundCodes, codes);
    QCOMPARE(foundStates, states);
}

TVL_TEST_CLASS(SyntaxHighlighterTest);
#include "syntax_highlighter_test.moc"
