#pragma once

#include "core/model/support/model_fwd.h"
#include "core/view/diagram/base_item.h"

#include <QPropertyAnimation>
#include <QRectF>

namespace view {

class header_item;
class transparent_rect_item;

// The box of one comment: a header carrying the comment's title that opens
// and closes the comment text. The stored state (table
// "t_view_comment_item") is the box's key, position and whether the text is
// shown.
class comment_item : public base_item
{
    Q_OBJECT
    Q_PROPERTY(double HeaderCommentHeight READ getHeaderCommentHeight WRITE setHeaderCommentHeight)

    friend void kz::register_class<kz::KzClass<view::comment_item>>(
        kz::KzClass<view::comment_item> &descriptor);

public:
    // A stored state record without comment and without content.
    comment_item();
    // The box of `comment`, its text shown.
    explicit comment_item(model::comment_ptr comment, QGraphicsItem *parent = nullptr);
    ~comment_item() override;

    // Builds header, text, tool tip and colours; nothing without comment.
    void init();
    // The HTML tool tip of a comment (also shown by the project tree).
    static QString buildToolTip(const model::comment_ptr &comment);

    model::comment_ptr getComment() const { return m_pComment; }
    header_item *getHeaderComment() const { return m_pHeaderComment; }
    transparent_rect_item *getRectComment() const { return m_pRectComment; }

    QString getItemName() const override;
    long getItemId() const override;
    [[nodiscard]] QSqlError kzSave() override;
    [[nodiscard]] QSqlError kzFetchById() override;
    void collapseHeader(header_item *header, bool animate) override;
    void expandHeader(header_item *header, bool animate) override;

    bool getExpandHeaderComment() const { return m_bExpandHeaderComment; }
    // Shows or hides the text without animation.
    void setExpandHeaderComment(bool expand);
    // The current height of the text container, 0 without container; the
    // setter is the animation step.
    double getHeaderCommentHeight() const;
    void setHeaderCommentHeight(double height);

    int type() const override { return commentItemType; }

public slots:
    void doRaiseEvent_ShowCtxMnuComment();

protected:
    void initItem() override;
    void initPenAndBrush() override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    model::comment_ptr m_pComment;
    transparent_rect_item *m_pRectComment = nullptr;
    header_item *m_pHeaderComment = nullptr;
    QRectF m_rectComment;
    bool m_bExpandHeaderComment = true;
    QPropertyAnimation m_animHeaderComment;
};

QDataStream &operator<<(QDataStream &stream, const comment_item &object);
QDataStream &operator>>(QDataStream &stream, comment_item &object);

} // namespace view

KZ_DECLARE_MAPPED_CLASS(view::comment_item, view::base_item, 0)
KZ_REGISTER_PRIMARY_KEY(view::comment_item, QString)
KZ_DECLARE_MAPPED_ARCHIVE(view::comment_item)
