
DROP TABLE t_shelf;
EXEC sp_rename 't_book', 't_books';
ALTER TABLE t_books DROP COLUMN note;
ALTER TABLE t_books ALTER COLUMN title VARCHAR(900);
CREATE INDEX idx_t_books_title ON t_books (title);
EXEC sp_rename 't_books.isbn', 'isbn_code', 'COLUMN';
ALTER TABLE t_books ADD pages INT;
CREATE INDEX idx_t_books_pages ON t_books (pages);
CREATE TABLE t_publisher (id BIGINT NOT NULL PRIMARY KEY IDENTITY(1,1), name TEXT);

