#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets an environment variable (unsets it, for null) while this object lives, then puts back
// what was there before: set, with its value, or unset.
class ScopedEnvironmentVariable {
public:
    ScopedEnvironmentVariable(const char* name, const char* value) : name_(name)
    {
        if (const char* before = std::getenv(name)) {
            before_ = before;
        }
        Set(value);
    }
    ~ScopedEnvironmentVariable() { Set(before_ ? before_->c_str() : nullptr); }

    void Set(const char* value) const
    {
        value != nullptr ? setenv(name_.c_str(), value, 1) : unsetenv(name_.c_str());
    }

    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

private:
    std::string name_;
    std::optional<std::string> before_;
};
