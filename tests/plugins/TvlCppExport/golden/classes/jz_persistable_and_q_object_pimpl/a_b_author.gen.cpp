/************************************************************************************************
** File created by Tavrelo <version> (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#include "../include/shop_precompiled_header.gen.h"

#include "../include/a_b_author.gen.h"
#include "../include/a_b_book.gen.h"

#include <Kzeron_Impl.h>

KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_SHOP(a::b::author, a_b_author)

namespace a {
namespace b {
// Holds all the data of an author, which itself keeps just the pointer m_pImpl. Q_DECL_HIDDEN
// keeps the struct's symbols out of the library's exports.
struct Q_DECL_HIDDEN author::author_impl
{
   long m_id;
   QString m_name;
   QString m_path;
   boost::optional<QString> m_nickname; //!< Known as
   boost::optional<int> m_age;
   a::b::status::enum_status m_state;
   type_books m_books;

   author_impl() : m_id(0), m_name("say \"hi\" \\ bye"), m_path("c:\\"), m_state(a::b::status::active) { ; }
   author_impl(const long & id) : m_id(id), m_name("say \"hi\" \\ bye"), m_path("c:\\"), m_state(a::b::status::active) { ; }
   ~author_impl() { ; }
};
} // namespace b
} // namespace a

namespace kz {

// A specialisation of the library's template, so it has to stand in namespace kz and not in a::b.
template <>
void register_class(KzClass<a::b::author> & t)
{
   // Not every class uses all five pointers; Q_UNUSED keeps the compiler from warning about those
   // left idle, here pFct and pValidator.
   kz::JzDataMember * pData = NULL; Q_UNUSED(pData);
   kz::JzSqlRelation * pRelation = NULL; Q_UNUSED(pRelation);
   kz::JzFunction * pFct = NULL; Q_UNUSED(pFct);
   kz::JzValidator * pValidator = NULL; Q_UNUSED(pValidator);
   kz::JzDataMember * pImpl = NULL; Q_UNUSED(pImpl);

   // Must come first: the members registered below belong to author_impl, and pImpl tells the
   // library through which pointer of author they are reached.
   pImpl = t.pimpl(& a::b::author::m_pImpl);

   t.setName("t_author");
   t.setDescription("Who writes books");

   pData = t.id(& a::b::author::author_impl::m_id, "id", 0, pImpl);

   pData = t.data(& a::b::author::author_impl::m_name, "name", 0, true, true, pImpl);
   pData = t.data(& a::b::author::author_impl::m_path, "path", 0, true, true, pImpl);
   pData = t.data(& a::b::author::author_impl::m_nickname, "nickname", 0, true, true, pImpl);
   // pData is reused for each member, so the description must follow "nickname" directly; one line
   // later it would go to "age".
   pData->setDescription("Known as");
   pData = t.data(& a::b::author::author_impl::m_age, "age", 0, true, true, pImpl);
   pData = t.data(& a::b::author::author_impl::m_state, "state", 0, true, true, pImpl);

   // The key "books" is the name used in the relation strings of the loading getters below, so
   // both have to change together.
   pRelation = t.relationOneToMany(& a::b::author::author_impl::m_books, "books", "author", 0, pImpl);

   kz::KzValidatorX<a::b::author> * pAllValidator = t.getAllValidator(); Q_UNUSED(pAllValidator);
}

} // namespace kz

namespace a {
namespace b {

KZ_PERSISTABLE_CPP(author)

author::author() : m_pImpl(new author_impl()) { ; }

author::author(const long & id) : m_pImpl(new author_impl(id)) { ; }

// Defined here, where author_impl is a complete type, because destroying the member m_pImpl may
// have to delete it.
author::~author() { ; }

// Makes a new implementation from the other's values, so the two authors do not share later
// changes.
author::author(const author & other) : m_pImpl(new author_impl(* other.m_pImpl)) { ; }

// Copies into the existing implementation and does not replace it, so a reference obtained earlier
// from books() still refers to this author's list.
author & author::operator=(const author & other)
{
   if (this != (& other)) { (* m_pImpl) = (* other.m_pImpl); }
   return (* this);
}

#ifdef Q_COMPILER_RVALUE_REFS
// Passes on the implementation pointer without copying the members. Being noexcept, it lets
// containers such as std::vector move authors when they grow.
author::author(author && other) Q_DECL_NOEXCEPT : m_pImpl(std::move(other.m_pImpl)) { ; }
author & author::operator=(author && other) Q_DECL_NOEXCEPT { if (this != (& other)) { m_pImpl = std::move(other.m_pImpl); }; return (* this); }
#endif // Q_COMPILER_RVALUE_REFS

long author::getid() const { return m_pImpl->m_id; }

QString author::getname() const { return m_pImpl->m_name; }

QString author::getpath() const { return m_pImpl->m_path; }

// An unset nickname and an empty one look the same here; getnickname_() tells them apart.
QString author::getnickname() const { return (m_pImpl->m_nickname ? (* m_pImpl->m_nickname) : QString()); }

boost::optional<QString> author::getnickname_() const { return m_pImpl->m_nickname; }

// Gives 0 for an unset age, so callers who must know the difference use getage_().
int author::getage() const { return (m_pImpl->m_age ? (* m_pImpl->m_age) : static_cast<int>(0)); }

boost::optional<int> author::getage_() const { return m_pImpl->m_age; }

a::b::status::enum_status author::getstate() const { return m_pImpl->m_state; }

author::type_books author::getbooks() const { return m_pImpl->m_books; }

// Unlike getbooks(), which returns a copy, this gives access to the stored list itself, and
// changes through it change the author.
author::type_books & author::books() { return m_pImpl->m_books; }

const author::type_books & author::books() const { return m_pImpl->m_books; }

void author::setid(const long & val) { m_pImpl->m_id = val; }

void author::setname(const QString & val) { m_pImpl->m_name = val; }

void author::setpath(const QString & val) { m_pImpl->m_path = val; }

// Takes the optional, so a plain QString sets the nickname and an empty optional unsets it again.
void author::setnickname(const boost::optional<QString> & val) { m_pImpl->m_nickname = val; }

void author::setage(const boost::optional<int> & val) { m_pImpl->m_age = val; }

void author::setstate(const a::b::status::enum_status & val) { m_pImpl->m_state = val; }

void author::setbooks(const author::type_books & val) { m_pImpl->m_books = val; }

// Loads into a temporary author and takes over the list alone, so unsaved changes to the other
// members survive.
author::type_books author::getbooks(bool bLoadFromDatabase, const QString & sAppendRelations /* = QString() */, QSqlDatabase * pDatabase /* = NULL */, QSqlError * pDaoError /* = NULL */)
{
   // Cleared before the early return, so an error left from an earlier call is not taken for one
   // of this call.
   if (pDaoError) { (* pDaoError) = QSqlError(); }
   if (! bLoadFromDatabase) { return getbooks(); }
   QString sRelation = "{id} | books";
   // Adds "->" unless the caller already starts with a join sign: "author" and "->author" both
   // give "{id} | books->author".
   if (! sAppendRelations.isEmpty() && ! sAppendRelations.startsWith("->") && ! sAppendRelations.startsWith(">>")) { sRelation += "->" + sAppendRelations; }
   else if (! sAppendRelations.isEmpty()) { sRelation += sAppendRelations; }
   a::b::author tmp;
   tmp.m_pImpl->m_id = this->m_pImpl->m_id;
   QSqlError daoError = kz::dao::fetch_by_id_with_relation(sRelation, tmp, pDatabase);
   // After a failed fetch the old list stays and is returned, so the result alone does not show
   // the failure; pDaoError does, if given.
   if (! daoError.isValid()) { this->m_pImpl->m_books = tmp.m_pImpl->m_books; }
   if (pDaoError) { (* pDaoError) = daoError; }
   return m_pImpl->m_books;
}

// Works like getbooks(bool, ...) but returns the stored list by reference. A successful load
// overwrites its contents, which is also seen through references obtained before.
author::type_books & author::books(bool bLoadFromDatabase, const QString & sAppendRelations /* = QString() */, QSqlDatabase * pDatabase /* = NULL */, QSqlError * pDaoError /* = NULL */)
{
   if (pDaoError) { (* pDaoError) = QSqlError(); }
   if (! bLoadFromDatabase) { return books(); }
   QString sRelation = "{id} | books";
   if (! sAppendRelations.isEmpty() && ! sAppendRelations.startsWith("->") && ! sAppendRelations.startsWith(">>")) { sRelation += "->" + sAppendRelations; }
   else if (! sAppendRelations.isEmpty()) { sRelation += sAppendRelations; }
   a::b::author tmp;
   tmp.m_pImpl->m_id = this->m_pImpl->m_id;
   QSqlError daoError = kz::dao::fetch_by_id_with_relation(sRelation, tmp, pDatabase);
   if (! daoError.isValid()) { this->m_pImpl->m_books = tmp.m_pImpl->m_books; }
   if (pDaoError) { (* pDaoError) = daoError; }
   return m_pImpl->m_books;
}

} // namespace b
} // namespace a
