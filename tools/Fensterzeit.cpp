// Time from exec to the first top-level window mapped on the X display, over several
// starts of a program: "kugelwerk-fensterzeit RUNS PROGRAM [ARGS...]". Each start is ended
// with SIGTERM once its window is mapped and waited for before the next one. Prints each
// time and the median in milliseconds.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Uhr = std::chrono::steady_clock;

// Waits for a MapNotify of a child of the root window; false after 20 s without one.
bool aufKartierungWarten(xcb_connection_t* x) {
    const auto ende = Uhr::now() + std::chrono::seconds(20);
    while (Uhr::now() < ende) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(x)) {
            const bool kartiert = (e->response_type & 0x7f) == XCB_MAP_NOTIFY;
            std::free(e);
            if (kartiert) return true;
        }
        pollfd p{xcb_get_file_descriptor(x), POLLIN, 0};
        ::poll(&p, 1, 100);
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "Aufruf: kugelwerk-fensterzeit LAEUFE PROGRAMM [ARGUMENTE...]\n");
        return 2;
    }
    const int laeufe = std::max(1, std::atoi(argv[1]));
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "kugelwerk-fensterzeit: keine X-Anzeige\n");
        return 1;
    }
    xcb_screen_t* schirm = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, schirm->root, XCB_CW_EVENT_MASK, &maske);
    xcb_flush(x);

    std::vector<double> zeiten;
    for (int i = 0; i < laeufe; ++i) {
        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&aktionen, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const auto start = Uhr::now();
        pid_t pid = -1;
        const int fehler = posix_spawn(&pid, argv[2], &aktionen, nullptr, argv + 2, environ);
        posix_spawn_file_actions_destroy(&aktionen);
        if (fehler != 0) {
            std::fprintf(stderr, "kugelwerk-fensterzeit: %s startet nicht\n", argv[2]);
            return 1;
        }
        const bool kartiert = aufKartierungWarten(x);
        const double ms = std::chrono::duration<double, std::milli>(Uhr::now() - start).count();
        ::kill(pid, SIGTERM);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Events of the window's end are not the next start's.
        while (xcb_generic_event_t* e = xcb_poll_for_event(x))
            std::free(e);
        if (!kartiert) {
            std::fprintf(stderr, "kugelwerk-fensterzeit: kein Fenster von %s\n", argv[2]);
            return 1;
        }
        zeiten.push_back(ms);
        std::printf("%.1f\n", ms);
    }
    std::sort(zeiten.begin(), zeiten.end());
    std::printf("Median %.1f ms\n", zeiten[zeiten.size() / 2]);
    xcb_disconnect(x);
    return 0;
}
