#pragma once

#include <QObject>

namespace plugin_test {

// Emits the sender's signal of the given signature (as "onLoading(int,int)")
// with default-constructed arguments; false when the sender has no such signal.
bool emitWithDefaultArguments(QObject *pSender, const char *sSignature);

// The normalized signatures of every signal that the object's class and its
// bases declare, in declaration order.
QList<QByteArray> signalSignatures(const QMetaObject &metaObject);

} // namespace plugin_test
