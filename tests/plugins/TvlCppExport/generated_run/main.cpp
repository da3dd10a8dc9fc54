// Stores and reads the generated classes of the project "shop" through the
// mapping library, on the SQLite file given as argument (made empty by the
// project's DDL script): tags (whose trigger marks them once stored), two
// authors (one with its optional members set, one with them unset), two
// books of the first author sharing a tag (their colour never set), a poet
// (an author with a member and a favourite tag of its own). Every check that fails is printed; the exit status is 0 only
// when all passed.

#include "include/shop_all_include.gen.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

QStringList failures;

void check(bool passed, const QString &what)
{
    if (!passed)
        failures << what;
}

void checkDao(const QSqlError &error, const QString &what)
{
    check(!error.isValid(), what + QStringLiteral(": ") + error.text());
}

std::shared_ptr<a::b::tag> newTag(const QString &code, const QString &label)
{
    auto made = std::make_shared<a::b::tag>(code);
    made->setlabel(label);
    checkDao(kz::dao::insert(*made), QStringLiteral("insert tag ") + code);
    return made;
}

// The texts of the related objects, sorted; "null" for an empty pointer.
template <class List, class Text>
QStringList textsOf(const List &related, Text text)
{
    QStringList texts;
    for (const auto &one : related)
        texts << (one ? text(*one) : QStringLiteral("null"));
    texts.sort();
    return texts;
}

QString codeOf(const a::b::tag &one)
{
    return one.getcode();
}

QString titleOf(const a::b::book &one)
{
    return one.gettitle();
}

QString idOf(const a::b::book &one)
{
    return QString::number(one.getid());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: shop_run <sqlite file>\n");
        return 2;
    }
    kz::KzSqlDatabase::getSingleton()->setDriverName(QStringLiteral("QSQLITE"));
    kz::KzSqlDatabase::getSingleton()->setDatabaseName(QString::fromLocal8Bit(argv[1]));

    // Tag "1" is in no book: link columns read swapped would find it.
    newTag(QStringLiteral("1"), QStringLiteral("one"));
    const auto second = newTag(QStringLiteral("2"), QStringLiteral("two"));
    const auto third = newTag(QStringLiteral("3"), QStringLiteral("three"));
    check(second->getlabel() == QStringLiteral("two (stored)"),
          QStringLiteral("label after the tag's trigger: ") + second->getlabel());

    auto writer = std::make_shared<a::b::author>();
    writer->setnickname(QStringLiteral("Bo"));
    writer->setage(42);
    writer->setstate(a::b::status::closed);
    checkDao(kz::dao::insert(*writer), QStringLiteral("insert author with optional members"));
    a::b::author plain;
    checkDao(kz::dao::insert(plain), QStringLiteral("insert author with defaults"));
    check(writer->getid() == 1 && plain.getid() == 2, QStringLiteral("author ids 1 and 2"));

    a::b::book one;
    one.settitle(QStringLiteral("first"));
    one.setauthor(writer);
    one.settags({second, third});
    checkDao(kz::dao::save_with_relation({QStringLiteral("tags")}, one), QStringLiteral("save book 1"));
    a::b::book two;
    two.settitle(QStringLiteral("second"));
    two.setauthor(writer);
    two.settags({third});
    checkDao(kz::dao::save_with_relation({QStringLiteral("tags")}, two), QStringLiteral("save book 2"));
    check(one.getid() == 1 && two.getid() == 2, QStringLiteral("book ids 1 and 2"));

    a::b::poet bard;
    bard.setnickname(QStringLiteral("Bard"));
    bard.setstyle(QStringLiteral("sonnet"));
    bard.setfavourite(second);
    checkDao(kz::dao::insert(bard), QStringLiteral("insert poet"));

    a::b::author readWriter(1);
    QSqlError error;
    const a::b::author::type_books books = readWriter.getbooks(true, QString(), nullptr, &error);
    checkDao(error, QStringLiteral("getbooks(true)"));
    check(textsOf(books, titleOf) == QStringList({QStringLiteral("first"), QStringLiteral("second")}),
          QStringLiteral("books of author 1: ") + textsOf(books, titleOf).join(QLatin1Char(',')));
    checkDao(kz::dao::fetch_by_id(readWriter), QStringLiteral("fetch author 1"));
    check(readWriter.getnickname_() && *readWriter.getnickname_() == QStringLiteral("Bo"),
          QStringLiteral("nickname of author 1"));
    check(readWriter.getage_() && *readWriter.getage_() == 42, QStringLiteral("age of author 1"));
    check(readWriter.getstate() == a::b::status::closed, QStringLiteral("state of author 1"));

    a::b::author readPlain(2);
    readPlain.setname(QString());
    readPlain.setpath(QString());
    readPlain.setnickname(QStringLiteral("x"));
    readPlain.setage(1);
    checkDao(kz::dao::fetch_by_id(readPlain), QStringLiteral("fetch author 2"));
    check(!readPlain.getnickname_() && !readPlain.getage_(), QStringLiteral("unset members of author 2"));
    check(readPlain.getname() == QStringLiteral("say \"hi\" \\ bye"),
          QStringLiteral("default name: ") + readPlain.getname());
    check(readPlain.getpath() == QStringLiteral("c:\\"), QStringLiteral("default path: ") + readPlain.getpath());

    for (const auto &[id, codes] : {std::pair<long, QStringList>{1, {QStringLiteral("2"), QStringLiteral("3")}},
                                    std::pair<long, QStringList>{2, {QStringLiteral("3")}}}) {
        a::b::book read(id);
        checkDao(kz::dao::fetch_by_id_with_relation({QStringLiteral("tags"), QStringLiteral("author")}, read),
                 QStringLiteral("fetch book %1 with tags").arg(id));
        check(textsOf(read.gettags(), codeOf) == codes,
              QStringLiteral("tags of book %1: ").arg(id) + textsOf(read.gettags(), codeOf).join(QLatin1Char(',')));
        check(read.getauthor() && read.getauthor()->getid() == 1, QStringLiteral("author of book %1").arg(id));
    }

    a::b::poet readBard(bard.getid());
    readBard.setname(QString());
    checkDao(kz::dao::fetch_by_id(readBard), QStringLiteral("fetch poet"));
    check(readBard.getnickname() == QStringLiteral("Bard") && readBard.getstyle() == QStringLiteral("sonnet")
              && readBard.getname() == QStringLiteral("say \"hi\" \\ bye"),
          QStringLiteral("poet members: ") + readBard.getnickname() + QLatin1Char('/') + readBard.getstyle());

    // The poet's key lives in the author part: the getter that reads the
    // favourite tag copies it through the author's accessors.
    a::b::poet favouriteOf(bard.getid());
    const auto favourite = favouriteOf.getfavourite(true, QString(), nullptr, &error);
    checkDao(error, QStringLiteral("getfavourite(true)"));
    check(favourite && favourite->getcode() == QStringLiteral("2"), QStringLiteral("favourite tag of the poet"));

    // The hue was never set: it starts at the colour's first value.
    check(a::b::book().gethue() == colour::red, QStringLiteral("hue of a new book"));

    a::b::tag readShared(QStringLiteral("3"));
    checkDao(kz::dao::fetch_by_id_with_relation({QStringLiteral("books")}, readShared),
             QStringLiteral("fetch tag 3 with books"));
    check(textsOf(readShared.getbooks(), idOf) == QStringList({QStringLiteral("1"), QStringLiteral("2")}),
          QStringLiteral("books of tag 3: ") + textsOf(readShared.getbooks(), idOf).join(QLatin1Char(',')));

    a::b::tag readTag(QStringLiteral("2"));
    checkDao(kz::dao::fetch_by_id(readTag), QStringLiteral("fetch tag 2"));
    check(readTag.getlabel() == QStringLiteral("two (stored)"),
          QStringLiteral("label of tag 2: ") + readTag.getlabel());

    for (const QString &failure : failures)
        std::fprintf(stderr, "%s\n", qPrintable(failure));
    return failures.isEmpty() ? 0 : 1;
}
