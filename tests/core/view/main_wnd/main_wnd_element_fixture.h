#pragma once

// The sample project of the element-command tests, made by the test in a new
// project file and open in a window that the test class shares, and reading
// the project file back through a second connection.

#include "main_wnd_fixture.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace element_test {

class sample_window
{
public:
    // A new installation and one window for the whole test class.
    sample_window();
    ~sample_window();

    // A new project file, loaded in the window with the window's state reset:
    // entities app::A, app::B (its property "a" refers to A), app::model::M,
    // app::ui::U, application::P, App::model::Q and a_p::R; enumerations
    // app::Color (RED, GREEN) and app::Size; comments "first" and "second".
    void openSample();
    // An empty project file loaded in the window, its state reset.
    void openEmpty();
    // Reads the project again from its file (after elements were saved).
    void reload();

    view::main_wnd &window() const { return *m_window; }
    QString path() const { return m_path; }
    model::project_ptr project() const;
    model::entity_ptr entity(const QString &key) const;
    model::enumeration_ptr enumeration(const QString &key) const;
    model::comment_ptr comment(const QString &title) const;
    // Saves an entity with the key "<name>_id" and these plain properties
    // ("label" when none and no target); `target` adds a many-to-one
    // property named after it in lower case.
    model::entity_ptr saveEntity(const QString &nameSpace, const QString &name,
                                 const QStringList &plainNames = QStringList(),
                                 const model::entity_ptr &target = nullptr) const;
    model::enumeration_ptr saveEnumeration(const QString &nameSpace, const QString &name,
                                           const QStringList &keys) const;
    model::comment_ptr saveComment(const QString &title) const;

    // One column of the rows of `sql`, read through a second connection to
    // the project file, as texts.
    QStringList read(const QString &sql) const;
    // Runs one statement on the project file through a second connection;
    // the error text, empty on success.
    QString run(const QString &sql) const;

    main_wnd_test::installation &installation() const { return *m_installation; }

private:
    void resetWindow();

    std::unique_ptr<main_wnd_test::installation> m_installation;
    std::unique_ptr<view::main_wnd> m_window;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    int m_files = 0;
};

} // namespace element_test
