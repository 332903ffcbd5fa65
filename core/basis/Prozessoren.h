#pragma once
// The processors this process may run on: its CPU affinity (as taskset, a container or a
// batch system sets it), not the machine's count. Every pool of worker threads takes its
// size from here, and may place each worker on a processor of its own.
#include <vector>

namespace Prozessoren {

// The allowed processors in ascending order; never empty (the calling one where the
// system does not say).
std::vector<int> erlaubte();
// How many there are: a pool's default size.
int anzahl();

// While it lives, the calling thread runs on the one processor given; then again on
// those it might run on before. Where the system refuses, nothing changes.
class Bindung {
public:
    explicit Bindung(int prozessor);
    ~Bindung();
    Bindung(const Bindung&) = delete;
    Bindung& operator=(const Bindung&) = delete;

private:
    std::vector<int> m_vorher;
};

// Binds the calling thread to the processor for good (a worker at its start); false
// where the system refuses.
bool binden(int prozessor);

} // namespace Prozessoren
