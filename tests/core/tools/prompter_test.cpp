/*
 * Checks which prompter answers the program's questions and what each kind answers. The current
 * prompter is one setting shared by the whole process: constructing a recording_prompter or
 * calling setCurrent() changes it, and prompter::current() reads it back, so a test that left one
 * installed would change what the next one meets. The batch prompter is called directly while
 * standard error is redirected into a file, and both its return values and its printed text are
 * compared. The recording prompter is filled with queued answers, called through current(), and
 * then asked which calls it kept.
 */
#include "core/tools/prompter.h"
#include "support/recording_prompter.h"
#include "support/test_registry.h"

#include <QDialog>
#include <QFile>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace {

// Collects what is written to standard error while it lives.
class stderr_capture
{
public:
    stderr_capture()
    {
        // The temporary file has no descriptor until it is open, and handle() is needed for the
        // redirection below.
        m_file.open();
        // Text already buffered belongs to the old target, so it must leave before the descriptor
        // is switched.
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~stderr_capture() { release(); }

    // Ends the capture before reading, so whatever is written to standard error afterwards no
    // longer reaches the file. The file is opened a second time by name to read from its start,
    // because the write position of m_file moved with the captured output.
    QString text()
    {
        release();
        QFile written(m_file.fileName());
        written.open(QIODevice::ReadOnly);
        return QString::fromLocal8Bit(written.readAll());
    }

private:
    void release()
    {
        // Both text() and the destructor come here. The -1 left by the first makes the second do
        // nothing, so a descriptor number that was closed, and may be in use again, is not touched
        // twice.
        if (m_saved < 0)
            return;
        // Flushed while the descriptor still points at the file, or the last buffered text would
        // appear on the real standard error and be missing from text().
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    QTemporaryFile m_file;
    int m_saved = -1;
};

} // namespace

class PrompterTest : public QObject
{
    Q_OBJECT

private slots:
    void theDefaultShowsBoxesInAWidgetsApplication();
    void anInstalledPrompterAnswersUntilRemoved();
    void withoutAUserEverythingTakesItsSafeAnswer_data();
    void withoutAUserEverythingTakesItsSafeAnswer();
    void theRecordingPrompterAnswersFromItsQueues();
};

void PrompterTest::theDefaultShowsBoxesInAWidgetsApplication()
{
    // The cast gives null for a prompter of another class, so this checks the class of the object
    // and not only that there is one.
    QVERIFY(dynamic_cast<tools::widget_prompter *>(&tools::prompter::current()));
}

void PrompterTest::anInstalledPrompterAnswersUntilRemoved()
{
    // Kept to compare addresses at the end: the outer block must leave exactly the same object
    // current, not just one of the same class.
    tools::prompter *before = &tools::prompter::current();
    {
        tvltest::recording_prompter recording;
        QCOMPARE(&tools::prompter::current(), static_cast<tools::prompter *>(&recording));
        {
            tools::batch_prompter batch;
            // The batch prompter is still installed when its block ends; nothing here removes it
            // by hand. The check after the block shows that its destruction does so.
            tools::prompter::setCurrent(&batch);
            QCOMPARE(&tools::prompter::current(), static_cast<tools::prompter *>(&batch));
        }
        // A destroyed prompter is never answered from.
        QVERIFY(dynamic_cast<tools::widget_prompter *>(&tools::prompter::current()));
        // The end of the batch prompter led to the default and not back to the recording prompter,
        // so the latter has to be installed again before its own destruction can be observed.
        tools::prompter::setCurrent(&recording);
    }
    QCOMPARE(&tools::prompter::current(), before);
    // A null pointer stands for the default prompter, so current() still has an object to return.
    tools::prompter::setCurrent(nullptr);
    QVERIFY(dynamic_cast<tools::widget_prompter *>(&tools::prompter::current()));
}

void PrompterTest::withoutAUserEverythingTakesItsSafeAnswer_data()
{
    QTest::addColumn<QString>("call");
    // The complete text expected on standard error, line end included. An empty text means that
    // the request must be answered without writing anything.
    QTest::addColumn<QString>("line");
    QTest::newRow("information") << "information" << "Tavrelo [information] : Project saved\n";
    QTest::newRow("warning") << "warning" << "Tavrelo [warning] : Cannot undo :\nfile missing\n";
    QTest::newRow("critical") << "critical" << "Tavrelo [critical] : Database error\n";
    // The line shows the question together with the answer taken, here the default button passed
    // by the test.
    QTest::newRow("question takes the safe answer") << "question" << "Tavrelo [question] : Delete it? -> no\n";
    QTest::newRow("file to open cancelled") << "open" << "";
    QTest::newRow("file to save cancelled") << "save" << "";
    QTest::newRow("directory cancelled") << "directory" << "";
    QTest::newRow("colour cancelled") << "color" << "";
    // The prefix is the title of the dialog's own window, since execDialog() is given no separate
    // title.
    QTest::newRow("dialog rejected") << "dialog" << "Settings [dialog] : not shown without a window\n";
}

void PrompterTest::withoutAUserEverythingTakesItsSafeAnswer()
{
    QFETCH(QString, call);
    QFETCH(QString, line);
    tools::batch_prompter batch;
    const QString title = QStringLiteral("Tavrelo");
    // A comparison that fails below returns from the function at once; the destructor then still
    // gives standard error back.
    stderr_capture captured;

    if (call == QLatin1String("information"))
        batch.information(nullptr, title, QStringLiteral("Project saved"));
    if (call == QLatin1String("warning"))
        batch.warning(nullptr, title, QStringLiteral("Cannot undo :\nfile missing"));
    if (call == QLatin1String("critical"))
        batch.critical(nullptr, title, QStringLiteral("Database error"));
    if (call == QLatin1String("question"))
        QCOMPARE(batch.question(nullptr, title, QStringLiteral("Delete it?"),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No),
                 QMessageBox::No);
    if (call == QLatin1String("open"))
        QCOMPARE(batch.openFileName(nullptr, title, QString(), QString()), QString());
    if (call == QLatin1String("save"))
        QCOMPARE(batch.saveFileName(nullptr, title, QString(), QString()), QString());
    if (call == QLatin1String("directory"))
        QCOMPARE(batch.existingDirectory(nullptr, title, QString()), QString());
    if (call == QLatin1String("color"))
        QVERIFY(!batch.color(nullptr, Qt::red, title).isValid());
    if (call == QLatin1String("dialog")) {
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Settings"));
        QCOMPARE(batch.execDialog(&dialog), int(QDialog::Rejected));
    }

    // text() is evaluated first and restores standard error, so a failure is not reported into the
    // captured file.
    QCOMPARE(captured.text(), line);
}

void PrompterTest::theRecordingPrompterAnswersFromItsQueues()
{
    // The constructor installs the object, which is why current() is read only after this line.
    tvltest::recording_prompter recording;
    // One answer per queue, fewer than the calls below: the first question takes Yes, while the
    // second finds the queue empty and falls back to its default button, No.
    recording.answers << QMessageBox::Yes;
    recording.fileNames << QStringLiteral("/tmp/a.tvl");
    recording.colors << QColor(Qt::blue);
    recording.dialogResults << QDialog::Accepted;
    tools::prompter &current = tools::prompter::current();
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Settings"));

    current.critical(nullptr, QStringLiteral("Tavrelo"), QStringLiteral("failed"));
    QCOMPARE(current.question(nullptr, QStringLiteral("Tavrelo"), QStringLiteral("Go?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No),
             QMessageBox::Yes);
    QCOMPARE(current.question(nullptr, QStringLiteral("Tavrelo"), QStringLiteral("Again?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No),
             QMessageBox::No);
    QCOMPARE(current.openFileName(nullptr, QStringLiteral("Open"), QString(), QString()),
             QStringLiteral("/tmp/a.tvl"));
    // The single queued name went to openFileName(), so this call answers like a cancelled dialog,
    // with an empty text.
    QCOMPARE(current.saveFileName(nullptr, QStringLiteral("Save"), QString(), QString()), QString());
    QCOMPARE(current.color(nullptr, Qt::red, QStringLiteral("Colour")), QColor(Qt::blue));
    QCOMPARE(current.execDialog(&dialog), int(QDialog::Accepted));
    QCOMPARE(current.execDialog(&dialog), int(QDialog::Rejected));

    QStringList kinds;
    for (const auto &each : recording.calls)
        kinds << each.kind;
    // The extra parentheses keep the commas of the list from being read as separators of macro
    // arguments.
    QCOMPARE(kinds, (QStringList{"critical", "question", "question", "openFileName", "saveFileName", "color",
                                 "execDialog", "execDialog"}));
    QCOMPARE(recording.texts(QStringLiteral("question")), (QStringList{"Go?", "Again?"}));
    QCOMPARE(recording.texts(QStringLiteral("execDialog")), (QStringList{"Settings", "Settings"}));
}

TVL_TEST_CLASS(PrompterTest);

#include "prompter_test.moc"
