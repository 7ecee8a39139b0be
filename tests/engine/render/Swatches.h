#pragma once

#include "engine/core/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCollection.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "support/Testing.h"

#include <fstream>

namespace Testing {

using namespace Engine;

inline constexpr Color kRed = Color::Hex(0xff0000);
inline constexpr Color kGreen = Color::Hex(0x00ff00);
inline constexpr Color kBlue = Color::Hex(0x0000ff);

/// A camera on a black screen of 100 by 100, and pictures of flat colour to show on it.
class Swatches : public testing::Test {
protected:
    void SetUp() override
    {
        Screen::SetSize(100, 100);
        camera = Scene::Build([] { return Scene::Root().AddChild("Camera").Add<Camera>(); });
        art = MakeCollection("Art");
    }
    void TearDown() override { Screen::SetSize(540, 960); }

    /// Three pictures of 20 units: "Flag" is red above green on its left and blue on its right, "Frame" green inside
    /// a red border of 4 units, and "Plain" is `plain`.
    static SpriteCollection MakeCollection(const std::string& name, Color plain = Color::White())
    {
        constexpr int kCell = 44;
        Image page{3 * kCell, kCell};
        for (int i = 0; i < page.Width * page.Height; ++i) {
            const int x = i % kCell - 2;
            const int y = i / page.Width - 2;
            const Color cells[] = {x >= 20 ? kBlue : (y < 20 ? kRed : kGreen),
                                   std::min({x, y, 39 - x, 39 - y}) < 8 ? kRed : kGreen, plain};
            const Color c = cells[i % page.Width / kCell];
            for (const float channel : {c.r, c.g, c.b, c.a})
                page.Pixels.push_back(RoundToInt(channel * 255));
        }
        page.SavePng(Assets::DataFolder() / (name + ".png"));
        const auto index = Assets::DataFolder() / (name + ".json");
        std::ofstream(index) << R"({"pages": [")" << name << R"(.png"], "sprites": {
            "Flag": {"page": 0, "rect": [2, 2, 40, 40], "anchor": [20, 40]},
            "Frame": {"page": 0, "rect": [46, 2, 40, 40], "anchor": [20, 20], "border": [8, 8, 8, 8]},
            "Plain": {"page": 0, "rect": [90, 2, 40, 40], "anchor": [20, 20]}}})";
        return SpriteCollection::FromFile(index);
    }

    template <class T, class... Args>
    static Ref<T> Put(Vec3 at, Args... args)
    {
        return Scene::Build([&] { return Scene::Root().AddChild("Thing", at).Add<T>(args...); });
    }

    Ref<Camera> camera;
    SpriteCollection art;
};

} // namespace Testing
