
DROP TABLE t_label;
DROP INDEX idx_t_book_isbn;
ALTER TABLE t_books ADD tvl_moved_column CLOB;
UPDATE t_books SET tvl_moved_column = TO_CLOB(isbn_code);
ALTER TABLE t_books DROP COLUMN isbn_code;
ALTER TABLE t_books RENAME COLUMN tvl_moved_column TO isbn_code;
ALTER TABLE t_books ADD note CLOB;
ALTER TABLE t_books ADD publisher_id INTEGER;
CREATE TABLE t_draft (id INTEGER NOT NULL PRIMARY KEY, body CLOB);
CREATE SEQUENCE seq_inc_t_draft START WITH 1 INCREMENT BY 1;
CREATE OR REPLACE TRIGGER trigger_inc_t_draft
	BEFORE INSERT OR UPDATE OF id ON t_draft
	FOR EACH ROW
	BEGIN
		IF ( :NEW.id = 0 OR :NEW.id IS NULL ) THEN
			SELECT seq_inc_t_draft.NEXTVAL INTO :NEW.id FROM DUAL;
		END IF;
	END;
	/

CREATE TABLE t_author_book (author_id INTEGER, book_id INTEGER);
ALTER TABLE t_author_book ADD CONSTRAINT fk_t_author_books FOREIGN KEY (author_id) REFERENCES t_author (id);
ALTER TABLE t_books ADD CONSTRAINT fk_t_books_publisher_id FOREIGN KEY (publisher_id) REFERENCES t_publisher (id);
ALTER TABLE t_author_book ADD CONSTRAINT fk_t_books_list_of_author FOREIGN KEY (book_id) REFERENCES t_books (id);

