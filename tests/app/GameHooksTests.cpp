/*
 * Checks that one GameHooks object fills each global hook slot listed here and that its
 * destruction empties every one of them again. The test first asserts that all slots are empty,
 * then creates the object in an inner scope. Where GameHooks exposes the installed object, the
 * test compares the slot's Current() with it. After the scope closes, every slot must be null
 * again.
 */
#include "app/GameHooks.h"
#include "foundation/persistence/ApplicationHook.h"
#include "media/canvas/ScreenApplication.h"
#include "ui/events/SystemEventTarget.h"
#include "world/rules/WorldResources.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// One object installs every hook of the application into its empty slot, and its end leaves every
// slot empty again.
TEST(GameHooksTest, InstallsEveryHookAndRemovesThemAll)
{
    // Pairs a name, used in failure messages, with a reader of the slot's global. A null expected
    // only checks that the slot is taken, not what fills it.
    struct Slot
    {
        const char* name;
        std::function<const void*()> current;
        std::function<const void*(GameHooks&)> expected;
    };
    // Each expected reader casts to the hook's own type before void*, so the address compared is
    // the one that Current() returns.
    const std::vector<Slot> slots = {
        {"ApplicationHook", [] { return static_cast<const void*>(ApplicationHook::Current()); },
         [](GameHooks& hooks)
         { return static_cast<const void*>(static_cast<ApplicationHook*>(&hooks.Application())); }},
        {"WorldResources", [] { return static_cast<const void*>(WorldResources::Current()); },
         [](GameHooks& hooks)
         { return static_cast<const void*>(static_cast<WorldResources*>(&hooks.Resources())); }},
        {"SessionHost", [] { return static_cast<const void*>(SessionHost::Current()); }, nullptr},
        {"GameScreens", [] { return static_cast<const void*>(GameScreens::Current()); }, nullptr},
        {"BattleHost", [] { return static_cast<const void*>(BattleHost::Current()); }, nullptr},
        {"BattleRunner", [] { return static_cast<const void*>(BattleRunner::Current()); },
         [](GameHooks& hooks)
         { return static_cast<const void*>(static_cast<BattleRunner*>(&hooks.Runner())); }},
    };
    // Checking before the object exists makes a hook left by an earlier test fail here, rather
    // than pass the later checks.
    for (const Slot& slot : slots)
        ASSERT_EQ(slot.current(), nullptr) << slot.name << " is taken before";
    {
        GameHooks hooks;
        // The Application is its own screen and event hook: neither is taken before it is made.
        EXPECT_EQ(ScreenApplication::Current(), nullptr);
        EXPECT_EQ(SystemEventTarget::Current(), nullptr);
        for (const Slot& slot : slots)
        {
            EXPECT_NE(slot.current(), nullptr) << slot.name;
            if (slot.expected)
            {
                EXPECT_EQ(slot.current(), slot.expected(hooks)) << slot.name;
            }
        }
    }
    for (const Slot& slot : slots)
        EXPECT_EQ(slot.current(), nullptr) << slot.name << " is left behind";
}
