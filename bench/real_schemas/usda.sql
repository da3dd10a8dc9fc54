-- The USDA National Nutrient Database for Standard Reference as a PostgreSQL
-- schema, written from the table layouts of the database's documentation
-- (field names, lengths, decimals, blank allowed or not, keys). The food
-- number is a decimal without a precision, the other codes made of digits are
-- decimals of their length; codes that hold letters stay text. The footnote
-- table has no key, as in the layouts.

CREATE TABLE fd_group (
    fdgrp_cd char(4) NOT NULL PRIMARY KEY,
    fdgrp_desc varchar(60) NOT NULL
);

CREATE TABLE food_des (
    ndb_no numeric NOT NULL PRIMARY KEY,
    fdgrp_cd char(4) NOT NULL REFERENCES fd_group (fdgrp_cd),
    long_desc varchar(200) NOT NULL,
    shrt_desc varchar(60) NOT NULL,
    comname varchar(100),
    manufacname varchar(65),
    survey char(1),
    ref_desc varchar(135),
    refuse numeric(2,0),
    sciname varchar(65),
    n_factor numeric(4,2),
    pro_factor numeric(4,2),
    fat_factor numeric(4,2),
    cho_factor numeric(4,2)
);

CREATE TABLE nutr_def (
    nutr_no numeric(3,0) NOT NULL PRIMARY KEY,
    units varchar(7) NOT NULL,
    tagname varchar(20),
    nutrdesc varchar(60) NOT NULL,
    num_dec char(1) NOT NULL,
    sr_order numeric(6,0) NOT NULL
);

CREATE TABLE src_cd (
    src_cd numeric(2,0) NOT NULL PRIMARY KEY,
    srccd_desc varchar(60) NOT NULL
);

CREATE TABLE deriv_cd (
    deriv_cd varchar(4) NOT NULL PRIMARY KEY,
    deriv_desc varchar(120) NOT NULL
);

CREATE TABLE nut_data (
    ndb_no numeric NOT NULL REFERENCES food_des (ndb_no),
    nutr_no numeric(3,0) NOT NULL REFERENCES nutr_def (nutr_no),
    nutr_val numeric(10,3) NOT NULL,
    num_data_pts numeric(5,0) NOT NULL,
    std_error numeric(8,3),
    src_cd numeric(2,0) NOT NULL REFERENCES src_cd (src_cd),
    deriv_cd varchar(4) REFERENCES deriv_cd (deriv_cd),
    ref_ndb_no varchar(5),
    add_nutr_mark char(1),
    num_studies numeric(2,0),
    min numeric(10,3),
    max numeric(10,3),
    df numeric(4,0),
    low_eb numeric(10,3),
    up_eb numeric(10,3),
    stat_cmt varchar(10),
    addmod_date varchar(10),
    cc char(1),
    PRIMARY KEY (ndb_no, nutr_no)
);

CREATE TABLE weight (
    ndb_no numeric NOT NULL REFERENCES food_des (ndb_no),
    seq numeric(2,0) NOT NULL,
    amount numeric(5,3) NOT NULL,
    msre_desc varchar(84) NOT NULL,
    gm_wgt numeric(7,1) NOT NULL,
    num_data_pts numeric(3,0),
    std_dev numeric(7,3),
    PRIMARY KEY (ndb_no, seq)
);

CREATE TABLE footnote (
    ndb_no numeric NOT NULL REFERENCES food_des (ndb_no),
    footnt_no numeric(4,0) NOT NULL,
    footnt_typ char(1) NOT NULL,
    nutr_no numeric(3,0) REFERENCES nutr_def (nutr_no),
    footnt_txt varchar(200) NOT NULL
);

CREATE TABLE data_src (
    datasrc_id varchar(6) NOT NULL PRIMARY KEY,
    authors varchar(255),
    title varchar(255) NOT NULL,
    year char(4),
    journal varchar(135),
    vol_city varchar(16),
    issue_state varchar(5),
    start_page varchar(5),
    end_page varchar(5)
);

CREATE TABLE datsrcln (
    ndb_no numeric NOT NULL,
    nutr_no numeric(3,0) NOT NULL,
    datasrc_id varchar(6) NOT NULL REFERENCES data_src (datasrc_id),
    PRIMARY KEY (ndb_no, nutr_no, datasrc_id),
    FOREIGN KEY (ndb_no, nutr_no) REFERENCES nut_data (ndb_no, nutr_no)
);
