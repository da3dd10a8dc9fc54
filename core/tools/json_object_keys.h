#pragma once

// The keys of the JSON objects open during a parse, one set per object, so
// that a key given twice in one object is found when it is read (a reader
// would otherwise keep one of the two values without a word).

#include <QString>

#include <string>
#include <unordered_set>
#include <vector>

namespace tools {

class json_object_keys
{
public:
    void enterObject() { m_open.emplace_back(); }
    void leaveObject()
    {
        if (!m_open.empty())
            m_open.pop_back();
    }
    // False when the innermost open object holds the key already.
    bool addKey(const char *text, std::size_t length)
    {
        if (m_open.empty() || m_open.back().emplace(text, length).second)
            return true;
        m_duplicate = QString::fromUtf8(text, qsizetype(length));
        m_found = true;
        return false;
    }
    bool foundDuplicate() const { return m_found; }
    // "key '<key>' is given twice in one object".
    QString duplicateText() const { return repeatedKeyText(m_duplicate); }
    static QString repeatedKeyText(const QString &key)
    {
        return QStringLiteral("key '") + key + QStringLiteral("' is given twice in one object");
    }

private:
    std::vector<std::unordered_set<std::string>> m_open;
    QString m_duplicate;
    bool m_found = false;
};

} // namespace tools
