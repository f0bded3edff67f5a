#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// A JSON value: null, Boolean, Number (double), String, Array or Object. Object keys keep the order in
// which they were first inserted (or appear in the parsed text), so a saved store reads back the same.
class Value {
  public:
    enum class Type { Null, Bool, Number, String, Array, Object };
    using Array = std::vector<Value>;
    using Member = std::pair<std::string, Value>;
    using Object = std::vector<Member>;  // insertion order, keys unique

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : _v(b) {}
    template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) Value(T n) : _v(static_cast<double>(n)) {}
    Value(const char* s) : _v(std::string(s)) {}
    Value(std::string_view s) : _v(std::string(s)) {}
    Value(std::string s) : _v(std::move(s)) {}
    Value(Array a) : _v(std::move(a)) {}
    static Value object(Object members = {});  // a later duplicate key replaces the earlier one

    Type type() const { return static_cast<Type>(_v.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    // Readers give the fallback (or an empty value) when the type differs; they never convert.
    bool asBool(bool fallback = false) const;
    double asNumber(double fallback = 0) const;
    const std::string& asString() const;
    const Array& asArray() const;
    const Object& asObject() const;

    // Object access. The non-const index turns a null value into an empty object first; on any other
    // non-object it logs and hands out a scratch value, leaving this value unchanged.
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    bool has(std::string_view key) const { return find(key) != nullptr; }
    Value& operator[](std::string_view key);
    const Value& operator[](std::string_view key) const;  // null when missing
    bool erase(std::string_view key);

    // Array access. push turns a null value into an empty array first.
    const Value& operator[](std::size_t index) const;  // null when out of range
    Value& at(std::size_t index);                      // grows the array with nulls; turns null into an array
    void push(Value v);

    std::size_t size() const;  // elements of an array, members of an object, else 0

    bool operator==(const Value& other) const = default;

    static constexpr std::size_t MAX_DEPTH = 512;
    struct ParseError {
        std::size_t byte = 0;  // offset in the text where parsing stopped (0 when nestedTooDeep)
        bool nestedTooDeep = false;
        std::string what;
    };
    // Never throws; on failure gives nullopt and fills error when asked.
    static std::optional<Value> parse(std::string_view text, ParseError* error = nullptr);
    // Compact JSON; numbers that are not finite come out as null, broken UTF-8 as U+FFFD.
    std::string serialize() const;

  private:
    explicit Value(Object o) : _v(std::move(o)) {}
    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> _v;
};

}  // namespace platform
