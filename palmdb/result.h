#pragma once

#include <string>
#include <utility>
#include <variant>

namespace palmdb {

// The outcome of reading outside bytes: a value, or a message that says what was wrong
// and where. Callers must look at it before using the value.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::move(value)) {}
    static Result failure(std::string message) { return Result(Failure{std::move(message)}); }

    explicit operator bool() const { return std::holds_alternative<T>(state_); }
    bool ok() const { return static_cast<bool>(*this); }

    T& value() & { return std::get<T>(state_); }
    const T& value() const& { return std::get<T>(state_); }
    T&& value() && { return std::get<T>(std::move(state_)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const std::string& error() const { return std::get<Failure>(state_).message; }

private:
    struct Failure {
        std::string message;
    };
    explicit Result(Failure f) : state_(std::move(f)) {}
    std::variant<T, Failure> state_;
};

} // namespace palmdb
