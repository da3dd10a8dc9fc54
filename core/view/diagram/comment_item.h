#pragma once

#include "core/view/diagram/base_item.h"

namespace view {

// The stored state of a comment box: whether its text section is open.
class comment_item : public base_item
{
    Q_OBJECT

    friend void kz::register_class<kz::KzClass<view::comment_item>>(
        kz::KzClass<view::comment_item> &descriptor);

public:
    comment_item();

    int type() const override { return commentItemType; }
    QSqlError kzSave() override;
    QSqlError kzFetchById() override;
    void collapseHeader(view::header_item *header, bool animate) override;
    void expandHeader(view::header_item *header, bool animate) override;

    bool getExpandHeaderCommentText() const { return m_expandCommentText; }
    void setExpandHeaderCommentText(bool expand) { m_expandCommentText = expand; }

private:
    bool m_expandCommentText = true;
};

QDataStream &operator<<(QDataStream &stream, const comment_item &object);
QDataStream &operator>>(QDataStream &stream, comment_item &object);

} // namespace view

KZ_DECLARE_MAPPED_CLASS(view::comment_item, view::base_item, 0)
KZ_REGISTER_PRIMARY_KEY(view::comment_item, QString)
KZ_DECLARE_MAPPED_ARCHIVE(view::comment_item)
