#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Button;
class Label;
class Sprite;
} // namespace Engine

namespace Island {

/// One cell of the level editor's grid: its kind and extras, a simple picture of them, and its layout token.
class LE_Tile : public Component {
public:
    int X = 0;
    int Y = 0;
    /// Empty off the board, "X" for a random tile, else a type id.
    std::string Type;
    /// Of debris, coral and volcanoes; otherwise 0.
    int Health = 0;

    int Variation() const { return _variation; }
    void SetVariation(int variation);
    int MineCount() const { return _mineCount; }
    void SetMineCount(int count);
    int CoverHealth() const { return _coverHealth; }
    void SetCoverHealth(int health);
    bool HasSurvivor() const { return _hasSurvivor; }
    void SetHasSurvivor(bool has);
    bool HasShelter() const { return _hasShelter; }
    void SetHasShelter(bool has);

    /// Places the cell and empties it.
    void Setup(int x, int y);
    /// Applies a kind, or a token's kind with its extras. Without `force` a repeat changes nothing, and a new kind
    /// keeps the extras, unless it is empty.
    void SetType(std::string type, int health, int variation, bool force);
    /// Toggles the extra of a palette entry: "Shelter", "Survivor", "Mine1" to "Mine3" or "Cover1" to "Cover4".
    void SetTileExtra(std::string_view entryName);
    /// Resets the cell and reads a layout token into it.
    void ReadToken(std::string_view token);
    /// The layout token. Empty for an empty cell, whatever extras it has.
    std::string SavableType() const;

    /// How high above the cell's centre the art of a kind is drawn, in units: as high as puts its face in the cell.
    static float GetYHeight(int typeID);

    /// Where the extras stand on the cell, from its centre, in units.
    static constexpr Vec2 kShelterAt{12, 6};
    static constexpr Vec2 kSurvivorAt{-10, -4};
    static constexpr Vec2 kMinesAt{14, -14};

    // The picture, set by the template.
    Ref<Button> ButtonScript;
    Ref<Node> TileParent;
    Ref<Sprite> TR, TL, BR, BL;
    Ref<Sprite> TileDetail;
    Ref<Node> Shelter;
    Ref<Node> Survivor;
    Ref<Sprite> MineSprite;
    Ref<Sprite> CoverSprite;

private:
    void DrawKind();
    void ClearExtras();

    int _variation = 0;
    int _mineCount = 0;
    int _coverHealth = 0;
    bool _hasSurvivor = false;
    bool _hasShelter = false;
};

/// One entry of the editor's palette: what a press on a cell applies.
class LE_TileTypeButton : public Component {
public:
    static constexpr int kNamedEntry = -99;
    static constexpr Color SelectedColor{1, 0.6f, 0, 1};
    static constexpr Color NormalColor{0.6f, 0.6f, 0.6f, 1};

    /// A type id, "X", "" for None, or the name of an extra.
    std::string Type;
    int TypeID = kNamedEntry;
    int Health = 0;
    int Variation = 0;
    bool IsTileExtra = false;

    /// An entry named by its text: "", "X", or an extra.
    void Setup(std::string_view text);
    /// An entry of a kind.
    void Setup(int typeID, int health, int variation);

    bool Selected() const { return _selected; }
    void SetSelected(bool selected);
    std::string Caption() const;

    // The picture, set by the template.
    Ref<Sprite> ButtonSprite;
    Ref<Button> ButtonScript;
    Ref<Node> TileParent;
    Ref<Sprite> TR, TL, BR, BL;
    Ref<Sprite> TileDetail;
    Ref<Node> Survivor;
    Ref<Engine::Label> Label;

private:
    void DrawPicture();

    bool _selected = false;
};

/// The editor's cell template, and the palette of 45 entries in their order, each named "TileTypeButton_" + entry.
Ref<LE_Tile> BuildEditorTile(Node& parent);
std::vector<Ref<LE_TileTypeButton>> BuildPalette(Node& parent);

} // namespace Island
