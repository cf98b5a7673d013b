#include "platform/services/curl_http.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "platform/base/strings.h"
#include "platform/services/curl_library.h"

namespace gp {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirections = 5;
constexpr long kMaxConnections = 8;
/// A server that sends nothing for this long is given up, however long the whole transfer may take.
constexpr long kSilenceSeconds = 30;
/// A transfer pauses after one buffer each frame, so its size bounds both the speed and the time taken from a frame.
constexpr long kBufferBytes = 128 << 10;

/// libcurl would guess a scheme for an address without one.
bool IsWebAddress(const std::string& url) {
    const std::string lower = ToLower(url);
    return (lower.starts_with("http://") || lower.starts_with("https://")) && url.find('\0') == url.npos;
}

}  // namespace

class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request, std::weak_ptr<Download> download)
        : multi(multi), easy(Curl().easy_init()), sizeLimit(request.sizeLimit), download(std::move(download)) {
        if (!easy) throw std::bad_alloc{};
        for (const std::string& header : request.headers) headers = Curl().slist_append(headers, header.c_str());
        Curl().easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        Curl().easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        Curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        Curl().easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirections);
        Curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeLimit.count()));
        Curl().easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        Curl().easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kSilenceSeconds);
        Curl().easy_setopt(easy, CURLOPT_BUFFERSIZE, kBufferBytes);
        Curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        Curl().easy_setopt(easy, CURLOPT_WRITEDATA, this);
        AvoidStalls();
        Curl().multi_add_handle(multi, easy);
    }
    ~Transfer() {
        Curl().multi_remove_handle(multi, easy);
        Curl().easy_cleanup(easy);
        Curl().slist_free_all(headers);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool Uses(CURL* handle) const { return handle == easy; }
    /// Finished, or no longer wanted.
    bool IsOver() const { return download.expired(); }

    void BeginFrame() {
        const bool paused = std::exchange(receivedThisFrame, 0) >= kBufferBytes;
        // This hands over what arrived during the pause, and does not end the transfer when that is refused.
        if (paused && Curl().easy_pause(easy, CURLPAUSE_CONT) != CURLE_OK) Finish(CURLE_WRITE_ERROR);
    }

    void Finish(CURLcode result) {
        if (const auto wanted = download.lock()) {
            wanted->done = true;
            wanted->error = ErrorText(result);
            if (wanted->error.empty()) wanted->body = std::move(body);
        }
        download.reset();
    }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Left alone, libcurl reads for as long as a fast server keeps sending.
        if (transfer.receivedThisFrame >= kBufferBytes) return CURL_WRITEFUNC_PAUSE;
        transfer.receivedThisFrame += count;
        if (count > transfer.sizeLimit - transfer.body.size()) return 0;
        // Growing would copy megabytes within a frame, while room that is never written to costs nothing.
        if (transfer.body.size() > kBufferBytes) transfer.body.reserve(transfer.sizeLimit);
        transfer.body.append(bytes, count);
        return count;
    }

    void AvoidStalls() {
        // Do not wait for a name lookup that is still running when the transfer ends.
        Curl().easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        // Parsing the whole certificate bundle takes several frames; the folder is read one certificate at a time.
        const char* certificateFolder = nullptr;
        Curl().easy_getinfo(easy, CURLINFO_CAPATH, &certificateFolder);
        if (certificateFolder) Curl().easy_setopt(easy, CURLOPT_CAINFO, static_cast<const char*>(nullptr));
    }

    std::string ErrorText(CURLcode result) const {
        if (result == CURLE_WRITE_ERROR) return fmt::format("The answer is larger than {} bytes", sizeLimit);
        if (result != CURLE_OK) return Curl().easy_strerror(result);
        long status = 0;
        Curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        return status / 100 == 2 ? "" : fmt::format("HTTP status {}", status);
    }

    CURLM* multi;
    CURL* easy;
    curl_slist* headers = nullptr;
    std::size_t sizeLimit;
    std::string body;
    std::size_t receivedThisFrame = 0;
    std::weak_ptr<Download> download;
};

CurlHttp::CurlHttp() = default;
CurlHttp::~CurlHttp() = default;

std::shared_ptr<Download> CurlHttp::Get(const HttpRequest& request) {
    auto download = std::make_shared<Download>();
    const auto refuse = [&](std::string reason) {
        download->done = true;
        download->error = std::move(reason);
        return download;
    };
    if (!IsWebAddress(request.url)) return refuse("Not an http or https address: " + request.url);
    if (!Curl().complete) return refuse("libcurl is not installed");
    if (!multi) {
        multi = {Curl().multi_init(), Curl().multi_cleanup};
        Curl().multi_setopt(multi.get(), CURLMOPT_MAX_TOTAL_CONNECTIONS, kMaxConnections);
    }
    transfers.push_back(std::make_unique<Transfer>(multi.get(), request, download));
    return download;
}

void CurlHttp::Poll() {
    if (transfers.empty()) return;
    for (const auto& transfer : transfers) transfer->BeginFrame();
    int count = 0;
    Curl().multi_perform(multi.get(), &count);
    while (const CURLMsg* message = Curl().multi_info_read(multi.get(), &count)) {
        for (const auto& transfer : transfers) {
            if (transfer->Uses(message->easy_handle)) transfer->Finish(message->data.result);
        }
    }
    std::erase_if(transfers, [](const auto& transfer) { return transfer->IsOver(); });
}

}  // namespace gp
