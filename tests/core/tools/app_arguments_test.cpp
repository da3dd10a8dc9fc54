// The command line's yes/no options and the refusals that end a run before
// it starts, as the launcher reads them.
#include "core/tools/app_arguments.h"
#include "support/test_registry.h"

#include <QTest>

using tools::app_arguments;

// Each test runs once per row of the _data slot of the same name, and both hand plain string lists
// to static functions of app_arguments.
class AppArgumentsTest : public QObject
{
    Q_OBJECT

private slots:
    void flagValues_data();
    void flagValues();
    void refusal_data();
    void refusal();
};

// "values" is what one option was given, in order. In a refused row "flag" is only a filler,
// because the test then compares with the starting value.
void AppArgumentsTest::flagValues_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("refused");

    QTest::newRow("absent: false") << QStringList() << false << false;
    // An option without "=" comes as one empty string, which is not the same as an empty list:
    // present means true, absent means false.
    QTest::newRow("bare: true") << QStringList{""} << true << false;
    for (const char *word : {"0", "false", "no", "off", "FALSE", "Off"})
        QTest::newRow(qPrintable(QStringLiteral("'%1': false").arg(QLatin1String(word))))
            << QStringList{QLatin1String(word)} << false << false;
    for (const char *word : {"1", "true", "yes", "on", "TRUE", "Yes"})
        QTest::newRow(qPrintable(QStringLiteral("'%1': true").arg(QLatin1String(word))))
            << QStringList{QLatin1String(word)} << true << false;
    QTest::newRow("'2': refused") << QStringList{"2"} << false << true;
    QTest::newRow("'maybe': refused") << QStringList{"maybe"} << false << true;
    QTest::newRow("'y': refused") << QStringList{"y"} << false << true;
    // With {"off", "on"} the result is false; if the last value decided, it would be true.
    QTest::newRow("the first value decides") << QStringList{"off", "on"} << false << false;
    // "1" alone would give true, yet "nope" behind it refuses the option, so the values after the
    // deciding one are checked too.
    QTest::newRow("any refused value refuses the option") << QStringList{"1", "nope"} << false << true;
}

void AppArgumentsTest::flagValues()
{
    QFETCH(QStringList, values);
    QFETCH(bool, flag);
    QFETCH(bool, refused);
    const QString key = QStringLiteral("--trust_project_programs");
    // Both starting values are needed: an absent option has to turn true into false, and a bare
    // one false into true. With a single start, a readFlag that wrote nothing could pass some
    // rows.
    for (const bool start : {false, true}) {
        bool read = start;
        const QString error = app_arguments::readFlag(key, values, read);
        QCOMPARE(!error.isEmpty(), refused);
        // A refusal leaves the variable as it was: for {"1", "nope"} it stays at "start" although
        // the first value is a valid one.
        QCOMPARE(read, refused ? start : flag);
        if (refused)
            QVERIFY2(error.startsWith(QStringLiteral("Invalid value '")) && error.contains(key), qPrintable(error));
    }
}

// An empty "refusal" means the run may go on. "batch" is a separate answer and does not follow
// from it: --trust_project_programs=maybe is refused and still counts as a batch run.
void AppArgumentsTest::refusal_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<bool>("batch");

    const QString noProject = QStringLiteral("No project given: use --project=<file>.tvl with --no_gui");
    QTest::newRow("--no_gui without a project") << QStringList{"--no_gui"} << noProject << false;
    QTest::newRow("--no_gui=yes without a project") << QStringList{"--no_gui=yes"} << noProject << false;
    // An empty value counts as no project, so the refusal is the same as without the option.
    QTest::newRow("--no_gui with an empty project") << QStringList{"--no_gui", "--project="} << noProject << false;
    QTest::newRow("--no_gui with a project") << QStringList{"--no_gui", "--project=a.tvl"} << QString() << true;
    // The program's own switches take no value: a value given is ignored.
    for (const char *value : {"off", "0", "nope"}) {
        QTest::addRow("--no_gui=%s without a project", value)
            << QStringList{QStringLiteral("--no_gui=") + QLatin1String(value)} << noProject << false;
        QTest::addRow("--no_gui=%s with a project: a batch run", value)
            << QStringList{QStringLiteral("--no_gui=") + QLatin1String(value), "a.tvl"} << QString() << true;
        QTest::addRow("--viewer_mode=%s", value)
            << QStringList{QStringLiteral("--viewer_mode=") + QLatin1String(value)} << QString() << false;
        QTest::addRow("--log_sql=%s", value)
            << QStringList{QStringLiteral("--log_sql=") + QLatin1String(value), "a.tvl"} << QString() << false;
    }
    QTest::newRow("--help without a project") << QStringList{"--no_gui", "--help"} << QString() << true;
    QTest::newRow("no option at all") << QStringList() << QString() << false;
    QTest::newRow("--trust_project_programs=maybe")
        << QStringList{"--no_gui", "a.tvl", "--trust_project_programs=maybe"}
        << "Invalid value 'maybe' for option --trust_project_programs : use 1/0, true/false, yes/no or on/off"
        << true;
    QTest::newRow("--log_sql=") << QStringList{"--log_sql=", "a.tvl"} << QString() << false;
    // A path holding "=" splits into a key and a value, or is dropped: the refusal says which argument.
    const QString notAPath = QStringLiteral(" (not read as a project file: '%1' holds \"=\", which the command "
                                            "line reads as the end of an option's name)");
    // The note quotes the argument exactly as given, so in the next row it includes the
    // "--project=" in front of the path.
    QTest::newRow("bare path with one '='")
        << QStringList{"--no_gui", "/tmp/a=b.tvl"} << noProject + notAPath.arg(QLatin1String("/tmp/a=b.tvl")) << false;
    QTest::newRow("--project= with a path holding '='")
        << QStringList{"--no_gui", "--project=/tmp/a=b.tvl"}
        << noProject + notAPath.arg(QLatin1String("--project=/tmp/a=b.tvl")) << false;
    // The value looks like a path and follows a "=", but it belongs to another option, so the
    // plain refusal comes without the note.
    QTest::newRow("a plug-in option with '=' in its value is no path")
        << QStringList{"--no_gui", "--TestBatchExport_path=/tmp/x"} << noProject << false;
}

void AppArgumentsTest::refusal()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, refusal);
    QFETCH(bool, batch);
    // The rows leave out the program's own path, which stands first in an argument list; without
    // it the first option would sit in that place.
    arguments.prepend(QStringLiteral("/opt/tavrelo/Tavrelo"));
    QCOMPARE(app_arguments::refusal(arguments), refusal);
    QCOMPARE(app_arguments::isBatchRun(arguments), batch);
}

TVL_TEST_CLASS(AppArgumentsTest);

#include "app_arguments_test.moc"
