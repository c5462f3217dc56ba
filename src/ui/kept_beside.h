#pragma once

#include <QHash>
#include <QObject>

namespace quorvel {

// A value kept beside each object it is given for, until the object is destroyed. Cheaper than a dynamic
// property, whose setting searches every declared property of the object's classes and sends an event: a
// screen marks about a hundred controls as it opens.
template <class value> class kept_beside {
public:
    value of(const QObject& object, value otherwise = {}) const { return kept_->value(&object, otherwise); }

    void set(QObject& object, value v) {
        const auto at = kept_->find(&object);
        if (at != kept_->end()) {
            *at = v;
            return;
        }
        kept_->insert(&object, v);
        auto* kept = kept_;
        QObject::connect(&object, &QObject::destroyed, [kept](QObject* gone) { kept->remove(gone); });
    }

private:
    // Never destroyed: an object may outlive the statics that hold these.
    QHash<const QObject*, value>* kept_ = new QHash<const QObject*, value>;
};

} // namespace quorvel
