// The entity page's grids in a shown window: the property and relationship
// grids grow with their rows up to the page's height and scroll past it, the
// meta-data grid takes what its rows need, and the row that is typed into
// stays where it is when the grid adds the next row.
#include "entity_params_fixture.h"

#include "support/test_registry.h"

#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

using tvltest::entity_params_fixture;

namespace {

// What the table needs to show every row: header, rows and frame.
int rowsHeight(const QTableWidget *table)
{
    int height = 2 * table->frameWidth() + table->horizontalHeader()->sizeHint().height();
    for (int row = 0; row < table->rowCount(); ++row)
        height += table->rowHeight(row);
    if (table->horizontalScrollBar()->isVisible())
        height += table->horizontalScrollBar()->sizeHint().height();
    return height;
}

// The window shown at a desktop's size, on the page of a new entity with
// `rows` typed properties.
void showNewEntity(entity_params_fixture &fixture, int rows)
{
    fixture.window->resize(1280, 900);
    fixture.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
    fixture.select(QString());
    for (int row = 0; row < rows; ++row)
        fixture.typeNewRow(fixture.properties(), QStringLiteral("p%1").arg(row));
    QCoreApplication::processEvents();
}

int pageHeight(const entity_params_fixture &fixture)
{
    return fixture.widget<QScrollArea>("m_scrollArea")->viewport()->height();
}

} // namespace

class EditorGridSizesTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QStandardPaths::setTestModeEnabled(true); }
    void propertyGridGrowsUpToThePage_data();
    void propertyGridGrowsUpToThePage();
    void metaDataGridTakesWhatItsRowsNeed();
    void rowTypedIntoStaysWhereItIs_data();
    void rowTypedIntoStaysWhereItIs();
};

void EditorGridSizesTest::propertyGridGrowsUpToThePage_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("two rows: all shown") << 2;
    QTest::newRow("twelve rows: all shown") << 12;
    QTest::newRow("sixty rows: the page's height, then it scrolls") << 60;
}

void EditorGridSizesTest::propertyGridGrowsUpToThePage()
{
    QFETCH(int, rows);
    entity_params_fixture fixture;
    showNewEntity(fixture, rows);
    const QTableWidget *grid = fixture.properties();
    QCOMPARE(grid->rowCount(), rows + 1);
    const int needed = rowsHeight(grid);
    const int page = pageHeight(fixture);
    if (needed <= page) {
        QCOMPARE(grid->height(), needed);
        QCOMPARE(grid->verticalScrollBar()->maximum(), 0);
    } else {
        // The page's height when the grid was fitted: the page's own scroll
        // bars may have come or gone since.
        QVERIFY2(grid->height() <= page && grid->height() > page - 2 * grid->horizontalScrollBar()->sizeHint().height(),
                 qPrintable(QStringLiteral("%1 of %2").arg(grid->height()).arg(page)));
        QVERIFY(grid->verticalScrollBar()->maximum() > 0);
    }
    // The relationship grid of the new entity shows its one row whole.
    QCOMPARE(fixture.relations()->height(), rowsHeight(fixture.relations()));
}

void EditorGridSizesTest::metaDataGridTakesWhatItsRowsNeed()
{
    entity_params_fixture fixture;
    showNewEntity(fixture, 2);
    const auto *metaData = fixture.widget<QTableWidget>("m_lstMetaData");
    QCOMPARE(metaData->height(), rowsHeight(metaData));
    QCOMPARE(metaData->verticalScrollBar()->maximum(), 0);
    QVERIFY(metaData->height() < pageHeight(fixture) / 4);
}

void EditorGridSizesTest::rowTypedIntoStaysWhereItIs_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("a grid that grows") << 4;
    QTest::newRow("a grid that scrolls") << 60;
}

void EditorGridSizesTest::rowTypedIntoStaysWhereItIs()
{
    QFETCH(int, rows);
    entity_params_fixture fixture;
    showNewEntity(fixture, rows);
    QTableWidget *grid = fixture.properties();
    const int last = grid->rowCount() - 1;
    QLineEdit *typed = fixture.gridEdit(grid, last, 3);
    // The user scrolls to the empty last row and clicks into it: it is under
    // the mouse now.
    grid->scrollToBottom();
    fixture.widget<QScrollArea>("m_scrollArea")->ensureWidgetVisible(typed);
    QCoreApplication::processEvents();
    QTest::mouseClick(typed, Qt::LeftButton);
    QCoreApplication::processEvents();
    const QPoint before = typed->mapTo(fixture.window.get(), QPoint(0, 0));
    const int scrolled = grid->verticalScrollBar()->value();

    QTest::keyClicks(typed, QStringLiteral("added"));
    QCoreApplication::processEvents();

    QCOMPARE(grid->rowCount(), last + 2);
    QCOMPARE(fixture.gridEdit(grid, last, 3), typed);
    QCOMPARE(typed->mapTo(fixture.window.get(), QPoint(0, 0)), before);
    QCOMPARE(grid->verticalScrollBar()->value(), scrolled);
}

TVL_TEST_CLASS(EditorGridSizesTest);

#include "editor_grid_sizes_test.moc"
