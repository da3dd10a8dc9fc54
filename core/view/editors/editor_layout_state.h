#pragma once

// Reading and writing an editor panel's layout-state row (which of its group
// boxes are expanded) in the database that is current: the panel is its own
// record. A panel without context key reads and writes nothing.

#include "core/mapping/data_access/kz_dao.h"
#include "core/tools/wait_cursor.h"

#include <QSqlError>
#include <QString>

class QGroupBox;
class QWidget;

namespace view::detail {

// Checks the group box as the flag says and shows or hides its table.
void applyEditorGroupState(QGroupBox *group, QWidget *table, bool expanded);
// The boxes shown when a layout state cannot be read or written.
void showEditorStateError(const QString &sentence, const QSqlError &error);
QString editorStateLoadError();
QString editorStateSaveError();

// Reads the panel's row into the panel, then `apply` gives the flags to its
// group boxes. No row: nothing changes. A read error is shown and returned;
// the group boxes are then left as they are.
template <class T, class Apply>
[[nodiscard]] QSqlError restoreEditorState(T &panel, Apply apply)
{
    const tools::wait_cursor waiting;
    if (panel.getContextKey().isEmpty() || !kz::dao::exist(panel).getValue())
        return QSqlError();
    const QSqlError error = kz::dao::fetch_by_id(panel);
    if (error.isValid()) {
        showEditorStateError(editorStateLoadError(), error);
        return error;
    }
    apply();
    return QSqlError();
}

// `collect` takes the group boxes' checked states into the flags, then the
// row is inserted or updated. A save error is shown and returned.
template <class T, class Collect>
[[nodiscard]] QSqlError saveEditorState(T &panel, Collect collect)
{
    const tools::wait_cursor waiting;
    if (panel.getContextKey().isEmpty())
        return QSqlError();
    collect();
    const QSqlError error = kz::dao::save(panel);
    if (error.isValid())
        showEditorStateError(editorStateSaveError(), error);
    return error;
}

} // namespace view::detail
