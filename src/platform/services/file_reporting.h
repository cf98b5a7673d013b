/*
 * Declares four reporters that each own one capped log file, opened on the path they are
 * constructed with, and append to it on each call. The crash log and the typed analytics also hold
 * an observer, which may be empty and runs on the caller's thread after the line is appended.
 */
#pragma once

#include <thread>

#include "platform/services/capped_log_file.h"
#include "platform/services/reporting.h"

// The desktop's crash log, trail and analytics: files in the data folder, so nothing leaves the machine.

namespace gp {

class FileCrashLog final : public CrashLog {
public:
    using Observer = std::function<void(LogLevel, std::string_view)>;

    FileCrashLog(std::filesystem::path path, Observer observer)
        : file(std::move(path)), observer(std::move(observer)) {}

    void Write(LogLevel level, std::string_view text) override;

private:
    CappedLogFile file;
    // Write takes no lock around this call, so an observer must cope with calls from several
    // threads at once.
    Observer observer;
};

class FileErrorTrail final : public ErrorTrail {
public:
    explicit FileErrorTrail(std::filesystem::path path) : file(std::move(path)) {}

    void AddBreadcrumb(std::string_view text) override { file.Append(text); }

private:
    CappedLogFile file;
};

class FileTextAnalytics final : public TextAnalytics {
public:
    explicit FileTextAnalytics(std::filesystem::path path) : file(std::move(path)) {}

    void CheckReadiness(std::function<void(bool available, const std::string& status)> answer) override;
    void Send(std::string_view name, const Pairs& parameters) override;

private:
    CappedLogFile file;
    // Declared after the file it reads: members go in reverse order, so the thread is joined while
    // the file still exists.
    std::jthread readinessCheck;
};

class FileTypedAnalytics final : public TypedAnalytics {
public:
    using Observer = std::function<void(std::string_view, const EventParameters&)>;

    FileTypedAnalytics(std::filesystem::path path, Observer observer)
        : file(std::move(path)), observer(std::move(observer)) {}

    void Send(std::string_view name, const std::optional<EventParameters>& parameters) override;

private:
    CappedLogFile file;
    Observer observer;
};

}  // namespace gp
