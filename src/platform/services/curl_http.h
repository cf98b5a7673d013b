#pragma once

#include <memory>
#include <vector>

#include "platform/services/http.h"

namespace gp {

/// Downloads on the frame loop's own thread, a little with each Poll().
class CurlHttp final : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;

    std::shared_ptr<Download> Get(const HttpRequest& request) override;
    void Poll() override;

private:
    class Transfer;

    /// Made with the first request, so that a game which never goes online does not start libcurl.
    std::shared_ptr<void> multi;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace gp
