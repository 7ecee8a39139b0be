#pragma once

#include "foundation/Prelude.h"

namespace Island {

class DialogPopup;
class Game_UI;
class LevelEditor;

/// Makes the developers' and testers' tools when the game runs in test mode, and nothing otherwise.
class TestModeAssets : public Component {
public:
    using DialogTemplate = Ref<DialogPopup> (*)(Node& parent);
    using EditorTemplate = Ref<LevelEditor> (*)(Node& parent);

    EditorTemplate LevelEditorTemplate = nullptr;
    /// The dialogs' layouts, each built under DialogParent.
    DialogTemplate TestActionsDialogTemplate = nullptr;
    DialogTemplate TesterAccessDialogTemplate = nullptr;
    Ref<Node> DialogParent;

    /// Absent until made.
    Ref<DialogPopup> TestActionsDialog;
    Ref<DialogPopup> TesterAccessDialog;

    /// Each once its dialog exists.
    Event<> TestModeAssetsInitialised_TestActions;
    Event<> TestModeAssetsInitialised_TesterAccess;

protected:
    void Awake() override;

private:
    Ref<DialogPopup> MakeDialog(DialogTemplate build);
};

/// The tools' layer of the interface, with its two dialogs ready to be made.
Ref<TestModeAssets> BuildTestModeAssets(Node& parent);

} // namespace Island
