#include "core/model/cloning/clone_name.h"

#include <QStringList>

namespace model {

clone_name::clone_name(const QString &name)
{
    QStringList parts = name.split(QLatin1Char('_'), Qt::KeepEmptyParts);
    bool isNumber = false;
    const int counter = parts.count() > 2 ? parts.last().toInt(&isNumber, 10) : 0;
    if (isNumber && counter != 0 && parts.at(parts.count() - 2) == QLatin1String("copy")) {
        parts.removeLast();
        m_stem = parts.join(QLatin1Char('_')) + QLatin1Char('_');
        m_counter = counter;
    } else {
        m_stem = name + QStringLiteral("_copy_");
    }
}

QString clone_name::next()
{
    ++m_counter;
    return m_stem + QString::number(m_counter);
}

} // namespace model
