/*
 * Keeps a variable's old value and puts it back on destruction, or unsets the variable if it had
 * none.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace gp {

/// Sets an environment variable while it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name(name) {
        if (const char* old = std::getenv(name)) before = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    // Not a copy, so the string must outlive this object.
    const char* name;
    std::optional<std::string> before;
};

}  // namespace gp
