
CREATE TABLE t_author (id BIGINT NOT NULL PRIMARY KEY IDENTITY(1,1), email VARCHAR(900) UNIQUE, born DATE, name VARCHAR(900) NOT NULL, deleted TEXT);
CREATE TABLE t_book (id BIGINT NOT NULL PRIMARY KEY IDENTITY(1,1), title VARCHAR(900) NOT NULL, isbn VARCHAR(900) NOT NULL UNIQUE, price FLOAT, pages INT, kind INT, author_id BIGINT, category_code VARCHAR(900), sequel_id BIGINT, publisher_id BIGINT);
CREATE TABLE t_category (code VARCHAR(900) NOT NULL PRIMARY KEY, label TEXT NOT NULL);
CREATE TABLE t_contract (id BIGINT NOT NULL PRIMARY KEY IDENTITY(1,1), signed_on DATE);
CREATE TABLE t_copy (id BIGINT NOT NULL PRIMARY KEY IDENTITY(1,1), barcode VARCHAR(900) UNIQUE, edition_no BIGINT, edition_language VARCHAR(900));
CREATE TABLE t_edition (edition_no BIGINT NOT NULL, language VARCHAR(900) NOT NULL, printed_on DATE, book_id BIGINT NOT NULL, CONSTRAINT pk_t_edition_edition_no_language PRIMARY KEY (edition_no, language));
CREATE TABLE t_person (id BIGINT NOT NULL PRIMARY KEY IDENTITY(1,1), name VARCHAR(900) NOT NULL);
CREATE TABLE t_publisher (id BIGINT NOT NULL PRIMARY KEY IDENTITY(1,1), name TEXT);
CREATE TABLE t_book_category (book_id BIGINT, category_code VARCHAR(900));
CREATE INDEX idx_t_person_name ON t_person (name);
CREATE INDEX idx_t_book_title ON t_book (title);
CREATE INDEX idx_t_book_pages ON t_book (pages);
CREATE INDEX idx_t_book_author_id ON t_book (author_id);
ALTER TABLE t_book ADD CONSTRAINT fk_t_book_author_id FOREIGN KEY (author_id) REFERENCES t_author (id);
ALTER TABLE t_book ADD CONSTRAINT fk_t_book_category_code FOREIGN KEY (category_code) REFERENCES t_category (code);
ALTER TABLE t_book ADD CONSTRAINT fk_t_book_sequel_id FOREIGN KEY (sequel_id) REFERENCES t_book (id);
ALTER TABLE t_book_category ADD CONSTRAINT fk_t_book_categories FOREIGN KEY (book_id) REFERENCES t_book (id);
ALTER TABLE t_book ADD CONSTRAINT fk_t_book_publisher_id FOREIGN KEY (publisher_id) REFERENCES t_publisher (id);
ALTER TABLE t_book_category ADD CONSTRAINT fk_t_category_list_of_book_1 FOREIGN KEY (category_code) REFERENCES t_category (code);
ALTER TABLE t_copy ADD CONSTRAINT fk_t_copy_edition_no_edition_language FOREIGN KEY (edition_no, edition_language) REFERENCES t_edition (edition_no, language);
ALTER TABLE t_edition ADD CONSTRAINT fk_t_edition_book_id FOREIGN KEY (book_id) REFERENCES t_book (id);
ALTER TABLE t_contract ADD CONSTRAINT fk_t_contract_id FOREIGN KEY (id) REFERENCES t_publisher (id);

