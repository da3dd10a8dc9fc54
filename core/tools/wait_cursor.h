#pragma once

// Shows the busy cursor for the length of a scope. Wait cursors nest: the
// normal cursor comes back when the outermost one ends.

namespace tools {

class wait_cursor
{
public:
    wait_cursor();
    ~wait_cursor();

    wait_cursor(const wait_cursor &) = delete;
    wait_cursor &operator=(const wait_cursor &) = delete;

    // How many wait cursors are alive.
    static int getInstanceCount();

private:
    static int m_iInstanceCount;
};

} // namespace tools
