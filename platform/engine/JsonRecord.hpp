#pragma once
// Typed conversion between records and JSON, with the rules every backend
// record follows:
//  - an absent member, or one whose value is null, leaves the zero value
//    (an optional reads as none, a list as empty);
//  - a member of any other wrong type fails the parse with a message that names
//    the record and the key; the target keeps its previous value;
//  - an integer member takes only a whole number that fits its type (200.0
//    reads as 200; 200.9, 4294967496 into an int and `true` are wrong types);
//  - text nested deeper than kMaxJsonDepth is refused as malformed JSON is;
//  - writing emits members in declaration order and leaves unset optionals out.
//
// Declare a record's members once, beside the record, in a source file or a
// header that only parsing code includes:
//     ZELTO_JSON_RECORD(PlayerGameTask, taskId, progress, isClaimed)
#include <cmath>
#include <cstddef>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Json.hpp"
#include "platform/engine/OrderedDict.hpp"

/// The error thrown inside conversions and turned into a failure text by ParseRecord.
struct JsonRecordError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace jsonrecord {

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
void from_json_value(const Json& j, T& out);
/// Objects keyed by id whose order carries no meaning.
template <class T>
void from_json_value(const Json& j, std::map<std::string, T, std::less<>>& out);
/// Lists: each element by the record rules (an integer list checks each number).
template <class T>
void from_json_value(const Json& j, std::vector<T>& out);
/// Reads each member of the object `j` as a T (null: the zero T) and hands it
/// to `insert(key, value)`; an entry that does not convert fails, naming its key.
template <class T, class Insert>
void ReadEntries(const Json& j, Insert&& insert);

/// Reads `j[key]` into `out` following the record rules above.
template <class T>
void ReadMember(const Json& j, const char* record, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) {
        if constexpr (IsOptional<T>::value) out.reset();
        return;
    }
    try {
        if constexpr (IsOptional<T>::value) {
            typename T::value_type value{};
            from_json_value(*it, value);
            out = std::move(value);
        } else {
            from_json_value(*it, out);
        }
    } catch (const JsonRecordError& e) {
        throw JsonRecordError(std::string(record) + "." + key + (e.what()[0] == '.' ? "" : ": ") + e.what());
    } catch (const nlohmann::json::exception& e) {
        throw JsonRecordError(std::string(record) + "." + key + ": " + e.what());
    }
}

template <class T>
void WriteMember(Json& j, const char* key, const T& value) {
    if constexpr (IsOptional<T>::value) {
        if (value) j[key] = *value;
    } else {
        j[key] = value;
    }
}

/// Refuses a value that would not survive the conversion into T unchanged;
/// the JSON library itself would truncate, wrap or read a boolean as 0/1.
template <class T>
void CheckNumberFits(const Json& j) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (j.is_boolean()) throw JsonRecordError("expected a whole number, got boolean");
        if (!j.is_number()) return;  // the library's own type error names the type
        // T holds exactly the whole numbers in [begin, end); both bounds are powers of two.
        const double end = std::ldexp(1.0, std::numeric_limits<T>::digits);
        const double begin = std::is_signed_v<T> ? -end : 0.0;
        bool fits = false;
        if (j.is_number_unsigned()) {
            fits = j.template get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
        } else if (j.is_number_integer()) {
            const int64_t v = j.template get<int64_t>();
            fits = std::in_range<T>(v);
        } else {
            const double v = j.template get<double>();
            if (std::isfinite(v) && v != std::trunc(v))
                throw JsonRecordError("expected a whole number, got " + j.dump());
            fits = v >= begin && v < end;
        }
        if (!fits) throw JsonRecordError("number " + j.dump() + " is out of range");
    } else if constexpr (std::is_floating_point_v<T>) {
        if (j.is_boolean()) throw JsonRecordError("expected a number, got boolean");
        if (j.is_number_float()) {
            const double v = j.template get<double>();
            if (std::isfinite(v) && std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max()))
                throw JsonRecordError("number " + j.dump() + " is out of range");
        }
    }
}

/// Value conversion used by ReadMember; records and OrderedDict convert by ADL.
template <class T>
void from_json_value(const Json& j, T& out) {
    CheckNumberFits<T>(j);
    out = j.template get<T>();
}

template <class T>
void from_json_value(const Json& j, std::vector<T>& out) {
    if (!j.is_array()) {
        out = j.template get<std::vector<T>>();  // the library's type error
        return;
    }
    std::vector<T> fresh;
    fresh.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        T value{};
        try {
            from_json_value(j[i], value);
        } catch (const JsonRecordError& e) {
            throw JsonRecordError("[" + std::to_string(i) + "]" + (e.what()[0] == '.' ? "" : ": ") + e.what());
        } catch (const nlohmann::json::exception& e) {
            throw JsonRecordError("[" + std::to_string(i) + "]: " + e.what());
        }
        fresh.push_back(std::move(value));
    }
    out = std::move(fresh);
}

inline void RequireObject(const Json& j, const char* record) {
    if (!j.is_object()) throw JsonRecordError(std::string(record) + ": expected an object, got " + j.type_name());
}

template <class T, class Insert>
void ReadEntries(const Json& j, Insert&& insert) {
    RequireObject(j, "dictionary");
    for (auto it = j.begin(); it != j.end(); ++it) {
        T value{};
        if (!it.value().is_null()) {
            try {
                from_json_value(it.value(), value);
            } catch (const JsonRecordError& e) {
                throw JsonRecordError("[" + it.key() + "]" + (e.what()[0] == '.' ? "" : ": ") + e.what());
            } catch (const nlohmann::json::exception& e) {
                throw JsonRecordError("[" + it.key() + "]: " + e.what());
            }
        }
        insert(it.key(), std::move(value));
    }
}

template <class T>
void from_json_value(const Json& j, std::map<std::string, T, std::less<>>& out) {
    std::map<std::string, T, std::less<>> fresh;
    ReadEntries<T>(j, [&](const std::string& key, T value) { fresh.insert_or_assign(key, std::move(value)); });
    out = std::move(fresh);
}

} // namespace jsonrecord

template <class T>
void to_json(Json& j, const OrderedDict<T>& dict) {
    j = Json::object();
    for (const auto& [key, value] : dict) j[key] = value;
}

template <class T>
void from_json(const Json& j, OrderedDict<T>& dict) {
    OrderedDict<T> fresh;
    jsonrecord::ReadEntries<T>(j, [&](const std::string& key, T value) { fresh.Set(key, std::move(value)); });
    dict = std::move(fresh);
}

#define ZELTO_JSON_READ_MEMBER(m) ::jsonrecord::ReadMember(j, zelto_record_name, #m, fresh.m);
#define ZELTO_JSON_WRITE_MEMBER(m) ::jsonrecord::WriteMember(j, #m, v.m);

/// Defines to_json and from_json for a record, members in the given order.
/// A null value reads as the zero record; anything but an object fails.
#define ZELTO_JSON_RECORD(Type, ...)                                                         \
    inline void to_json(Json& j, const Type& v) {                                            \
        j = Json::object();                                                                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZELTO_JSON_WRITE_MEMBER, __VA_ARGS__))      \
    }                                                                                        \
    inline void from_json(const Json& j, Type& v) {                                          \
        static constexpr const char* zelto_record_name = #Type;                              \
        if (j.is_null()) { v = Type{}; return; }                                             \
        ::jsonrecord::RequireObject(j, zelto_record_name);                                   \
        Type fresh{};                                                                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZELTO_JSON_READ_MEMBER, __VA_ARGS__))       \
        v = std::move(fresh);                                                                \
    }

namespace jsonrecord {

/// Deepest nesting of arrays and objects any parse accepts: far above any
/// record, far below what would exhaust the stack.
inline constexpr size_t kMaxJsonDepth = 512;

/// Parses JSON text from outside the program (replies, title data, content
/// files, stored fixtures). Malformed text, or text nested deeper than
/// `maxDepth`, gives a discarded value (`is_discarded()`) and, when `error`
/// is given, the reason.
Json ParseJson(std::string_view text, std::string* error = nullptr, size_t maxDepth = kMaxJsonDepth);

/// Parses `text` into `out`. On failure `out` is untouched and `error` (when
/// given) holds a message naming the record and the key.
template <class T>
bool ParseRecord(std::string_view text, T& out, std::string* error = nullptr) {
    Json j = ParseJson(text, error);
    if (j.is_discarded()) return false;
    try {
        T fresh{};
        from_json_value(j, fresh);
        out = std::move(fresh);
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}

/// Converts an already parsed value; same rules as ParseRecord.
template <class T>
bool FromJson(const Json& j, T& out, std::string* error = nullptr) {
    try {
        T fresh{};
        from_json_value(j, fresh);
        out = std::move(fresh);
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}

template <class T>
std::string ToJsonText(const T& value) {
    Json j = value;
    return j.dump();
}

} // namespace jsonrecord
