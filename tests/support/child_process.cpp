#include "support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <system_error>
#include <utility>

namespace gp {

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::string& outputFile) {
    // Through setpriv, so that a test which crashes leaves nothing running.
    std::vector<std::string> line{"setpriv", "--pdeathsig", "TERM"};
    line.insert(line.end(), command.begin(), command.end());
    std::vector<char*> words;
    for (std::string& word : line) words.push_back(word.data());
    words.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&id, words[0], &files, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::system_error(error, std::generic_category(), "Cannot start " + command[0]);
}

ChildProcess::~ChildProcess() {
    if (id != 0) Stop(SIGTERM);
}

int ChildProcess::Wait() {
    int status = 0;
    waitpid(std::exchange(id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

int ChildProcess::Stop(int signal) {
    kill(id, signal);
    return Wait();
}

}  // namespace gp
