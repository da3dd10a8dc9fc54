// The item colour dialog: which keys each element edits, the first colour
// change making the element's own records (mouse hover derived), switching
// the override off, cancelled or unchanged choices, a refused save, the
// buttons, the preview and the help address.
#include "color_test_fixture.h"

#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/tools/help_manual.h"
#include "core/view/diagram/color_settings_by_item.h"
#include "core/view/diagram/color_settings_preview.h"
#include "support/recording_prompter.h"
#include "support/test_registry.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QUrl>

using view::color_settings;

namespace {

// The setting each test starts from: colour storage, a prompter that answers from a queue, and one
// entity. The members are built in the order given, so storage and prompter are in place when the
// constructor body runs. Tests create it before the dialog, which therefore goes away first.
struct item_dialog_case
{
    color_test::color_storage_project project;
    tvltest::recording_prompter prompter;
    model::entity_ptr entity = std::make_shared<model::entity>();

    // Entity 7 in namespace "b", which has its own "ENTITY_DEFAULT" and
    // "ENTITY_MOUSE_HOVER" records.
    item_dialog_case()
    {
        // The number 7 is what the entity's own records are found by later, as in
        // "ENTITY_DEFAULT|7", while the namespace "b" leads to the records it inherits.
        entity->setId(7);
        entity->setName(QStringLiteral("book"));
        entity->setNamespace(QStringLiteral("b"));
        auto entities = std::make_shared<model::list_of_entity>();
        entities->insert(7, entity);
        // This replaces the project's whole entity list, so entity 7 is the only one in it.
        context::ctx_project::getProject()->setListOfAllEntities(entities);
        // The colour (10, 20, 30) is the first colour of the namespace's normal record. The tests
        // below expect it on the contour button for as long as the entity has no record of its
        // own.
        color_test::storeOnly({color_test::testColorRecord(QStringLiteral("NAMESPACE"),
                                                           QStringLiteral("ENTITY_DEFAULT|b"), QColor(10, 20, 30)),
                               color_test::testColorRecord(QStringLiteral("NAMESPACE"),
                                                           QStringLiteral("ENTITY_MOUSE_HOVER|b"), QColor(1, 1, 1))});
        // The colour lists are set up only after the rows have been stored, so that they can
        // reflect them.
        color_settings::initListOfColorByProject(false);
    }
};

// Looks the button up by its object name, the only handle the tests have on the dialog's inner
// widgets. The result is null when no button has that name.
QPushButton *itemButton(QDialog &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

// setChecked alone emits toggled but not clicked, which a user's click would also send. The signal
// is therefore emitted by hand, after the new state is set, so that a slot reading the group sees
// the right value.
void clickItemGroup(QDialog &dialog, bool checked)
{
    auto *group = dialog.findChild<QGroupBox *>(QStringLiteral("m_grpColorItem"));
    group->setChecked(checked);
    emit group->clicked(checked);
}

} // namespace

class ColorSettingsByItemTest : public QObject
{
    Q_OBJECT

private slots:
    void keysByElement_data();
    void keysByElement();
    void firstChangeMakesOwnRecords();
    void overrideSwitchedOffShowsInherited();
    void nothingWrittenWithoutANewColour_data();
    void nothingWrittenWithoutANewColour();
    void refusedSaveKeepsTheButton();
    void previewAndHelp();
};

void ColorSettingsByItemTest::keysByElement_data()
{
    // The kind chooses the element given to the dialog: 0 an entity, 1 an enumeration, 2 a
    // comment, and 3 none at all. The two flags count only for entities.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("isAbstract");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("hover");
    // With both flags set, the abstract keys win over the read-only ones.
    QTest::newRow("abstract and read-only entity") << 0 << true << true << "ENTITY" << "ENTITY_ABSTRACT"
                                                   << "ENTITY_ABSTRACT_MOUSE_HOVER";
    QTest::newRow("read-only entity") << 0 << false << true << "ENTITY" << "ENTITY_READ_ONLY"
                                      << "ENTITY_READ_ONLY_MOUSE_HOVER";
    QTest::newRow("other entity") << 0 << false << false << "ENTITY" << "ENTITY_DEFAULT" << "ENTITY_MOUSE_HOVER";
    QTest::newRow("enumeration") << 1 << false << false << "ENUM" << "ENUM_DEFAULT" << "ENUM_MOUSE_HOVER";
    QTest::newRow("comment") << 2 << false << false << "COMMENT" << "COMMENT_DEFAULT" << "COMMENT_MOUSE_HOVER";
    // Without an element the level and both keys stay empty, and the test uses the empty level to
    // recognise this case.
    QTest::newRow("no element") << 3 << false << false << "" << "" << "";
}

// Checks the keys the dialog reports, then changes one colour and checks that the rows are written
// under exactly those keys.
void ColorSettingsByItemTest::keysByElement()
{
    QFETCH(int, kind);
    QFETCH(bool, isAbstract);
    QFETCH(bool, readOnly);
    QFETCH(QString, level);
    QFETCH(QString, normal);
    QFETCH(QString, hover);
    item_dialog_case fixture;
    view::color_settings_by_item dialog;
    if (kind == 0) {
        fixture.entity->setIsAbstract(isAbstract);
        fixture.entity->setIsReadOnly(readOnly);
        dialog.setEntity(fixture.entity);
    } else if (kind == 1) {
        // The enumeration is handed to the dialog alone and is not added to the project.
        auto enumeration = std::make_shared<model::enumeration>();
        enumeration->setId(4);
        dialog.setEnumeration(enumeration);
    } else if (kind == 2) {
        auto comment = std::make_shared<model::comment>();
        comment->setId(5);
        dialog.setComment(comment);
    }
    QCOMPARE(dialog.getColorLevel(), level);
    QCOMPARE(dialog.getColorDefault(), normal);
    QCOMPARE(dialog.getColorMouseHover(), hover);

    // An element's colours are edited with its override switched on. Without an element there is
    // nothing to switch on.
    if (!level.isEmpty())
        clickItemGroup(dialog, true);
    // The answer is queued before the click, because the click runs the colour chooser to its end
    // before it returns.
    fixture.prompter.colors.enqueue(QColor(0, 0, 255));
    itemButton(dialog, "m_btnItemColorContour")->click();
    if (level.isEmpty()) {
        // With no element the button must not even ask for a colour, so the queued answer stays
        // unused.
        QVERIFY(fixture.prompter.calls.isEmpty());
        return;
    }
    // Stored rows read as the level, a space, the key, "|" and the element's number. The read-only
    // entity gives "ENTITY ENTITY_READ_ONLY|7".
    const QString id = QString::number(dialog.getColorId());
    const QStringList rows = fixture.project.rows();
    QVERIFY2(rows.contains(level + ' ' + normal + '|' + id), qPrintable(rows.join(", ")));
    // One change of the normal colour has to produce the mouse-hover row too.
    QVERIFY2(rows.contains(level + ' ' + hover + '|' + id), qPrintable(rows.join(", ")));
}

// Follows the entity from inherited colours to records of its own, with the override switched on
// first and a single colour changed after that.
void ColorSettingsByItemTest::firstChangeMakesOwnRecords()
{
    item_dialog_case fixture;
    view::color_settings_by_item dialog;
    dialog.setEntity(fixture.entity);
    // The entity has no record yet, so the group is off and the button shows the colour of
    // namespace "b".
    QVERIFY(!dialog.findChild<QGroupBox *>(QStringLiteral("m_grpColorItem"))->isChecked());
    QCOMPARE(view::colorOfButton(itemButton(dialog, "m_btnItemColorContour")), QColor(10, 20, 30));

    clickItemGroup(dialog, true);
    // Switching the override on creates nothing by itself; the records come with the first new
    // colour. The 0L matches the type of count(), as QCOMPARE wants both sides to be of one type.
    QCOMPARE(color_settings::m_lstColorByEntity.count(), 0L);
    QVERIFY(!dialog.hasChanged());

    fixture.prompter.colors.enqueue(QColor(255, 0, 0));
    itemButton(dialog, "m_btnItemColorText")->click();

    QVERIFY(dialog.hasChanged());
    const auto own = color_settings::getColorByEntity(QStringLiteral("ENTITY_DEFAULT"), 7);
    const auto hover = color_settings::getColorByEntity(QStringLiteral("ENTITY_MOUSE_HOVER"), 7);
    QCOMPARE(own->getColorLevel(), QStringLiteral("ENTITY"));
    // Only the text colour was chosen. The contour is carried over from the inherited record, so
    // the box keeps its look apart from the text.
    QCOMPARE(own->getColor1(), QColor(10, 20, 30));
    QCOMPARE(own->getFontColor(), QColor(255, 0, 0));
    QCOMPARE(hover->getColorLevel(), QStringLiteral("ENTITY"));
    // The hover contour is the normal one darkened: a factor of 150 divides the brightness by 1.5,
    // so the highest component falls from 30 to 20. It does not come from the namespace's own
    // hover record, whose first colour is (1, 1, 1).
    QCOMPARE(hover->getColor1(), QColor(10, 20, 30).darker(150));
    // The third colour and the font colour are taken over from the normal record without
    // darkening.
    QCOMPARE(hover->getColor3(), own->getColor3());
    QCOMPARE(hover->getFontColor(), QColor(255, 0, 0));
    QVERIFY(fixture.project.rows().contains(QStringLiteral("ENTITY ENTITY_DEFAULT|7")));
    QVERIFY(fixture.project.rows().contains(QStringLiteral("ENTITY ENTITY_MOUSE_HOVER|7")));
    QCOMPARE(itemButton(dialog, "m_btnItemColorText")->styleSheet(),
             QStringLiteral("QPushButton{background-color:#ff0000}"));
    // The inherited record must stay as it was. If the dialog changed it instead of a copy, the
    // red would show up here and in other elements of the namespace.
    QCOMPARE(color_settings::getColorByNamespace(QStringLiteral("ENTITY_DEFAULT"), QStringLiteral("b"))->getFontColor(),
             QColor(0, 0, 0));
}

void ColorSettingsByItemTest::overrideSwitchedOffShowsInherited()
{
    item_dialog_case fixture;
    view::color_settings_by_item dialog;
    dialog.setEntity(fixture.entity);
    clickItemGroup(dialog, true);
    // Gives the entity records of its own, so that there is something to remove.
    fixture.prompter.colors.enqueue(QColor(0, 0, 255));
    itemButton(dialog, "m_btnItemColorContour")->click();
    // Setting the same entity again makes the dialog start afresh: the group is now on because own
    // records exist, and the earlier change no longer counts.
    dialog.setEntity(fixture.entity);
    QVERIFY(dialog.findChild<QGroupBox *>(QStringLiteral("m_grpColorItem"))->isChecked());
    QVERIFY(!dialog.hasChanged());

    // Switching the group off is itself a change. It removes the entity's records from memory as
    // well as from the database, without any further button.
    clickItemGroup(dialog, false);

    QVERIFY(dialog.hasChanged());
    QCOMPARE(color_settings::m_lstColorByEntity.count(), 0L);
    QVERIFY(!fixture.project.rows().contains(QStringLiteral("ENTITY ENTITY_DEFAULT|7")));
    // With its own record gone, the entity shows the colour of its namespace again.
    QCOMPARE(view::colorOfButton(itemButton(dialog, "m_btnItemColorContour")), QColor(10, 20, 30));
    QVERIFY(!dialog.findChild<QGroupBox *>(QStringLiteral("m_grpColorItem"))->isChecked());
}

void ColorSettingsByItemTest::nothingWrittenWithoutANewColour_data()
{
    QTest::addColumn<QColor>("answer");
    // A default-built QColor is invalid, which is how a cancelled colour choice is reported.
    QTest::newRow("cancelled chooser") << QColor();
    // This is the contour inherited from namespace "b", so choosing it changes nothing and must
    // not create records of the entity's own.
    QTest::newRow("the colour the button shows") << QColor(10, 20, 30);
}

void ColorSettingsByItemTest::nothingWrittenWithoutANewColour()
{
    QFETCH(QColor, answer);
    item_dialog_case fixture;
    view::color_settings_by_item dialog;
    dialog.setEntity(fixture.entity);
    clickItemGroup(dialog, true);
    // The rows are noted after the override is switched on, so the later comparison concerns the
    // colour choice alone.
    const QStringList before = fixture.project.rows();
    fixture.prompter.colors.enqueue(answer);

    itemButton(dialog, "m_btnItemColorContour")->click();

    // The chooser was asked once. This shows that the answer was turned down, and not that the
    // click had no effect.
    QCOMPARE(fixture.prompter.calls.size(), 1);
    QVERIFY(!dialog.hasChanged());
    QCOMPARE(fixture.project.rows(), before);
    QCOMPARE(color_settings::m_lstColorByEntity.count(), 0L);
}

void ColorSettingsByItemTest::refusedSaveKeepsTheButton()
{
    item_dialog_case fixture;
    // From here on the trigger aborts each insert into the colour table. It is created after the
    // fixture, whose own two rows could not be stored otherwise.
    QVERIFY(fixture.project.exec(QStringLiteral("CREATE TRIGGER no_color_insert BEFORE INSERT ON t_view_color_settings "
                                                "BEGIN SELECT RAISE(ABORT, 'colours are frozen'); END")));
    view::color_settings_by_item dialog;
    dialog.setEntity(fixture.entity);
    clickItemGroup(dialog, true);
    fixture.prompter.colors.enqueue(QColor(0, 0, 255));

    itemButton(dialog, "m_btnItemColorContour")->click();

    // The refusal must reach the user as one warning that holds the dialog's own heading and the
    // database's reason.
    const QStringList warnings = fixture.prompter.texts(QStringLiteral("warning"));
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().startsWith(QStringLiteral("Error saving item colors :\n")), qPrintable(warnings.first()));
    QVERIFY(warnings.first().contains(QStringLiteral("colours are frozen")));
    // The failed save leaves no trace: the dialog counts as unchanged, the button shows the
    // inherited colour again, and the table holds just the two rows of the fixture.
    QVERIFY(!dialog.hasChanged());
    QCOMPARE(view::colorOfButton(itemButton(dialog, "m_btnItemColorContour")), QColor(10, 20, 30));
    QCOMPARE(fixture.project.rows().size(), 2);
}

void ColorSettingsByItemTest::previewAndHelp()
{
    item_dialog_case fixture;
    view::color_settings_by_item dialog;
    dialog.setEntity(fixture.entity);
    dialog.resize(420, 260);
    // The dialog is shown and exposed before the grab, so that its layout has given the preview
    // its final size.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // This search runs before the second preview is created with the same dialog as parent, so it
    // can only find the dialog's own.
    auto *preview = dialog.findChild<view::color_settings_preview *>();
    QVERIFY(preview);
    const QImage image = preview->grab().toImage();
    QCOMPARE(preview->toolTip(), QStringLiteral("Item color preview"));
    // The pixel one below the top edge, halfway across, lies on the contour of the previewed box
    // and must have the contour colour exactly.
    QCOMPARE(QColor(image.pixel(image.width() / 2, 1)), QColor(10, 20, 30));

    // A preview without settings paints no box: the place where the contour would be and the
    // middle of the 60 by 40 picture have the same colour. Declared after the dialog, it is
    // destroyed first and leaves the dialog's children, so it is not deleted twice.
    view::color_settings_preview blank(&dialog, color_settings::color_settings_ptr());
    blank.resize(60, 40);
    const QImage empty = blank.grab().toImage();
    QCOMPARE(empty.pixel(30, 1), empty.pixel(30, 20));
    QVERIFY(blank.toolTip().isEmpty());

    QList<QUrl> opened;
    // The opener collects the addresses, so no browser starts during the test.
    tools::help_manual::setUrlOpener([&opened](const QUrl &url) { opened << url; });
    QTest::keyClick(&dialog, Qt::Key_F1);
    itemButton(dialog, "m_btnHelpManual")->click();
    // The lambda refers to the local list `opened`, so it must be replaced before the function
    // ends. The default-built opener takes its place.
    tools::help_manual::setUrlOpener(tools::help_manual::type_url_opener());
    // F1 and the help button each open the manual once.
    QCOMPARE(opened.size(), 2);
    QVERIFY(opened.first().toString().endsWith(QStringLiteral("#color_settings_by_item")));
}

TVL_TEST_CLASS(ColorSettingsByItemTest);

#include "color_settings_by_item_test.moc"
