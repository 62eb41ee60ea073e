// The instance lock: one holder per folder across processes and users, whatever files earlier runs
// left in the folder, gone with its holder however that ends; and the raise requests that later
// starts send the holder, whatever the folder's path.

#include "platform/host/InstanceLock.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/platform/support/SocketSquatter.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>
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

// The user another user's run runs as, where the tests may change users (as root).
constexpr uid_t Nobody = 65534;

bool AsRoot()
{
    return geteuid() == 0;
}

// A run in a process of its own that takes the folder's lock and holds it until it is let go (or
// killed): as another user (nobody) where the tests run as root, else as this user.
class OtherRun
{
public:
    explicit OtherRun(const std::string& folder)
    {
        if (pipe(report) != 0 || pipe(hold) != 0)
            return;
        child = fork();
        if (child == 0)
        {
            close(report[0]);
            close(hold[1]);
            if (AsRoot() && (setgid(Nobody) != 0 || setuid(Nobody) != 0))
                _exit(2);
            InstanceLock lock(folder, "marchfeud");
            const char state = LockStateName(lock.Acquire())[0];
            if (write(report[1], &state, 1) != 1)
                _exit(1);
            // Holds the lock until the other end is closed.
            char byte;
            while (read(hold[0], &byte, 1) > 0)
            {
            }
            _exit(0);
        }
        close(report[1]);
        close(hold[0]);
        if (child > 0 && read(report[0], &state, 1) != 1)
            state = '?';
    }
    ~OtherRun() { End(); }
    OtherRun(const OtherRun&) = delete;
    OtherRun& operator=(const OtherRun&) = delete;

    // 'a' acquired, 'h' held elsewhere, 'f' failed ('?' when the child did not tell).
    char State() const { return state; }
    void End()
    {
        if (child <= 0)
            return;
        close(hold[1]);
        close(report[0]);
        int status = 0;
        waitpid(child, &status, 0);
        child = 0;
    }
    void Kill()
    {
        if (child > 0)
            kill(child, SIGKILL);
        End();
    }

private:
    int report[2] = {-1, -1};
    int hold[2] = {-1, -1};
    pid_t child = -1;
    char state = '?';
};
} // namespace

TEST(InstanceLockTest, OneHolderPerFolderUntilItEnds)
{
    TempFolder temp;
    const std::string folder = temp.Path().string();
    temp.Write("file", "not a folder");
    std::filesystem::create_directory_symlink(temp.Path(), temp.Path() / "linked");
    auto holder = std::make_unique<InstanceLock>(folder, "marchfeud");
    ASSERT_EQ(holder->Acquire(), LockState::Acquired);
    EXPECT_EQ(holder->Acquire(), LockState::Acquired) << "taken once";
    EXPECT_FALSE(std::filesystem::exists(temp / "marchfeud.lock")) << "the lock needs no file";
    const struct
    {
        std::string folder;
        const char* name;
        LockState state;
    } cases[] = {
        // The folder is locked whatever the lock's name and whatever path leads to it.
        {folder, "marchfeud", LockState::HeldElsewhere},
        {folder, "marchfeud-Formview", LockState::HeldElsewhere},
        {temp / "linked", "marchfeud", LockState::HeldElsewhere},
        // Another folder, made as it is needed.
        {temp / "other/program", "marchfeud", LockState::Acquired},
        // No folder.
        {"", "marchfeud", LockState::Failed},
    };
    for (const auto& test : cases)
    {
        InstanceLock lock(test.folder, test.name);
        EXPECT_STREQ(LockStateName(lock.Acquire()), LockStateName(test.state))
            << test.folder << " " << test.name;
        EXPECT_EQ(lock.Failure().empty(), test.state != LockState::Failed)
            << test.folder << " " << lock.Failure();
    }
    // A file where the folder should be, with the reason.
    InstanceLock notAFolder(temp / "file", "marchfeud");
    EXPECT_EQ(notAFolder.Acquire(), LockState::Failed);
    EXPECT_EQ(notAFolder.Failure(), "Not a directory");
    InstanceLock waiting(folder, "marchfeud");
    EXPECT_EQ(waiting.Acquire(), LockState::HeldElsewhere);
    holder.reset();
    EXPECT_EQ(waiting.Acquire(), LockState::Acquired);
    InstanceLock later(folder, "marchfeud");
    EXPECT_EQ(later.Acquire(), LockState::HeldElsewhere);
}

// A holder killed outright takes its lock with it.
TEST(InstanceLockTest, TheLockGoesWithAHolderThatWasKilled)
{
    TempFolder temp;
    const std::string folder = temp.Path().string();
    std::filesystem::permissions(temp.Path(), std::filesystem::perms(0755));
    OtherRun holder(folder);
    ASSERT_EQ(holder.State(), 'a');
    InstanceLock second(folder, "marchfeud");
    EXPECT_EQ(second.Acquire(), LockState::HeldElsewhere);
    holder.Kill();
    EXPECT_EQ(second.Acquire(), LockState::Acquired);
}

// Two users' runs over one folder that another user's run left its lock file in (as a crash leaves
// it: private, readable, or of no access at all, beside a socket file), in a folder the users share
// (sticky, as /tmp is) or may only read: whichever comes first holds the folder, the other is
// refused, and once the first is gone the other takes it. A folder a user may not read is refused
// with the reason.
TEST(InstanceLockTest, WhoeverMayReadTheFolderLocksItWhateverFilesRunsLeftThere)
{
    TempFolder temp;
    // The other user reaches the test's folders.
    std::filesystem::permissions(temp.Path(), std::filesystem::perms(0755));
    const struct
    {
        const char* what;
        mode_t folderMode;
        mode_t fileMode;
    } cases[] = {
        {"shared, private lock file", 01777, 0600},
        {"shared, readable lock file", 01777, 0644},
        {"shared, lock file of no access", 01777, 0},
        {"read-only, private lock file", 0555, 0600},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.what);
        const std::filesystem::path shared = temp.Path() / test.what;
        temp.Write(std::string(test.what) + "/marchfeud.lock", "");
        temp.Write(std::string(test.what) + "/marchfeud.socket", "");
        chmod((shared / "marchfeud.lock").c_str(), test.fileMode);
        chmod(shared.c_str(), test.folderMode);
        {
            InstanceLock mine(shared.string(), "marchfeud");
            ASSERT_EQ(mine.Acquire(), LockState::Acquired) << mine.Failure();
            OtherRun other(shared.string());
            EXPECT_EQ(other.State(), 'h');
        }
        {
            OtherRun other(shared.string());
            ASSERT_EQ(other.State(), 'a');
            InstanceLock mine(shared.string(), "marchfeud");
            EXPECT_EQ(mine.Acquire(), LockState::HeldElsewhere);
            other.End();
            EXPECT_EQ(mine.Acquire(), LockState::Acquired);
        }
        chmod(shared.c_str(), 0755);
    }
    // Not readable by the other run: where the tests run as root the other run is nobody, else the
    // folder is not readable by its owner either.
    const std::filesystem::path closed = temp.Path() / "closed";
    std::filesystem::create_directory(closed);
    chmod(closed.c_str(), AsRoot() ? 0711 : 0311);
    OtherRun refused(closed.string());
    EXPECT_EQ(refused.State(), 'f');
    chmod(closed.c_str(), 0755);
}

// Only a holder that listens hears later starts, whatever the length of its folder's path and
// whichever path a start took to the folder; a socket file left in the folder is nothing to it. A
// holder whose socket name another process took cannot listen and says why; its lock holds.
TEST(InstanceLockTest, AHolderThatListensHearsEachRaiseRequestFromAnyFolder)
{
    TempFolder temp;
    std::string deep = temp.Path().string();
    while (deep.size() < 150)
        deep += "/a-folder-of-the-program";
    const std::string linked = temp / "linked";
    std::filesystem::create_directories(deep);
    std::filesystem::create_directory_symlink(deep, linked);
    temp.Write("marchfeud.socket", "left behind");
    for (const std::string& folder : {temp.Path().string(), deep})
    {
        SCOPED_TRACE(folder);
        InstanceLock start(folder == deep ? linked : folder, "marchfeud");
        {
            InstanceLock holder(folder, "marchfeud");
            EXPECT_FALSE(holder.Listen()) << "not held";
            ASSERT_EQ(holder.Acquire(), LockState::Acquired);
            ASSERT_EQ(start.Acquire(), LockState::HeldElsewhere);
            EXPECT_EQ(start.SocketName(), holder.SocketName());
            EXPECT_FALSE(start.RequestRaise()) << "not listening";
            ASSERT_TRUE(holder.Listen()) << holder.Failure();
            EXPECT_TRUE(start.RequestRaise());
            EXPECT_TRUE(start.RequestRaise());
            EXPECT_EQ(holder.TakeRaiseRequests(), 2);
            EXPECT_EQ(holder.TakeRaiseRequests(), 0);
        }
        EXPECT_FALSE(start.RequestRaise()) << "the holder's socket went with it";
    }

    InstanceLock holder(deep, "marchfeud");
    ASSERT_EQ(holder.Acquire(), LockState::Acquired);
    SocketSquatter squatter(holder.SocketName());
    ASSERT_TRUE(squatter.Bound());
    EXPECT_FALSE(holder.Listen());
    EXPECT_EQ(holder.Failure(), "Address already in use");
    EXPECT_EQ(InstanceLock(deep, "marchfeud").Acquire(), LockState::HeldElsewhere);
}
