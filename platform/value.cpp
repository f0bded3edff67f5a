/*
 * Implements a JSON-like value: typed reads that fall back instead of failing, writes that turn a
 * null into the container they need, and conversion from and to JSON text. Parsing feeds SAX
 * events to a builder that keeps a stack of open containers; serializing goes recursively through
 * an ordered nlohmann tree. Reads that find nothing return shared constants, and writes to a value
 * of the wrong type are logged and dropped.
 */
#include "platform/value.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "runtime/core/log.h"

namespace platform {
namespace {

// Returned by reference from the const getters, so they must outlive every call.
const std::string EMPTY_STRING;
const Value::Array EMPTY_ARRAY;
const Value::Object EMPTY_OBJECT;
const Value NULL_VALUE;

// Builds Values straight from nlohmann's SAX events: keys keep their order and a failure reports the
// byte where it happened, which nlohmann's DOM parser does not expose without exceptions.
class Builder {
  public:
    bool null() { return put(Value()); }
    bool boolean(bool b) { return put(Value(b)); }
    // Every number is stored as a double, so integers beyond 2^53 may be rounded: 9007199254740993
    // becomes 9007199254740992.
    bool number_integer(std::int64_t n) { return put(Value(static_cast<double>(n))); }
    bool number_unsigned(std::uint64_t n) { return put(Value(static_cast<double>(n))); }
    bool number_float(double n, const std::string&) { return put(Value(n)); }
    bool string(std::string& s) { return put(Value(std::move(s))); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) {
        if (tooDeep()) return false;
        _stack.push_back(Frame{Value::object(), {}});
        return true;
    }
    // The key waits in the open object's frame until its value is complete, which may be after a
    // whole nested container.
    bool key(std::string& k) {
        _stack.back().key = std::move(k);
        return true;
    }
    bool end_object() { return finish(); }
    bool start_array(std::size_t) {
        if (tooDeep()) return false;
        // Starts from an explicit empty array, so that "[]" does not end up as null.
        _stack.push_back(Frame{Value(Value::Array{}), {}});
        return true;
    }
    bool end_array() { return finish(); }
    // Returning false stops the parser; the details are kept for parse() to report.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
        failed = true;
        errorByte = position;
        errorWhat = e.what();
        return false;
    }

    Value root;
    bool failed = false;
    bool nestedTooDeep = false;
    std::size_t errorByte = 0;
    std::string errorWhat;

  private:
    // Values are destroyed and written out recursively; a hostile file must not exhaust the stack.
    bool tooDeep() {
        // Checked before the push, so at most MAX_DEPTH containers are open at once. Scalars do
        // not count. errorByte stays 0 in this case.
        if (_stack.size() < Value::MAX_DEPTH) return false;
        failed = nestedTooDeep = true;
        errorWhat = "nested deeper than " + std::to_string(Value::MAX_DEPTH) + " levels";
        return true;
    }

    struct Frame {
        Value value;
        std::string key;
    };
    // Stores a finished value in the innermost open container, or as the root when none is open. A
    // repeated key overwrites the member in place: {"a":1,"b":2,"a":3} gives a = 3, then b = 2.
    bool put(Value v) {
        if (_stack.empty()) {
            root = std::move(v);
            return true;
        }
        Frame& top = _stack.back();
        if (top.value.isArray())
            top.value.push(std::move(v));
        else
            top.value[top.key] = std::move(v);
        return true;
    }
    // The frame must be popped before put(), which would otherwise add the container to itself
    // instead of to its parent.
    bool finish() {
        Value done = std::move(_stack.back().value);
        _stack.pop_back();
        return put(std::move(done));
    }
    std::vector<Frame> _stack;
};

nlohmann::ordered_json toJson(const Value& v) {
    switch (v.type()) {
        case Value::Type::Null:
            return nullptr;
        case Value::Type::Bool:
            return v.asBool();
        case Value::Type::Number: {
            // Whole numbers are written without a fraction, as they were most likely read.
            double n = v.asNumber();
            // The range is tested before the cast, which would be undefined for huge values; NaN
            // fails the comparisons. 5.0 is written as 5, while 0.5 stays as it is.
            if (n > -9007199254740992.0 && n < 9007199254740992.0 && n == std::trunc(n))
                return static_cast<std::int64_t>(n);
            return n;
        }
        case Value::Type::String:
            return v.asString();
        case Value::Type::Array: {
            auto out = nlohmann::ordered_json::array();
            for (const auto& e : v.asArray()) out.push_back(toJson(e));
            return out;
        }
        case Value::Type::Object: {
            auto out = nlohmann::ordered_json::object();
            for (const auto& [k, e] : v.asObject()) out[k] = toJson(e);
            return out;
        }
    }
    return nullptr;
}

}  // namespace

// Inserts through operator[], so duplicate keys collapse into one member with the last value.
Value Value::object(Object members) {
    Value out{Object{}};
    for (auto& [k, v] : members) out[k] = std::move(v);
    return out;
}

// There is no conversion between types: a number 1 or a string "true" gives the fallback.
bool Value::asBool(bool fallback) const {
    const bool* b = std::get_if<bool>(&_v);
    return b ? *b : fallback;
}

double Value::asNumber(double fallback) const {
    const double* n = std::get_if<double>(&_v);
    return n ? *n : fallback;
}

const std::string& Value::asString() const {
    const std::string* s = std::get_if<std::string>(&_v);
    return s ? *s : EMPTY_STRING;
}

const Value::Array& Value::asArray() const {
    const Array* a = std::get_if<Array>(&_v);
    return a ? *a : EMPTY_ARRAY;
}

const Value::Object& Value::asObject() const {
    const Object* o = std::get_if<Object>(&_v);
    return o ? *o : EMPTY_OBJECT;
}

const Value* Value::find(std::string_view key) const {
    const Object* o = std::get_if<Object>(&_v);
    if (!o) return nullptr;
    for (const auto& m : *o)
        if (m.first == key) return &m.second;
    return nullptr;
}

Value* Value::find(std::string_view key) {
    // Shares the const search. Casting const away is valid because this object is not const.
    return const_cast<Value*>(std::as_const(*this).find(key));
}

// Finds or adds the member, turning a null value into an object first. Even a plain read through
// this overload adds a missing key; find() does not.
Value& Value::operator[](std::string_view key) {
    if (isNull()) _v = Object{};
    Object* o = std::get_if<Object>(&_v);
    if (!o) {
        runtime::log("value: key \"" + std::string(key) + "\": not an object; write ignored");
        static Value scratch;
        // Reset on each call, so an earlier ignored write does not show up in the next one.
        scratch = Value();
        return scratch;
    }
    for (auto& m : *o)
        if (m.first == key) return m.second;
    o->emplace_back(std::string(key), Value());
    return o->back().second;
}

const Value& Value::operator[](std::string_view key) const {
    const Value* v = find(key);
    return v ? *v : NULL_VALUE;
}

bool Value::erase(std::string_view key) {
    Object* o = std::get_if<Object>(&_v);
    if (!o) return false;
    return std::erase_if(*o, [&](const Member& m) { return m.first == key; }) != 0;
}

const Value& Value::operator[](std::size_t index) const {
    const Array* a = std::get_if<Array>(&_v);
    // A wrong type and an index past the end both read as null.
    return a && index < a->size() ? (*a)[index] : NULL_VALUE;
}

Value& Value::at(std::size_t index) {
    if (isNull()) _v = Array{};
    Array* a = std::get_if<Array>(&_v);
    if (!a) {
        runtime::log("value: index " + std::to_string(index) + ": not an array; write ignored");
        static Value scratch;
        scratch = Value();
        return scratch;
    }
    // Fills the gap with nulls: at(2) on a null value gives an array of three nulls and returns
    // the last.
    if (index >= a->size()) a->resize(index + 1);
    return (*a)[index];
}

void Value::push(Value v) {
    if (isNull()) _v = Array{};
    Array* a = std::get_if<Array>(&_v);
    if (!a) {
        runtime::log("value: push: not an array; ignored");
        return;
    }
    a->push_back(std::move(v));
}

std::size_t Value::size() const {
    if (const Array* a = std::get_if<Array>(&_v)) return a->size();
    if (const Object* o = std::get_if<Object>(&_v)) return o->size();
    return 0;
}

// The text "null" gives a Value holding null, which differs from the nullopt of a failure. The
// error is filled in only on failure, and only if the caller passed one.
std::optional<Value> Value::parse(std::string_view text, ParseError* error) {
    Builder builder;
    // The last two arguments make any text after the value an error and disallow comments.
    bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder,
                                        nlohmann::json::input_format_t::json, true, false);
    if (!ok || builder.failed) {
        if (error) {
            // nlohmann counts the offending byte as read; report where it sits.
            error->byte = std::min(builder.errorByte > 0 ? builder.errorByte - 1 : 0, text.size());
            error->what = builder.errorWhat;
            error->nestedTooDeep = builder.nestedTooDeep;
        }
        return std::nullopt;
    }
    return std::move(builder.root);
}

std::string Value::serialize() const {
    // Compact output with UTF-8 left unescaped. Invalid UTF-8 becomes the replacement character,
    // where the default handler would throw.
    return toJson(*this).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace platform
