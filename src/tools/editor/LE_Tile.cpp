/*
 * Turns a layout token such as "5S1YM2" into one drawn grid cell, and the cell back into a token.
 * ReadToken takes off the variation and the health and hands the rest to SetType, which cuts the
 * extras away until a bare kind is left in `Type`; DrawKind then paints that kind. The extras live
 * in private fields whose setters change the field and its picture together. SavableType writes
 * the marks in an order that lets the reading side cut them off from the end.
 */
#include "tools/editor/LE_Tile.h"

#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "level/rules/GameRules.h"

namespace Island {
namespace {

using namespace GameRules;

constexpr std::string_view kDebris = "-2";
constexpr std::string_view kCoral = "-3";
constexpr int kDebrisDefaultHealth = 4;
constexpr int kCoralDefaultHealth = 2;
// Indexed by height, 0 to 9; GetYHeight guards the index.
constexpr float kUndecidedCoralAlpha = 0.65f;
/// How far below its anchor the terrain's art draws the face of each height, over the lip that shows the height on
/// the board. The editor lifts the face by as much, so that it fills its own cell.
constexpr float kFaceBelowAnchor[] = {0, 0.5f, 1, 1.5f, 2, 4, 6, 8, 10, 12};

/// The decimal run at the start of the text; 0 when there is none.
int LeadingNumber(std::string_view text)
{
    std::size_t end = 0;
    // The cast matters: std::isdigit is undefined for a negative char.
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
        ++end;
    return Strings::ParseInt(text.substr(0, end)).value_or(0);
}

/// Cuts the text at `letter`, and gives the number that followed it. None when the letter is not there.
std::optional<int> CutAt(std::string& text, char letter)
{
    // Everything from the letter on is dropped, so marks have to be cut from the last to the
    // first. "5M2C3" cut at 'C' gives 3 and leaves "5M2"; cut at 'M' first, it would give 2 and
    // lose the cover.
    const std::size_t at = text.find(letter);
    if (at == std::string::npos)
        return std::nullopt;
    // A letter without digits gives 0 and not none, so a bare "S" still counts as present.
    const int number = LeadingNumber(std::string_view(text).substr(at + 1));
    text.resize(at);
    return number;
}

// The look of a kind that is drawn as one sprite in place of the four corners. `Height` is the
// wanted y from the cell's centre, before KeepInCell corrects it.
struct Detail {
    int TypeID;
    std::string_view Sprite;
    float Height;
};

constexpr Detail kDetails[] = {
    {LAYERID_CRATE, "crate_state1", 5},     {LAYERID_PIRATE, "pirateship_purple_back_5", 5},
    {LAYERID_DEBRIS, "crate_state1", 5},    {LAYERID_CORAL, "coral_blue_", -30},
    {LAYERID_ICEBERG, "Iceberg1", -30},     {LAYERID_FLOATINGICESHEET, "Iceberg1", -30},
    {LAYERID_VOLCANO, "Volcano1", -30},     {LAYERID_WHALE, "whale_state5", -15},
    {LAYERID_TURTLE, "turtle_state1", -10}, {LAYERID_ORCA, "orca_state5", -15},
};

// Indexed by health minus one, so the numbers in the names run the other way: health 1 is
// "crate_state4_cover" and health 4 is "crate_state1".
constexpr std::string_view kDebrisByHealth[] = {"crate_state4_cover", "crate_state3_cover", "crate_state2_noglow",
                                                "crate_state1"};
// Indexed by variation, with the health appended: variation 2 at health 3 gives "coral_pink_3". 0
// and 1 share the blue art, and DrawKind fades 0 to tell them apart.
constexpr std::string_view kCoralColours[] = {"coral_blue_", "coral_blue_", "coral_pink_", "coral_yellow_"};

/// Half the room that a cell leaves to what stands on it, in units.
constexpr float kHalfRoom = Utils::TileSize / 2 - 2;

/// Draws the picture as it is drawn on the board, around `at`, but shrinks it when it is larger than the cell and moves
/// it as little as keeps it inside, so that it never lies over a neighbouring cell.
void KeepInCell(Sprite& sprite, Vec2 at)
{
    // The same sprite is used for one picture after another, so the scale left by an earlier
    // shrink has to go before the new picture is measured.
    sprite.SetScale(Sprite::kNaturalScale);
    if (const Vec2 size = sprite.Size(); size.x > 2 * kHalfRoom || size.y > 2 * kHalfRoom)
        sprite.ScaleToFit(Vec2(2 * kHalfRoom));
    const Rect bounds = sprite.LocalBounds();
    // Gives the push that brings a span back inside: positive when it sticks out below, negative
    // when above, 0 when it fits. Were kHalfRoom 28, a span from 10 to 32 would give 0 - 4 = -4.
    const auto inside = [](float from, float to) {
        return std::max(0.0f, -kHalfRoom - from) - std::max(0.0f, to - kHalfRoom);
    };
    const Vec2 shift{inside(at.x + bounds.Min.x, at.x + bounds.Max.x),
                     inside(at.y + bounds.Min.y, at.y + bounds.Max.y)};
    // The z stays as the template set it, because it keeps the layers of the cell apart.
    Node& node = sprite.Owner();
    node.SetLocalPosition({at + shift, node.LocalPosition().z});
}

// Null for a kind without a sprite of its own, which DrawKind then draws as terrain.
const Detail* DetailOf(int typeID)
{
    const auto found = std::ranges::find(kDetails, typeID, &Detail::TypeID);
    return found == std::end(kDetails) ? nullptr : found;
}

// The sprites must come as TR, TL, BR, BL, the order of kPositions. The prefixes repeat as needed:
// "5" gives "5TR11", "5TL11" and so on, while "2310" gives the corners the heights 2, 3, 1 and 0.
// When showing, `prefixes` must not be empty, because of the modulo.
void ShowCorners(std::initializer_list<Sprite*> corners, std::string_view prefixes, bool show)
{
    constexpr std::string_view kPositions[] = {"TR11", "TL11", "BR11", "BL11"};
    int index = 0;
    for (Sprite* corner : corners) {
        corner->Owner().SetActive(show);
        if (show)
            corner->SetSprite(std::string(1, prefixes[index % prefixes.size()]) + std::string(kPositions[index]));
        ++index;
    }
}

} // namespace

void LE_Tile::SetVariation(int variation)
{
    _variation = variation;
    // Coral is the one kind whose picture depends on the variation.
    if (Type == std::to_string(LAYERID_CORAL))
        DrawKind();
}

void LE_Tile::SetMineCount(int count)
{
    _mineCount = count;
    MineSprite->Owner().SetActive(count > 0);
    if (count > 0) {
        // The sprite is set before KeepInCell, which measures the picture it finds.
        MineSprite->SetSprite(fmt::format("barrel_water_{}", count));
        KeepInCell(*MineSprite, kMinesAt);
    }
}

void LE_Tile::SetCoverHealth(int health)
{
    _coverHealth = health;
    CoverSprite->Owner().SetActive(health > 0);
    if (health > 0) {
        CoverSprite->SetSprite(fmt::format("TEMP_tilecover_{}", health));
        KeepInCell(*CoverSprite, {0, 0});
    }
}

void LE_Tile::SetHasSurvivor(bool has)
{
    _hasSurvivor = has;
    Survivor->SetActive(has);
    if (has)
        KeepInCell(*Survivor->Get<Sprite>(), kSurvivorAt);
}

void LE_Tile::SetHasShelter(bool has)
{
    _hasShelter = has;
    Shelter->SetActive(has);
    if (has)
        KeepInCell(*Shelter->Get<Sprite>(), kShelterAt);
}

void LE_Tile::Setup(int x, int y)
{
    X = x;
    Y = y;
    // Forced, because a new cell already equals this empty kind and would return early with the
    // template's pictures still showing.
    SetType("", 0, 0, true);
}

// Goes through the setters so that the pictures are hidden along with the values.
void LE_Tile::ClearExtras()
{
    SetHasSurvivor(false);
    SetHasShelter(false);
    SetMineCount(0);
    SetCoverHealth(0);
}

void LE_Tile::SetType(std::string type, int health, int variation, bool force)
{
    if (!force && type == Type && health == Health && variation == _variation)
        return;
    // The old extras go before the marks in the new text are read, or they would wipe out what the
    // token has just set.
    if (force || type.empty())
        ClearExtras();

    TileDetail->Owner().SetActive(false);
    Type = type;
    Health = health;
    _variation = variation;
    TileParent->SetActive(true);
    if (Type.empty()) {
        TileParent->SetActive(false);
        ClearExtras();
        return;
    }

    // The cuts run against the order in which SavableType writes: cover, mines, shelter, survivor.
    // "5S1YM2C3" shrinks to "5S1YM2", "5S1Y", "5S1" and at last "5".
    if (const auto cover = CutAt(Type, 'C'))
        SetCoverHealth(*cover);
    if (const auto mines = CutAt(Type, 'M'))
        SetMineCount(*mines);
    // 'Y' carries no number. It is written after "S1", so it has to be looked for before the cut
    // at 'S' drops it.
    if (std::erase(Type, 'Y') > 0)
        SetHasShelter(true);
    // The number after 'S' is ignored; a cell has a survivor or has none.
    if (CutAt(Type, 'S'))
        SetHasSurvivor(true);
    if (Type == "P")
        Type = std::to_string(LAYERID_PIRATE);
    const auto typeID = Strings::ParseInt(Type);
    // The board has no tile of another type, and makes such a cell a random tile.
    if (Type != "X" && !(typeID && *typeID >= LAYERID_CORAL && *typeID <= LAYERID_ORCA)) {
        Log(fmt::format("The editor cannot read the cell kind \"{}\" at {},{}: placing a random tile", Type, X, Y));
        Type = "X";
    }
    DrawKind();
}

void LE_Tile::DrawKind()
{
    if (Type.empty())
        return;
    Sprite* corners[] = {&*TR, &*TL, &*BR, &*BL};
    const auto parsed = Strings::ParseInt(Type);
    // A random tile shows four different heights at once, so that it cannot be taken for terrain
    // of one height.
    if (Type == "X" || !parsed) {
        ShowCorners({corners[0], corners[1], corners[2], corners[3]}, "2310", true);
        TileParent->SetLocalPosition({0, 0, 0});
        return;
    }
    const int typeID = *parsed;
    const Detail* detail = DetailOf(typeID);
    if (!detail) {
        // The clamp keeps the prefix to a single digit, so that all four corners get the same one.
        ShowCorners({corners[0], corners[1], corners[2], corners[3]}, std::to_string(std::clamp(typeID, 0, 9)), true);
        TileParent->SetLocalPosition({0, GetYHeight(typeID), 0});
        // Height 4 is lifted by 2 units and height 9 by 12.
        return;
    }

    ShowCorners({corners[0], corners[1], corners[2], corners[3]}, "0", false);
    TileParent->SetLocalPosition({0, 0, 0});
    Sprite& sprite = *TileDetail;
    sprite.Owner().SetActive(true);
    sprite.SetColor(Color::Black());
    if (typeID == LAYERID_DEBRIS) {
        if (Health >= 1 && Health <= 4)
            sprite.SetSprite(kDebrisByHealth[Health - 1]);
    } else if (typeID == LAYERID_CORAL) {
        // A token may carry any number, so variation and health are both brought into the range
        // that has art.
        const int colour = std::clamp(_variation, 0, 3);
        sprite.SetSprite(fmt::format("{}{}", kCoralColours[colour], std::clamp(Health, 1, 3)));
        if (colour == 0)
            sprite.SetAlpha(kUndecidedCoralAlpha);
    } else {
        sprite.SetSprite(detail->Sprite);
    }
    KeepInCell(sprite, {0, detail->Height});
}

void LE_Tile::SetTileExtra(std::string_view entryName)
{
    // An empty cell is off the board and is saved as nothing, so it takes no extra.
    const bool isEmpty = Type.empty();
    if (isEmpty)
        return;
    // For the counted extras the last character is the count: "Mine2" removes the mines of a cell
    // that has 2, and sets 2 on a cell with none, 1 or 3. The length and digit tests keep other
    // names from being read as counts.
    if (entryName == "Shelter")
        SetHasShelter(!_hasShelter);
    else if (entryName == "Survivor")
        SetHasSurvivor(!_hasSurvivor);
    else if (entryName.starts_with("Mine") && entryName.size() == 5 && entryName[4] >= '1' && entryName[4] <= '3')
        SetMineCount(_mineCount == entryName[4] - '0' ? 0 : entryName[4] - '0');
    else if (entryName.starts_with("Cover") && entryName.size() == 6 && entryName[5] >= '1' && entryName[5] <= '4')
        SetCoverHealth(_coverHealth == entryName[5] - '0' ? 0 : entryName[5] - '0');
}

void LE_Tile::ReadToken(std::string_view text)
{
    std::string token = Strings::ToUpper(Strings::TrimView(text));
    int variation = 0;
    if (const auto v = CutAt(token, 'V'))
        variation = *v;
    int health = 0;
    // The health is erased with its digits and not cut, since other marks may follow it: "-2H3M1"
    // gives health 3 and leaves "-2M1" for SetType.
    if (const std::size_t at = token.find('H'); at != std::string::npos) {
        std::size_t end = at + 1;
        while (end < token.size() && std::isdigit(static_cast<unsigned char>(token[end])))
            ++end;
        health = LeadingNumber(std::string_view(token).substr(at + 1));
        token.erase(at, end - at);
    } else {
        // Without an 'H', a bare "-2" reads as health 4 and a bare "-3" as health 2.
        health = token == kDebris ? kDebrisDefaultHealth : token == kCoral ? kCoralDefaultHealth : 0;
    }
    SetType(token, health, variation, true);
}

std::string LE_Tile::SavableType() const
{
    if (Type.empty())
        return "";
    std::string token = Type;
    if (_hasSurvivor)
        token += "S1";
    if (_hasShelter)
        token += 'Y';
    // A mark of 0 is left out, which reads back as 0 for mines, cover and variation. Kind 5 with a
    // survivor, 2 mines and cover 3 gives "5S1M2C3".
    const std::pair<char, int> marks[] = {{'H', Health}, {'M', _mineCount}, {'C', _coverHealth}, {'V', _variation}};
    for (const auto& [letter, value] : marks)
        if (value > 0)
            token += fmt::format("{}{}", letter, value);
    return token;
}

float LE_Tile::GetYHeight(int typeID)
{
    // Kinds outside the ten heights are not terrain and are not lifted.
    if (typeID < 0 || typeID > 9)
        return 0;
    return kFaceBelowAnchor[typeID];
}

} // namespace Island
