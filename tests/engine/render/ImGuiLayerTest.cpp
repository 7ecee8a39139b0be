/*
 * Draws ImGui widgets through the engine's layer and feeds it touches and text, to check that they
 * react where they appear. Input is followed by stepped frames, because ImGui takes it in from one
 * frame to the next.
 */
#include "engine/render/ImGuiLayer.h"

#include "engine/input/Input.h"
#include "engine/render/Swatches.h"

#include <imgui.h>

namespace Testing {
namespace {

/// A red window over the upper half of the screen, with a button.
class ImmediateWidgets : public Swatches {
protected:
    void SetUp() override
    {
        Swatches::SetUp();
        layer = Put<ImGuiLayer>(Vec3(0));
        // The lambda keeps its own share of the counter, so the counter lives as long as the layer
        // holds the lambda.
        layer->Contents = [clicks = clicks] {
            ImGui::GetStyle().Colors[ImGuiCol_WindowBg] = ImVec4(1, 0, 0, 1);
            ImGui::GetStyle().WindowBorderSize = 0;
            ImGui::SetNextWindowPos({0, 0});
            ImGui::SetNextWindowSize({100, 50});
            ImGui::Begin("Window", nullptr, ImGuiWindowFlags_NoDecoration);
            ImGui::SetCursorPos({10, 10});
            if (ImGui::Button("Press", {30, 20}))
                ++*clicks;
            ImGui::End();
        };
        StepFrames(2);
    }

    // ImGui presses a button on the release, provided the pointer was over it when it went down.
    // So the move gets a frame of its own, and the press is held for two.
    void Tap(Vec2 pixel)
    {
        Input::Feed::TouchMove(Input::Feed::kMouse, pixel);
        StepFrames(1);
        Input::Feed::TouchDown(Input::Feed::kMouse, pixel);
        StepFrames(2);
        Input::Feed::TouchUp(Input::Feed::kMouse, pixel);
        StepFrames(2);
    }

    Color At(int x, int yFromTop) const { return Renderer::ReadBack().At(x, yFromTop); }

    Ref<ImGuiLayer> layer;
    std::shared_ptr<int> clicks = std::make_shared<int>(0);
};

TEST_F(ImmediateWidgets, AreDrawnFromTheTopAndPressedWhereTheyAreDrawn)
{
    EXPECT_EQ(At(80, 20), kRed);
    EXPECT_EQ(At(80, 80), Color::Black());

    // Pointer positions count from the lower left, the widgets' from the upper left.
    Tap({25, 20});
    EXPECT_EQ(*clicks, 0);
    // On a screen 100 high, 80 from the bottom is 20 from the top, inside the button's 10 to 30.
    // The tap before landed 80 from the top, below the window.
    Tap({25, 80});
    EXPECT_EQ(*clicks, 1);
}

TEST_F(ImmediateWidgets, PlaceUnitsOfTheScreenAndKnowWhenTextIsTyped)
{
    layer->PixelsPerUnit = 2;
    // Counted from the middle of the screen at 50, 50: 50 - 10 * 2 = 30 across and 50 - 20 * 2 =
    // 10 down.
    EXPECT_EQ(layer->ToWidgets({-10, 20}), Vec2(30, 10));
    EXPECT_FALSE(layer->IsTyping());

    std::array<char, 16> text{};
    layer->Contents = [&text] {
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize({100, 100});
        ImGui::Begin("Form", nullptr, ImGuiWindowFlags_NoDecoration);
        ImGui::InputText("##Field", text.data(), text.size());
        ImGui::End();
    };
    StepFrames(2);
    // This is 15 from the top, within the field, and gives it the focus that typing needs.
    Tap({20, 85});
    EXPECT_TRUE(layer->IsTyping());
    Input::Feed::Text("42");
    StepFrames(2);
    EXPECT_STREQ(text.data(), "42");
}

} // namespace
} // namespace Testing
