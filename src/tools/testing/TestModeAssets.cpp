#include "tools/testing/TestModeAssets.h"

#include "foundation/Utils.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/Dialogs.h"

namespace Island {
namespace {

/// In front of the layer's other dialogs.
constexpr float kDialogDepth = -6;

} // namespace

void TestModeAssets::Awake()
{
    if (!Utils::TestMode)
        return;
    if (Utils::Config_AllowTestActions) {
        // TODO(tools): Utils::levelEditor = BuildLevelEditor(scene root), inactive, at world (0, 0, -1000).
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
