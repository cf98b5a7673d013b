#pragma once

#include "platform/resources/json.h"
#include "platform/services/data_folder.h"
#include "platform/services/http.h"
#include "platform/services/remote_config.h"

namespace gp {

/// Remote values as one JSON object on a web server. The last good answer is kept in the data folder.
class HttpRemoteConfig final : public RemoteConfig {
public:
    HttpRemoteConfig(Http& http, const DataFolder& data) : http(http), data(data) {}

    void Fetch(const std::string& url, const Attributes& attributes, Completion completed) override;
    std::string GetString(std::string_view key, std::string_view fallback) const override;
    std::string GetJson(std::string_view key, std::string_view fallback) const override;
    void Poll() override;

private:
    bool TakeAnswer(const Download& answer);
    bool TakeCache();
    bool TakeValues(std::string_view text);

    Http& http;
    const DataFolder& data;
    std::shared_ptr<Download> download;
    Completion completion;
    Json values;
};

}  // namespace gp
