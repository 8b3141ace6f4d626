#pragma once

#include <cstdint>
#include <utility>
#include <variant>

namespace ce {

// The handheld platform's error numbers, as its callers test them.
enum class ErrorCode : std::uint32_t {
    Success = 0,
    FileNotFound = 2,
    AccessDenied = 5,
    NotEnoughMemory = 8,
    GeneralFailure = 31,
    SharingViolation = 32,
    DuplicateName = 52,
    InvalidParameter = 87,
    DiskFull = 112,
    NoMoreItems = 259,
    FileCorrupt = 1392,
};

// A value, or the error number saying why there is none.
template <class T>
class [[nodiscard]] CeResult {
public:
    CeResult(T value) : state_(std::move(value)) {}
    static CeResult failure(ErrorCode error) { return CeResult(Failure{error}); }

    explicit operator bool() const { return std::holds_alternative<T>(state_); }
    T& value() & { return std::get<T>(state_); }
    const T& value() const& { return std::get<T>(state_); }
    T&& value() && { return std::get<T>(std::move(state_)); }
    ErrorCode error() const { return *this ? ErrorCode::Success : std::get<Failure>(state_).error; }

private:
    struct Failure {
        ErrorCode error;
    };
    explicit CeResult(Failure failure) : state_(failure) {}
    std::variant<T, Failure> state_;
};

} // namespace ce
