/*
 * Checks paths, a namespace and the library path by reading the file system, the environment and
 * the global settings. isSameLocation starts with a comparison of the bare texts and asks the file
 * system only when they differ. checkKzeronPath reads its path in two forms, first to look for
 * unset variables and then to test the directory, so that each cause gets its own message.
 */
#include "engine_checks.h"

#include "core/context/ctx_global.h"
#include "core/model/settings/global_params.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace tools::cpp_engine {

bool isSameLocation(const QString &first, const QString &second)
{
    // Decided on the text alone: two empty paths count as the same, and so do "/out/A" and
    // "/out/a".
    if (first.toUpper() == second.toUpper())
        return true;
    if (first.isEmpty() || second.isEmpty())
        return false;
    const QFileInfo firstInfo(first);
    const QFileInfo secondInfo(second);
    const QString canonicalFirst = firstInfo.canonicalFilePath();
    const QString canonicalSecond = secondInfo.canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist, so this form decides only when
    // both exist. Otherwise the cleaned texts are compared, where "/a/b/../c" equals "/a/c".
    if (!canonicalFirst.isEmpty() && !canonicalSecond.isEmpty())
        return canonicalFirst == canonicalSecond;
    return QDir::cleanPath(firstInfo.absoluteFilePath()) == QDir::cleanPath(secondInfo.absoluteFilePath());
}

bool isValidNamespace(const QString &nameSpace)
{
    // \A and \z tie the match to the whole text, whereas "$" would also accept a line feed at the
    // end. The "+" refuses an empty namespace. Only the characters are tested, not their order.
    static const QRegularExpression validNamespace(QStringLiteral("\\A[A-Za-z0-9_:]+\\z"));
    return validNamespace.match(nameSpace).hasMatch();
}

namespace {

// The first environment variable that the path text names ("$$(NAME)") and
// the environment does not set; empty when there is none.
QString unsetVariable(const QString &path)
{
    // For "$$(ROOT)/$$(SUB)" the capture gives ROOT, then SUB, and the first one not set is
    // returned. A variable set to an empty value counts as set.
    static const QRegularExpression reference(QStringLiteral("\\$\\$\\(([^)]*)\\)"));
    for (QRegularExpressionMatchIterator it = reference.globalMatch(path); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (!qEnvironmentVariableIsSet(name.toLocal8Bit().constData()))
            return name;
    }
    return QString();
}

} // namespace

kz_bool checkKzeronPath(const QString &projectKind)
{
    const std::shared_ptr<model::global_params> globalParams = context::ctx_global::getGlobalParams();
    if (!globalParams)
        return kz_bool(false, 0, QStringLiteral("Cannot access to global parameters"));
    const QString stored = globalParams->getKzeronPath(false);
    if (const QString variable = unsetVariable(stored); !variable.isEmpty())
        return kz_bool(false, 0,
                       QStringLiteral("The environment variable '") + variable
                           + QStringLiteral("' of the Kzeron library path '") + stored
                           + QStringLiteral("' is not set: set it, or change the path in Tavrelo global settings "
                                            "(menu 'Tools >> Global settings')"));
    const QString kzeronPath = globalParams->getKzeronPath(true);
    if (kzeronPath.isEmpty())
        return kz_bool(false, 0,
                       QStringLiteral("You must define a Kzeron library path in Tavrelo global settings (menu 'Tools "
                                      ">> Global settings') before exporting to ")
                           + projectKind);
    if (!QFileInfo(kzeronPath).isDir())
        return kz_bool(false, 0, QStringLiteral("Kzeron library path is not valid : ") + kzeronPath);
    return kz_bool(true);
}

} // namespace tools::cpp_engine
