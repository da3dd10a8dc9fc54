// The editors' pictures come from the core library's resources: each one
// loads, the forms' buttons show theirs, and the rows of the grids show the
// element's picture and their buttons' pictures.
#include "entity_params_fixture.h"

#include "core/view/editors/comment_params.h"
#include "support/test_registry.h"

#include <QImage>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QTest>

using tvltest::entity_params_fixture;

// Each check is a pair: a data function lists the rows and the slot of the same name runs once for
// each row. Apart from the first check, a picture counts as shown when the button's or item's icon
// yields a non-null 16x16 pixmap, so an icon left empty fails.
class EditorIconsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row and keeps the standard paths in Qt's test locations, away from the
    // user's own settings and data.
    void init() { QStandardPaths::setTestModeEnabled(true); }
    void resourcesLoad_data();
    void resourcesLoad();
    void formButtonsShowTheirIcons_data();
    void formButtonsShowTheirIcons();
    void gridRowsShowTheirIcons_data();
    void gridRowsShowTheirIcons();
};

void EditorIconsTest::resourcesLoad_data()
{
    QTest::addColumn<QString>("name");
    // The row name and the value are the same word, so a failure names the picture that did not
    // load.
    for (const char *name : {"cancel", "color", "delete", "down", "edit", "entity", "entity_new", "enum",
                             "enum_new", "help_manual", "ok", "property", "relationship", "up"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void EditorIconsTest::resourcesLoad()
{
    QFETCH(QString, name);
    // An image that cannot be loaded is null and has the size 0x0, so the one size check below
    // catches both a missing resource and a picture of another size.
    const QImage image(QStringLiteral(":/images/%1.png").arg(name));
    QCOMPARE(image.size(), QSize(32, 32));
}

void EditorIconsTest::formButtonsShowTheirIcons_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("buttons");
    // Shared by the four forms that save; the comment form has m_btnOk in place of m_btnSave and
    // so spells out its own list.
    const QStringList saveCycle{"m_btnHelpManual", "m_btnSave", "m_btnCancel"};
    QTest::newRow("entity") << "entity"
                            << saveCycle + QStringList{"m_btnNewEntity", "m_btnPropertyUp", "m_btnPropertyDown",
                                                       "m_btnRelationUp", "m_btnRelationDown", "m_btnColor",
                                                       "m_btnSaveAndCreate"};
    QTest::newRow("enumeration") << "enumeration"
                                 << saveCycle + QStringList{"m_btnNewEnumeration", "m_btnColor", "m_btnSaveAndCreate"};
    QTest::newRow("property") << "property" << saveCycle;
    QTest::newRow("relationship") << "relationship" << saveCycle;
    QTest::newRow("comment") << "comment" << QStringList{"m_btnHelpManual", "m_btnOk", "m_btnCancel"};
}

void EditorIconsTest::formButtonsShowTheirIcons()
{
    QFETCH(QString, form);
    QFETCH(QStringList, buttons);
    entity_params_fixture fixture;
    // The fixture has no comment form, so one is made here with the window as its parent. It must
    // be declared after the fixture: it is then destroyed first and leaves its parent, which would
    // otherwise try to delete an object on the stack.
    view::comment_params comment(fixture.window.get());
    const QHash<QString, QObject *> forms{{"entity", fixture.panel},
                                          {"enumeration", fixture.enumerationPanel()},
                                          {"property", fixture.propertyPanel()},
                                          {"relationship", fixture.relationshipPanel()},
                                          {"comment", &comment}};
    for (const QString &name : buttons) {
        const auto *button = forms.value(form)->findChild<QPushButton *>(name);
        // Stops the row here with the button's name, before the null pointer would be used.
        QVERIFY2(button, qPrintable(name));
        QVERIFY2(!button->icon().pixmap(16, 16).isNull(), qPrintable(name));
    }
}

void EditorIconsTest::gridRowsShowTheirIcons_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("elementIcon");
    QTest::addColumn<int>("buttons");
    QTest::newRow("properties: the element, detail and delete") << "m_lstProperties" << true << 2;
    QTest::newRow("relationships: the element, detail and delete") << "m_lstRelationships" << true << 2;
    QTest::newRow("meta data: delete") << "m_lstMetaData" << false << 1;
}

void EditorIconsTest::gridRowsShowTheirIcons()
{
    QFETCH(QString, table);
    QFETCH(bool, elementIcon);
    QFETCH(int, buttons);
    // The flag adds Book, whose title and author relation give the grids something to show.
    entity_params_fixture fixture(true);
    fixture.select(QStringLiteral("Book"));
    const auto *grid = fixture.panel->findChild<QTableWidget *>(table);
    QVERIFY(grid && grid->rowCount() > 0);

    // Only the element grids carry a picture in column 1; for the meta data the item is not
    // touched at all.
    if (elementIcon)
        QVERIFY(!grid->item(0, 1)->icon().pixmap(16, 16).isNull());
    int shown = 0;
    // Cells without a widget, or with another kind of widget, fail the cast and are skipped. A
    // button without a picture adds 0, so a property row with one blank button counts 1 and not
    // the expected 2.
    for (int column = 0; column < grid->columnCount(); ++column)
        if (const auto *button = qobject_cast<const QPushButton *>(grid->cellWidget(0, column)))
            shown += button->icon().pixmap(16, 16).isNull() ? 0 : 1;
    QCOMPARE(shown, buttons);
}

TVL_TEST_CLASS(EditorIconsTest);

#include "editor_icons_test.moc"
