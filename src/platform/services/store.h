#pragma once

#include <functional>
#include <memory>
#include <string>

namespace gp {

/// One step of the review flow, to be watched until it is done.
struct ReviewStep {
    bool done = false;
    /// The error's name; empty on success.
    std::string error;
    /// What a successful request hands to the launch.
    std::string ticket;
};

/// The store's own rating dialog.
class AppReview {
public:
    virtual ~AppReview() = default;

    virtual std::shared_ptr<const ReviewStep> RequestFlow() = 0;
    virtual std::shared_ptr<const ReviewStep> LaunchFlow(const std::string& ticket) = 0;
};

struct PushOptions {
    std::string appId;
    std::function<void()> onOpened;
    /// Notifications that arrive while the game has focus are shown by the system too.
    bool showWhileFocused = false;
};

class PushNotifications {
public:
    virtual ~PushNotifications() = default;

    /// False when the platform has no push service.
    virtual bool Start(const PushOptions& options) = 0;
    virtual void ClearShown() = 0;
};

}  // namespace gp
