// Reading a file from outside: a regular file is read whole up to the bound,
// one over it is refused, a FIFO is refused without waiting for a writer,
// and a file whose size says nothing (a kernel file) is still read whole.

#include "core/tools/input_file.h"

#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using tools::input_file::read_status;

// Lets a read_status travel in a QVariant, which the "status" column and its QFETCH need. The
// macro has to stand at global scope, before the first such use.
Q_DECLARE_METATYPE(read_status)

class InputFileTest : public QObject
{
    Q_OBJECT

private slots:
    void regularFileUpToTheBound_data();
    void regularFileUpToTheBound();
    void fifoIsRefusedUnread();
    void fileOfUnknownSizeIsReadWhole();
};

TVL_TEST_CLASS(InputFileTest);

void InputFileTest::regularFileUpToTheBound_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("bound");
    QTest::addColumn<read_status>("status");

    QTest::newRow("an empty file") << 0 << 10 << read_status::read;
    QTest::newRow("a file under the bound") << 9 << 10 << read_status::read;
    QTest::newRow("a file of the bound") << 10 << 10 << read_status::read;
    // With the row before it this fixes the bound as inclusive: 10 bytes pass a bound of 10, 11
    // don't.
    QTest::newRow("a file one byte over") << 11 << 10 << read_status::too_large;
    QTest::newRow("a file of a few blocks") << 300000 << (1 << 20) << read_status::read;
}

void InputFileTest::regularFileUpToTheBound()
{
    QFETCH(int, size);
    QFETCH(int, bound);
    QFETCH(read_status, status);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("input.json"));
    QByteArray written(size, 'x');
    // The letters repeat every 26 bytes, which doesn't divide a usual block size: losing 4096
    // bytes would shift the text by 14 letters, so a dropped or swapped block shows in the
    // comparison.
    for (int i = 0; i < size; ++i)
        written[i] = char('a' + i % 26);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(written), qint64(size));
    // Closing flushes what QFile still buffers; without it the read below could find a shorter
    // file.
    file.close();

    // Starts filled so that the last comparison shows both outcomes: a read replaces the old
    // content, and a refusal leaves the buffer empty instead of keeping "left over".
    QByteArray read("left over");
    QCOMPARE(tools::input_file::readAll(path, bound, read), status);
    QCOMPARE(read, status == read_status::read ? written : QByteArray());
}

void InputFileTest::fifoIsRefusedUnread()
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("pipe.json"));
    // Nothing opens the writing end, so a plain blocking open for reading would hang the test here
    // instead of failing it.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QByteArray read;
    QCOMPARE(tools::input_file::readAll(path, 100, read), read_status::not_regular);
    QCOMPARE(tools::input_file::check(path), read_status::not_regular);
    QVERIFY(read.isEmpty());
}

void InputFileTest::fileOfUnknownSizeIsReadWhole()
{
    // The kernel makes this text while it is read and reports a size of 0, so a reader that trusts
    // the size would return nothing.
    const QString path = QStringLiteral("/proc/self/maps");
    QByteArray read;
    QCOMPARE(tools::input_file::readAll(path, 1 << 24, read), read_status::read);
    QVERIFY(read.contains("\n"));
    QByteArray bounded;
    // The reported size of 0 is within the bound of 10, so the refusal has to come from counting
    // the bytes actually read.
    QCOMPARE(tools::input_file::readAll(path, 10, bounded), read_status::too_large);
    QVERIFY(bounded.isEmpty());
}

#include "input_file_test.moc"
