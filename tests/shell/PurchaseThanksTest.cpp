#include "dev/Driver.h"
#include "dev/Script.h"
#include "engine/render/Sprite.h"
#include "shell/Game_UI.h"
#include "shell/prompts/MessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Island {
namespace {

TEST(PurchaseThanks, ABoughtBuildingIsPicturedRatherThanTheShopsDiamonds)
{
    Dev::HeadlessSession session({});
    session.Launch();
    std::ranges::for_each(Dev::ParseScript("home 10\nprompt bought_building\nwait 1", "thanks"), Dev::Execute);
    const MessageBox& box = *Utils::gameUI->MessageBox;
    ASSERT_TRUE(box.IsActive());
    EXPECT_EQ(box.BuildingSprite->SpriteName(), "icon_penguinlodge");
}

} // namespace
} // namespace Island
