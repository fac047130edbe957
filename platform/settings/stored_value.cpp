/*
 * Turns one column of a result row into a C++ value, checking SQLite's storage class first because
 * the column accessors convert silently: the text "12" would otherwise read as the integer 12.
 */
#include "platform/settings/stored_value.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

std::optional<int> StoredInt(sqlite3_stmt* row, int column) {
    if (sqlite3_column_type(row, column) != SQLITE_INTEGER) return std::nullopt;
    const int64_t value = sqlite3_column_int64(row, column);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;  // beyond 32 bits: no int this store wrote
    return static_cast<int>(value);
}

std::optional<float> StoredFloat(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        // SQLite stores a NaN as NULL.
        case SQLITE_NULL:
            return std::numeric_limits<float>::quiet_NaN();
        case SQLITE_INTEGER:
        case SQLITE_FLOAT: {
            const double value = sqlite3_column_double(row, column);
            // Infinity passes, since a float can hold it; a finite 1e39 is refused, as it exceeds
            // the largest float, about 3.4e38.
            if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
                return std::nullopt;  // beyond a float
            return static_cast<float>(value);
        }
        default:
            return std::nullopt;
    }
}

std::optional<std::string> StoredString(sqlite3_stmt* row, int column) {
    if (sqlite3_column_type(row, column) != SQLITE_TEXT) return std::nullopt;
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The length is asked for after the text, so it counts the UTF-8 bytes just fetched, and
    // embedded zero bytes survive.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

}  // namespace engine
