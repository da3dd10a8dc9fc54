#pragma once

#include "core/mapping/persistable/kz_persistable_macros.h"
#include "core/model/support/persistable.h"

#include <QString>

#include <memory>

namespace model {

// A comment box of the diagram: a title and a text shown as plain text or
// as HTML; one row of "t_comment".
class comment : public persistable, public std::enable_shared_from_this<comment>
{
    Q_OBJECT
    KZ_PERSISTABLE_HPP(comment)

    friend void kz::register_class<kz::KzClass<model::comment>>(
        kz::KzClass<model::comment> &descriptor);

public:
    comment();
    explicit comment(long id);

    QString getTitle() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    QString getText() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    bool getTextHtml() const { return m_textHtml; }
    void setTextHtml(bool textHtml) { m_textHtml = textHtml; }

    void terminate() override;
    // Trims the title, which must then not be empty.
    void kzIsValid(kz::KzInvalidValueX &invalidValues) override;

    bool operator==(const comment &other) const;

private:
    QString m_title;
    QString m_text;
    bool m_textHtml = false;
};

QDataStream &operator<<(QDataStream &stream, const comment &object);
QDataStream &operator>>(QDataStream &stream, comment &object);

} // namespace model

KZ_DECLARE_MAPPED_CLASS(model::comment, model::persistable, 0)
KZ_DECLARE_MAPPED_ARCHIVE(model::comment)
