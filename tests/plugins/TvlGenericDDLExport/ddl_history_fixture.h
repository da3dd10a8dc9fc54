#pragma once

// A project file with a history of three tagged states and a current state
// that differ by every change an evolution step compares: tables dropped,
// created, renamed, excluded and included again; columns added, dropped,
// renamed, made transient and persistent again; an index set on an existing
// and on an added column, and one made in version 1 dropped after its table
// and column were renamed; many-to-one, one-to-many and many-to-many
// relationships added, and a many-to-many pair removed. The history rows are
// made through the history record, each holding the compressed file.
//
// Every change is one that SQLite applies: columns added allow null and are
// neither unique nor dropped while indexed.

#include "ddl_test_fixture.h"

namespace ddl_test {

class history_fixture : public project_on_disk
{
public:
    // Builds version 1, tags it, and so on up to the current state.
    history_fixture();

    // The join table whose relationship the current state removed: the
    // evolution steps leave it in place.
    static QString goneJoinTable() { return QStringLiteral("t_author_book"); }

    // Stores the project file as the next tagged state.
    void tag();

private:
    void makeVersion1();
    void makeVersion2();
    void makeVersion3();
    void makeCurrent();

    int m_tags = 0;
};

} // namespace ddl_test
