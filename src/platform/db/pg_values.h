#pragma once

// Conversion between values in memory and libpq's text format. Internal to the db layer.

#include "data_type.h"

#include <QByteArray>
#include <libpq-fe.h>
#include <vector>

namespace db::pg {

// Parameter values laid out as PQexecParams wants them.
class BoundValues {
public:
    void add(DataType type, const QVariant& value);

    int count() const { return static_cast<int>(types_.size()); }
    const Oid* types() const { return types_.data(); }
    const char* const* values() const;
    const int* lengths() const { return lengths_.data(); }
    const int* formats() const { return formats_.data(); }

private:
    std::vector<Oid> types_;
    std::vector<QByteArray> storage_;
    std::vector<int> lengths_;
    std::vector<int> formats_;
    std::vector<bool> nulls_;
    mutable std::vector<const char*> pointers_;
};

DataType dataTypeOfOid(Oid oid);

// A value of a result cell in text format.
QVariant decode(DataType type, const char* text, int length);

}  // namespace db::pg
