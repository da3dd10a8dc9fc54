/*
 * Turns a password into a text that carries its own salt and round count, and checks a password
 * against such a text. Both directions share one derivation and the '$' layout, so a change to
 * either makes hashes already stored fail.
 */
#include "core/tools/password_helper.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace tools {

namespace {

const QString scheme = QStringLiteral("pbkdf2_sha256");
constexpr qsizetype salt_size = 16;
constexpr int max_rounds = 10 * password_helper::default_rounds;

QByteArray randomSalt()
{
    QByteArray salt(salt_size, Qt::Uninitialized);
    QRandomGenerator *generator = QRandomGenerator::system();
    for (char &byte : salt)
        byte = static_cast<char>(generator->bounded(256));
    return salt;
}

// PBKDF2-HMAC-SHA256 giving one block (32 bytes) of derived key.
QByteArray pbkdf2(const QByteArray &password, const QByteArray &salt, int rounds)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    mac.addData(salt);
    // Block number 1 as four big-endian bytes, which PBKDF2 appends to the salt; a single block is
    // derived, so the number stays fixed.
    mac.addData(QByteArray::fromHex("00000001"));
    QByteArray block = mac.result();
    QByteArray derived = block;
    // The HMAC above is round one: with rounds = 3 this loop runs twice. The reset drops the data
    // but keeps the key.
    for (int round = 1; round < rounds; ++round) {
        mac.reset();
        mac.addData(block);
        block = mac.result();
        for (qsizetype i = 0; i < derived.size(); ++i)
            derived[i] = static_cast<char>(derived.at(i) ^ block.at(i));
    }
    return derived;
}

bool equalInConstantTime(const QByteArray &first, const QByteArray &second)
{
    if (first.size() != second.size())
        return false;
    // Differing bits pile up without an early exit, so the time taken does not tell where the
    // first mismatch lies.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < first.size(); ++i)
        difference |= static_cast<unsigned char>(first.at(i) ^ second.at(i));
    return difference == 0;
}

QString format(int rounds, const QByteArray &salt, const QByteArray &derived)
{
    return scheme + QLatin1Char('$') + QString::number(rounds) + QLatin1Char('$')
           + QString::fromLatin1(salt.toBase64()) + QLatin1Char('$')
           + QString::fromLatin1(derived.toBase64());
}

} // namespace

QString password_helper::hash(const QString &password)
{
    const QByteArray salt = randomSalt();
    return format(default_rounds, salt, pbkdf2(password.toUtf8(), salt, default_rounds));
}

bool password_helper::verify(const QString &password, const QString &stored)
{
    const QList<QString> parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != scheme)
        return false;
    bool isNumber = false;
    const int rounds = parts.at(1).toInt(&isNumber);
    // The default is also the lower bound: raised to 200000, it would refuse texts stored with
    // 100000.
    if (!isNumber || rounds < default_rounds || rounds > max_rounds)
        return false;
    const auto options = QByteArray::AbortOnBase64DecodingErrors;
    const QByteArray::FromBase64Result salt =
        QByteArray::fromBase64Encoding(parts.at(2).toLatin1(), options);
    const QByteArray::FromBase64Result expected =
        QByteArray::fromBase64Encoding(parts.at(3).toLatin1(), options);
    if (!salt || !expected || salt.decoded.isEmpty() || expected.decoded.isEmpty())
        return false;
    // The derivation gives 32 bytes, so a stored hash of another length fails on the size
    // comparison.
    return equalInConstantTime(pbkdf2(password.toUtf8(), salt.decoded, rounds), expected.decoded);
}

} // namespace tools
