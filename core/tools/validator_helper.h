#pragma once

#include "core/mapping/support/kz_bool.h"

#include <QString>

class QComboBox;
class QLineEdit;

namespace tools {

// The one set of patterns deciding which characters names, namespaces, class
// names, types, numbers, table, column and SQL names may hold: as input masks
// of line edits and combo boxes, and as checks of stored values. A check
// fails with code -1 and the caller's text.
class validator_helper
{
public:
    // Input masks: a null widget is left alone; the widget owns the validator.
    static void setValidator(const QString &pattern, QLineEdit *lineEdit);
    static void setValidator(const QString &pattern, QComboBox *comboBox);

    static void setValidator_Name(QLineEdit *lineEdit);
    static void setValidator_Name(QComboBox *comboBox);
    static void setValidator_Namespace(QLineEdit *lineEdit);
    static void setValidator_Namespace(QComboBox *comboBox);
    static void setValidator_ClassName(QLineEdit *lineEdit);
    static void setValidator_ClassName(QComboBox *comboBox);
    static void setValidator_Type(QLineEdit *lineEdit);
    static void setValidator_Type(QComboBox *comboBox);
    static void setValidator_Long(QLineEdit *lineEdit);
    static void setValidator_Long(QComboBox *comboBox);
    static void setValidator_Double(QLineEdit *lineEdit);
    static void setValidator_Double(QComboBox *comboBox);
    static void setValidator_TableName(QLineEdit *lineEdit);
    static void setValidator_TableName(QComboBox *comboBox);
    static void setValidator_ColumnName(QLineEdit *lineEdit);
    static void setValidator_ColumnName(QComboBox *comboBox);
    static void setValidator_LongOrHex(QLineEdit *lineEdit);
    static void setValidator_LongOrHex(QComboBox *comboBox);
    static void setValidator_Sql(QLineEdit *lineEdit);
    static void setValidator_Sql(QComboBox *comboBox);

    // An empty value passes unless the text for the empty case is given; any
    // other value must match the whole pattern.
    static kz_bool isValid(const QString &pattern, const QString &value,
                           const QString &textIfInvalid, const QString &textIfEmpty);

    static kz_bool isValid_Name(const QString &value, const QString &textIfInvalid,
                                const QString &textIfEmpty);
    static kz_bool isValid_Namespace(const QString &value, const QString &textIfInvalid,
                                     const QString &textIfEmpty);
    static kz_bool isValid_ClassName(const QString &value, const QString &textIfInvalid,
                                     const QString &textIfEmpty);
    static kz_bool isValid_Type(const QString &value, const QString &textIfInvalid,
                                const QString &textIfEmpty);
    // Also converts to a signed 64-bit integer in base 10.
    static kz_bool isValid_Long(const QString &value, const QString &textIfInvalid,
                                const QString &textIfEmpty);
    static kz_bool isValid_Double(const QString &value, const QString &textIfInvalid,
                                  const QString &textIfEmpty);
    static kz_bool isValid_TableName(const QString &value, const QString &textIfInvalid,
                                     const QString &textIfEmpty);
    static kz_bool isValid_ColumnName(const QString &value, const QString &textIfInvalid,
                                      const QString &textIfEmpty);
    // A valid long, or a value that converts in base 16 ("0x" accepted).
    static kz_bool isValid_LongOrHex(const QString &value, const QString &textIfInvalid,
                                     const QString &textIfEmpty);
    static kz_bool isValid_Sql(const QString &value, const QString &textIfInvalid,
                               const QString &textIfEmpty);

    // Whether a value is not empty and matches the whole pattern of its kind:
    // the checks above without their texts, for callers that make a text only
    // for a value that fails.
    static bool isMatch_Name(const QString &value);
    static bool isMatch_Namespace(const QString &value);
    static bool isMatch_ClassName(const QString &value);
    static bool isMatch_Type(const QString &value);
    static bool isMatch_Double(const QString &value);
    static bool isMatch_TableName(const QString &value);
    static bool isMatch_ColumnName(const QString &value);
    static bool isMatch_Sql(const QString &value);
};

} // namespace tools
