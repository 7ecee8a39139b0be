#include "shell/tutorial/TutorialBubble.h"

#include "engine/render/SlicedSprite.h"
#include "engine/scene/Screen.h"
#include "foundation/widgets/OutlinedText.h"
#include "support/Testing.h"

namespace Island {
namespace {

using Testing::StepFrames;
using Testing::StepSeconds;

class GuideBubble : public testing::Test {
protected:
    GuideBubble()
    {
        Screen::SetSize(540, 960);
        Scene::Load([this](Node& root) { bubble = BuildTutorialBubble(root); });
        bubble->Setup("The storm left [b]valuables[/b] in this debris.");
    }

    float Box() const { return bubble->Background->Alpha(); }
    float Words() const { return bubble->TextLabel->GetAlpha(); }

    /// Steps through a fade, frame by frame, checking that the dark words never fade ahead of their light box (they
    /// would sink into the dark board behind it and leave an empty box), and that they are whole while the box is
    /// half there. Returns how many frames showed the box between faint and half.
    int CheckFade()
    {
        int halfway = 0;
        for (int frame = 0; frame < 40; ++frame) {
            StepFrames(1);
            EXPECT_GE(Words(), Box()) << "frame " << frame;
            if (Box() > 0.3f && Box() < 0.7f) {
                ++halfway;
                EXPECT_FLOAT_EQ(Words(), 1) << "frame " << frame << ", box at " << Box();
            }
        }
        return halfway;
    }

    Ref<TutorialBubble> bubble;
};

TEST_F(GuideBubble, ItsWordsComeAndGoAsOneWithTheirBox)
{
    bubble->Show();
    EXPECT_EQ(Box(), 0);
    EXPECT_EQ(Words(), 0);
    EXPECT_GT(CheckFade(), 0);
    EXPECT_EQ(Box(), 1);

    bubble->Hide(true);
    EXPECT_GT(CheckFade(), 0);
    EXPECT_FALSE(bubble->IsActive());
}

TEST_F(GuideBubble, LeavingHalfwayInFadesFromWhereItHadCome)
{
    bubble->Show();
    StepSeconds(0.1f);
    const float shown = Box();
    ASSERT_GT(shown, 0);
    ASSERT_LT(shown, 1);
    bubble->Hide(true);
    StepFrames(1);
    EXPECT_LT(Box(), shown);
    StepSeconds(0.5f);
    EXPECT_FALSE(bubble->IsActive());
}

} // namespace
} // namespace Island
