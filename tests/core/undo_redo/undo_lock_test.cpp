// The undo lock disables the host's Undo and Redo actions for its scope and
// enables them again however the scope ends.
#include "undo_fixtures.h"

#include "core/undo_redo/undo_lock.h"
#include "support/test_registry.h"

#include <QTest>

#include <stdexcept>

class UndoLockTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { undo_test::restartUndoContexts(); }
    void cleanup() { undo_test::restartUndoContexts(); }

    void unlocksWhenTheScopeEnds_data();
    void unlocksWhenTheScopeEnds();
};

void UndoLockTest::unlocksWhenTheScopeEnds_data()
{
    QTest::addColumn<bool>("throwing");

    QTest::newRow("scope ends") << false;
    QTest::newRow("scope ends by an exception") << true;
}

void UndoLockTest::unlocksWhenTheScopeEnds()
{
    QFETCH(bool, throwing);
    undo_test::fake_undo_host host;
    QList<bool> locksInScope;
    try {
        // The lock lives only inside the try block, so its destructor has run before the last
        // comparison, both on the normal path and while the exception unwinds.
        const undo_redo::undo_lock lock(host);
        // Copied while the lock is held: one true here, so the false that follows it in host.locks
        // can only come from the end of the scope.
        locksInScope = host.locks;
        if (throwing)
            throw std::runtime_error("replay failed");
    } catch (const std::runtime_error &) {
        // The row without a throw fails here if an exception turns up.
        QVERIFY(throwing);
    }
    QCOMPARE(locksInScope, QList<bool>{true});
    QCOMPARE(host.locks, (QList<bool>{true, false}));
}

TVL_TEST_CLASS(UndoLockTest);

#include "undo_lock_test.moc"
