/*
 * Runs a Python HTTPS server as a child process, learns its port through a pipe on the child's
 * stdout, and stops it on destruction. A start that fails leaves port_ at 0, so running() tells a
 * test whether the server came up.
 */
#include "services/LocalHttpsServer.h"

#include <csignal>
#include <cstdio>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/Fixtures.h"

namespace arvex::test {

LocalHttpsServer::LocalHttpsServer() {
    const std::filesystem::path folder = ScratchDir();
    const std::string script = (SourceDir() / "tests/services/https_server.py").string();
    const std::string folderText = folder.string();
    int output[2];
    if (pipe(output) != 0) return;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::vector<char*> argv = {const_cast<char*>("/usr/bin/python3"), const_cast<char*>(script.c_str()),
                               const_cast<char*>(folderText.c_str()), nullptr};
    const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its own write end, or the read below would never reach end of file if the
    // child died without printing a port.
    close(output[1]);
    if (spawned != 0) {
        pid_ = -1;
        close(output[0]);
        return;
    }
    // The server prints its port once its certificate is made and it listens.
    if (FILE* lines = fdopen(output[0], "r")) {
        // Blocks until the child prints a number or its output closes. In the second case the port
        // is 0 but pid_ stays set, so the destructor still stops and reaps the child.
        if (std::fscanf(lines, "%d", &port_) != 1) port_ = 0;
        std::fclose(lines);
    } else {
        close(output[0]);
    }
    authority_ = folder / "ca.pem";
}

LocalHttpsServer::~LocalHttpsServer() {
    // After a failed spawn pid_ is -1, and kill(-1) would signal every process this user may
    // signal.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

std::string LocalHttpsServer::Address(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace arvex::test
