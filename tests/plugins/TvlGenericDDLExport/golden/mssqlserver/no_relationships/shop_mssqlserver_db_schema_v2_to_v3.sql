
DROP TABLE t_label;
DROP INDEX t_books.idx_t_book_isbn;
ALTER TABLE t_books ALTER COLUMN isbn_code TEXT;
ALTER TABLE t_books ADD note TEXT;
ALTER TABLE t_books ADD publisher_id BIGINT;
CREATE TABLE t_draft (id BIGINT NOT NULL PRIMARY KEY IDENTITY(1,1), body TEXT);
CREATE TABLE t_author_book (author_id BIGINT, book_id BIGINT);

