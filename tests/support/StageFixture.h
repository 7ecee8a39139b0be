#pragma once

#include "engine/scene/Screen.h"
#include "foundation/display/Stage.h"
#include "foundation/sound/SoundManager.h"
#include "support/Testing.h"

namespace Testing {

/// A running scene with the cameras and the sound, at the native size, and nothing in it.
class OnStage : public testing::Test {
protected:
    OnStage()
    {
        Engine::Screen::SetSize(540, 960);
        Engine::Scene::Load([this](Engine::Node& root) {
            stage = Island::BuildStage(root);
            Island::BuildSoundManager(root);
        });
        StepFrames(1);
    }

    Island::Stage stage;
};

} // namespace Testing
