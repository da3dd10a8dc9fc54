// The sample project that the build makes (the README opens it): a small
// model with every kind of element, its boxes at stored places apart from
// each other, and a batch print that shows every box as it is drawn.

#include "batch_program.h"
#include "box_image.h"
#include "context_fixtures.h"
#include "main_wnd_fixture.h"

#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/plugin/accepted_guids.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/diagram/scene.h"
#include "support/test_registry.h"
#include "tests/support/main_wnd_internals.h"

#include <QImage>
#include <QSet>
#include <QtTest>

namespace {

// Every box of the scene.
QList<view::base_item *> boxesOf(const view::scene &diagram)
{
    // The three lists are flattened in a fixed order of entities, enumerations and comments, and
    // the pointers come without ownership. They stay valid only while the scene lives, so nobody
    // may keep them past cleanup().
    QList<view::base_item *> boxes;
    for (const auto &each : diagram.getListOfEntityItems())
        boxes.append(each.second);
    for (const auto &each : diagram.getListOfEnumerationItems())
        boxes.append(each.second);
    for (const auto &each : diagram.getListOfCommentItems())
        boxes.append(each.second);
    return boxes;
}

} // namespace

// The program is installed once for the class, while project path, installation and window are
// made anew before each test function. A test may therefore change its project without the next
// one working in the same window.
class SampleShopTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void holdsEveryKindOfElement();
    void boxesStoredApart();
    void batchPrintShowsEveryBox();

private:
    // Reads the scene through the window, so it may be called only between init() and cleanup().
    view::scene *scene() const { return view::main_wnd_internals::of(*m_window)->m_pScene; }

    tvltest::batch_program m_program;
    QString m_project;
    // Declared before the window because members are destroyed in reverse order, which lets the
    // window go first even if cleanup() did not run.
    std::unique_ptr<main_wnd_test::installation> m_installation;
    std::unique_ptr<view::main_wnd> m_window;
};

TVL_TEST_CLASS(SampleShopTest);

void SampleShopTest::initTestCase()
{
    // A failure here makes Qt Test skip the test functions of the class, so none of them runs
    // without an installed program.
    QVERIFY(m_program.install(QStringLiteral(TVL_PROGRAM_FILE), QStringLiteral(TVL_LIBRARY_DIR),
                              {QStringLiteral(PRINTER_PLUGIN_FILE)}));
}

void SampleShopTest::init()
{
    m_project = m_program.copyProject(QStringLiteral(TVL_SAMPLE_FILE));
    QVERIFY(!m_project.isEmpty());
    // The installation has to stand before the window is made, and cleanup() takes the two down in
    // the opposite order.
    m_installation = std::make_unique<main_wnd_test::installation>();
    m_window = main_wnd_test::newWindow();
    m_window->doLoadProject(m_project);
    // Loading reports nothing here, so the project pointer is the proof that it worked. The tests
    // dereference it without a check of their own.
    QVERIFY(view::main_wnd_test_access::project(*m_window));
}

void SampleShopTest::cleanup()
{
    m_window.reset();
    m_installation.reset();
}

void SampleShopTest::holdsEveryKindOfElement()
{
    const model::project_ptr project = view::main_wnd_test_access::project(*m_window);
    // The sets gather distinct values over the whole model and are compared after the loop, so the
    // order of entities does not matter. The names of derived entities go to a list instead, where
    // a second one would show up even under the same name.
    QSet<QString> namespaces;
    QSet<int> kinds;
    QSet<QString> memberTypes;
    QSet<QString> usedEnumerations;
    QStringList derived;
    bool inverseOfOneToMany = false;
    for (const auto &pair : *project->getListOfAllEntities()) {
        const model::entity_ptr entity = pair.second;
        namespaces.insert(entity->getNamespace());
        if (entity->getParent())
            derived.append(entity->getName());
        for (const auto &each : *entity->getListOfPropertyHelper(true)) {
            const model::property_ptr property = each.second;
            // A property is counted under one heading: relation first, then enumeration, then
            // primitive type. The type beneath a relation thus never adds to the primitive types
            // counted below.
            if (const model::relationship_ptr relation = property->getRelation()) {
                kinds.insert(relation->getType());
                // One one-to-many relation with its inverse set is enough; others may lack it.
                if (relation->getType() == model::relationship::one_to_many && relation->getInverse())
                    inverseOfOneToMany = true;
            } else if (const model::enumeration_ptr used = property->getType()->getEnumeration()) {
                usedEnumerations.insert(used->getKey());
            } else {
                memberTypes.insert(property->getType()->getPrimitiveType());
            }
        }
    }
    // Entities, comments and primitive types have lower bounds, so the sample may grow there.
    // Namespaces, derived entities, relationship kinds and enumerations are compared exactly, and
    // a change to them in the sample needs a change here.
    QVERIFY(project->getListOfAllEntities()->count() >= 6);
    QCOMPARE(namespaces, QSet<QString>({QStringLiteral("shop"), QStringLiteral("catalog")}));
    QCOMPARE(derived, QStringList({QStringLiteral("Book")}));
    QCOMPARE(kinds, QSet<int>({model::relationship::one_to_one, model::relationship::one_to_many,
                               model::relationship::many_to_one, model::relationship::many_to_many}));
    QVERIFY(inverseOfOneToMany);
    // The literal is a long because QCOMPARE wants the same type on both sides.
    QCOMPARE(project->getListOfAllEnums()->count(), 2L);
    // Two distinct keys in use, with two enumerations in the project, mean that neither
    // enumeration is there without a property that uses it.
    QCOMPARE(usedEnumerations.size(), 2);
    QVERIFY(project->getListOfAllComments()->count() >= 1);
    QVERIFY2(memberTypes.size() >= 8, qPrintable(QStringList(memberTypes.values()).join(QLatin1Char(' '))));
}

void SampleShopTest::boxesStoredApart()
{
    const QList<view::base_item *> boxes = boxesOf(*scene());
    const context_test::file_probe probe(m_project);
    // The total is compared as well as the single keys below, because it finds rows without a box:
    // with 9 boxes and one stray row, every box still has its row but the sum is 10.
    long stored = 0;
    for (const char *table : {"t_view_entity_item", "t_view_enumeration_item", "t_view_comment_item"})
        stored += probe.value(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table)).toLongLong();
    QCOMPARE(stored, long(boxes.size()));
    for (const view::base_item *box : boxes) {
        // What is neither entity nor enumeration must be a comment, since boxesOf() gathers just
        // these three kinds.
        const QString table = box->type() == view::base_item::entityItemType ? QStringLiteral("t_view_entity_item")
                              : box->type() == view::base_item::enumerationItemType
                                  ? QStringLiteral("t_view_enumeration_item")
                                  : QStringLiteral("t_view_comment_item");
        // Exactly one row is wanted: 0 would mean a box with no stored place, 2 a key stored
        // twice.
        QCOMPARE(probe.value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE key = '%2'").arg(table, box->getKey()))
                     .toInt(),
                 1);
    }
    // Starting j after i tests each pair once and never a box against itself, so 4 boxes give 6
    // checks. Rectangles that merely touch at an edge do not intersect for Qt and pass.
    for (int i = 0; i < boxes.size(); ++i)
        for (int j = i + 1; j < boxes.size(); ++j)
            QVERIFY2(!boxes.at(i)->sceneBoundingRect().intersects(boxes.at(j)->sceneBoundingRect()),
                     qPrintable(boxes.at(i)->getItemName() + QStringLiteral(" covers ")
                                + boxes.at(j)->getItemName()));
}

void SampleShopTest::batchPrintShowsEveryBox()
{
    {
        // The inner block ends the probe before the program is started on the same project file.
        const context_test::file_probe probe(m_project);
        // Each string carries the key and the value with the quotes between them. Put into '%2',
        // PRINTER_PNG','1 turns the statement's two placeholders into three values: the GUID,
        // 'PRINTER_PNG' and '1'.
        for (const QString &row : {QStringLiteral("PRINTER_PNG','1"), QStringLiteral("PRINTER_PDF','0"),
                                   QStringLiteral("PRINTER_PNG_FILE_PATH','out")})
            QVERIFY(probe.exec(QStringLiteral("INSERT INTO t_plugin_params (plugin_guid, param_key, param_value) "
                                              "VALUES ('%1', '%2')")
                                   .arg(QString::fromLatin1(plugin::guid::printer), row)));
    }
    // The stored path is the bare word out, and the image is looked for beside the project file,
    // not in the work folder handed to the run.
    const QDir out(QFileInfo(m_project).dir().filePath(QStringLiteral("out")));
    QVERIFY(QDir().mkpath(out.path()));
    const tvltest::program_run done =
        m_program.run({QStringLiteral("--no_gui"), QStringLiteral("--project=") + m_project,
                       QStringLiteral("--plugin=TvlPrinter")},
                      m_program.folder(QStringLiteral("work")));
    // The exit status means something only once the run has ended, hence this check comes first.
    QVERIFY(done.finished);
    QVERIFY2(done.status == 0, qPrintable(done.errors));
    // A missing or unreadable file gives a null image, which survives the conversion and is caught
    // next. The fixed pixel format leaves out the alpha channel.
    const QImage print = QImage(out.filePath(QStringLiteral("shop.png"))).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!print.isNull());

    // Pixel (0, 0) of the print is the top left of the scene, at one pixel per scene unit. With an
    // origin of (-50, -20), a box at (100, 30) is looked for at (150, 50).
    const QPointF origin = scene()->sceneRect().topLeft();
    for (const view::base_item *box : boxesOf(*scene())) {
        const QRectF inside = box_image_test::insideOf(box).translated(-origin);
        // Rounding to whole pixels can move the cut by a fraction, so a margin of one pixel is
        // added on every side: 100 by 40 becomes 102 by 42.
        const QImage shown = print.copy(QRect(inside.topLeft().toPoint(), inside.size().toSize())
                                            .adjusted(-1, -1, 1, 1));
        const double share = box_image_test::leastDifferingShare(box_image_test::drawnAlone(box), shown);
        // The share is a fraction, and the message turns it into a percentage: 0.034 fails the
        // limit and is shown as 3.4%.
        QVERIFY2(share < 0.02, qPrintable(QStringLiteral("box '%1': %2% of its pixels differ")
                                              .arg(box->getItemName())
                                              .arg(share * 100.0, 0, 'f', 1)));
    }
}

#include "sample_shop_test.moc"
