/************************************************************************************************
** File created by Tavrelo <version> (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#ifndef _SHOP_A_B_AUTHOR_H_
#define _SHOP_A_B_AUTHOR_H_

#include "../include/a_b_status.gen.h"

namespace a {
namespace b {
class book;
} // namespace b
} // namespace a

namespace a {
namespace b {

/*!
 * \brief Who writes books
 */
class SHOP_EXPORT author : public kz::JzPersistable
{

   KZ_REGISTER_FRIEND_CLASS(a::b::author)

   KZ_PERSISTABLE_HPP(a::b::author)

public:

   typedef std::vector<std::shared_ptr<a::b::book> > type_books;

private:

   struct author_impl;
   std::unique_ptr<author_impl> m_pImpl; //!< Private implementation idiom

public:

   author();
   author(const long & id);
   virtual ~author();

   author(const author & other);
   author & operator=(const author & other);

#ifdef Q_COMPILER_RVALUE_REFS
   author(author && other) Q_DECL_NOEXCEPT;
   author & operator=(author && other) Q_DECL_NOEXCEPT;
#endif // Q_COMPILER_RVALUE_REFS

   long getid() const;
   QString getname() const;
   QString getpath() const;
   QString getnickname() const;
   boost::optional<QString> getnickname_() const;
   int getage() const;
   boost::optional<int> getage_() const;
   a::b::status::enum_status getstate() const;
   type_books getbooks() const;
   type_books & books();
   const type_books & books() const;

   void setid(const long & val);
   void setname(const QString & val);
   void setpath(const QString & val);
   void setnickname(const boost::optional<QString> & val);
   void setage(const boost::optional<int> & val);
   void setstate(const a::b::status::enum_status & val);
   void setbooks(const type_books & val);

   type_books getbooks(bool bLoadFromDatabase, const QString & sAppendRelations = QString(), QSqlDatabase * pDatabase = NULL, QSqlError * pDaoError = NULL);
   type_books & books(bool bLoadFromDatabase, const QString & sAppendRelations = QString(), QSqlDatabase * pDatabase = NULL, QSqlError * pDaoError = NULL);

public:

   static QString relation_books(bool key = false) { Q_UNUSED(key); return "books"; }

public:

   static QString column_id(bool key = false) { Q_UNUSED(key); return "id"; }
   static QString column_name(bool key = false) { Q_UNUSED(key); return "name"; }
   static QString column_path(bool key = false) { Q_UNUSED(key); return "path"; }
   static QString column_nickname(bool key = false) { Q_UNUSED(key); return "nickname"; }
   static QString column_age(bool key = false) { Q_UNUSED(key); return "age"; }
   static QString column_state(bool key = false) { Q_UNUSED(key); return "state"; }

public:

   static QString table_name(bool key = false) { return (key ? QString("author") : QString("t_author")); }

};

typedef std::shared_ptr<author> author_ptr;
typedef kz::KzCollection<long, author_ptr> list_of_author;
typedef std::shared_ptr<list_of_author> list_of_author_ptr;

} // namespace b
} // namespace a

KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP(a::b::author, kz::trait::no_base_class_defined, 0, a_b_author)

#include "../custom/include/a_b_author.h"

#endif // _SHOP_A_B_AUTHOR_H_
