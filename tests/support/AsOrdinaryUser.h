#pragma once
// Checks that need an ordinary user's permissions, run in CI as root too: directly when the tests
// already run as an ordinary user, otherwise in a child process that gives root up for nobody's
// ids first. The check returns a text (a result or an error) that the test then compares.
#include <cstdio>
#include <functional>
#include <string>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNoGroup = 65534;

inline bool RunningAsRoot() { return ::geteuid() == 0; }

inline std::string AsOrdinaryUser(const std::function<std::string()>& check)
{
    if (!RunningAsRoot())
        return check();
    int ends[2];
    if (::pipe(ends) != 0)
        return "(no pipe)";
    const pid_t child = ::fork();
    if (child < 0)
        return "(no child)";
    if (child == 0) {
        ::close(ends[0]);
        std::string result = "(could not give up root)";
        if (::setgroups(0, nullptr) == 0 && ::setgid(kNoGroup) == 0 && ::setuid(kNobody) == 0) {
            try {
                result = check();
            } catch (...) {
                result = "(the check threw)";
            }
        }
        for (size_t done = 0; done < result.size();) {
            const ssize_t written = ::write(ends[1], result.data() + done, result.size() - done);
            if (written <= 0)
                break;
            done += static_cast<size_t>(written);
        }
        ::_exit(0);
    }
    ::close(ends[1]);
    std::string result;
    char chunk[4096];
    for (ssize_t got; (got = ::read(ends[0], chunk, sizeof chunk)) > 0;)
        result.append(chunk, static_cast<size_t>(got));
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? result : "(the child crashed)";
}
