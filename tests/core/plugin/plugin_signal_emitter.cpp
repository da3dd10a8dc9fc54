#include "core/plugin/plugin_signal_emitter.h"

#include <QMetaMethod>

#include <vector>

bool plugin_test::emitWithDefaultArguments(QObject *pSender, const char *sSignature)
{
    const QMetaObject *pMetaObject = pSender->metaObject();
    const int iIndex = pMetaObject->indexOfSignal(QMetaObject::normalizedSignature(sSignature));
    if (iIndex < 0)
        return false;
    const QMetaMethod signal = pMetaObject->method(iIndex);

    std::vector<QByteArray> lstTypeNames;
    std::vector<void *> lstValues;
    lstTypeNames.reserve(10);
    QGenericArgument arguments[10];
    for (int i = 0; i < signal.parameterCount(); ++i) {
        lstTypeNames.push_back(signal.parameterTypeName(i));
        lstValues.push_back(signal.parameterMetaType(i).create());
        arguments[i] = QGenericArgument(lstTypeNames.back().constData(), lstValues.back());
    }
    const bool bEmitted = signal.invoke(pSender, Qt::DirectConnection, arguments[0], arguments[1],
                                        arguments[2], arguments[3], arguments[4], arguments[5],
                                        arguments[6], arguments[7], arguments[8], arguments[9]);
    for (int i = 0; i < signal.parameterCount(); ++i)
        signal.parameterMetaType(i).destroy(lstValues[static_cast<size_t>(i)]);
    return bEmitted;
}

QList<QByteArray> plugin_test::signalSignatures(const QMetaObject &metaObject)
{
    QList<QByteArray> lstSignatures;
    for (int i = QObject::staticMetaObject.methodCount(); i < metaObject.methodCount(); ++i) {
        const QMetaMethod method = metaObject.method(i);
        if (method.methodType() == QMetaMethod::Signal)
            lstSignatures.append(method.methodSignature());
    }
    return lstSignatures;
}
