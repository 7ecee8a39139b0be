/*
 * Builds the nodes of the editor's grid cell and of its palette, and draws the palette's pictures.
 * BuildPalette lays out the rows of PaletteEntries, and BuildPaletteEntry makes the nodes of one
 * row and ends with a Setup, which stores what the entry stands for and calls DrawPicture.
 * BuildEditorTile only wires up a cell; LE_Tile draws into those nodes once it is set up. An
 * entry's `Type`, health and variation decide both its picture and what a press puts on a cell, so
 * table and drawing have to agree.
 */
#include "engine/input/BoxCollider.h"
#include "engine/input/Button.h"
#include "engine/render/ClipArea.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "foundation/ui/Labels.h"
#include "level/BoardArt.h"
#include "level/rules/GameRules.h"
#include "tools/editor/LE_Tile.h"

namespace Island {
namespace {

using namespace GameRules;
using BoardArt::AddSprite;

/// The palette's entries are this far apart, in units.
constexpr Vec2 kPaletteSpacing{60, 64};
// Nine columns put the 45 entries into five rows.
constexpr int kPaletteColumns = 9;
/// The picture of an entry fits this box above its caption.
constexpr Vec2 kPictureBox{38, 34};
constexpr float kPictureY = 8;
constexpr float kCaptionY = -21;
/// The smallest size that still reads on a phone.
constexpr float kCaptionSize = 120;
constexpr Color kCellSlot = Color::Hex(0x1c4a80);
constexpr float kCellSlotAlpha = 0.55f;
// For the ground behind an entry that is not itself a kind of terrain.
constexpr float kFadedAlpha = 0.3f;
// The same value as in LE_Tile.cpp, so that undecided coral looks alike on the palette and on the
// grid.
constexpr float kUndecidedCoralAlpha = 0.65f;

// The member order is relied on twice: by the braces in AddCorners and by the structured bindings
// of its callers.
struct Corners {
    Ref<Sprite> TR, TL, BR, BL;
};

Corners AddCorners(Node& parent)
{
    return {AddSprite(parent, "TR"), AddSprite(parent, "TL"), AddSprite(parent, "BR"), AddSprite(parent, "BL")};
}

/// One row of the palette: a named entry, or a kind with its health and look.
struct Entry {
    // Names the node and nothing else; the text on screen comes from Caption. The entry named
    // "TrappedSurvivor" is captioned "Whale".
    std::string_view Name;
    // Used when TypeID is kNamedEntry. Kinds leave it empty.
    std::string_view Text;
    int TypeID = LE_TileTypeButton::kNamedEntry;
    int Health = 0;
    int Variation = 0;
};

std::vector<Entry> PaletteEntries()
{
    // The order here is the order on screen, from left to right and then down.
    std::vector<Entry> entries = {{"None", ""}, {"Random", "X"}, {"Shelter", "Shelter"}, {"Survivor", "Survivor"}};
    // Static, because an Entry holds views: with local strings the names would dangle once the
    // function returns. The same goes for the debris and coral names.
    static const std::string heights[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (int height = 0; height <= 9; ++height)
        entries.push_back({heights[height], "", height});
    entries.push_back({"Crate", "", LAYERID_CRATE});
    entries.push_back({"Volcano", "", LAYERID_VOLCANO});
    entries.push_back({"Iceberg", "", LAYERID_ICEBERG});
    static const std::string debris[] = {"Debris1", "Debris2", "Debris3", "Debris4"};
    for (int health = 1; health <= 4; ++health)
        entries.push_back({debris[health - 1], "", LAYERID_DEBRIS, health});
    static const std::string corals[4][3] = {{"Coral1", "Coral2", "Coral3"},
                                             {"Coral1_Blue", "Coral2_Blue", "Coral3_Blue"},
                                             {"Coral1_Pink", "Coral2_Pink", "Coral3_Pink"},
                                             {"Coral1_Yellow", "Coral2_Yellow", "Coral3_Yellow"}};
    // The names are indexed by variation and then by health minus one: variation 2 at health 3 is
    // "Coral3_Pink".
    for (int variation = 0; variation <= 3; ++variation)
        for (int health = 1; health <= 3; ++health)
            entries.push_back({corals[variation][health - 1], "", LAYERID_CORAL, health, variation});
    for (const std::string_view mine : {"Mine1", "Mine2", "Mine3"})
        entries.push_back({mine, mine});
    entries.push_back({"Pirate", "", LAYERID_PIRATE});
    // A plain volcano has health 0. These two carry 6 and 7, which Caption shows as "Volcano6" and
    // "Volcano7".
    entries.push_back({"Volcano6", "", LAYERID_VOLCANO, 6});
    entries.push_back({"VolcanoMax", "", LAYERID_VOLCANO, 7});
    for (const std::string_view cover : {"Cover1", "Cover2", "Cover3", "Cover4"})
        entries.push_back({cover, cover});
    entries.push_back({"TrappedSurvivor", "", LAYERID_WHALE});
    entries.push_back({"Orca", "", LAYERID_ORCA});
    return entries;
}

// Makes the nodes first and fills them last. `at` is the centre of the entry in the parent's
// units.
Ref<LE_TileTypeButton> BuildPaletteEntry(Node& parent, const Entry& entry, Vec2 at)
{
    Node& root = parent.AddChild("TileTypeButton_" + std::string(entry.Name), {at, 0});
    const auto button = root.Add<LE_TileTypeButton>();
    // The press area is 58 by 62 and the drawn button 56 by 60, so neighbours 60 by 64 apart never
    // share a press.
    root.Add<BoxCollider>(kPaletteSpacing - 2.0f);
    button->ButtonScript = root.Add<Button>();
    button->ButtonSprite = root.Add<SlicedSprite>("SC_UI", "ui_rounded", kPaletteSpacing - 4.0f);

    // The small z steps keep the button, its picture and its label at different depths.
    Node& picture = root.AddChild("Picture", {0, kPictureY, -0.001f});
    button->TileParent = picture.AddChild("TileParent");
    const auto [tr, tl, br, bl] = AddCorners(*button->TileParent);
    button->TR = tr, button->TL = tl, button->BR = br, button->BL = bl;
    button->TileDetail = AddSprite(picture, "TileDetail", {0, 0, -0.0005f});
    button->Survivor = AddSprite(picture, "Survivor", {0, -10, -0.001f}, "editor_survivor")->Owner();
    button->Label =
        ui::PlainLabel(root.AddChild("Label", {0, kCaptionY, -0.002f}), {0, 0},
                       ui::kLight.Size(kCaptionSize).Weight(FontWeight::ExtraBold).Width(kPaletteSpacing.x - 4));
    // Setup has to come after all the nodes are in place, because DrawPicture uses the label, the
    // corners, the detail, the survivor and the button sprite.
    if (entry.TypeID == LE_TileTypeButton::kNamedEntry)
        button->Setup(entry.Text);
    else
        button->Setup(entry.TypeID, entry.Health, entry.Variation);
    return button;
}

} // namespace

// Gives a cell that still shows its template pictures. The caller has to run LE_Tile::Setup, which
// sets its coordinates and empties it.
Ref<LE_Tile> BuildEditorTile(Node& parent)
{
    Node& root = parent.AddChild("LE_Tile");
    const auto tile = root.Add<LE_Tile>();
    root.Add<BoxCollider>(Vec2(Utils::TileSize));
    tile->ButtonScript = root.Add<Button>();
    // At scale 1 a pressed cell keeps its size and stays flush with its neighbours.
    tile->ButtonScript->PressedScale = 1;
    const auto slot = root.AddChild("Slot", {0, 0, 0.01f}).Add<SlicedSprite>("SC_UI", "ui_solid", Vec2(56));
    slot->SetColor(kCellSlot.WithAlpha(kCellSlotAlpha));

    // The terrain's raised face and its lip are cut to the cell, so that a high cell never reaches over the one above.
    Node& art = root.AddChild("Art");
    art.Add<ClipArea>(Rect{-Vec2(Utils::TileSize / 2), Vec2(Utils::TileSize / 2)});
    tile->TileParent = art.AddChild("TileParent");
    const auto [tr, tl, br, bl] = AddCorners(*tile->TileParent);
    tile->TR = tr, tile->TL = tl, tile->BR = br, tile->BL = bl;
    // The detail and the extras hang from the root, outside the clipped node; KeepInCell is what
    // holds them within the cell. Their z values put them at separate depths, in the order detail,
    // shelter, survivor, mines, cover.
    tile->TileDetail = AddSprite(root, "TileDetail", {0, 0, -0.001f});
    tile->Shelter = AddSprite(root, "Shelter", {LE_Tile::kShelterAt, -0.002f}, "hut_single")->Owner();
    tile->Survivor = AddSprite(root, "Survivor", {LE_Tile::kSurvivorAt, -0.003f}, "editor_survivor")->Owner();
    tile->MineSprite = AddSprite(root, "MineSprite", {LE_Tile::kMinesAt, -0.004f});
    tile->CoverSprite = AddSprite(root, "CoverSprite", {0, 0, -0.0045f});
    return tile;
}

std::vector<Ref<LE_TileTypeButton>> BuildPalette(Node& parent)
{
    std::vector<Ref<LE_TileTypeButton>> palette;
    const std::vector<Entry> entries = PaletteEntries();
    // Centres the columns on the parent: -60 * 8 / 2 = -240. Entry 13 is then in row 1, column 4,
    // at x = 0 and y = -64.
    const float left = -kPaletteSpacing.x * (kPaletteColumns - 1) / 2;
    for (int index = 0; index < std::ssize(entries); ++index) {
        const int row = index / kPaletteColumns;
        const Vec2 at{left + kPaletteSpacing.x * static_cast<float>(index % kPaletteColumns),
                      -kPaletteSpacing.y * static_cast<float>(row)};
        palette.push_back(BuildPaletteEntry(parent, entries[index], at));
    }
    return palette;
}

// The entries' pictures

void LE_TileTypeButton::Setup(std::string_view text)
{
    Type = text;
    TypeID = kNamedEntry;
    Health = Variation = 0;
    // LevelEditor::TilePressed goes by this flag: an extra is toggled on the cell, anything else
    // replaces its kind.
    IsTileExtra = text == "Shelter" || text == "Survivor" || text.starts_with("Mine") || text.starts_with("Cover");
    DrawPicture();
}

// The id is also kept as text, since that is the form in which a press hands it to
// LE_Tile::SetType.
void LE_TileTypeButton::Setup(int typeID, int health, int variation)
{
    Type = std::to_string(typeID);
    TypeID = typeID;
    Health = health;
    Variation = variation;
    IsTileExtra = false;
    DrawPicture();
}

void LE_TileTypeButton::SetSelected(bool selected)
{
    // Remembered as well as shown, so that DrawPicture can put the colour back.
    _selected = selected;
    ButtonSprite->SetColor(selected ? SelectedColor : NormalColor);
}

std::string LE_TileTypeButton::Caption() const
{
    // Extras are captioned with their own name, such as "Mine2".
    if (TypeID == kNamedEntry)
        return Type.empty() ? "None" : Type == "X" ? "Random" : Type;
    if (TypeID >= 0 && TypeID <= 9)
        return "Level " + Type;
    switch (TypeID) {
    case LAYERID_CRATE: return "Crate";
    // Health 0 means that none was chosen, so no number is shown.
    case LAYERID_VOLCANO: return Health > 0 ? fmt::format("Volcano{}", Health) : "Volcano";
    case LAYERID_ICEBERG: return "Iceberg";
    case LAYERID_DEBRIS: return fmt::format("Debris {}", Health);
    case LAYERID_CORAL: return fmt::format("Coral {}", Health);
    case LAYERID_PIRATE: return "Pirate";
    case LAYERID_WHALE: return "Whale";
    case LAYERID_ORCA: return "Orca";
    default: return Type;
    }
}

// Tries the heights first, then the kinds by id, and last the named entries by their text. The
// survivor has a node of its own and is switched here, apart from the two helpers.
void LE_TileTypeButton::DrawPicture()
{
    Label->SetText(Caption());
    SetSelected(_selected);
    Survivor->SetActive(Type == "Survivor");
    TileDetail->Owner().SetActive(false);
    Sprite* corners[] = {&*TR, &*TL, &*BR, &*BL};
    // Shows the ground in the corner order TR, TL, BR, BL. It leaves TileDetail alone, so it can
    // be laid under a picture that is already there.
    const auto showCorners = [&](std::string_view prefixes, float alpha) {
        constexpr std::string_view kPositions[] = {"TR11", "TL11", "BR11", "BL11"};
        for (int i = 0; i < 4; ++i) {
            corners[i]->Owner().SetActive(true);
            corners[i]->SetSprite(std::string(1, prefixes[i % prefixes.size()]) + std::string(kPositions[i]));
            corners[i]->SetColor(Color::Black().WithAlpha(alpha));
        }
        TileParent->SetLocalScale(Vec3(0.6f));
    };
    // Shows one sprite in place of the ground. It hides the corners, so a caller that wants both
    // has to show them afterwards.
    const auto showDetail = [&](std::string_view sprite) {
        for (Sprite* corner : corners)
            corner->Owner().SetActive(false);
        TileDetail->Owner().SetActive(true);
        TileDetail->SetSprite(sprite);
        TileDetail->SetColor(Color::Black());
        TileDetail->ScaleToFit(kPictureBox);
        // Measured after the scaling. Moving the node by minus the centre of the bounds puts the
        // middle of the picture on the node, wherever the sprite's own anchor lies.
        const Rect bounds = TileDetail->LocalBounds();
        TileDetail->Owner().SetLocalPosition({-bounds.Centre().x, -bounds.Centre().y, -0.0005f});
    };

    if (TypeID >= 0 && TypeID <= 9)
        return showCorners(Type, 1);
    switch (TypeID) {
    case LAYERID_CRATE: return showDetail("crate_state1");
    case LAYERID_PIRATE: return showDetail("pirateship_purple_back_5");
    case LAYERID_DEBRIS:
        // Health 1 to 4 becomes index 0 to 3.
        return showDetail(std::array{"crate_state4_cover", "crate_state3_cover", "crate_state2_noglow",
                                     "crate_state1"}[std::clamp(Health, 1, 4) - 1]);
    case LAYERID_CORAL:
        // Needs a variation from 0 to 3, as the table gives, since it indexes the array directly.
        showDetail(fmt::format(
            "{}{}", std::array{"coral_blue_", "coral_blue_", "coral_pink_", "coral_yellow_"}[Variation], Health));
        // Coral whose colour the board chooses.
        if (Variation == 0)
            TileDetail->SetAlpha(kUndecidedCoralAlpha);
        return;
    case LAYERID_ICEBERG: return showDetail("Iceberg1");
    case LAYERID_VOLCANO: return showDetail("Volcano1");
    case LAYERID_WHALE: return showDetail("whale_state5");
    case LAYERID_ORCA: return showDetail("orca_state5");
    default: break;
    }
    if (Type == "X")
        return showCorners("2310", 1);
    if (Type.starts_with("Mine"))
        return showDetail(fmt::format("barrel_water_{}", Type.back()));
    // The four covers share one picture; the caption tells them apart.
    if (Type.starts_with("Cover"))
        return showDetail("coral_blue_1");
    // Among the palette's entries this leaves None, Shelter and Survivor. None is faded ground
    // with nothing on it.
    showCorners("0", kFadedAlpha);
    // The corners come second because showDetail has just hidden them.
    if (Type == "Shelter")
        showDetail("hut_single"), showCorners("0", kFadedAlpha);
}

} // namespace Island
