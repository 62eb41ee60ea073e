// The instance lock: one holder per folder and name across processes, gone with its holder however
// that ends, and the raise requests that later starts send the holder.

#include "platform/host/InstanceLock.h"
#include "tests/foundation/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using LockState = InstanceLock::State;

const char* LockStateName(LockState state)
{
    return state == LockState::Acquired        ? "acquired"
           : state == LockState::HeldElsewhere ? "held elsewhere"
                                               : "failed";
}
} // namespace

TEST(InstanceLockTest, OneHolderPerFolderAndNameUntilItEnds)
{
    TempFolder temp;
    const std::string folder = temp.Path().string();
    temp.Write("file", "not a folder");
    std::filesystem::create_directories(temp.Path() / "linked");
    std::filesystem::create_symlink(temp / "elsewhere", temp.Path() / "linked" / "marchfeud.lock");
    auto holder = std::make_unique<InstanceLock>(folder, "marchfeud");
    ASSERT_EQ(holder->Acquire(), LockState::Acquired);
    EXPECT_EQ(holder->LockPath(), folder + "/marchfeud.lock");
    EXPECT_TRUE(std::filesystem::exists(holder->LockPath()));
    const struct
    {
        std::string folder;
        const char* name;
        LockState state;
    } cases[] = {
        {folder, "marchfeud", LockState::HeldElsewhere},
        // Another folder, made as it is needed, or another name.
        {temp / "other/program", "marchfeud", LockState::Acquired},
        {folder, "marchfeud-Formview", LockState::Acquired},
        // No folder, a file where the folder should be, a link in the lock file's place.
        {"", "marchfeud", LockState::Failed},
        {temp / "file", "marchfeud", LockState::Failed},
        {temp / "linked", "marchfeud", LockState::Failed},
    };
    for (const auto& test : cases)
    {
        InstanceLock lock(test.folder, test.name);
        EXPECT_STREQ(LockStateName(lock.Acquire()), LockStateName(test.state))
            << test.folder << " " << test.name;
    }
    EXPECT_FALSE(std::filesystem::exists(temp / "elsewhere")) << "nothing is made through the link";
    // A start that opened the file while it was held gets the lock once the holder ended, which
    // removed the file; that start opens the name again rather than hold a file nobody else sees.
    InstanceLock waiting(folder, "marchfeud");
    EXPECT_EQ(waiting.Acquire(), LockState::HeldElsewhere);
    const std::string path = holder->LockPath();
    holder.reset();
    EXPECT_FALSE(std::filesystem::exists(path)) << "the file is not left behind";
    EXPECT_EQ(waiting.Acquire(), LockState::Acquired);
    EXPECT_TRUE(std::filesystem::exists(path));
    InstanceLock later(folder, "marchfeud");
    EXPECT_EQ(later.Acquire(), LockState::HeldElsewhere);
}

// A holder killed outright leaves its lock file behind, and no later start is refused by it.
TEST(InstanceLockTest, TheLockGoesWithAHolderThatWasKilled)
{
    TempFolder temp;
    const std::string folder = temp.Path().string();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        InstanceLock lock(folder, "marchfeud");
        const char state = lock.Acquire() == LockState::Acquired ? 'y' : 'n';
        if (write(ready[1], &state, 1) != 1)
            _exit(1);
        pause();
        _exit(0);
    }
    close(ready[1]);
    char state = 0;
    ASSERT_EQ(read(ready[0], &state, 1), 1);
    close(ready[0]);
    EXPECT_EQ(state, 'y');
    InstanceLock second(folder, "marchfeud");
    EXPECT_EQ(second.Acquire(), LockState::HeldElsewhere);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(std::filesystem::exists(second.LockPath()));
    EXPECT_EQ(second.Acquire(), LockState::Acquired);
}

// Only a holder that listens hears later starts; a socket a holder left behind is replaced, and a
// holder that ends removes its own.
TEST(InstanceLockTest, AHolderThatListensHearsEachRaiseRequest)
{
    TempFolder temp;
    const std::string folder = temp.Path().string();
    InstanceLock start(folder, "marchfeud");
    {
        temp.Write("marchfeud.socket", "left behind");
        InstanceLock holder(folder, "marchfeud");
        EXPECT_FALSE(holder.Listen()) << "not held";
        ASSERT_EQ(holder.Acquire(), LockState::Acquired);
        EXPECT_FALSE(start.RequestRaise()) << "not listening";
        ASSERT_TRUE(holder.Listen());
        EXPECT_TRUE(start.RequestRaise());
        EXPECT_TRUE(start.RequestRaise());
        EXPECT_EQ(holder.TakeRaiseRequests(), 2);
        EXPECT_EQ(holder.TakeRaiseRequests(), 0);
    }
    EXPECT_FALSE(std::filesystem::exists(start.SocketPath()));
    EXPECT_FALSE(start.RequestRaise());
}
