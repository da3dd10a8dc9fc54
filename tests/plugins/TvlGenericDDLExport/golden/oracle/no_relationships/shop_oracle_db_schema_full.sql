
CREATE TABLE t_author (id INTEGER NOT NULL PRIMARY KEY, email VARCHAR2(4000) UNIQUE, born DATE, name VARCHAR2(4000) NOT NULL, deleted CLOB);
CREATE SEQUENCE seq_inc_t_author START WITH 1 INCREMENT BY 1;
CREATE OR REPLACE TRIGGER trigger_inc_t_author
	BEFORE INSERT OR UPDATE OF id ON t_author
	FOR EACH ROW
	BEGIN
		IF ( :NEW.id = 0 OR :NEW.id IS NULL ) THEN
			SELECT seq_inc_t_author.NEXTVAL INTO :NEW.id FROM DUAL;
		END IF;
	END;
	/

CREATE TABLE t_book (id INTEGER NOT NULL PRIMARY KEY, title VARCHAR2(4000) NOT NULL, isbn VARCHAR2(4000) NOT NULL UNIQUE, price FLOAT, pages INTEGER, kind INTEGER, author_id INTEGER, category_code VARCHAR2(4000), sequel_id INTEGER, publisher_id INTEGER);
CREATE SEQUENCE seq_inc_t_book START WITH 1 INCREMENT BY 1;
CREATE OR REPLACE TRIGGER trigger_inc_t_book
	BEFORE INSERT OR UPDATE OF id ON t_book
	FOR EACH ROW
	BEGIN
		IF ( :NEW.id = 0 OR :NEW.id IS NULL ) THEN
			SELECT seq_inc_t_book.NEXTVAL INTO :NEW.id FROM DUAL;
		END IF;
	END;
	/

CREATE TABLE t_category (code VARCHAR2(4000) NOT NULL PRIMARY KEY, label CLOB NOT NULL);
CREATE TABLE t_contract (id INTEGER NOT NULL PRIMARY KEY, signed_on DATE);
CREATE SEQUENCE seq_inc_t_contract START WITH 1 INCREMENT BY 1;
CREATE OR REPLACE TRIGGER trigger_inc_t_contract
	BEFORE INSERT OR UPDATE OF id ON t_contract
	FOR EACH ROW
	BEGIN
		IF ( :NEW.id = 0 OR :NEW.id IS NULL ) THEN
			SELECT seq_inc_t_contract.NEXTVAL INTO :NEW.id FROM DUAL;
		END IF;
	END;
	/

CREATE TABLE t_copy (id INTEGER NOT NULL PRIMARY KEY, barcode VARCHAR2(4000) UNIQUE, edition_no INTEGER, edition_language VARCHAR2(4000));
CREATE SEQUENCE seq_inc_t_copy START WITH 1 INCREMENT BY 1;
CREATE OR REPLACE TRIGGER trigger_inc_t_copy
	BEFORE INSERT OR UPDATE OF id ON t_copy
	FOR EACH ROW
	BEGIN
		IF ( :NEW.id = 0 OR :NEW.id IS NULL ) THEN
			SELECT seq_inc_t_copy.NEXTVAL INTO :NEW.id FROM DUAL;
		END IF;
	END;
	/

CREATE TABLE t_edition (edition_no INTEGER NOT NULL, language VARCHAR2(4000) NOT NULL, printed_on DATE, book_id INTEGER NOT NULL, CONSTRAINT pk_t_edition_edition__ea576a03 PRIMARY KEY (edition_no, language));
CREATE TABLE t_person (id INTEGER NOT NULL PRIMARY KEY, name VARCHAR2(4000) NOT NULL);
CREATE SEQUENCE seq_inc_t_person START WITH 1 INCREMENT BY 1;
CREATE OR REPLACE TRIGGER trigger_inc_t_person
	BEFORE INSERT OR UPDATE OF id ON t_person
	FOR EACH ROW
	BEGIN
		IF ( :NEW.id = 0 OR :NEW.id IS NULL ) THEN
			SELECT seq_inc_t_person.NEXTVAL INTO :NEW.id FROM DUAL;
		END IF;
	END;
	/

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

CREATE TABLE t_book_category (book_id INTEGER, category_code VARCHAR2(4000));
CREATE INDEX idx_t_person_name ON t_person (name);
CREATE INDEX idx_t_book_title ON t_book (title);
CREATE INDEX idx_t_book_pages ON t_book (pages);
CREATE INDEX idx_t_book_author_id ON t_book (author_id);

