/*
 * Exercises three small helpers: a busy cursor that nests, a flag that is set for the length of a
 * scope, and an event filter that turns widget events into signals. The first two work through
 * construction and destruction, so the tests place them in blocks or containers and check the
 * state on both sides of their lifetime. For the filter, an event is sent to a line edit that
 * counts what reaches it, which shows both the signal emitted and that the event was passed on.
 */
#include "core/tools/event_filter.h"
#include "core/tools/scoped_in_event.h"
#include "core/tools/wait_cursor.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QHideEvent>
#include <QLineEdit>
#include <QShowEvent>
#include <QSignalSpy>
#include <QTest>

#include <QKeyEvent>
#include <QMap>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A line edit that counts the events of each type it receives.
class counting_line_edit : public QLineEdit
{
public:
    // A type that never arrived has no entry, and value() then gives 0.
    QMap<QEvent::Type, int> received;

protected:
    // An installed event filter runs before this method, so an event is counted only if the filter
    // let it through.
    bool event(QEvent *event) override
    {
        ++received[event->type()];
        return QLineEdit::event(event);
    }
};

// The busy cursor on top of the application's override stack, if any.
bool busyCursorShown()
{
    // The pointer is null when no override cursor is set, hence the test before its shape is read.
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

} // namespace

class ScopedToolsTest : public QObject
{
    Q_OBJECT

private slots:
    void waitCursorsNest_data();
    void waitCursorsNest();
    void aScopedFlagPutsItsValueBack_data();
    void aScopedFlagPutsItsValueBack();
    void aScopedFlagGuardsAgainstReentry();
    void theFilterTurnsEventsIntoSignals_data();
    void theFilterTurnsEventsIntoSignals();
    void theFilterPassesANullEventOn();
};

void ScopedToolsTest::waitCursorsNest_data()
{
    QTest::addColumn<int>("depth");
    QTest::newRow("one") << 1;
    QTest::newRow("two nested") << 2;
    QTest::newRow("three nested") << 3;
}

void ScopedToolsTest::waitCursorsNest()
{
    QFETCH(int, depth);
    QVERIFY(!busyCursorShown());
    QCOMPARE(tools::wait_cursor::getInstanceCount(), 0);

    // Holding each cursor through a pointer lets the loops create and end them one at a time, the
    // last one first, as nested scopes would.
    std::vector<std::unique_ptr<tools::wait_cursor>> cursors;
    for (int i = 1; i <= depth; ++i) {
        cursors.push_back(std::make_unique<tools::wait_cursor>());
        QCOMPARE(tools::wait_cursor::getInstanceCount(), i);
        QVERIFY(busyCursorShown());
    }
    // The index is the number of cursors left after the removal. For a depth of 3 it runs 2, 1, 0,
    // and the busy cursor must be shown, shown and then gone.
    for (int i = depth - 1; i >= 0; --i) {
        cursors.pop_back();
        QCOMPARE(tools::wait_cursor::getInstanceCount(), i);
        // The busy cursor stays until the outermost one ends.
        QCOMPARE(busyCursorShown(), i > 0);
    }
    // Stricter than busyCursorShown(), which would also be false if an override cursor of another
    // shape had been left behind.
    QVERIFY(!QGuiApplication::overrideCursor());
}

void ScopedToolsTest::aScopedFlagPutsItsValueBack_data()
{
    QTest::addColumn<bool>("initial");
    QTest::addColumn<bool>("value");
    // What the flag becomes at the end of the scope: -1 brings back the value it had before, 0
    // gives false, and another number gives true.
    QTest::addColumn<int>("restore");
    QTest::addColumn<bool>("after");
    QTest::newRow("false flag, restore its value") << false << true << -1 << false;
    QTest::newRow("true flag, restore its value") << true << true << -1 << true;
    QTest::newRow("true flag set false, restore its value") << true << false << -1 << true;
    QTest::newRow("true flag, restore 0") << true << true << 0 << false;
    QTest::newRow("false flag, restore 1") << false << true << 1 << true;
    // Neither the old value nor the scoped one is true here, so the result can only come from the
    // number 2.
    QTest::newRow("false flag, restore another non-zero value") << false << false << 2 << true;
}

void ScopedToolsTest::aScopedFlagPutsItsValueBack()
{
    QFETCH(bool, initial);
    QFETCH(bool, value);
    QFETCH(int, restore);
    QFETCH(bool, after);
    bool flag = initial;
    {
        // The scope must be a named object. An unnamed one would end within this statement, and
        // the flag would be back before the next line.
        const tools::scoped_in_event scope(flag, value, restore);
        QCOMPARE(flag, value);
    }
    QCOMPARE(flag, after);
}

void ScopedToolsTest::aScopedFlagGuardsAgainstReentry()
{
    bool running = false;
    QStringList calls;
    // The handler calls itself by name, which a lambda held in an auto variable cannot do;
    // std::function has a type known before the body is read.
    std::function<void(int)> handler = [&](int depth) {
        if (running) {
            calls << QStringLiteral("refused %1").arg(depth);
            return;
        }
        // Created only after the check above, otherwise each call would refuse itself. It lives
        // until the handler returns, so the nested call finds the flag set.
        const tools::scoped_in_event guard(running, true, -1);
        calls << QStringLiteral("ran %1").arg(depth);
        handler(depth + 1);
    };

    handler(0);
    // The second outer call must run again, which it can only do if the first one gave the flag
    // back.
    handler(0);

    QCOMPARE(calls, (QStringList{"ran 0", "refused 1", "ran 0", "refused 1"}));
    QVERIFY(!running);
}

void ScopedToolsTest::theFilterTurnsEventsIntoSignals_data()
{
    QTest::addColumn<int>("type");
    // Names the one spy that must have recorded a signal; an empty text means none of the three.
    // The "flag" column is compared for focus and visibility only.
    QTest::addColumn<QString>("signal");
    QTest::addColumn<bool>("flag");
    QTest::newRow("focus in") << int(QEvent::FocusIn) << "focus" << true;
    QTest::newRow("focus out") << int(QEvent::FocusOut) << "focus" << false;
    QTest::newRow("show") << int(QEvent::Show) << "visibility" << true;
    QTest::newRow("hide") << int(QEvent::Hide) << "visibility" << false;
    QTest::newRow("close") << int(QEvent::Close) << "close" << false;
    QTest::newRow("a key press says nothing") << int(QEvent::KeyPress) << "" << false;
}

void ScopedToolsTest::theFilterTurnsEventsIntoSignals()
{
    QFETCH(int, type);
    QFETCH(QString, signal);
    QFETCH(bool, flag);
    counting_line_edit edit;
    auto *filter = new tools::event_filter(&edit);
    edit.installEventFilter(filter);
    QSignalSpy focus(filter, &tools::event_filter::onFocusChanged);
    QSignalSpy visibility(filter, &tools::event_filter::onVisibilityChanged);
    QSignalSpy close(filter, &tools::event_filter::onCloseEvent);

    // sendEvent() delivers at once and does not take ownership, so the event stays with this
    // pointer.
    std::unique_ptr<QEvent> event;
    // Each type needs its matching event class, because the receiving handlers convert the event
    // to that class to read its fields.
    switch (QEvent::Type(type)) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        event = std::make_unique<QFocusEvent>(QEvent::Type(type), Qt::TabFocusReason);
        break;
    case QEvent::Show:
        event = std::make_unique<QShowEvent>();
        break;
    case QEvent::Hide:
        event = std::make_unique<QHideEvent>();
        break;
    case QEvent::Close:
        event = std::make_unique<QCloseEvent>();
        break;
    default:
        event = std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        break;
    }
    QApplication::sendEvent(&edit, event.get());

    QCOMPARE(edit.received.value(QEvent::Type(type)), 1);
    QCOMPARE(focus.size(), signal == QLatin1String("focus") ? 1 : 0);
    QCOMPARE(visibility.size(), signal == QLatin1String("visibility") ? 1 : 0);
    QCOMPARE(close.size(), signal == QLatin1String("close") ? 1 : 0);
    // The empty name selects no spy, and the key press row ends after the counts above have shown
    // three silent signals.
    const QSignalSpy *emitted = signal == QLatin1String("focus") ? &focus
                                : signal == QLatin1String("visibility") ? &visibility
                                : signal == QLatin1String("close") ? &close
                                                                     : nullptr;
    if (!emitted)
        return;
    // Reading the first entry is valid because the count comparisons above return early unless
    // this spy holds exactly one. Its first argument is the watched object, not the filter.
    QCOMPARE(emitted->first().at(0).value<QObject *>(), static_cast<QObject *>(&edit));
    if (emitted != &close)
        QCOMPARE(emitted->first().at(1).toBool(), flag);
}

void ScopedToolsTest::theFilterPassesANullEventOn()
{
    QObject watched;
    tools::event_filter filter(nullptr);
    QSignalSpy focus(&filter, &tools::event_filter::onFocusChanged);
    // False means that the event is not swallowed. The filter has to decide this without reading
    // the type of an event that is not there.
    QVERIFY(!filter.eventFilter(&watched, nullptr));
    QCOMPARE(focus.size(), 0);
}

TVL_TEST_CLASS(ScopedToolsTest);

#include "scoped_tools_test.moc"
