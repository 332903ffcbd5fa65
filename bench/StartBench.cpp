// Whole-process start-up: kugelwerk-cli show on the real history against
// kugelwerk-server --help, the smallest Qt Core program of the build, in the same run;
// and kugelwerk-cli ticket, which loads the tool's module (what loading it costs is the
// difference to show).
#include "bench/Historie.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

#if defined(KUGELWERK_CLI) && defined(KUGELWERK_SERVER)
namespace {

// Runs the program to its end with its output thrown away; false when it failed.
bool starten(std::vector<std::string> argumente) {
    std::vector<char*> argv;
    for (auto& a : argumente)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int fehler = posix_spawn(&pid, argv[0], &aktionen, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&aktionen);
    int status = 0;
    return fehler == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// Runs kugelwerk-cli with the real history and settings of its own, never the user's.
void cliStarten(benchmark::State& state, const std::vector<std::string>& befehl) {
    if (!Benchdaten::historie()) return state.SkipWithError("no shared history");
    QTemporaryDir ordner;
    const QString db = ordner.filePath(QStringLiteral("Zahlen08.dat"));
    QFile f(db);
    if (!f.open(QIODevice::WriteOnly)) return state.SkipWithError("no temporary folder");
    f.write(Ziehungsdatei::packen(*Benchdaten::historie()));
    f.close();
    qputenv("XDG_CONFIG_HOME", ordner.path().toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", ordner.path().toLocal8Bit());
    std::vector<std::string> argumente = {KUGELWERK_CLI, "--db", db.toStdString(), "--today",
                                          "25.12.2026"};
    argumente.insert(argumente.end(), befehl.begin(), befehl.end());
    for (auto _ : state)
        if (!starten(argumente)) return state.SkipWithError("kugelwerk-cli failed");
}

void BM_CliShow(benchmark::State& state) {
    cliStarten(state, {"show"});
}
BENCHMARK(BM_CliShow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CliMitModul(benchmark::State& state) {
    cliStarten(state, {"--row", "1=1,2,3,4,5,6", "ticket"});
}
BENCHMARK(BM_CliMitModul)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ServerHilfe(benchmark::State& state) {
    for (auto _ : state)
        if (!starten({KUGELWERK_SERVER, "--help"}))
            return state.SkipWithError("kugelwerk-server --help failed");
}
BENCHMARK(BM_ServerHilfe)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
#endif
