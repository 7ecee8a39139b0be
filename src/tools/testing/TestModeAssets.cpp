#include "tools/testing/TestModeAssets.h"

#include "engine/scene/Scene.h"
#include "foundation/Utils.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/Dialogs.h"
#include "tools/editor/LevelEditor.h"

namespace Island {
namespace {

/// In front of the layer's other dialogs.
constexpr float kDialogDepth = -6;
constexpr Vec3 kEditorPosition{0, 0, -1000};

} // namespace

void TestModeAssets::Awake()
{
    if (!Utils::TestMode)
        return;
    if (Utils::Config_AllowTestActions) {
        // Far behind everything else, under no parent of the game's; it stays inactive until it is shown.
        Utils::levelEditor = LevelEditorTemplate(Scene::Root());
        Utils::levelEditor->Owner().SetWorldPosition(kEditorPosition);
        Utils::levelEditor->Owner().SetActive(false);
        TestActionsDialog = MakeDialog(TestActionsDialogTemplate);
        TestModeAssetsInitialised_TestActions.Raise();
    }
    if (Utils::TestMode_TesterAccess) {
        TesterAccessDialog = MakeDialog(TesterAccessDialogTemplate);
        TestModeAssetsInitialised_TesterAccess.Raise();
    }
}

Ref<DialogPopup> TestModeAssets::MakeDialog(DialogTemplate build)
{
    const Ref<DialogPopup> dialog = build(*DialogParent);
    Utils::SetLocalZ(dialog->Owner(), kDialogDepth);
    dialog->Close(false);
    return dialog;
}

} // namespace Island
