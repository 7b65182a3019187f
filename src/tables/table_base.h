#pragma once

#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "protocol/message.h"

namespace cardhall {

// A table file is missing or cut short. The client cannot run without it.
class TableError : public std::runtime_error {
public:
    TableError(std::string_view file, std::string_view fault);
};

// A whole table file: the row count, then the rows.
template <class Record>
struct RecordList : Message<RecordList<Record>> {
    std::vector<Record> records;

    static void fields(auto& m, auto& io) { io(m.records); }
};

// A one-byte key, given as any number or enum value. Only its low eight bits count.
struct ByteKey {
    template <codec::Scalar T>
    constexpr ByteKey(T id) : value(static_cast<uint8_t>(id)) {}
    constexpr operator uint8_t() const { return value; }

    uint8_t value;
};

// Some rows of a table, which keeps them for as long as it lives.
template <class Record>
using Rows = std::vector<const Record*>;

// The rows of one table file, in file order and by key. Of two rows with one key the first is kept.
template <class Record, class Key = uint8_t, auto KeyField = &Record::id>
class TableBase {
public:
    TableBase() = default;
    // The index points into the rows, so a table can move but not be copied.
    TableBase(TableBase&&) noexcept = default;
    TableBase& operator=(TableBase&&) noexcept = default;

    // Takes the rows from the bytes of the file of that name. Throws TableError when they are cut short.
    void LoadText(std::string_view name, ByteSpan bytes) {
        RecordList<Record> file;
        if (!Decode(bytes, file)) throw TableError(name, "is cut short");

        _index.clear();
        _index.reserve(file.records.size());
        _rows.clear();
        _rows.reserve(file.records.size());
        for (Record& record : file.records) {
            const Record& row = _rows.emplace_back(std::move(record));
            if (!_index.emplace(row.*KeyField, &row).second) _rows.pop_back();
        }
    }

    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }
    size_t size() const { return _rows.size(); }

protected:
    const Record* Find(Key key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : found->second;
    }

    // One field of a row, or `absent` when there is no such row.
    template <class Field>
    Field FieldOf(Key key, Field Record::*field, Field absent = {}) const {
        const Record* row = Find(key);
        return row ? row->*field : absent;
    }

    Rows<Record> All() const {
        Rows<Record> rows;
        for (const Record& row : _rows) rows.push_back(&row);
        return rows;
    }

    Rows<Record> Where(uint8_t Record::*field, uint8_t value) const {
        Rows<Record> rows;
        for (const Record& row : _rows) {
            if (row.*field == value) rows.push_back(&row);
        }
        return rows;
    }

private:
    std::vector<Record> _rows;
    std::unordered_map<Key, const Record*> _index;
};

}  // namespace cardhall
