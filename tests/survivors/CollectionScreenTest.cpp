#include "survivors/collection/CollectionScreen.h"

#include "app/Options.h"
#include "dev/Driver.h"
#include "dev/Script.h"
#include "engine/render/Drawable.h"
#include "shell/Game_UI.h"
#include "survivors/collection/VIPCardStack.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Island {
namespace {

void Play(const std::string& lines)
{
    std::ranges::for_each(Dev::ParseScript(lines, "collection"), Dev::Execute);
}

/// The first card's paint, as the player sees it.
float CardShows(const CollectionScreen& screen)
{
    const Node& stack = screen.VIPCardStacks.front()->Owner();
    for (const Ref<Drawable>& drawable : stack.GetAllInChildren<Drawable>()) {
        if (drawable->Owner().ActiveInHierarchy())
            return drawable->Alpha();
    }
    return 0;
}

// Closed, the collection's cards fade away as the sky opens rather than vanish in the frame in which it begins to open.
// It counts as closed from the start, and its cards take no press meanwhile; opened again, it shows them whole.
TEST(Collection, ItsCardsFadeAwayAsItCloses)
{
    App::Options options;
    options.Take("--size", "540x960");
    Dev::HeadlessSession session(options);
    session.Launch();
    Play("home 10\nwait 2\npress Menu_CollectionButton\nwait 1.5");
    const CollectionScreen& screen = *Utils::gameUI->CollectionScreen;
    const float whole = CardShows(screen);
    ASSERT_GT(whole, 0);

    Play("key back\nwait 0.1");
    EXPECT_FALSE(screen.IsActive());
    EXPECT_GT(CardShows(screen), 0);
    EXPECT_LT(CardShows(screen), whole);
    Play("expect buttons !~VIPCardStack_");

    Play("wait 0.3");
    EXPECT_EQ(CardShows(screen), 0);
    Play("until buttons ~Menu_CollectionButton 5\npress Menu_CollectionButton\nwait 1.5");
    EXPECT_EQ(CardShows(screen), whole);
}

} // namespace
} // namespace Island
