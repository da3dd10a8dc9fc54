/************************************************************************************************
** File created by Tavrelo <version> (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#include "../include/shop_precompiled_header.gen.h"

#include "../include/a_b_author.gen.h"
#include "../include/a_b_book.gen.h"

#include <Kzeron_Impl.h>

KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_SHOP(a::b::author, a_b_author)

namespace kz {

template <>
void register_class(KzClass<a::b::author> & t)
{
   kz::JzDataMember * pData = NULL; Q_UNUSED(pData);
   kz::JzSqlRelation * pRelation = NULL; Q_UNUSED(pRelation);
   kz::JzFunction * pFct = NULL; Q_UNUSED(pFct);
   kz::JzValidator * pValidator = NULL; Q_UNUSED(pValidator);

   t.setName("t_author");
   t.setDescription("Who writes books");

   pData = t.id(& a::b::author::m_id, "id", 0);

   pData = t.data(& a::b::author::m_name, "name", 0, true, true);
   pData = t.data(& a::b::author::m_path, "path", 0, true, true);
   pData = t.data(& a::b::author::m_nickname, "nickname", 0, true, true);
   pData->setDescription("Known as");
   pData = t.data(& a::b::author::m_age, "age", 0, true, true);
   pData = t.data(& a::b::author::m_state, "state", 0, true, true);

   pRelation = t.relationOneToMany(& a::b::author::m_books, "books", "author", 0);

   kz::KzValidatorX<a::b::author> * pAllValidator = t.getAllValidator(); Q_UNUSED(pAllValidator);
}

} // namespace kz

namespace a {
namespace b {

author::author() : m_id(0), m_name("say \"hi\" \\ bye"), m_path("c:\\"), m_state(a::b::status::active) { ; }

author::author(const long & id) : m_id(id), m_name("say \"hi\" \\ bye"), m_path("c:\\"), m_state(a::b::status::active) { ; }

author::~author() { ; }

long author::getid() const { return m_id; }

QString author::getname() const { return m_name; }

QString author::getpath() const { return m_path; }

QString author::getnickname() const { return (m_nickname ? (* m_nickname) : QString()); }

boost::optional<QString> author::getnickname_() const { return m_nickname; }

int author::getage() const { return (m_age ? (* m_age) : static_cast<int>(0)); }

boost::optional<int> author::getage_() const { return m_age; }

a::b::status::enum_status author::getstate() const { return m_state; }

author::type_books author::getbooks() const { return m_books; }

author::type_books & author::books() { return m_books; }

const author::type_books & author::books() const { return m_books; }

void author::setid(const long & val) { m_id = val; }

void author::setname(const QString & val) { m_name = val; }

void author::setpath(const QString & val) { m_path = val; }

void author::setnickname(const boost::optional<QString> & val) { m_nickname = val; }

void author::setage(const boost::optional<int> & val) { m_age = val; }

void author::setstate(const a::b::status::enum_status & val) { m_state = val; }

void author::setbooks(const author::type_books & val) { m_books = val; }

author::type_books author::getbooks(bool bLoadFromDatabase, const QString & sAppendRelations /* = QString() */, QSqlDatabase * pDatabase /* = NULL */, QSqlError * pDaoError /* = NULL */)
{
   if (pDaoError) { (* pDaoError) = QSqlError(); }
   if (! bLoadFromDatabase) { return getbooks(); }
   QString sRelation = "{id} | books";
   if (! sAppendRelations.isEmpty() && ! sAppendRelations.startsWith("->") && ! sAppendRelations.startsWith(">>")) { sRelation += "->" + sAppendRelations; }
   else if (! sAppendRelations.isEmpty()) { sRelation += sAppendRelations; }
   a::b::author tmp;
   tmp.m_id = this->m_id;
   QSqlError daoError = kz::dao::fetch_by_id_with_relation(sRelation, tmp, pDatabase);
   if (! daoError.isValid()) { this->m_books = tmp.m_books; }
   if (pDaoError) { (* pDaoError) = daoError; }
   return m_books;
}

author::type_books & author::books(bool bLoadFromDatabase, const QString & sAppendRelations /* = QString() */, QSqlDatabase * pDatabase /* = NULL */, QSqlError * pDaoError /* = NULL */)
{
   if (pDaoError) { (* pDaoError) = QSqlError(); }
   if (! bLoadFromDatabase) { return books(); }
   QString sRelation = "{id} | books";
   if (! sAppendRelations.isEmpty() && ! sAppendRelations.startsWith("->") && ! sAppendRelations.startsWith(">>")) { sRelation += "->" + sAppendRelations; }
   else if (! sAppendRelations.isEmpty()) { sRelation += sAppendRelations; }
   a::b::author tmp;
   tmp.m_id = this->m_id;
   QSqlError daoError = kz::dao::fetch_by_id_with_relation(sRelation, tmp, pDatabase);
   if (! daoError.isValid()) { this->m_books = tmp.m_books; }
   if (pDaoError) { (* pDaoError) = daoError; }
   return m_books;
}

} // namespace b
} // namespace a
