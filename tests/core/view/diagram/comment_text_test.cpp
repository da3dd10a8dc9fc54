// The text of a comment box after a load: words wrap at their ends, a word
// wider than the box wraps anywhere, and a very long text shows its first
// 64 KiB followed by "…" while the stored text stays whole.
#include "diagram_project_fixture.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/comment.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/scene.h"
#include "core/view/diagram/transparent_rect_item.h"
#include "support/test_registry.h"

#include <QGraphicsTextItem>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTest>

namespace {

using diagram_project_test::diagram_project;

// The text item is taken as the first child of the box's transparent rectangle. The result is null
// when there is no child or the first one is of another type; shownText() uses it unchecked, so a
// box without text would crash the test rather than fail it.
QGraphicsTextItem *textOf(const view::comment_item *box)
{
    const QList<QGraphicsItem *> children = box->getRectComment()->childItems();
    return children.isEmpty() ? nullptr : dynamic_cast<QGraphicsTextItem *>(children.first());
}

// The text the box shows, without the invisible break opportunities.
QString shownText(const view::comment_item *box)
{
    QString shown = textOf(box)->toPlainText();
    // U+200B has no width and would otherwise make the shown text differ from the expected one.
    shown.remove(QChar(0x200B));
    return shown;
}

} // namespace

class CommentTextTest : public QObject
{
    Q_OBJECT

private slots:
    void wrapping_data();
    void wrapping();
    void longTextShowsItsStart();
};

TVL_TEST_CLASS(CommentTextTest);

void CommentTextTest::wrapping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("html");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("wraps");

    QTest::newRow("short words stay whole") << "A customer places orders" << false
                                            << "A customer places orders" << false;
    // 300 letters without a space offer no word end to wrap at, so the text can only fit by
    // breaking inside the word.
    const QString word(300, QLatin1Char('x'));
    QTest::newRow("a word wider than the box wraps anywhere") << word << false << word << true;
    QTest::newRow("in HTML too, tags and entities left whole")
        << "<b>" + word + "</b>&amp;" << true << word + "&" << true;
}

void CommentTextTest::wrapping()
{
    QFETCH(QString, text);
    QFETCH(bool, html);
    QFETCH(QString, shown);
    QFETCH(bool, wraps);
    diagram_project project(QStringLiteral("comment"));
    const model::comment_ptr comment = project.saveComment(QStringLiteral("Note"));
    comment->setText(text);
    comment->setTextHtml(html);
    // A valid error object means failure. The text has to be stored before load(), which builds
    // the box.
    QVERIFY(!kz::dao::update(*comment).isValid());
    project.load();

    const view::comment_item *box = project.commentBox(QStringLiteral("Note"));
    QVERIFY(box);
    QCOMPARE(shownText(box), shown);
    const QGraphicsTextItem *item = textOf(box);
    // Nothing runs past the box's right side.
    QVERIFY(item->document()->size().width() <= item->textWidth() + 0.5);
    // A word that failed to break would push the width the text really uses above textWidth().
    QVERIFY(item->document()->idealWidth() <= item->textWidth());
    int count = 0;
    // Lines are summed over all blocks, so one unwrapped paragraph counts 1 and a wrapped one at
    // least 2.
    for (QTextBlock block = item->document()->begin(); block.isValid(); block = block.next())
        count += block.layout()->lineCount();
    QCOMPARE(count > 1, wraps);
}

void CommentTextTest::longTextShowsItsStart()
{
    diagram_project project(QStringLiteral("long"));
    const model::comment_ptr comment = project.saveComment(QStringLiteral("Long"));
    QString text;
    // 1 << 20 is 1,048,576 letters, 16 times the shown limit. They cycle through a to z, so a cut
    // at the wrong place shows: the last visible letter has index 65,535, and 65,535 % 26 = 15
    // gives 'p'.
    text.reserve(1 << 20);
    for (int i = 0; i < (1 << 20); ++i)
        text += QChar(QLatin1Char('a' + i % 26));
    comment->setText(text);
    QVERIFY(!kz::dao::update(*comment).isValid());
    project.load();

    const view::comment_item *box = project.commentBox(QStringLiteral("Long"));
    QVERIFY(box);
    QCOMPARE(shownText(box), text.left(64 * 1024) + QChar(0x2026));
    QCOMPARE(box->getComment()->getText(), text);
    // A new object holding just the id is filled from the database, so the comparison covers the
    // stored text and not the copy in memory.
    model::comment stored(comment->getId());
    QVERIFY(!kz::dao::fetch_by_id(stored).isValid());
    QCOMPARE(stored.getText().size(), text.size());
    QCOMPARE(stored.getText(), text);
}

#include "comment_text_test.moc"
