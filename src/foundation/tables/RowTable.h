#pragma once
// The rows of one table as GameData keeps them: stored once, in table order, at addresses that never change,
// and handed out as pointers to the shared rows.

#include <deque>
#include <vector>

namespace ladle {

template <class T>
struct RowTable {
    std::deque<T> rows;          ///< the rows themselves; a deque keeps their addresses
    std::vector<const T*> list;  ///< the same rows, in table order, as callers see them

    void Assign(std::deque<T>&& loaded) {
        rows = std::move(loaded);
        list.clear();
        list.reserve(rows.size());
        for (const T& row : rows)
            list.push_back(&row);
    }
    void Clear() {
        list.clear();
        rows.clear();
    }
};

/// The first row (table order) that matches, or null.
template <class T, class Match>
const T* FirstRow(const std::vector<const T*>& list, Match match) {
    for (const T* row : list)
        if (match(*row)) return row;
    return nullptr;
}

/// The first row (table order) whose field is `value`, or null.
template <class T, class Field, class Value>
const T* RowWith(const std::vector<const T*>& list, Field T::*field, const Value& value) {
    return FirstRow(list, [field, &value](const T& row) { return row.*field == value; });
}

/// A new list of the rows that match, in table order.
template <class T, class Match>
std::vector<const T*> RowsWhere(const std::vector<const T*>& list, Match match) {
    std::vector<const T*> out;
    for (const T* row : list)
        if (match(*row)) out.push_back(row);
    return out;
}

}  // namespace ladle
