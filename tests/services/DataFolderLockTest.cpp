// One game per data folder: the lock is exclusive while held and free again once its holder is gone.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/CatalogueFixture.h"
#include "engine/services/DataFolderLock.h"

namespace {

TEST(DataFolderLockTest, OnlyOneHolderAtATimeAndTheLockIsFreedWithItsHolder) {
    TempFolder folder;
    // Starts as true so that the false expected below proves the call has written it.
    bool busy = true;
    std::string error;
    auto first = engine::DataFolderLock::Take(folder.Path(), error, busy);
    ASSERT_TRUE(first) << error;
    EXPECT_FALSE(busy);

    // The second attempt comes from the same process, so the lock must exclude more than other
    // processes.
    EXPECT_FALSE(engine::DataFolderLock::Take(folder.Path(), error, busy));
    EXPECT_TRUE(busy);
    EXPECT_NE(error.find(folder.Path().string()), std::string::npos) << error;

    // Destroying the holder is the only release; the same folder can then be taken again at once.
    first.reset();
    auto second = engine::DataFolderLock::Take(folder.Path(), error, busy);
    EXPECT_TRUE(second) << error;
}

TEST(DataFolderLockTest, AKilledHolderLeavesTheFolderFree) {
    TempFolder folder;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // A real second process is needed, because the test kills the holder.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        bool busy = false;
        std::string error;
        auto lock = engine::DataFolderLock::Take(folder.Path(), error, busy);
        const char ok = lock ? 'y' : 'n';
        (void)!write(ready[1], &ok, 1);
        // Keeps the child alive with the lock in hand until it is killed. Should pause return,
        // _exit leaves without running the destructors copied from the parent, such as that of the
        // folder.
        pause();
        _exit(0);
    }
    char ok = 0;
    // Blocks until the child has tried to take the lock, so the parent cannot get there first.
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    bool busy = false;
    std::string error;
    EXPECT_FALSE(engine::DataFolderLock::Take(folder.Path(), error, busy));
    EXPECT_TRUE(busy);
    // SIGKILL cannot be caught, so no destructor in the child runs and only the system can free
    // the lock.
    kill(child, SIGKILL);
    // Waits until the child is really gone; without this the next attempt could still meet its
    // lock.
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(engine::DataFolderLock::Take(folder.Path(), error, busy)) << error;
    close(ready[0]);
    close(ready[1]);
}

}  // namespace
