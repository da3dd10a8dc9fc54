// Box texts at the default widths and font: section headers on one line,
// plain and hovered; titles and rows broken only between words or after
// "::", the box widening where a word needs it.
#include "box_fixture.h"

#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/view/diagram/box_text.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/header_item.h"
#include "core/view/diagram/property_item.h"
#include "core/view/diagram/transparent_rect_item.h"
#include "support/test_registry.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// Where the lines of the item's text break: the text before each break,
// up to five characters, "|" between breaks; empty when it is one line.
template <class Text>
QString breaksOf(const Text *item)
{
    // Needs nothing of the item but document(), so headers, titles and property rows can all be
    // passed. In "Author name", broken before "name", the second line starts at 7 and the entry is
    // "thor ", the characters 2 to 6.
    QStringList breaks;
    for (QTextBlock block = item->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 1; i < layout->lineCount(); ++i) {
            const int start = layout->lineAt(i).textStart();
            // Near the start of a block fewer than five characters exist. A break at 3 takes the
            // three characters from 0.
            breaks << block.text().mid(qMax(0, start - 5), qMin(5, start));
        }
    }
    return breaks.join(QLatin1Char('|'));
}

// Whether every break lies after a space or after "::".
template <class Text>
bool breaksBetweenWords(const Text *item)
{
    for (QTextBlock block = item->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 1; i < layout->lineCount(); ++i) {
            // Everything in the block up to the start of the line, so its last character is the
            // one just before the break.
            QString before = block.text().left(layout->lineAt(i).textStart());
            // U+200B is a zero-width space, which permits a break without being seen. With it
            // removed, "Genre::" followed by one still ends in "::" and is accepted, while a break
            // inside "Genre" is refused.
            before.remove(QChar(0x200B));
            if (!before.endsWith(QLatin1Char(' ')) && !before.endsWith(QLatin1String("::")))
                return false;
        }
    }
    return true;
}

// childItems lists direct children only, and the cast passes over those that are not property
// rows.
QList<view::property_item *> rowsOf(const view::transparent_rect_item *container)
{
    QList<view::property_item *> rows;
    for (QGraphicsItem *child : container->childItems())
        if (auto *row = dynamic_cast<view::property_item *>(child))
            rows << row;
    return rows;
}

// Section headers can be text items as well, so they are excluded before the second cast. The
// first text child left is taken as the title; without one the result is null.
QGraphicsTextItem *titleOf(const view::entity_item &box)
{
    for (QGraphicsItem *child : box.childItems())
        if (!dynamic_cast<view::header_item *>(child))
            if (auto *text = dynamic_cast<QGraphicsTextItem *>(child))
                return text;
    return nullptr;
}

} // namespace

class BoxTextLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void entityTexts_data();
    void entityTexts();
    void widestWordFollowsTheFont_data();
    void widestWordFollowsTheFont();
};

TVL_TEST_CLASS(BoxTextLayoutTest);

void BoxTextLayoutTest::entityTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("propertyName");
    QTest::addColumn<bool>("withEnumeration");
    QTest::addColumn<int>("relations");

    // A row gives the entity's name, the name of its second property, whether that property has an
    // enumeration type, and the number of relationships. With a count of 0 the test leaves out the
    // relations header.
    QTest::newRow("headers of both sections, with their counts") << "Book" << "title" << false << 1;
    QTest::newRow("many relationships: a two-digit count") << "Book" << "title" << false << 12;
    QTest::newRow("an enumeration type with its namespace") << "Book" << "genre" << true << 1;
    QTest::newRow("a long name without spaces") << "BookKeepingEntryOfTheGeneralLedger"
                                                << "identifierOfTheGeneralLedgerEntry" << true << 0;
    // Neither name has a space or "::", so no break is allowed anywhere inside them.
    QTest::newRow("a name wider than the widest box setting")
        << "CustomerLoyaltyProgramMembershipHistoryEntryOfTheYearlyAuditReportKeptForTenYears"
        << "identifierOfTheCustomerLoyaltyProgramMembershipHistoryEntryOfTheYearlyAudit" << false << 1;
}

void BoxTextLayoutTest::entityTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, propertyName);
    QFETCH(bool, withEnumeration);
    QFETCH(int, relations);

    // The author is the target of the relationships added below, so it exists before them and is
    // put into the project together with the entity.
    const model::entity_ptr author = box_test::makeEntity(2, QStringLiteral("library"), QStringLiteral("Author"));
    box_test::addProperty(author, 20, QStringLiteral("id"), QStringLiteral("long"), true);
    const model::entity_ptr entity = box_test::makeEntity(1, QStringLiteral("library"), name);
    box_test::addProperty(entity, 10, QStringLiteral("id"), QStringLiteral("long"), true);
    const model::enumeration_ptr genre = box_test::makeEnumeration(
        3, QStringLiteral("enum_Genre"), {{QStringLiteral("novel"), QStringLiteral("0")}});
    genre->setNamespace(QStringLiteral("Genre"));
    // With an enumeration the property starts out without a primitive type. The type object then
    // gets both the enumeration and its key, as set below.
    const model::property_ptr typed =
        box_test::addProperty(entity, 11, propertyName, withEnumeration ? QString() : QStringLiteral("QString"));
    if (withEnumeration) {
        typed->getType()->setEnumeration(genre);
        typed->getType()->setPrimitiveType(genre->getKey());
    }
    // The numbers start at 100, clear of the property numbers 10 and 11. Twelve relationships run
    // from author0 to author11.
    for (int i = 0; i < relations; ++i)
        box_test::addRelation(entity, 100 + i, QStringLiteral("author%1").arg(i), author,
                              model::relationship::many_to_one);
    // The project is filled before the box is built from the entity.
    box_test::elements project({entity, author}, {genre});
    QGraphicsScene scene;
    auto *shown = new view::entity_item(entity);
    scene.addItem(shown);
    const view::entity_item &box = *shown;

    QList<view::header_item *> headers{box.getHeaderAllProperties()};
    if (relations > 0)
        headers << box.getHeaderAllRelations();
    // Each header is checked as it stands and once more with its hovered text, which may be wider.
    // An empty string from breaksOf means that no paragraph wraps.
    for (view::header_item *header : std::as_const(headers)) {
        QCOMPARE(breaksOf(header), QString());
        header->setHtml(header->buildHtml(true));
        QCOMPARE(breaksOf(header), QString());
    }
    const QGraphicsTextItem *title = titleOf(box);
    QVERIFY2(breaksBetweenWords(title), qPrintable(breaksOf(title)));
    QList<view::property_item *> rows = rowsOf(box.getRectAllProperties()) + rowsOf(box.getRectAllRelations());
    // The id and the property under test give at least two rows. This also keeps the loop below
    // from passing without having checked anything.
    QVERIFY(rows.size() >= 2);
    for (view::property_item *row : std::as_const(rows)) {
        QVERIFY2(breaksBetweenWords(row), qPrintable(row->toPlainText() + QStringLiteral(": ") + breaksOf(row)));
        // The hover event goes straight to the row through the scene, so neither a view nor the
        // real cursor is needed.
        QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
        scene.sendEvent(row, &enter);
        // The italic style proves that the row took on its hovered look. Only then does repeating
        // the break check say something new.
        QVERIFY(row->toHtml().contains(QStringLiteral("font-style:italic")));
        QVERIFY2(breaksBetweenWords(row), qPrintable(row->toPlainText() + QStringLiteral(": ") + breaksOf(row)));
    }
    // The box is as wide as its setting unless a text needs more.
    QVERIFY(box.rect().width() >= 150.0);
}

void BoxTextLayoutTest::widestWordFollowsTheFont_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("words apart by spaces") << "a wide_word b";
    QTest::newRow("words after \"::\"") << "ns::a_rather_long_name::x";
}

// Words measured in one font are measured again in another, also when the
// fonts alternate.
void BoxTextLayoutTest::widestWordFollowsTheFont()
{
    // The expected width is measured here word by word with QFontMetricsF and compared with what
    // box_text::widestWord returns for the same font.
    QFETCH(QString, text);
    QFont larger;
    // Tripling the point size makes the widths differ clearly, so a width kept from the default
    // font cannot pass for this one.
    larger.setPointSize(larger.pointSize() * 3);
    QFont bold;
    bold.setBold(true);
    // The default and the larger font come back after others were measured. A width remembered
    // without regard to its font would give a wrong result by the second step at the latest, or on
    // the return.
    for (const QFont &font : {QFont(), larger, bold, QFont(), larger}) {
        const QFontMetricsF metrics(font);
        qreal widest = 0.0;
        // A space after each "::" lets one split serve both kinds of break, with the colons
        // staying on the word before them: "ns::a_rather_long_name::x" gives "ns::",
        // "a_rather_long_name::" and "x". The copy leaves `text` unchanged for the call below.
        for (const QString &word : QString(text).replace(QLatin1String("::"), QStringLiteral(":: ")).split(QLatin1Char(' ')))
            widest = qMax(widest, metrics.horizontalAdvance(word));
        QCOMPARE(view::box_text::widestWord(text, font), widest);
    }
}

#include "box_text_layout_test.moc"
