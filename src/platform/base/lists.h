/*
 * Tells whether a list contains a value, comparing one by one.
 */
#pragma once

#include <algorithm>

namespace gp {

template <class List, class Value>
bool Holds(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace gp
