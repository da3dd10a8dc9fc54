// A section header shows what its html shows when parsed afresh: the same
// content and size, in each state, with its icons at hand, also when many
// headers of the same text were made before it; and it draws what a text
// item of that html, width and colour draws.
#include "box_fixture.h"

#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/header_item.h"
#include "support/test_registry.h"

#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTest>
#include <QTextDocument>
#include <QUrl>

// The two tests look at a header from two sides: the first compares its document with one parsed
// from the same html, the second compares the painted pixels with those of a plain text item.
class HeaderDocumentTest : public QObject
{
    Q_OBJECT

private slots:
    void aHeaderShowsItsParsedHtml_data();
    void aHeaderShowsItsParsedHtml();
    void aHeaderDrawsAsATextItemOfItsHtml_data();
    void aHeaderDrawsAsATextItemOfItsHtml();
};

namespace {

// The item painted on white at its own size, as a view exposing all of it.
QImage drawnAlone(QGraphicsItem *item)
{
    QStyleOptionGraphicsItem option;
    // toAlignedRect() rounds outwards to whole pixels, so a height of 20.4 gives an image 21
    // pixels high and no edge is lost.
    option.rect = item->boundingRect().toAlignedRect();
    // No view fills in the option here, so the exposed part is set by hand to the whole item.
    option.exposedRect = item->boundingRect();
    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined content. Without the fill, two equal drawings could differ in the
    // pixels that no text covers.
    image.fill(Qt::white);
    QPainter painter(&image);
    item->paint(&painter, &option, nullptr);
    // The painter must let go of the image before it is returned.
    painter.end();
    return image;
}

} // namespace

TVL_TEST_CLASS(HeaderDocumentTest);

void HeaderDocumentTest::aHeaderShowsItsParsedHtml_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<bool>("hover");
    // How many headers with the same text are created on the box before the one under test, whose
    // content must not depend on that number.
    QTest::addColumn<int>("madeBefore");

    QTest::newRow("the first header of its text") << QStringLiteral("properties (3)") << true << false << 0;
    QTest::newRow("after many of the same text") << QStringLiteral("properties (3)") << true << false << 20;
    QTest::newRow("closed, then hovered") << QStringLiteral("relationships (12)") << false << true << 3;
    // Without escaping, the <b> would turn into formatting and vanish from the text.
    QTest::newRow("a text to escape") << QStringLiteral("a <b> & \"c\"") << true << true << 2;
    QTest::newRow("non-Latin text") << QStringLiteral("значения (2) 値") << true << false << 1;
}

void HeaderDocumentTest::aHeaderShowsItsParsedHtml()
{
    QFETCH(QString, text);
    QFETCH(bool, expanded);
    QFETCH(bool, hover);
    QFETCH(int, madeBefore);

    const model::entity_ptr entity = box_test::makeEntity(1, QStringLiteral("library"), QStringLiteral("Book"));
    box_test::elements project({entity});
    view::entity_item box(entity);
    for (int i = 0; i < madeBefore; ++i)
        new view::header_item(&box, text);
    auto *header = new view::header_item(&box, text);
    // A failing QCOMPARE or QVERIFY2 returns only from this lambda, not from the test, so the
    // caller has to ask whether it failed.
    const auto showsParsed = [&box, header](const QString &html) {
        QTextDocument parsed;
        parsed.setHtml(html);
        parsed.setTextWidth(box.boundingRect().width());
        QCOMPARE(header->textWidth(), box.boundingRect().width());
        // Both sides go through toHtml(), so the comparison is between two documents as Qt writes
        // them out and not with the source string.
        QCOMPARE(header->document()->toHtml(), parsed.toHtml());
        QCOMPARE(header->boundingRect().size(), parsed.size());
        // Both icons are required in each state, since a header can switch between open and
        // closed. The icon's name is the message when one is missing.
        for (const char *icon : {"qrc:/images/expand.png", "qrc:/images/collapse.png"})
            QVERIFY2(!header->document()->resource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(icon)))
                          .value<QImage>()
                          .isNull(),
                     icon);
    };
    // A new header must start out expanded and not hovered, before any setter is called.
    showsParsed(view::header_item::htmlFor(text, true, false));
    if (QTest::currentTestFailed())
        return;
    header->setIsExpanded(expanded);
    // buildHtml() is given only the hover state and takes the expanded one from the header, so
    // setIsExpanded() has to come first.
    header->setHtml(header->buildHtml(hover));
    showsParsed(view::header_item::htmlFor(text, expanded, hover));
}

void HeaderDocumentTest::aHeaderDrawsAsATextItemOfItsHtml_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<bool>("hover");
    // An invalid QColor means that no colour is set and both items keep their default.
    QTest::addColumn<QColor>("color");

    QTest::newRow("open, default colour") << QStringLiteral("properties (20)") << true << false << QColor();
    QTest::newRow("closed, hovered, coloured") << QStringLiteral("relationships (1)") << false << true
                                               << QColor(40, 40, 180);
    QTest::newRow("a text that wraps") << QStringLiteral("values of a rather long section title (123)") << true
                                       << false << QColor(Qt::darkRed);
}

void HeaderDocumentTest::aHeaderDrawsAsATextItemOfItsHtml()
{
    QFETCH(QString, text);
    QFETCH(bool, expanded);
    QFETCH(bool, hover);
    QFETCH(QColor, color);

    const model::entity_ptr entity = box_test::makeEntity(1, QStringLiteral("library"), QStringLiteral("Book"));
    box_test::elements project({entity});
    view::entity_item box(entity);
    auto *header = new view::header_item(&box, text);
    header->setIsExpanded(expanded);
    header->setHtml(header->buildHtml(hover));
    QGraphicsTextItem plain;
    // The plain item gets the header's width so that long texts wrap at the same places.
    plain.setTextWidth(header->textWidth());
    plain.setHtml(header->buildHtml(hover));
    if (color.isValid()) {
        header->setDefaultTextColor(color);
        plain.setDefaultTextColor(color);
    }
    QCOMPARE(header->defaultTextColor(), plain.defaultTextColor());
    // The images take their size from this rectangle, so a difference in layout shows up here
    // before the pixels are compared.
    QCOMPARE(header->boundingRect(), plain.boundingRect());
    QCOMPARE(header->toPlainText(), plain.toPlainText());
    QCOMPARE(drawnAlone(header), drawnAlone(&plain));
}

#include "header_document_test.moc"
