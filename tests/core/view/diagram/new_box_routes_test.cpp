// A box inserted next to another with a relationship between them: its
// connector goes around the boxes, right after the save and after undo and
// redo of a move.
#include "diagram_project_fixture.h"
#include "entity_fixtures.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/undo_redo/undo_move_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/relationship_item.h"
#include "core/view/diagram/scene.h"
#include "support/test_registry.h"

#include <QTest>
#include <QUndoStack>

namespace {

using diagram_project_test::diagram_project;
using diagram_project_test::placeOf;
using diagram_project_test::routeFault;

} // namespace

class NewBoxRoutesTest : public QObject
{
    Q_OBJECT

private slots:
    void connectorGoesAroundBoxes_data();
    void connectorGoesAroundBoxes();
};

TVL_TEST_CLASS(NewBoxRoutesTest);

void NewBoxRoutesTest::connectorGoesAroundBoxes_data()
{
    QTest::addColumn<bool>("inverse");
    QTest::addColumn<int>("bookProperties");
    QTest::addColumn<bool>("bookDrawnNew");
    QTest::newRow("a relationship with its inverse") << true << 0 << false;
    QTest::newRow("a relationship without inverse") << false << 0 << false;
    // As a user draws it: a new project, Book with a few properties saved
    // from the editor, then Author beside it.
    QTest::newRow("both boxes new, Book with a few properties, inverse") << true << 4 << true;
    QTest::newRow("both boxes new, Book with a few properties, no inverse") << false << 4 << true;
}

void NewBoxRoutesTest::connectorGoesAroundBoxes()
{
    QFETCH(bool, inverse);
    QFETCH(int, bookProperties);
    QFETCH(bool, bookDrawnNew);
    diagram_project project(QStringLiteral("routes"));
    if (bookDrawnNew)
        project.load();
    const model::entity_ptr book = project.saveEntity(QStringLiteral("shop"), QStringLiteral("Book"));
    for (int i = 0; i < bookProperties; ++i)
        entity_test::addProperty(book, entity_test::plainProperty(QStringLiteral("field%1").arg(i), 0, i + 3));
    if (bookProperties > 0)
        QVERIFY(!book->kzSave(model::list_of_property_ptr(), nullptr).isValid());
    if (bookDrawnNew) {
        project.window->doInsertEntity(book);
        QCoreApplication::processEvents();
    } else {
        project.placeBox(book, 0.0, 0.0);
        project.load();
    }

    // The entity editor saves the new entity, then the window draws it.
    const model::entity_ptr author = project.saveEntity(QStringLiteral("shop"), QStringLiteral("Author"));
    project.saveRelation(author, QStringLiteral("books"), project.project()->getEntityById(book->getId()),
                         inverse);
    project.window->doInsertEntity(author);
    QCoreApplication::processEvents();
    view::entity_item *authorBox = project.entityBox(QStringLiteral("Author"));
    view::entity_item *bookBox = project.entityBox(QStringLiteral("Book"));
    QVERIFY(authorBox && bookBox);
    QVERIFY(!placeOf(authorBox).intersects(placeOf(bookBox)));
    QVERIFY(project.connector(QStringLiteral("Author"), QStringLiteral("Book")));
    QCOMPARE(routeFault(*project.scene()), QString());

    // A drag of the new box, then undo and redo of it.
    const QPointF before = authorBox->pos();
    const QPointF after = before + QPointF(0.0, 400.0);
    project.moveBox(authorBox, after.x(), after.y());
    QVERIFY(undo_redo::undo_move_item::createUndoCommand(authorBox, before, after, {}));
    QCOMPARE(routeFault(*project.scene()), QString());
    project.window->getUndoStack()->undo();
    QCoreApplication::processEvents();
    QCOMPARE(project.entityBox(QStringLiteral("Author"))->pos(), before);
    QCOMPARE(routeFault(*project.scene()), QString());
    project.window->getUndoStack()->redo();
    QCoreApplication::processEvents();
    QCOMPARE(project.entityBox(QStringLiteral("Author"))->pos(), after);
    QCOMPARE(routeFault(*project.scene()), QString());
}

#include "new_box_routes_test.moc"
