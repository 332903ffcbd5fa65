#include "core/basis/Prozessoren.h"

#include <algorithm>
#include <pthread.h>
#include <sched.h>

namespace Prozessoren {

namespace {

bool setzen(const std::vector<int>& prozessoren) {
    cpu_set_t menge;
    CPU_ZERO(&menge);
    for (const int p : prozessoren)
        if (p >= 0 && p < CPU_SETSIZE) CPU_SET(p, &menge);
    return pthread_setaffinity_np(pthread_self(), sizeof menge, &menge) == 0;
}

std::vector<int> vomThread() {
    cpu_set_t menge;
    CPU_ZERO(&menge);
    std::vector<int> r;
    if (pthread_getaffinity_np(pthread_self(), sizeof menge, &menge) == 0)
        for (int p = 0; p < CPU_SETSIZE; ++p)
            if (CPU_ISSET(p, &menge)) r.push_back(p);
    return r;
}

} // namespace

std::vector<int> erlaubte() {
    cpu_set_t menge;
    CPU_ZERO(&menge);
    std::vector<int> r;
    if (sched_getaffinity(0, sizeof menge, &menge) == 0)
        for (int p = 0; p < CPU_SETSIZE; ++p)
            if (CPU_ISSET(p, &menge)) r.push_back(p);
    if (r.empty()) r.push_back(std::max(0, sched_getcpu()));
    return r;
}

int anzahl() {
    return int(erlaubte().size());
}

Bindung::Bindung(int prozessor) : m_vorher(vomThread()) {
    if (m_vorher.empty() || !setzen({prozessor})) m_vorher.clear();
}

Bindung::~Bindung() {
    if (!m_vorher.empty()) setzen(m_vorher);
}

bool binden(int prozessor) {
    return setzen({prozessor});
}

} // namespace Prozessoren
