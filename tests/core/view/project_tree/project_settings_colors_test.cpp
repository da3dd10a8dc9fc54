// The Colors tab of the project settings: buttons painted from the
// project-level records, a picked colour saved with its mouse-hover record
// derived, choices that change nothing, refused saves, the restore of the
// built-in colours and the namespace colour dialog.
#include "../diagram/color_test_fixture.h"

#include "core/view/diagram/color_settings_preview.h"
#include "core/view/project_tree/project_settings.h"
#include "support/recording_prompter.h"
#include "support/test_registry.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using view::color_settings;

namespace {

// An open project file holding the built-in project colours only.
struct colors_tab_case
{
    // Constructed before the body below runs, so a project file is open when the colours are
    // saved.
    color_test::color_storage_project project;
    tvltest::recording_prompter prompter;

    // The colour lists are shared by the whole process, so records left by an earlier test are
    // cleared before the built-in ones are created and saved. Build the fixture before the dialog,
    // which paints its buttons from these lists in its constructor.
    colors_tab_case()
    {
        color_test::clearAllColorLists();
        color_settings::initListOfColorByProject(false);
        const QSqlError error = color_settings::saveAll();
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
    }
};

QPushButton *colorsTabButton(QDialog &dialog, const QString &name)
{
    return dialog.findChild<QPushButton *>(name);
}

// The project-level record of the key as the project file holds it.
color_settings::color_settings_ptr storedProjectColor(const QString &key)
{
    // The lists are emptied and fetched again, so the record can only come from the file. This
    // also replaces what was in memory: a later getColorByProject() in the same test sees the
    // stored records. A failed fetch gives null, which colorsText turns into "none".
    color_test::clearAllColorLists();
    const QSqlError error = color_settings::fetchAll();
    return error.isValid() ? nullptr : color_settings::getColorByProject(key);
}

// "contour gradient-left gradient-right text" of a record.
QString colorsText(const color_settings::color_settings_ptr &record)
{
    if (!record)
        return QStringLiteral("none");
    // The order follows the tab's buttons and not the getters' numbers: colour 3 is the left end
    // of the gradient and colour 2 the right end. The built-in ENTITY_DEFAULT record, with contour
    // (120, 120, 235), reads "#7878eb #ffffff #c8c8ff #000000".
    return QStringList{record->getColor1().name(), record->getColor3().name(),
                       record->getColor2().name(), record->getFontColor().name()}
        .join(QLatin1Char(' '));
}

// Refuses each INSERT into the colour table from now on, with a text the warning can be searched
// for. Call it after the fixture has saved its colours, or that save fails as well. Returns
// whether the trigger could be created.
bool refuseColorWrites(const color_test::color_storage_project &project)
{
    return project.exec(QStringLiteral("CREATE TRIGGER refuse_colors BEFORE INSERT ON t_view_color_settings "
                                       "BEGIN SELECT RAISE(ABORT, 'colours are frozen'); END"));
}

} // namespace

// Most checks look at three places that can differ: the colour painted on a button, the record in
// memory and the record in the project file.
class ProjectSettingsColorsTest : public QObject
{
    Q_OBJECT

private slots:
    void buttonsShowTheProjectColors_data();
    void buttonsShowTheProjectColors();
    void pickedColorIsStored_data();
    void pickedColorIsStored();
    void refusedSave();
    void restoreDefaultColors();
    void refusedRestore();
    void colorsByNamespace_data();
    void colorsByNamespace();
    void withoutProjectTheButtonsDoNothing();
};

// The expected values are the built-in project colours, which the fixture has just saved. The rows
// take samples from each group of buttons: entity, abstract entity, read-only entity, enumeration
// and comment.
void ProjectSettingsColorsTest::buttonsShowTheProjectColors_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QColor>("color");

    QTest::newRow("entity contour") << "m_btnEntityColorContour" << QColor(120, 120, 235);
    QTest::newRow("entity gradient left") << "m_btnEntityColorGradientLeft" << QColor(Qt::white);
    QTest::newRow("entity gradient right") << "m_btnEntityColorGradientRight" << QColor(200, 200, 255);
    QTest::newRow("entity text") << "m_btnEntityColorText" << QColor(Qt::black);
    QTest::newRow("abstract entity contour") << "m_btnEntityAbstractColorContour" << QColor(120, 235, 120);
    QTest::newRow("read-only entity gradient right")
        << "m_btnEntityReadOnlyColorGradientRight" << QColor(235, 235, 235);
    QTest::newRow("enumeration contour") << "m_btnEnumColorContour" << QColor(200, 100, 200);
    QTest::newRow("comment contour") << "m_btnCommentColorContour" << QColor(255, 255, 0);
    QTest::newRow("comment gradient right") << "m_btnCommentColorGradientRight" << QColor(255, 255, 180);
}

void ProjectSettingsColorsTest::buttonsShowTheProjectColors()
{
    QFETCH(QString, button);
    QFETCH(QColor, color);
    colors_tab_case fixture;

    view::project_settings dialog;

    QPushButton *shown = colorsTabButton(dialog, button);
    QCOMPARE(view::colorOfButton(shown), color);
    // The style sheet is compared in full, since it is what paints the button: for the entity
    // contour "QPushButton{background-color:#7878eb}".
    QCOMPARE(shown->styleSheet(), QStringLiteral("QPushButton{background-color:%1}").arg(color.name()));
    // Painting the buttons must not count as a change.
    QVERIFY(!dialog.getNeedToReloadProject());
}

void ProjectSettingsColorsTest::pickedColorIsStored_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QColor>("picked");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored"); // the record, as colorsText gives it
    QTest::addColumn<QString>("hoverKey");
    QTest::addColumn<QString>("storedHover");

    // darker(150) divides the brightness by 1.5: blue 255 becomes 170, so #0000ff gives #0000aa.
    // The same rule gives the other hover contours that are expected after a change.
    const QString darkerBlue = QColor(0, 0, 255).darker(150).name();
    const QString darkerDefault = QColor(120, 120, 235).darker(150).name();
    QTest::newRow("entity contour: stored, the hover contour darkened from it")
        << "m_btnEntityColorContour" << QColor(0, 0, 255) << "ENTITY_DEFAULT"
        << "#0000ff #ffffff #c8c8ff #000000" << "ENTITY_MOUSE_HOVER"
        << darkerBlue + " #ffffff #c8c8ff #000000";
    // Although only the text changes, the hover contour does too: the built-in #3232ff is replaced
    // by the entity contour darkened, because the whole hover record is derived again.
    QTest::newRow("entity text only: the hover record rewritten from the entity record")
        << "m_btnEntityColorText" << QColor(255, 0, 0) << "ENTITY_DEFAULT"
        << "#7878eb #ffffff #c8c8ff #ff0000" << "ENTITY_MOUSE_HOVER"
        << darkerDefault + " #ffffff #c8c8ff #ff0000";
    // The gradient and the text are copied to the hover record as they are; only the contour is
    // darkened, here from yellow.
    QTest::newRow("comment gradient right, its hover record follows")
        << "m_btnCommentColorGradientRight" << QColor(1, 2, 3) << "COMMENT_DEFAULT"
        << "#ffff00 #ffffff #010203 #000000" << "COMMENT_MOUSE_HOVER"
        << QColor(255, 255, 0).darker(150).name() + " #ffffff #010203 #000000";
    QTest::newRow("read-only entity gradient left")
        << "m_btnEntityReadOnlyColorGradientLeft" << QColor(9, 9, 9) << "ENTITY_READ_ONLY"
        << "#d2d2d2 #090909 #ebebeb #000000" << "ENTITY_READ_ONLY_MOUSE_HOVER"
        << QColor(210, 210, 210).darker(150).name() + " #090909 #ebebeb #000000";
    // An invalid QColor is what a cancelled chooser returns. The hover contour remains the
    // built-in #3232ff, which shows that the hover record was not derived again.
    QTest::newRow("cancelled chooser: nothing stored, no reload")
        << "m_btnEntityColorContour" << QColor() << "ENTITY_DEFAULT"
        << "#7878eb #ffffff #c8c8ff #000000" << "ENTITY_MOUSE_HOVER"
        << "#3232ff #ffffff #c8c8ff #000000";
    // Picking the current colour is treated like a cancel: the hover contour keeps its built-in
    // value.
    QTest::newRow("the colour already shown: nothing stored, no reload")
        << "m_btnEnumColorContour" << QColor(200, 100, 200) << "ENUM_DEFAULT"
        << "#c864c8 #ffffff #ffd2ff #000000" << "ENUM_MOUSE_HOVER"
        << "#963296 #ffffff #ffd2ff #000000";
}

void ProjectSettingsColorsTest::pickedColorIsStored()
{
    QFETCH(QString, button);
    QFETCH(QColor, picked);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, hoverKey);
    QFETCH(QString, storedHover);
    colors_tab_case fixture;
    view::project_settings dialog;
    QPushButton *clicked = colorsTabButton(dialog, button);
    // Read before the click, since the expected outcome depends on whether the pick differs from
    // it.
    const QColor before = view::colorOfButton(clicked);
    // The click opens the chooser and waits for its answer, so the colour has to be in the queue
    // already.
    fixture.prompter.colors.enqueue(picked);

    clicked->click();

    // Both rows that change nothing end up false here: QColor() is not valid, and (200, 100, 200)
    // equals the enumeration contour already shown.
    const bool changed = picked.isValid() && picked != before;
    QCOMPARE(fixture.prompter.texts(QStringLiteral("color")).size(), 1);
    QCOMPARE(view::colorOfButton(clicked), changed ? picked : before);
    QCOMPARE(dialog.getNeedToReloadProject(), changed);
    // Both records are read again from the file, so a pick that was only kept in memory would not
    // match.
    QCOMPARE(colorsText(storedProjectColor(key)), stored);
    QCOMPARE(colorsText(storedProjectColor(hoverKey)), storedHover);
    QCOMPARE(fixture.prompter.texts(QStringLiteral("warning")).size(), 0);
}

void ProjectSettingsColorsTest::refusedSave()
{
    colors_tab_case fixture;
    view::project_settings dialog;
    // Set after the fixture's own save, and after the dialog has been built, so the save started
    // by the pick is the one refused.
    QVERIFY(refuseColorWrites(fixture.project));
    QPushButton *contour = colorsTabButton(dialog, QStringLiteral("m_btnEntityColorContour"));
    fixture.prompter.colors.enqueue(QColor(0, 0, 255));

    contour->click();

    const QStringList warnings = fixture.prompter.texts(QStringLiteral("warning"));
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().startsWith(QStringLiteral("Error saving project colors :\n")),
             qPrintable(warnings.first()));
    QVERIFY(warnings.first().contains(QStringLiteral("colours are frozen")));
    // The button goes back to the stored colour and no reload is asked for.
    QCOMPARE(view::colorOfButton(contour), QColor(120, 120, 235));
    QVERIFY(!dialog.getNeedToReloadProject());
    // The record in memory keeps the colour that could not be stored.
    QCOMPARE(color_settings::getColorByProject(QStringLiteral("ENTITY_DEFAULT"))->getColor1(), QColor(0, 0, 255));
}

void ProjectSettingsColorsTest::restoreDefaultColors()
{
    colors_tab_case fixture;
    // A record of the same key at namespace level, added so that the restore has something it must
    // leave alone.
    color_settings::insertOrUpdateColor(
        color_test::testColorRecord(QStringLiteral("NAMESPACE"), QStringLiteral("ENTITY_DEFAULT|shop")));
    view::project_settings dialog;
    QPushButton *contour = colorsTabButton(dialog, QStringLiteral("m_btnEntityColorContour"));
    fixture.prompter.colors.enqueue(QColor(0, 0, 255));
    contour->click();
    // Makes sure that the contour really differs from the built-in colour before it is restored.
    QCOMPARE(view::colorOfButton(contour), QColor(0, 0, 255));

    colorsTabButton(dialog, QStringLiteral("m_btnDefaultColors"))->click();

    QCOMPARE(view::colorOfButton(contour), QColor(120, 120, 235));
    // The other three entity buttons are checked too, since the restore sets whole records and not
    // only the changed contour.
    QCOMPARE(view::colorOfButton(colorsTabButton(dialog, QStringLiteral("m_btnEntityColorGradientLeft"))),
             QColor(Qt::white));
    QCOMPARE(view::colorOfButton(colorsTabButton(dialog, QStringLiteral("m_btnEntityColorGradientRight"))),
             QColor(200, 200, 255));
    QCOMPARE(view::colorOfButton(colorsTabButton(dialog, QStringLiteral("m_btnEntityColorText"))),
             QColor(Qt::black));
    // The pick had already raised this request, and the restore leaves it raised.
    QVERIFY(dialog.getNeedToReloadProject());
    QCOMPARE(colorsText(storedProjectColor(QStringLiteral("ENTITY_DEFAULT"))),
             QStringLiteral("#7878eb #ffffff #c8c8ff #000000"));
    // storedProjectColor has just filled the lists from the file, so this is the stored hover
    // record as well. It is back at the built-in #3232ff and not at a darkened entity contour.
    QCOMPARE(colorsText(color_settings::getColorByProject(QStringLiteral("ENTITY_MOUSE_HOVER"))),
             QStringLiteral("#3232ff #ffffff #c8c8ff #000000"));
    // The namespace's own colours stay.
    QVERIFY(fixture.project.rows().contains(QStringLiteral("NAMESPACE ENTITY_DEFAULT|shop")));
    QCOMPARE(fixture.prompter.texts(QStringLiteral("warning")).size(), 0);
}

void ProjectSettingsColorsTest::refusedRestore()
{
    colors_tab_case fixture;
    // Changed in memory only and before the dialog is built, so the button starts out blue. A blue
    // button at the end then means that the refused restore did not repaint it.
    color_settings::getColorByProject(QStringLiteral("ENTITY_DEFAULT"))->setColor1(QColor(0, 0, 255));
    view::project_settings dialog;
    QVERIFY(refuseColorWrites(fixture.project));

    colorsTabButton(dialog, QStringLiteral("m_btnDefaultColors"))->click();

    const QStringList warnings = fixture.prompter.texts(QStringLiteral("warning"));
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().startsWith(QStringLiteral("Error restoring project colors :\n")),
             qPrintable(warnings.first()));
    // The colours shown before the attempt stay, where the built-in contour would be (120, 120,
    // 235).
    QCOMPARE(view::colorOfButton(colorsTabButton(dialog, QStringLiteral("m_btnEntityColorContour"))),
             QColor(0, 0, 255));
    QVERIFY(!dialog.getNeedToReloadProject());
}

void ProjectSettingsColorsTest::colorsByNamespace_data()
{
    QTest::addColumn<QColor>("picked");
    QTest::addColumn<bool>("reload");

    QTest::newRow("a colour saved for a namespace: the project is reloaded") << QColor(0, 0, 255) << true;
    QTest::newRow("closed without a change: no reload") << QColor() << false;
}

void ProjectSettingsColorsTest::colorsByNamespace()
{
    QFETCH(QColor, picked);
    QFETCH(bool, reload);
    colors_tab_case fixture;
    // The entity gives the project a namespace, "shop", for the namespace dialog to list.
    QVERIFY(fixture.project.exec(QStringLiteral("INSERT INTO t_entity (namespace, name) VALUES ('shop', 'book')")));
    view::project_settings dialog;
    fixture.prompter.colors.enqueue(picked);
    // The prompter runs this on the dialog it is given in place of a modal loop, so it has to be
    // set before the button is clicked.
    fixture.prompter.dialogActions = [](QDialog *shown) {
        auto *list = shown->findChild<QListWidget *>(QStringLiteral("m_lstNamespace"));
        // Selects the last entry of the list, counted from its end so that entries before it do
        // not matter.
        list->setCurrentRow(list->count() - 1);
        // The namespace takes entity colours of its own, then a contour.
        auto *group = shown->findChild<QGroupBox *>(QStringLiteral("m_grpColorEntity"));
        // setChecked() emits toggled() but not clicked(), so the signal a user's click would send
        // is emitted by hand.
        group->setChecked(true);
        emit group->clicked(true);
        // This click takes the queued colour: blue is saved for the namespace, while QColor()
        // cancels the chooser. In that second case the group box has been checked all the same,
        // and that alone asks for no reload.
        shown->findChild<QPushButton *>(QStringLiteral("m_btnEntityColorContour"))->click();
    };

    colorsTabButton(dialog, QStringLiteral("m_btnColorsByNamespace"))->click();

    // Shows that the nested dialog was really run, without which the "no reload" row would pass
    // for nothing.
    QCOMPARE(fixture.prompter.texts(QStringLiteral("execDialog")).size(), 1);
    QCOMPARE(dialog.getNeedToReloadProject(), reload);
    // The project level is not changed by that dialog.
    QCOMPARE(view::colorOfButton(colorsTabButton(dialog, QStringLiteral("m_btnEntityColorContour"))),
             QColor(120, 120, 235));
}

void ProjectSettingsColorsTest::withoutProjectTheButtonsDoNothing()
{
    tvltest::recording_prompter prompter;
    context_test::app_data_dir data;
    // Leaves no current project. The fixture of the other tests cannot be used here because it
    // opens one.
    context_test::restartContexts();
    view::project_settings dialog;
    // A colour is ready, so a chooser opened by mistake would be recorded and would change the
    // button.
    prompter.colors.enqueue(QColor(0, 0, 255));

    colorsTabButton(dialog, QStringLiteral("m_btnEntityColorContour"))->click();
    colorsTabButton(dialog, QStringLiteral("m_btnDefaultColors"))->click();
    colorsTabButton(dialog, QStringLiteral("m_btnColorsByNamespace"))->click();

    // An empty record covers all three buttons at once: no chooser, no nested dialog and no
    // warning.
    QCOMPARE(prompter.calls.size(), 0);
    QVERIFY(!dialog.getNeedToReloadProject());
}

TVL_TEST_CLASS(ProjectSettingsColorsTest);
#include "project_settings_colors_test.moc"
