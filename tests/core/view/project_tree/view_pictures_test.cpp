// The pictures of the explorer, the dialogs and the main window come from the
// core library's resources: each one loads, and the forms' buttons and tabs
// show the picture they name.
#include "history_fixture.h"
#include "picture_compare.h"

#include "core/view/project_tree/global_settings.h"
#include "core/view/project_tree/project_settings.h"
#include "core/view/project_tree/project_tree.h"
#include "core/view/project_tree/tag_project_state.h"
#include "support/recording_prompter.h"
#include "support/test_registry.h"

#include <QImage>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>

namespace {

// The icon of a form's button, or of the tab that holds the named page.
QIcon formIcon(const QWidget &form, const QString &name)
{
    // Buttons are looked up first, so a name is tried as a tab page only when no button bears it.
    if (const auto *button = form.findChild<QPushButton *>(name))
        return button->icon();
    const auto *page = form.findChild<QWidget *>(name);
    // indexOf() gives -1 for a tab widget that does not hold the page, and the search moves on to
    // the next one.
    for (const QTabWidget *tabs : form.findChildren<QTabWidget *>())
        if (page && tabs->indexOf(page) >= 0)
            return tabs->tabIcon(tabs->indexOf(page));
    // An unknown name ends as a null icon, which the calling test reports together with the
    // widget's name.
    return QIcon();
}

} // namespace

// Two checks that complete each other: the first proves that each listed resource loads at the
// expected size, the second that a form shows that same picture. Without the first, a missing
// resource would be harder to tell from a wrongly assigned icon.
class ViewPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before each data row. Test mode makes QStandardPaths answer with
    // separate test folders, away from the user's own settings.
    void init() { QStandardPaths::setTestModeEnabled(true); }
    void picturesLoad_data();
    void picturesLoad();
    void formsShowTheirPictures_data();
    void formsShowTheirPictures();
};

void ViewPicturesTest::picturesLoad_data()
{
    QTest::addColumn<QString>("name");
    // Each resource name also serves as its row name, so a failure names the picture. A new
    // picture is covered only once it is added here.
    for (const char *name :
         {"all_comments", "all_enums",        "close",       "collapse",    "collapse_all", "collapse_entity",
          "collapse_enum", "comment",          "entities_viewer", "enum_value", "error",     "expand",
          "expand_all",   "expand_entity",    "expand_enum", "historic",    "info",         "json",
          "namespace",    "new",              "open",        "project",     "project_settings", "property_id",
          "search",       "tag",              "warning",     "xml",         "zoom_in",      "zoom_out"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void ViewPicturesTest::picturesLoad()
{
    QFETCH(QString, name);
    // A null picture measures 0 by 0, so comparing the size also catches one that did not load.
    QCOMPARE(picture_test::resourcePicture(name).size(), QSize(32, 32));
}

void ViewPicturesTest::formsShowTheirPictures_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("picture");
    const QList<std::pair<const char *, const char *>> explorer{
        {"m_btnExpandAll", "expand_all"},       {"m_btnExpandEntity", "expand_entity"},
        {"m_btnExpandEnum", "expand_enum"},     {"m_btnCollapseAll", "collapse_all"},
        {"m_btnCollapseEntity", "collapse_entity"}, {"m_btnCollapseEnum", "collapse_enum"},
        {"m_btnSearchEntity", "search"},        {"m_btnSearchProperty", "search"}};
    // addRow() formats the row name, as in "explorer m_btnExpandAll"; naming rows by widget keeps
    // the two search buttons, which share one picture, apart.
    for (const auto &[widget, picture] : explorer)
        QTest::addRow("explorer %s", widget) << "explorer" << widget << picture;
    QTest::newRow("versions: close") << "versions" << "m_btnClose" << "close";
    // This name and the history one belong to tab pages, not buttons, so formIcon() reaches them
    // through the tab widget.
    QTest::newRow("versions: tag tab") << "versions" << "m_wndTagProjectState" << "tag";
    QTest::newRow("versions: history tab") << "versions" << "m_wndHistoric" << "historic";
    QTest::newRow("project settings: close") << "project settings" << "m_btnClose" << "close";
    QTest::newRow("project settings: general tab") << "project settings" << "m_tabGeneral" << "project_settings";
    QTest::newRow("project settings: colours by namespace") << "project settings" << "m_btnColorsByNamespace"
                                                            << "namespace";
    QTest::newRow("global settings: close") << "global settings" << "m_btnClose" << "close";
}

void ViewPicturesTest::formsShowTheirPictures()
{
    QFETCH(QString, form);
    QFETCH(QString, widget);
    QFETCH(QString, picture);
    tvltest::recording_prompter prompter;
    history_test::history_project shop;
    // Declared after the prompter and the project, the form is destroyed before them.
    std::unique_ptr<QWidget> shown;
    // Any text not listed falls through to the global settings, so a row for a new form needs its
    // own branch here.
    if (form == QLatin1String("explorer"))
        shown = std::make_unique<view::project_tree>();
    else if (form == QLatin1String("versions"))
        shown = std::make_unique<view::tag_project_state>();
    else if (form == QLatin1String("project settings"))
        shown = std::make_unique<view::project_settings>();
    else
        shown = std::make_unique<view::global_settings>();

    const QIcon icon = formIcon(*shown, widget);

    // Checked first so that a missing widget or icon fails with the widget's name, not as a
    // difference between pictures.
    QVERIFY2(!icon.isNull(), qPrintable(widget));
    QCOMPARE(picture_test::shownPicture(icon), picture_test::resourcePicture(picture));
}

TVL_TEST_CLASS(ViewPicturesTest);

#include "view_pictures_test.moc"
