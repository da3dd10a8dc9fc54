
DROP TABLE t_shelf;
ALTER TABLE t_book RENAME TO t_books;
ALTER TABLE t_books DROP COLUMN note;
ALTER TABLE t_books ADD tvl_moved_column VARCHAR2(4000);
UPDATE t_books SET tvl_moved_column = DBMS_LOB.SUBSTR(title, 4000, 1);
ALTER TABLE t_books DROP COLUMN title;
ALTER TABLE t_books RENAME COLUMN tvl_moved_column TO title;
CREATE INDEX idx_t_books_title ON t_books (title);
ALTER TABLE t_books RENAME COLUMN isbn TO isbn_code;
ALTER TABLE t_books ADD pages INTEGER;
CREATE INDEX idx_t_books_pages ON t_books (pages);
CREATE TABLE t_publisher (id INTEGER NOT NULL PRIMARY KEY, name CLOB);
CREATE SEQUENCE seq_inc_t_publisher START WITH 1 INCREMENT BY 1;
CREATE OR REPLACE TRIGGER trigger_inc_t_publisher
	BEFORE INSERT OR UPDATE OF id ON t_publisher
	FOR EACH ROW
	BEGIN
		IF ( :NEW.id = 0 OR :NEW.id IS NULL ) THEN
			SELECT seq_inc_t_publisher.NEXTVAL INTO :NEW.id FROM DUAL;
		END IF;
	END;
	/


