
ALTER TABLE t_author_book DROP CONSTRAINT fk_t_author_books;
ALTER TABLE t_author_book DROP CONSTRAINT fk_t_books_list_of_author;
ALTER TABLE t_author DROP COLUMN born;
EXEC sp_rename 't_books.title', 'book_title', 'COLUMN';

