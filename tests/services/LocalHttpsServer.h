#pragma once
// The local HTTPS server of tests/services/https_server.py, started for one test and stopped with
// it: it listens on 127.0.0.1 only, with a certificate authority made for the test, which the
// engine's HTTP client is told to trust (and only for the test).
#include <filesystem>
#include <string>

#include <sys/types.h>

namespace arvex::test {

class LocalHttpsServer {
public:
    LocalHttpsServer();
    ~LocalHttpsServer();
    LocalHttpsServer(const LocalHttpsServer&) = delete;
    LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

    bool running() const { return port_ > 0; }
    // "https://127.0.0.1:<port>" followed by `path`.
    std::string Address(const std::string& path) const;
    const std::filesystem::path& authority() const { return authority_; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::filesystem::path authority_;
};

}  // namespace arvex::test
