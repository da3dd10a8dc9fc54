
ALTER TABLE t_author DROP COLUMN born;
ALTER TABLE t_books RENAME COLUMN title TO book_title;

