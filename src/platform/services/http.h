#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace gp {

struct HttpRequest {
    /// Only http and https are fetched, also after a redirection.
    std::string url;
    std::chrono::milliseconds timeLimit = std::chrono::seconds{30};
    std::size_t sizeLimit = 16 << 20;
    /// "Name: value" each.
    std::vector<std::string> headers = {};
};

/// A download; it changes only during Http::Poll(). Dropping the last pointer to it cancels it.
struct Download {
    bool done = false;
    /// Why it failed; empty on success. Any status but 2xx is a failure.
    std::string error;
    std::string body;
};

class Http {
public:
    virtual ~Http() = default;

    /// Never holds up the frame.
    virtual std::shared_ptr<Download> Get(const HttpRequest& request) = 0;
    virtual void Poll() = 0;
};

}  // namespace gp
