#pragma once

// Trust of the programs and user scripts that a project names: they run only
// when this installation trusts them. A trust is a row of the global database
// keyed by the file's canonical path and the SHA-256 of its content, so that a
// changed file is asked about again. The run's explicit switch and paths given
// on the run's command line trust without a row; batch mode never asks.

#include <QByteArray>
#include <QSet>
#include <QString>

class QWidget;

namespace tools {

class trust_service
{
public:
    enum class kind { script, program };

    static trust_service &instance();

    // --trust_project_programs for this run; stores nothing.
    void setExplicitTrust(bool on);
    bool isExplicitTrust() const;
    // Batch mode: never ask.
    void setNoGui(bool noGui);
    // A path given on this run's command line (canonicalised here).
    void trustForRun(const QString &path);

    // True when allowed: the explicit switch, a path trusted for the run, or a
    // stored row for the canonical path and the SHA-256 of `content`.
    // Otherwise, with a window, asks once through the prompter (canonical path
    // shown, default No), and Yes stores the row. On refusal returns false and
    // sets `error` to "<Script|Program> '<canonical path>' is not trusted on
    // this installation".
    [[nodiscard]] bool checkTrusted(kind what, const QString &path, const QByteArray &content, QString &error,
                      QWidget *parent = nullptr);

    // Clears the run's switches and paths (tests only).
    void resetForTests();

private:
    trust_service() = default;
    trust_service(const trust_service &) = delete;
    trust_service &operator=(const trust_service &) = delete;

    bool m_explicitTrust = false;
    bool m_noGui = false;
    QSet<QString> m_trustedForRun;
};

} // namespace tools
