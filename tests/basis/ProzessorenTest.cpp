// The processors a pool may use are the process's affinity, not the machine's: a thread
// held to one processor counts one, and a binding ends where it began.
#include "core/basis/Prozessoren.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <thread>

TEST(Prozessoren, ErlaubteSindDieAffinitaet) {
    cpu_set_t menge;
    CPU_ZERO(&menge);
    ASSERT_EQ(sched_getaffinity(0, sizeof menge, &menge), 0);
    const auto alle = Prozessoren::erlaubte();
    EXPECT_EQ(int(alle.size()), CPU_COUNT(&menge));
    EXPECT_EQ(Prozessoren::anzahl(), CPU_COUNT(&menge));
    for (const int p : alle)
        EXPECT_TRUE(CPU_ISSET(p, &menge)) << p;

    {
        const Prozessoren::Bindung nur(alle.back());
        EXPECT_EQ(Prozessoren::erlaubte(), std::vector<int>{alle.back()});
        EXPECT_EQ(sched_getcpu(), alle.back());
        // A thread started now inherits the one processor, and sizes its pool by it.
        int imThread = 0;
        std::thread([&] { imThread = Prozessoren::anzahl(); }).join();
        EXPECT_EQ(imThread, 1);
    }
    EXPECT_EQ(Prozessoren::erlaubte(), alle);

    // A processor the system does not have changes nothing.
    EXPECT_FALSE(Prozessoren::binden(CPU_SETSIZE + 5));
    { const Prozessoren::Bindung keine(CPU_SETSIZE + 5); }
    EXPECT_EQ(Prozessoren::erlaubte(), alle);
}
