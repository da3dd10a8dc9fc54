#pragma once

// The mapping library's model classes as generated model/view classes use
// them: the untyped model with its nested children, the model over an
// entity class, the model over an entity class and its services class, and
// the helpers that build and read back nested models. Declarations only, in
// the smallest shapes that let the generated sources compile.

#include <QtCore>
#include <QtSql>

#include <memory>

#ifndef qAssert
#define qAssert(x) Q_ASSERT(x)
#endif

namespace kz {

class JzModel : public QObject
{
    Q_OBJECT

public:
    explicit JzModel(QObject *parent = nullptr) : QObject(parent) {}
    long rowCount() const;
    JzModel *getChild(int row, const QString &relation);
    void insertChild(int row, const QString &relation, JzModel *child);

protected:
    virtual void syncNestedModel(int row, const QStringList &relation);
    virtual void syncAllNestedModel(const QStringList &relation);
    void syncNestedModelRecursive(JzModel *child, const QStringList &relation);

    QSqlError m_lastError;
    QList<JzModel *> m_lstChild;
};

template <class T>
class KzModel : public JzModel
{
public:
    typedef std::shared_ptr<T> type_ptr;

    explicit KzModel(QObject *parent = nullptr) : JzModel(parent) {}
    KzModel(JzModel *other, QObject *parent) : JzModel(parent) { Q_UNUSED(other); }
    type_ptr getRowItemAt(int row) const;
};

template <class T, class S>
class KzModelService : public KzModel<T>
{
public:
    explicit KzModelService(QObject *parent = nullptr) : KzModel<T>(parent) {}
    KzModelService(JzModel *other, QObject *parent) : KzModel<T>(other, parent) {}
};

namespace model_view {

// A nested model of the type of `model` over the value, child of the
// parent's row; null when none can be made.
template <class M, class V>
JzModel *create_nested_model_with_type(JzModel *parent, const QModelIndex &index, V &value, M *&model);

// The nested model's rows written back into the value.
template <class V>
void sync_nested_model(JzModel *model, V &value);

} // namespace model_view

} // namespace kz
