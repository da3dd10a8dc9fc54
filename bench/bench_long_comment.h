#pragma once

// The diagram's load of a project holding one comment of one unbroken line,
// 1 MB against 256 KB: the comment box's layout grows linearly with the text
// (goal: 5 at most for four times the text).

#include <QString>

namespace view {
class main_wnd;
}

// Makes the two projects in `folder`, loads each in the window a few times
// and prints the medians and their ratio.
void printLongCommentLoad(view::main_wnd &window, const QString &folder);
