/*
 * Answers GET requests from a table of handlers by path, and counts the requests for each path.
 * The test's thread fills the table while the server's threads read it, so both maps are touched
 * only under the mutex.
 */
#pragma once

#include <httplib.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "support/real_time.h"

namespace gp {

/// A real web server on this machine. A path that was given no answer gets 404.
class LoopbackServer {
public:
    using Handler = httplib::Server::Handler;

    LoopbackServer() {
        // Keeps HTTP clients that honour this variable from sending loopback requests to a proxy;
        // a value set earlier is replaced.
        setenv("no_proxy", "127.0.0.1", 1);
        server.set_keep_alive_max_count(1);
        server.Get(".*", [this](const auto& request, auto& response) { HandlerFor(request.path)(request, response); });
        // Bound before the thread starts, so the port is known to Url() once the constructor
        // returns.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // The thread must be joined before the members go, as it uses them, and destroying a joinable
    // std::thread ends the program.
    ~LoopbackServer() {
        server.stop();
        thread.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    /// The handler runs on a thread of the server.
    void Handle(const std::string& path, Handler handler) {
        const std::lock_guard lock(mutex);
        handlers[path] = std::move(handler);
    }
    void Serve(const std::string& path, std::string body, int status = 200) {
        Handle(path, [body = std::move(body), status](const auto&, auto& response) {
            response.status = status;
            response.set_content(body, "application/octet-stream");
        });
    }
    int Requests(const std::string& path) {
        const std::lock_guard lock(mutex);
        return requests[path];
    }

private:
    // Returns a copy, so the lock is free again before the handler runs, and a handler may itself
    // call Handle() or Requests(). Paths that end in 404 are counted too.
    Handler HandlerFor(const std::string& path) {
        const std::lock_guard lock(mutex);
        ++requests[path];
        if (handlers.contains(path)) return handlers[path];
        return [](const auto&, auto& response) { response.status = 404; };
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::map<std::string, Handler> handlers;
    std::map<std::string, int> requests;
};

}  // namespace gp
