#pragma once

#include <QString>

namespace tools {

// Salted slow hashes of user passwords (PBKDF2 with HMAC-SHA256), stored as
// one text: "pbkdf2_sha256$<rounds>$<salt, base64>$<hash, base64>".
// No password passes into a log.
class password_helper
{
public:
    static constexpr int default_rounds = 100000;

    // A new hash of the password with a fresh random salt; never empty.
    static QString hash(const QString &password);
    // Whether the password gives the stored hash, compared in constant time.
    // False for an empty or malformed stored text, and for a round count
    // outside the accepted range (a stored text must not make a check run
    // without end).
    static bool verify(const QString &password, const QString &stored);
};

} // namespace tools
