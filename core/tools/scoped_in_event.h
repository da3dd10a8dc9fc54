#pragma once

// Sets a re-entrancy flag for the length of a scope and puts back the value
// it had (or a given one) when the scope ends, also on an early return.

namespace tools {

class scoped_in_event
{
public:
    // Writes `value` into `flag`; at the end of the scope the flag gets
    // `restore` (non-zero meaning true), or with -1 the value it had here.
    scoped_in_event(bool &flag, bool value, int restore);
    ~scoped_in_event();

    scoped_in_event(const scoped_in_event &) = delete;
    scoped_in_event &operator=(const scoped_in_event &) = delete;

private:
    bool &m_flag;
    bool m_value;
    int m_restore;
};

} // namespace tools
