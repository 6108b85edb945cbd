#pragma once
// plochar-cli started as a process of its own: standard input from /dev/null, standard output to a
// file, standard error to a file or to a descriptor the test holds (a pseudo-terminal, say).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>

extern char** environ;

struct StandardError {
    int fd = -1;       // duplicated when not negative...
    std::string path;  // ...otherwise this file is written
};

// The child's pid, or -1 (and a test failure) when it cannot be started.
inline pid_t SpawnCli(const std::vector<std::string>& args, const std::string& outPath, const StandardError& err)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (err.fd >= 0)
        posix_spawn_file_actions_adddup2(&actions, err.fd, 2);
    else
        posix_spawn_file_actions_addopen(&actions, 2, err.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> words = {PLOCHAR_CLI_PROGRAM};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argv[0];
        return -1;
    }
    return child;
}
