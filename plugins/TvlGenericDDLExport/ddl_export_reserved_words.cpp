/*
 * Holds one fixed set of lower-case key words per dialect, each built on the first call of its
 * function and shared with later callers by const reference. The lookup is exact, so a name must
 * be put in lower case first, as the PostgreSQL and SQLite builders do in isReservedWord. The sets
 * are independent of each other: "user" is in four of them but not in SQLite's, and "key" is only
 * in SQLite's and SQL Server's. A word added for one dialect therefore changes nothing for the
 * others.
 */
#include "ddl_export_reserved_words.h"

namespace plugin {

// Names of functions and types are in this set beside the statement words, so common column names
// such as "date", "year", "count", "value" and "result" count as reserved. "key" and "index" are
// absent, although the SQLite and SQL Server sets have both.
const QSet<QString> &sqlStandardReservedWords()
{
    // A function-local static is initialised once, on first use, even when several threads arrive
    // together. It also keeps the set independent of the order in which globals of different
    // source files are constructed. An entry has to be in lower case: "Order" would never match a
    // lower-cased name.
    static const QSet<QString> words = {
        "abs", "all", "allocate", "alter", "and", "any", "are", "array", "array_agg", "array_max_cardinality",
        "as", "asensitive", "asymmetric", "at", "atomic", "authorization", "avg", "begin", "begin_frame",
        "begin_partition", "between", "bigint", "binary", "blob", "boolean", "both", "by", "call", "called",
        "cardinality", "cascaded", "case", "cast", "ceil", "ceiling", "char", "char_length", "character",
        "character_length", "check", "clob", "close", "coalesce", "collate", "collect", "column", "commit",
        "condition", "connect", "constraint", "contains", "convert", "corr", "corresponding", "count",
        "covar_pop", "covar_samp", "create", "cross", "cube", "cume_dist", "current", "current_catalog",
        "current_date", "current_default_transform_group", "current_path", "current_role", "current_row",
        "current_schema", "current_time", "current_timestamp", "current_transform_group_for_type",
        "current_user", "cursor", "cycle", "date", "day", "deallocate", "dec", "decimal", "declare", "default",
        "delete", "dense_rank", "deref", "describe", "deterministic", "disconnect", "distinct", "double",
        "drop", "dynamic", "each", "element", "else", "end", "end_frame", "end_partition", "end-exec", "equals",
        "escape", "every", "except", "exec", "execute", "exists", "exp", "external", "extract", "false",
        "fetch", "filter", "first_value", "float", "floor", "for", "foreign", "frame_row", "free", "from",
        "full", "function", "fusion", "get", "global", "grant", "group", "grouping", "groups", "having",
        "hold", "hour", "identity", "in", "indicator", "inner", "inout", "insensitive", "insert", "int",
        "integer", "intersect", "intersection", "interval", "into", "is", "join", "lag", "language", "large",
        "last_value", "lateral", "lead", "leading", "left", "like", "like_regex", "ln", "local", "localtime",
        "localtimestamp", "lower", "match", "max", "member", "merge", "method", "min", "minute", "mod",
        "modifies", "module", "month", "multiset", "national", "natural", "nchar", "nclob", "new", "no",
        "none", "normalize", "not", "nth_value", "ntile", "null", "nullif", "numeric", "occurrences_regex",
        "octet_length", "of", "offset", "old", "on", "only", "open", "or", "order", "out", "outer", "over",
        "overlaps", "overlay", "parameter", "partition", "percent", "percent_rank", "percentile_cont",
        "percentile_disc", "period", "portion", "position", "position_regex", "power", "precedes",
        "precision", "prepare", "primary", "procedure", "range", "rank", "reads", "real", "recursive", "ref",
        "references", "referencing", "regr_avgx", "regr_avgy", "regr_count", "regr_intercept", "regr_r2",
        "regr_slope", "regr_sxx", "regr_sxy", "regr_syy", "release", "result", "return", "returns", "revoke",
        "right", "rollback", "rollup", "row", "row_number", "rows", "savepoint", "scope", "scroll", "search",
        "second", "select", "sensitive", "session_user", "set", "similar", "smallint", "some", "specific",
        "specifictype", "sql", "sqlexception", "sqlstate", "sqlwarning", "sqrt", "start", "static",
        "stddev_pop", "stddev_samp", "submultiset", "substring", "substring_regex", "succeeds", "sum",
        "symmetric", "system", "system_time", "system_user", "table", "tablesample", "then", "time",
        "timestamp", "timezone_hour", "timezone_minute", "to", "trailing", "translate", "translate_regex",
        "translation", "treat", "trigger", "trim", "trim_array", "true", "truncate", "uescape", "union",
        "unique", "unknown", "unnest", "update", "upper", "user", "using", "value", "values", "value_of",
        "var_pop", "var_samp", "varbinary", "varchar", "varying", "versioning", "when", "whenever", "where",
        "width_bucket", "window", "with", "within", "without", "year"};
    // The set lives until the program exits, so a caller may keep the reference, and a lookup for
    // each name of a large project copies nothing.
    return words;
}

// For a table named Order the builder looks up "order", finds it and reports the name as reserved;
// "user", "date" and "text" are not in the set. Everyday column names such as "key", "action",
// "first", "last", "plan" and "query" are, so they count as reserved too.
const QSet<QString> &sqliteReservedWords()
{
    // An extra entry costs no more than a pair of quotes, because SQLite compares identifiers
    // without regard to letter case, quoted or not. A missing entry can leave a statement that
    // does not parse.
    static const QSet<QString> words = {
        "abort", "action", "add", "after", "all", "alter", "always", "analyze", "and", "as", "asc", "attach",
        "autoincrement", "before", "begin", "between", "by", "cascade", "case", "cast", "check", "collate",
        "column", "commit", "conflict", "constraint", "create", "cross", "current", "current_date",
        "current_time", "current_timestamp", "database", "default", "deferrable", "deferred", "delete", "desc",
        "detach", "distinct", "do", "drop", "each", "else", "end", "escape", "except", "exclude", "exclusive",
        "exists", "explain", "fail", "filter", "first", "following", "for", "foreign", "from", "full",
        "generated", "glob", "group", "groups", "having", "if", "ignore", "immediate", "in", "index", "indexed",
        "initially", "inner", "insert", "instead", "intersect", "into", "is", "isnull", "join", "key", "last",
        "left", "like", "limit", "match", "materialized", "natural", "no", "not", "nothing", "notnull", "null",
        "nulls", "of", "offset", "on", "or", "order", "others", "outer", "over", "partition", "plan", "pragma",
        "preceding", "primary", "query", "raise", "range", "recursive", "references", "regexp", "reindex",
        "release", "rename", "replace", "restrict", "returning", "right", "rollback", "row", "rows", "savepoint",
        "select", "set", "table", "temp", "temporary", "then", "ties", "to", "transaction", "trigger",
        "unbounded", "union", "unique", "update", "using", "vacuum", "values", "view", "virtual", "when",
        "where", "window", "with", "without"};
    return words;
}

// Words that PostgreSQL still allows as function or type names, such as "left", "right", "like"
// and "verbose", are included, since it refuses them as bare table or column names. "between",
// "values" and "key" are absent because it accepts them as column names. The builder has a second
// test in foldsCaseOf: Order meets both, order only this one, Customer only the other.
const QSet<QString> &postgresqlReservedWords()
{
    // Quoting a lower-case name does not change the name that PostgreSQL stores, as it folds bare
    // names to lower case anyway.
    static const QSet<QString> words = {
        "all", "analyse", "analyze", "and", "any", "array", "as", "asc", "asymmetric", "authorization", "binary",
        "both", "case", "cast", "check", "collate", "collation", "column", "concurrently", "constraint", "create",
        "cross", "current_catalog", "current_date", "current_role", "current_schema", "current_time",
        "current_timestamp", "current_user", "default", "deferrable", "desc", "distinct", "do", "else", "end",
        "except", "false", "fetch", "for", "foreign", "freeze", "from", "full", "grant", "group", "having", "ilike",
        "in", "initially", "inner", "intersect", "into", "is", "isnull", "join", "lateral", "leading", "left",
        "like", "limit", "localtime", "localtimestamp", "natural", "not", "notnull", "null", "offset", "on", "only",
        "or", "order", "outer", "overlaps", "placing", "primary", "references", "returning", "right", "select",
        "session_user", "similar", "some", "symmetric", "table", "tablesample", "then", "to", "trailing", "true",
        "union", "unique", "user", "using", "variadic", "verbose", "when", "where", "window", "with"};
    return words;
}

// Short and long spellings need an entry each, because the lookup knows nothing of abbreviations:
// "proc" and "procedure", "tran" and "transaction", "exec" and "execute". Plain nouns such as
// "file", "plan", "public" and "rule" are in the set, while the type names "int", "varchar" and
// "date" are not.
const QSet<QString> &sqlServerReservedWords()
{
    static const QSet<QString> words = {
        "add", "all", "alter", "and", "any", "as", "asc", "authorization", "backup", "begin", "between", "break",
        "browse", "bulk", "by", "cascade", "case", "check", "checkpoint", "close", "clustered", "coalesce",
        "collate", "column", "commit", "compute", "constraint", "contains", "containstable", "continue",
        "convert", "create", "cross", "current", "current_date", "current_time", "current_timestamp",
        "current_user", "cursor", "database", "dbcc", "deallocate", "declare", "default", "delete", "deny",
        "desc", "disk", "distinct", "distributed", "double", "drop", "dump", "else", "end", "errlvl", "escape",
        "except", "exec", "execute", "exists", "exit", "external", "fetch", "file", "fillfactor", "for",
        "foreign", "freetext", "freetexttable", "from", "full", "function", "goto", "grant", "group", "having",
        "holdlock", "identity", "identity_insert", "identitycol", "if", "in", "index", "inner", "insert",
        "intersect", "into", "is", "join", "key", "kill", "left", "like", "lineno", "load", "merge", "national",
        "nocheck", "nonclustered", "not", "null", "nullif", "of", "off", "offsets", "on", "open",
        "opendatasource", "openquery", "openrowset", "openxml", "option", "or", "order", "outer", "over",
        "percent", "pivot", "plan", "precision", "primary", "print", "proc", "procedure", "public", "raiserror",
        "read", "readtext", "reconfigure", "references", "replication", "restore", "restrict", "return",
        "revert", "revoke", "right", "rollback", "rowcount", "rowguidcol", "rule", "save", "schema",
        "securityaudit", "select", "semantickeyphrasetable", "semanticsimilaritydetailstable",
        "semanticsimilaritytable", "session_user", "set", "setuser", "shutdown", "some", "statistics",
        "system_user", "table", "tablesample", "textsize", "then", "to", "top", "tran", "transaction", "trigger",
        "truncate", "try_convert", "tsequal", "union", "unique", "unpivot", "update", "updatetext", "use", "user",
        "values", "varying", "view", "waitfor", "when", "where", "while", "with", "writetext"};
    return words;
}

// Type names such as "date", "number", "raw" and "varchar2" are in this set, and so are words that
// Oracle reads as built-in values, such as "level", "rownum", "sysdate" and "uid". A column named
// date or level therefore counts as reserved here.
const QSet<QString> &oracleReservedWords()
{
    // Oracle folds a bare name to upper case but keeps a quoted one as written, so adding or
    // removing a word can change the stored name: size is SIZE when bare and stays size when
    // quoted.
    static const QSet<QString> words = {
        "access", "add", "all", "alter", "and", "any", "as", "asc", "audit", "between", "by", "char", "check",
        "cluster", "column", "comment", "compress", "connect", "create", "current", "date", "decimal", "default",
        "delete", "desc", "distinct", "drop", "else", "exclusive", "exists", "file", "float", "for", "from",
        "grant", "group", "having", "identified", "immediate", "in", "increment", "index", "initial", "insert",
        "integer", "intersect", "into", "is", "level", "like", "lock", "long", "maxextents", "minus", "mlslabel",
        "mode", "modify", "noaudit", "nocompress", "not", "nowait", "null", "number", "of", "offline", "on",
        "online", "option", "or", "order", "pctfree", "prior", "privileges", "public", "raw", "rename",
        "resource", "revoke", "row", "rowid", "rownum", "rows", "select", "session", "set", "share", "size",
        "smallint", "start", "successful", "synonym", "sysdate", "table", "then", "to", "trigger", "uid", "union",
        "unique", "update", "user", "validate", "values", "varchar", "varchar2", "view", "whenever", "where",
        "with"};
    return words;
}

} // namespace plugin
