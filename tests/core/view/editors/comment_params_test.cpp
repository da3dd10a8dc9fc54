// The comment dialog on a project file: validation, the written row with its
// undo step, the project's comment list, refused writes and the keyboard.
#include "entity_params_fixture.h"
#include "tests/support/test_registry.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/comment.h"
#include "core/model/project/project.h"
#include "core/view/editors/comment_params.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using tvltest::entity_params_fixture;

namespace {

// Runs the dialog on the comment: types the title (and the text), presses OK.
// True when the dialog was accepted.
bool cpWrite(const entity_params_fixture &fixture, const model::comment_ptr &comment, const QString &title,
             const QString &text = QString(), bool html = false)
{
    // The dialog is neither shown nor run modally. Its result starts as Rejected, so false means
    // that OK did not accept it.
    view::comment_params dialog(fixture.window.get());
    dialog.setComment(comment);
    entity_params_fixture::child<QLineEdit>(&dialog, "m_txtCommentTitle")->setText(title);
    // A null text, the default, leaves the field as setComment() left it; an empty but non-null
    // string would clear it.
    if (!text.isNull())
        entity_params_fixture::child<QPlainTextEdit>(&dialog, "m_txtCommentText")->setPlainText(text);
    // Unlike the text, the flag is set on each call, so a caller that leaves it out unticks the
    // box.
    entity_params_fixture::child<QCheckBox>(&dialog, "m_chkHtml")->setChecked(html);
    QTest::mouseClick(entity_params_fixture::child<QPushButton>(&dialog, "m_btnOk"), Qt::LeftButton);
    return dialog.result() == QDialog::Accepted;
}

QStringList cpListTitles(const entity_params_fixture &fixture)
{
    QStringList titles;
    // Reads the project's list in memory and in its own order, not the table, so tests can compare
    // the two. Without a list the result is empty.
    const model::list_of_comment_ptr comments = fixture.project()->getListOfAllComments();
    for (long index = 0; comments && index < comments->count(); ++index)
        titles << comments->getByPosition(index)->getTitle();
    return titles;
}

} // namespace

class comment_params_test : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function and thus before its fixture is built, so that standard paths
    // point to test locations instead of the user's own.
    void init() { QStandardPaths::setTestModeEnabled(true); }
    void blankTitleIsRefused();
    void newCommentIsStoredTrimmed();
    void modifiedCommentMovesLast();
    void refusedWriteKeepsTheDialogOpen();
    void htmlFlagAndKeyboard();
    void windowCommandsRunThisDialog();
    void windowCloneIsOneStep();
};

void comment_params_test::blankTitleIsRefused()
{
    entity_params_fixture fixture;
    // Three spaces are neither null nor empty, so the refusal depends on the trimmed title. It has
    // to leave a single warning, no row and no undo step.
    QVERIFY(!cpWrite(fixture, std::make_shared<model::comment>(), QStringLiteral("   ")));
    QCOMPARE(fixture.install.prompter.texts("warning"), QStringList{QStringLiteral("Comment title cannot be empty")});
    QCOMPARE(fixture.value(QStringLiteral("SELECT count(*) FROM t_comment")).toInt(), 0);
    QVERIFY(fixture.undoTexts().isEmpty());
}

void comment_params_test::newCommentIsStoredTrimmed()
{
    entity_params_fixture fixture;
    const auto note = std::make_shared<model::comment>();
    QVERIFY(cpWrite(fixture, note, QStringLiteral("  Note  "), QStringLiteral("some text")));
    // The comment starts without an id; the dialog's write puts the new row's id into this same
    // object, and the queries below rely on it.
    QVERIFY(note->getId() > 0);
    QCOMPARE(fixture.value(QStringLiteral("SELECT comment_title FROM t_comment WHERE id = %1").arg(note->getId()))
                 .toString(),
             QStringLiteral("Note"));
    QCOMPARE(fixture.undoTexts(), QStringList{QStringLiteral("create comment Note")});
    QCOMPARE(cpListTitles(fixture).last(), QStringLiteral("Note"));
    // Shared pointers compare by address, so the list must hold the very object given to the
    // dialog and not an equal copy.
    QCOMPARE(fixture.project()->getListOfAllComments()->getByKey(note->getId()), note);
    // The table started out empty, so undoing the creation brings the count to 0 and redoing it
    // back to 1.
    fixture.undoStack()->undo();
    QCOMPARE(fixture.value(QStringLiteral("SELECT count(*) FROM t_comment")).toInt(), 0);
    fixture.undoStack()->redo();
    QCOMPARE(fixture.value(QStringLiteral("SELECT count(*) FROM t_comment")).toInt(), 1);
}

void comment_params_test::modifiedCommentMovesLast()
{
    entity_params_fixture fixture;
    QList<model::comment_ptr> written;
    for (const char *title : {"first", "second", "third"}) {
        written << std::make_shared<model::comment>();
        QVERIFY(cpWrite(fixture, written.last(), QString::fromLatin1(title)));
    }
    // A second object with the same id stands for an edit made on a copy. It is filled from the
    // database, where a returned error that is not valid means success.
    auto copy = std::make_shared<model::comment>(written.first()->getId());
    QVERIFY(!kz::dao::fetch_by_id(*copy).isValid());
    QVERIFY(cpWrite(fixture, copy, QStringLiteral("renamed")));
    // The stored copy replaces the entry with its id instead of joining it, and takes the last
    // place: first, second, third becomes second, third, renamed.
    QCOMPARE(cpListTitles(fixture), (QStringList{"second", "third", "renamed"}));
    QCOMPARE(fixture.undoTexts().last(), QStringLiteral("modify comment renamed"));
    QCOMPARE(fixture.value(QStringLiteral("SELECT comment_title FROM t_comment WHERE id = %1").arg(copy->getId()))
                 .toString(),
             QStringLiteral("renamed"));
}

void comment_params_test::refusedWriteKeepsTheDialogOpen()
{
    entity_params_fixture fixture;
    // The trigger makes SQLite abort every insert into the table with a known text, so the failure
    // comes from the database itself.
    QVERIFY(fixture.exec(QStringLiteral("CREATE TRIGGER refuse_comment BEFORE INSERT ON t_comment "
                                        "BEGIN SELECT RAISE(ABORT, 'refused by test'); END")));
    // Built by hand rather than through cpWrite(), because one dialog has to live through a
    // refused and a successful attempt.
    view::comment_params dialog(fixture.window.get());
    dialog.setComment(std::make_shared<model::comment>());
    entity_params_fixture::child<QLineEdit>(&dialog, "m_txtCommentTitle")->setText(QStringLiteral("Note"));
    dialog.doBtnOk();
    const QStringList warnings = fixture.install.prompter.texts("warning");
    QCOMPARE(warnings.size(), 1);
    // Only the start is compared, as further error details may follow the trigger's message.
    QVERIFY2(warnings.first().startsWith(QStringLiteral("An error occurred saving the comment :\nrefused by test")),
             qPrintable(warnings.first()));
    QVERIFY(dialog.result() != QDialog::Accepted);
    // The refused comment must be in neither the project's list nor the undo stack, or both would
    // name a row that does not exist.
    QVERIFY(cpListTitles(fixture).isEmpty());
    QVERIFY(fixture.undoTexts().isEmpty());

    QVERIFY(fixture.exec(QStringLiteral("DROP TRIGGER refuse_comment")));
    // Same dialog, same comment object: the second attempt must still insert a new row, so the
    // refused one may not have left the comment looking stored.
    dialog.doBtnOk();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(fixture.value(QStringLiteral("SELECT count(*) FROM t_comment")).toInt(), 1);
    QCOMPARE(cpListTitles(fixture), QStringList{QStringLiteral("Note")});
}

void comment_params_test::htmlFlagAndKeyboard()
{
    entity_params_fixture fixture;
    const auto plain = std::make_shared<model::comment>();
    // The flag is independent of the text: tags with the flag off are stored as typed, and a text
    // without tags keeps the flag on.
    QVERIFY(cpWrite(fixture, plain, QStringLiteral("Plain"), QStringLiteral("<b>bold</b>"), false));
    const auto html = std::make_shared<model::comment>();
    QVERIFY(cpWrite(fixture, html, QStringLiteral("Html"), QStringLiteral("no tags"), true));
    // SQLite's || turns the flag into text, so one value checks both columns: "<b>bold</b>" and 0
    // give "<b>bold</b>:0".
    QCOMPARE(fixture.value(QStringLiteral("SELECT comment_text || ':' || comment_text_html FROM t_comment "
                                          "WHERE id = %1").arg(plain->getId())).toString(),
             QStringLiteral("<b>bold</b>:0"));
    QCOMPARE(fixture.value(QStringLiteral("SELECT comment_text || ':' || comment_text_html FROM t_comment "
                                          "WHERE id = %1").arg(html->getId())).toString(),
             QStringLiteral("no tags:1"));

    view::comment_params dialog(fixture.window.get());
    dialog.setComment(std::make_shared<model::comment>());
    dialog.show();
    // Focus and key presses need a window that is really on screen, so the test waits for it.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *text = entity_params_fixture::child<QPlainTextEdit>(&dialog, "m_txtCommentText");
    text->setFocus();
    // A plain text edit normally takes Tab as a character. Here it must move the focus on and
    // leave the text empty.
    QTest::keyClick(text, Qt::Key_Tab);
    QVERIFY(text->toPlainText().isEmpty());
    QVERIFY(!text->hasFocus());
    // F1 is sent to the dialog, and the address it opens is recorded by the fixture; its end must
    // name this dialog's section.
    QTest::keyClick(&dialog, Qt::Key_F1);
    QCOMPARE(fixture.install.openedUrls.size(), 1);
    QVERIFY(fixture.install.openedUrls.first().toString().endsWith(QStringLiteral("#comment_params")));
    auto *title = entity_params_fixture::child<QLineEdit>(&dialog, "m_txtCommentTitle");
    title->setFocus();
    QTest::keyClicks(title, QStringLiteral("Entered"));
    // Return in the title field has to do what the OK button does: write the row and accept the
    // dialog.
    QTest::keyClick(title, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(fixture.value(QStringLiteral("SELECT count(*) FROM t_comment WHERE comment_title = 'Entered'")).toInt(), 1);
}

// The window's New and Modify comment commands run this dialog; what it
// saved is announced to the views.
void comment_params_test::windowCommandsRunThisDialog()
{
    entity_params_fixture fixture;
    QString title = QStringLiteral("Shipping rules");
    // The title is captured by reference, so assigning a new one further down changes what the
    // next dialog run types.
    fixture.install.prompter.dialogActions = [&title](QDialog *dialog) {
        entity_params_fixture::child<QLineEdit>(dialog, "m_txtCommentTitle")->setText(title);
        QTest::mouseClick(entity_params_fixture::child<QPushButton>(dialog, "m_btnOk"), Qt::LeftButton);
    };
    QSignalSpy inserted(fixture.window.get(), SIGNAL(onInsertComment(model::comment_ptr)));
    QSignalSpy updated(fixture.window.get(), SIGNAL(onUpdateComment(model::comment_ptr)));
    // Two separate spies could not tell which signal came first; this shared list keeps the order
    // across both.
    QStringList announced;
    QObject::connect(fixture.window.get(), &view::main_wnd::onInsertComment, fixture.window.get(),
                     [&announced] { announced << QStringLiteral("insert"); });
    QObject::connect(fixture.window.get(), &view::main_wnd::onSelectComment, fixture.window.get(),
                     [&announced] { announced << QStringLiteral("select"); });

    // The command is called by its name, and the call returns false when no such method can be
    // invoked.
    QVERIFY(QMetaObject::invokeMethod(fixture.window.get(), "doNewComment"));
    QCOMPARE(inserted.count(), 1);
    // Insert comes first, the window's select last (the explorer, told of
    // the insert, may select the new item in between).
    QCOMPARE(announced.first(), QStringLiteral("insert"));
    QCOMPARE(announced.last(), QStringLiteral("select"));
    // First emission, first argument: the comment that the views were told about, which must
    // already carry its id.
    const auto saved = inserted.first().first().value<model::comment_ptr>();
    QVERIFY(saved && saved->getId() > 0);

    title = QStringLiteral("Shipping and returns");
    QVERIFY(QMetaObject::invokeMethod(fixture.window.get(), "doModifyComment", Q_ARG(model::comment_ptr, saved)));
    QCOMPARE(updated.count(), 1);
    QCOMPARE(fixture.value(QStringLiteral("SELECT comment_title FROM t_comment WHERE id = %1").arg(saved->getId()))
                 .toString(),
             title);
    // Each command leaves a single step, named after the title as it was saved by that command.
    QCOMPARE(fixture.undoTexts(), (QStringList{QStringLiteral("create comment Shipping rules"),
                                               QStringLiteral("modify comment Shipping and returns")}));
}

// The window's Clone command runs this dialog on a copy: the dialog's own
// write joins the clone's step, so there is exactly one.
void comment_params_test::windowCloneIsOneStep()
{
    entity_params_fixture fixture;
    const auto original = std::make_shared<model::comment>();
    QVERIFY(cpWrite(fixture, original, QStringLiteral("first")));
    // Drops the step that created the original, so that only the clone's step can be on the stack.
    // The row itself stays.
    fixture.undoStack()->clear();
    fixture.install.prompter.dialogActions = [](QDialog *dialog) {
        // Only OK is pressed. The title is not touched, so the copy has to bring "first" with it.
        QTest::mouseClick(entity_params_fixture::child<QPushButton>(dialog, "m_btnOk"), Qt::LeftButton);
    };
    // The clone command takes no argument, so the comment to copy is selected beforehand.
    fixture.window->doSelectComment(original);

    QVERIFY(QMetaObject::invokeMethod(fixture.window.get(), "doCloneComment"));

    QCOMPARE(fixture.undoTexts(), QStringList{QStringLiteral("clone comment first")});
    // Excluding the original's id makes the count 1 only if a second row with the same title
    // exists.
    QCOMPARE(fixture.value(QStringLiteral("SELECT count(*) FROM t_comment WHERE comment_title = 'first' AND id <> %1")
                               .arg(original->getId()))
                 .toInt(),
             1);
    // One undo must remove the whole clone and leave the original alone, and one redo must bring
    // it back, for two rows in all.
    fixture.undoStack()->undo();
    QCOMPARE(fixture.value(QStringLiteral("SELECT count(*) FROM t_comment")).toInt(), 1);
    fixture.undoStack()->redo();
    QCOMPARE(fixture.value(QStringLiteral("SELECT count(*) FROM t_comment")).toInt(), 2);
}

TVL_TEST_CLASS(comment_params_test);
#include "comment_params_test.moc"
