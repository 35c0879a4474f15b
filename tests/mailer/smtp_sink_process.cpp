/*
 * Runs the Python SMTP server as a child process and learns its port from the first line it
 * prints. The constructor returns only once that line has arrived, so url() is usable at once.
 */
#include "smtp_sink_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>

extern char** environ;

namespace mailertest {

std::string scriptPath(const std::string& name) { return std::string(MAILER_TEST_SCRIPTS) + "/" + name; }

SmtpSinkProcess::SmtpSinkProcess(const std::vector<std::string>& arguments)
{
    int output[2];
    if (pipe(output) != 0)
        throw std::runtime_error("pipe failed");
    std::vector<std::string> words = {kPython, scriptPath("smtp_sink.py")};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The pointers refer into words, which must not change until the spawn is done.
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const int failed = posix_spawn(&pid_, kPython, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end closed, a child that dies early gives end of file below instead
    // of an endless wait.
    close(output[1]);
    if (failed) {
        close(output[0]);
        throw std::runtime_error("cannot start smtp_sink.py");
    }
    FILE* stream = fdopen(output[0], "r");
    if (!stream || std::fscanf(stream, "PORT %d", &port_) != 1) {
        if (stream)
            std::fclose(stream);
        // A throwing constructor runs no destructor, so the child is ended here.
        stop();
        throw std::runtime_error("smtp_sink.py did not start listening");
    }
    std::fclose(stream);
}

SmtpSinkProcess::~SmtpSinkProcess() { stop(); }

void SmtpSinkProcess::stop()
{
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    waitForExit();
}

void SmtpSinkProcess::waitForExit()
{
    if (pid_ <= 0)
        return;
    int status = 0;
    waitpid(pid_, &status, 0);
    // Marks the child as reaped, making later calls do nothing.
    pid_ = -1;
}

}  // namespace mailertest
