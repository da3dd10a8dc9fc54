
ALTER TABLE t_author DROP COLUMN born;
EXEC sp_rename 't_books.title', 'book_title', 'COLUMN';

