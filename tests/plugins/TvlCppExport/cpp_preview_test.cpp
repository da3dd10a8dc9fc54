// The preview page of the C++ export, offscreen, following the main
// window's signals as the test emits them: the page shown, the texts of the
// builder, the option row and what it stores, and the page's lifetime.

#include "cpp_builder.h"
#include "cpp_export_fixture.h"
#include "cpp_export_preview.h"

#include "core/context/ctx_global.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "main_wnd_fixture.h"
#include "support/test_registry.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

namespace {

// The edit is named by a string, so renaming a widget of the page shows up when these tests run,
// not when they compile.
QString cppPreviewText(const QWidget &page, const char *name)
{
    return cpp_test::child<QPlainTextEdit>(page, name)->toPlainText();
}

// Index 0 is the page whose label asks for a selection, index 1 the one with the generated texts.
int cppPreviewPage(const QWidget &page)
{
    return cpp_test::child<QStackedWidget>(page, "m_stackedWidget")->currentIndex();
}

// A window whose signals the page follows, the fixture project with two
// stored entities and a stored enumeration, and the plug-in's page shown.
struct cpp_preview_setup
{
    // Members are destroyed in reverse order, so the window goes before the setup whose plug-in
    // has followed its signals. The destructor body therefore has to end the plug-in first.
    cpp_test::export_setup setup;
    view::main_wnd window;
    // These three are taken from the project's own lists after the save. They stay null when the
    // project does not hold the element, which stored() reports.
    model::entity_ptr person;
    model::entity_ptr order;
    model::enumeration_ptr status;

    cpp_preview_setup()
    {
        for (const model::entity_ptr &each : {setup.addEntity(1, QStringLiteral("shop::Person")),
                                              setup.addEntity(2, QStringLiteral("Order"))}) {
            cpp_test::addProperty(each, QStringLiteral("id"), QStringLiteral("long"), true);
            cpp_test::addProperty(each, QStringLiteral("name"), QStringLiteral("QString"), false);
        }
        setup.addEnumeration(3, QStringLiteral("status"))->addOrModifyKeyValue(QStringLiteral("active"), QStringLiteral("1"));
        setup.saveAll();
        // getName() leaves the namespace out, so shop::Person is found as "Person" and goes to
        // person. Any other name goes to order, so a third entity added above would overwrite it.
        for (const auto &pair : *setup.project()->getListOfAllEntities())
            (pair.second->getName() == QLatin1String("Person") ? person : order) = pair.second;
        // The project may have no enumeration list at all; status then stays null.
        if (const model::list_of_enumeration_ptr enumerations = setup.project()->getListOfAllEnums())
            for (const auto &pair : *enumerations)
                status = pair.second;
        view::main_wnd_test_access::registerWindow(&window);
    }
    // The plug-in is terminated while the window is still alive and registered. Only then is the
    // registration cleared, so that it does not keep pointing at the destroyed member.
    ~cpp_preview_setup()
    {
        setup.plugin.terminate();
        view::main_wnd_test_access::registerWindow(nullptr);
    }
    // An id other than zero is what tells a stored element from a new one. Tests check this first,
    // because an unsaved entity would leave the page at index 0 and confuse the later comparisons.
    bool stored() const { return person && order && status && person->getId() && order->getId() && status->getId(); }
    // Shows the page before it hands over the project, since a hidden page generates no text.
    // Selections are emitted after this call, when the page already knows the project.
    QWidget *page()
    {
        QWidget *made = setup.plugin.getPreviewWidget();
        made->show();
        Q_EMIT window.onLoadProject(setup.project());
        return made;
    }
};

} // namespace

class CppPreviewTest : public QObject
{
    Q_OBJECT

private slots:
    void pageOfThePlugin();
    void pageDeletedByItsWindowIsMadeAnew();
    void followsTheSelection();
    void pluginRunIgnoresEntities();
    void optionRowStoresAndRegenerates();
    void pimplWithAnEnumeration();
    void hiddenPageGeneratesNothing();
};

TVL_TEST_CLASS(CppPreviewTest);

void CppPreviewTest::pageOfThePlugin()
{
    cpp_test::export_setup setup;
    QWidget *first = setup.plugin.getPreviewWidget();
    QVERIFY(first);
    QCOMPARE(first->windowTitle(), QStringLiteral("C++ preview"));
    QVERIFY(!first->windowIcon().isNull());
    // A second call has to return the same page, not build another.
    QCOMPARE(setup.plugin.getPreviewWidget(), first);
    QCOMPARE(cppPreviewPage(*first), 0);
    QVERIFY(cpp_test::child<QLabel>(*first, "m_lblNoEntity")
                ->text()
                .contains(QStringLiteral("Please select an entity or an enumeration to display C++ preview")));
    // The QPointer turns null when the page is destroyed, so it can be tested after the plug-in
    // has let go of it.
    const QPointer<QWidget> watched(first);
    setup.plugin.terminate();
    QVERIFY(!setup.plugin.getPreviewWidget());
    // No event loop runs between these lines, so a deletion requested through deleteLater() would
    // still be pending. This call carries it out at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watched.isNull());
}

void CppPreviewTest::pageDeletedByItsWindowIsMadeAnew()
{
    cpp_test::export_setup setup;
    auto *window = new QWidget;
    QWidget *first = setup.plugin.getPreviewWidget();
    // The parent now owns the page, so deleting the window deletes the page without the plug-in
    // being asked.
    first->setParent(window);
    const QPointer<QWidget> watched(first);
    delete window;
    QVERIFY(watched.isNull());
    // A plug-in that kept its old pointer would return a destroyed widget here. Comparing the
    // address with the first page would prove nothing, as the memory may be reused.
    QWidget *second = setup.plugin.getPreviewWidget();
    QVERIFY(second);
    QCOMPARE(cppPreviewPage(*second), 0);
    QCOMPARE(setup.plugin.getPreviewWidget(), second);
}

void CppPreviewTest::followsTheSelection()
{
    cpp_preview_setup preview;
    QVERIFY(preview.stored());
    QWidget *page = preview.page();
    QCOMPARE(cppPreviewPage(*page), 0);

    Q_EMIT preview.window.onSelectEntity(preview.person);
    QCOMPARE(cppPreviewPage(*page), 1);
    // This builder reads the same plug-in settings as the page, so its output is the expected text
    // for whatever is selected.
    plugin::cpp_builder builder(&preview.setup.plugin);
    QCOMPARE(cppPreviewText(*page, "m_txtCppTemplateHeader"), builder.buildHeader(*preview.setup.project(), *preview.person));
    QCOMPARE(cppPreviewText(*page, "m_txtCppTemplateSource"), builder.buildSource(*preview.setup.project(), *preview.person));
    // Two empty texts would also pass the comparisons above; the export macro shows that a real
    // header was generated.
    QVERIFY(cppPreviewText(*page, "m_txtCppTemplateHeader").contains(QStringLiteral("SHOP_EXPORT")));
    // isHidden() looks at the row's own state, whereas isVisible() would also depend on every
    // parent being shown.
    QVERIFY(!cpp_test::child<QWidget>(*page, "m_widgetOptCppTemplate")->isHidden());

    // An enumeration hides the option row; an entity shows it again.
    Q_EMIT preview.window.onSelectEnumeration(preview.status);
    QCOMPARE(cppPreviewText(*page, "m_txtCppTemplateHeader"), builder.buildHeader(*preview.setup.project(), *preview.status));
    QCOMPARE(cppPreviewText(*page, "m_txtCppTemplateSource"), builder.buildSource(*preview.setup.project(), *preview.status));
    QVERIFY(cpp_test::child<QWidget>(*page, "m_widgetOptCppTemplate")->isHidden());
    Q_EMIT preview.window.onUpdateEntity(preview.order);
    QVERIFY(!cpp_test::child<QWidget>(*page, "m_widgetOptCppTemplate")->isHidden());
    QCOMPARE(cppPreviewText(*page, "m_txtCppTemplateHeader"), builder.buildHeader(*preview.setup.project(), *preview.order));

    // An unsaved entity shows the first page.
    Q_EMIT preview.window.onSelectEntity(std::make_shared<model::entity>(0));
    // The page was at index 1 for the order, so this proves that it goes back instead of keeping
    // the last text.
    QCOMPARE(cppPreviewPage(*page), 0);
}

void CppPreviewTest::pluginRunIgnoresEntities()
{
    cpp_preview_setup preview;
    QVERIFY(preview.stored());
    QWidget *page = preview.page();
    view::main_wnd_test_access::setExecutingPlugin(preview.window, true);
    Q_EMIT preview.window.onSelectEntity(preview.person);
    // While a plug-in runs, selecting an entity leaves the page as it was, here still at index 0.
    QCOMPARE(cppPreviewPage(*page), 0);
    // Enumerations are not held back by the running plug-in: the same flag is set, yet this update
    // brings up the texts.
    Q_EMIT preview.window.onUpdateEnumeration(preview.status);
    QCOMPARE(cppPreviewPage(*page), 1);
    QVERIFY(cppPreviewText(*page, "m_txtCppTemplateHeader").contains(QStringLiteral("SHOP_EXPORT")));
    view::main_wnd_test_access::setExecutingPlugin(preview.window, false);
}

void CppPreviewTest::optionRowStoresAndRegenerates()
{
    cpp_preview_setup preview;
    QVERIFY(preview.stored());
    // The template is set and saved before page() is called, so the option row has to pick it up
    // from the plug-in and not from a click.
    preview.setup.plugin.setCppTemplate(plugin::cpp_template::no_inheritance);
    QVERIFY(!preview.setup.plugin.saveSettings().isValid());
    QWidget *page = preview.page();
    QVERIFY(cpp_test::child<QRadioButton>(*page, "m_optNoInheritance")->isChecked());
    QVERIFY(cpp_test::child<QRadioButton>(*page, "m_optKzPersistable")->isHidden());
    Q_EMIT preview.window.onSelectEntity(preview.person);
    const QString builtIn = cppPreviewText(*page, "m_txtCppTemplateHeader");

    // Custom is stored at once in the project file, and the entity shown
    // again from the custom templates.
    cpp_test::child<QRadioButton>(*page, "m_optCustomCppTemplate")->setChecked(true);
    // Nothing calls saveSettings() after the click, so the row found here was written by the page
    // itself.
    QVERIFY(cpp_test::storedRows(cpp_test::projectFile(preview.setup), preview.setup.plugin.getGuid())
                .contains(QStringLiteral("CPP_TEMPLATE=4")));
    QCOMPARE(cppPreviewText(*page, "m_txtCppTemplateHeader"),
             plugin::cpp_builder(&preview.setup.plugin).buildHeader(*preview.setup.project(), *preview.person));
    // Without this check, a page that ignored the click could pass if both templates gave the same
    // header.
    QVERIFY(cppPreviewText(*page, "m_txtCppTemplateHeader") != builtIn);
}

void CppPreviewTest::pimplWithAnEnumeration()
{
    cpp_preview_setup preview;
    QVERIFY(preview.stored());
    QWidget *page = preview.page();
    Q_EMIT preview.window.onSelectEnumeration(preview.status);
    const QString shown = cppPreviewText(*page, "m_txtCppTemplateHeader");
    // The marker would be overwritten by any regeneration, so its survival shows that none took
    // place.
    cpp_test::child<QPlainTextEdit>(*page, "m_txtCppTemplateHeader")->setPlainText(QStringLiteral("untouched"));

    cpp_test::child<QCheckBox>(*page, "m_chkPImpl")->setChecked(true);
    QVERIFY(preview.setup.plugin.getPImpl());
    QVERIFY(cpp_test::storedRows(cpp_test::projectFile(preview.setup), preview.setup.plugin.getGuid())
                .contains(QStringLiteral("GENERATE_PIMPL=1")));
    // The option is stored, but the enumeration shown is not generated again, unlike the entity
    // after a template change.
    QCOMPARE(cppPreviewText(*page, "m_txtCppTemplateHeader"), QStringLiteral("untouched"));
    // Confirms that the enumeration had filled the header before the marker replaced it.
    QVERIFY(!shown.isEmpty());
}

void CppPreviewTest::hiddenPageGeneratesNothing()
{
    cpp_preview_setup preview;
    QVERIFY(preview.stored());
    QWidget *page = preview.page();
    page->hide();
    Q_EMIT preview.window.onSelectEntity(preview.person);
    // The hidden page still follows the selection and turns to index 1; only the generation of the
    // text waits.
    QCOMPARE(cppPreviewPage(*page), 1);
    QCOMPARE(cppPreviewText(*page, "m_txtCppTemplateHeader"), QString());
    page->show();
    // No new selection is emitted, so the page has remembered the entity and generates its text on
    // being shown.
    QCOMPARE(cppPreviewText(*page, "m_txtCppTemplateHeader"),
             plugin::cpp_builder(&preview.setup.plugin).buildHeader(*preview.setup.project(), *preview.person));
}

#include "cpp_preview_test.moc"
