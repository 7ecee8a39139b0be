#pragma once

#include <string>

namespace Engine {
class Preferences;
}

/// Makes a payment count exactly once, wherever the game is killed. Its receipt reaches the disk in the same write as
/// the record that holds its goods, and is forgotten only when the store has taken the confirmation.
namespace Common::Receipts {

/// The goods are in the live record. An empty receipt is none.
void NoteGranted(const std::string& receipt);
bool WasGranted(const std::string& receipt);

/// Adds the receipts of the live record's unsaved goods to a save that is about to be written.
void AddUnsavedTo(Engine::Preferences& save);
/// The live record has been handed to the store, or replaced by another.
void ForgetUnsaved();
/// Tells the store of the purchases whose receipts are in the store now, once the writes asked for so far are on disk.
void ConfirmWhenWritten();

} // namespace Common::Receipts
