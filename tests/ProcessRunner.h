/*
 * Runs a program in a forked child and returns how it ended with all it printed. The child's
 * stdout and stderr go to two temporary files, read back and deleted once it has exited, so long
 * output cannot block it on a full pipe.
 */
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace TestSupport {

struct ProcessResult {
    int exitCode = -1;  // -1 when killed by a signal
    int signal = 0;
    std::string out;
    std::string err;
};

// Runs a program with the test's environment, changed by `env` (an empty optional unsets).
inline ProcessResult RunProcess(const std::vector<std::string>& argv,
                                const std::map<std::string, std::optional<std::string>>& env = {}) {
    char outName[] = "/tmp/pipit-out-XXXXXX";
    char errName[] = "/tmp/pipit-err-XXXXXX";
    int outFd = mkstemp(outName);
    int errFd = mkstemp(errName);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(outFd, 1);
        dup2(errFd, 2);
        for (const auto& [k, v] : env) {
            if (v)
                setenv(k.c_str(), v->c_str(), 1);
            else
                unsetenv(k.c_str());
        }
        // execv wants a null-terminated array of pointers; these point into argv's strings, which
        // stay alive in the child. It does not search PATH, so argv[0] has to be a path.
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent, and the caller sees exit code 127.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    close(outFd);
    close(errFd);
    auto slurp = [](const char* name) {
        std::ifstream in(name);
        std::stringstream ss;
        ss << in.rdbuf();
        std::filesystem::remove(name);
        return ss.str();
    };
    ProcessResult r;
    r.out = slurp(outName);
    r.err = slurp(errName);
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    return r;
}

}  // namespace TestSupport
