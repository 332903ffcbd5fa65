#pragma once
// kugelwerk-server on the real history, started as a process on a free port for the
// benchmarks that talk to it; port stays 0 when it could not be started.
#include <csignal>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#ifdef KUGELWERK_SERVER
struct Datenserverprozess {
    pid_t pid = -1;
    int port = 0;

    Datenserverprozess() {
        const std::string daten = KUGELWERK_DATA "/lotto-6aus49-history.csv";
        if (access(daten.c_str(), R_OK) != 0) return;
        int rohr[2];
        if (pipe(rohr) != 0) return;
        pid = fork();
        if (pid == 0) {
            dup2(rohr[1], STDOUT_FILENO);
            close(rohr[0]);
            execl(KUGELWERK_SERVER, KUGELWERK_SERVER, "--data", daten.c_str(), "--port", "0",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(rohr[1]);
        FILE* aus = fdopen(rohr[0], "r");
        char zeile[256];
        while (aus && std::fgets(zeile, sizeof zeile, aus))
            if (std::sscanf(zeile, "listening;%*[^;];%d", &port) == 1) break;
    }
    ~Datenserverprozess() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    Datenserverprozess(const Datenserverprozess&) = delete;
    Datenserverprozess& operator=(const Datenserverprozess&) = delete;
};
#endif
