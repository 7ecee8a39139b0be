#pragma once

namespace Island {

class ObjectManager;

/// Tells the pools of tiles, their layers and the board's survivors how to make them.
void AddTileTemplates(ObjectManager& objects);

} // namespace Island
