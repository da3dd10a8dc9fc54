// The Colors buttons of the entity and enumeration editors: the item colour
// dialog runs for the edited element; a colour stored there saves the page
// as one modify step with the user's other edits, and a dialog closed
// without a change saves nothing.
#include "entity_params_fixture.h"

#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "support/test_registry.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using tvltest::entity_params_fixture;

namespace {

// What the user does in the item colour dialog: switches the override on
// and picks a new contour colour.
void pickOwnContour(entity_params_fixture &fixture)
{
    // The colour is queued before any dialog opens, ready for when the contour button asks for
    // one.
    fixture.install.prompter.colors.enqueue(QColor(0, 0, 255));
    fixture.install.prompter.dialogActions = [](QDialog *dialog) {
        auto *group = dialog->findChild<QGroupBox *>(QStringLiteral("m_grpColorItem"));
        group->setChecked(true);
        // setChecked() does not emit clicked(), which Qt sends for a user's click only, so the
        // signal is emitted by hand for whatever the dialog ties to it.
        emit group->clicked(true);
        dialog->findChild<QPushButton *>(QStringLiteral("m_btnItemColorContour"))->click();
    };
}

} // namespace

class EditorColorsTest : public QObject
{
    Q_OBJECT

private slots:
    void entityColors_data();
    void entityColors();
    void enumerationColors();
};

void EditorColorsTest::entityColors_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("a stored colour saves the page with its other edits") << true
                                                                         << QStringList{"modify entity shop::Author"};
    QTest::newRow("closed without a change saves nothing") << false << QStringList();
}

void EditorColorsTest::entityColors()
{
    QFETCH(bool, changed);
    QFETCH(QStringList, steps);
    entity_params_fixture fixture;
    fixture.select(QStringLiteral("Author"));
    // This edit is still unsaved when the colour dialog opens. Whether it reaches the table shows
    // if the page was saved along with the colour.
    fixture.widget<QLineEdit>("m_txtDescription")->setText(QStringLiteral("writes books"));
    // Otherwise no dialog action is set, and the dialog ends without any change.
    if (changed)
        pickOwnContour(fixture);

    fixture.widget<QPushButton>("m_btnColor")->click();

    // The dialog must have run exactly once in both cases, so "saves nothing" can't pass merely
    // because it never opened.
    QCOMPARE(fixture.install.prompter.texts(QStringLiteral("execDialog")).size(), 1);
    QCOMPARE(fixture.undoTexts(), steps);
    const long id = fixture.entity(QStringLiteral("Author"))->getId();
    // The key joins a fixed prefix and the entity's id: id 7 would give ENTITY_DEFAULT|7.
    QCOMPARE(fixture.value(QStringLiteral("SELECT count(*) FROM t_view_color_settings WHERE color_key = "
                                          "'ENTITY_DEFAULT|%1'")
                               .arg(id))
                 .toInt(),
             changed ? 1 : 0);
    QCOMPARE(fixture.value(QStringLiteral("SELECT description FROM t_entity WHERE id = %1").arg(id)).toString(),
             changed ? QStringLiteral("writes books") : QString());
}

void EditorColorsTest::enumerationColors()
{
    entity_params_fixture fixture(true);
    view::enumeration_params *panel = fixture.enumerationPanel();
    // The enumeration is selected first, as the button works on the edited element and must be
    // enabled for it.
    fixture.window->doSelectEnumeration(fixture.enumeration(QStringLiteral("Color")));
    auto *button = entity_params_fixture::child<QPushButton>(panel, "m_btnColor");
    QVERIFY(button->isEnabled());
    pickOwnContour(fixture);

    button->click();

    // No other field was edited here, so the colour alone has to produce the modify step.
    QCOMPARE(fixture.undoTexts(), QStringList{QStringLiteral("modify enumeration shop::Color")});
    const long id = fixture.enumeration(QStringLiteral("Color"))->getId();
    // Reading the level instead of a count checks two things at once: a missing row could not give
    // ENUM, and neither could a row stored for another level.
    QCOMPARE(fixture.value(QStringLiteral("SELECT color_level FROM t_view_color_settings WHERE color_key = "
                                          "'ENUM_DEFAULT|%1'")
                               .arg(id))
                 .toString(),
             QStringLiteral("ENUM"));
}

TVL_TEST_CLASS(EditorColorsTest);

#include "editor_colors_test.moc"
