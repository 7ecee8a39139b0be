/*
 * Fills an ObjectManager with what its pools need before they can hand anything out: the nodes
 * that copies are put under, and a builder function for the copies. The parents are split between
 * the stage's world and its interface. The small builders at the top each put a TextEffect
 * together from labels and sprites, and leave unset the parts that their kind does not have.
 * Setting a template builds nothing by itself, as a pool calls its builder only when it has no
 * free copy.
 */
#include "foundation/effects/EffectsLayout.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "foundation/display/Stage.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/effects/ParticleEffects.h"
#include "foundation/effects/TextEffect.h"
#include "foundation/ui/Labels.h"

namespace Island {
namespace {

/// In front of everything on the board, explosions included.
constexpr float kGameTextDepth = -60;
// Depth grows away from the viewer, as the negative kGameTextDepth in front of the board shows, so
// a positive offset puts the bubble behind.
constexpr float kBubbleBehindWords = 0.01f;
/// The texts at the top rise from places just under the top bar, whose panels reach down to y = -ui::Reach.LevelTop
/// (TopBars.h), and behind them. Their holder stands this much lower, so that each stays clear of the panels for the
/// whole of its rise.
constexpr float kUnderTopPanels = -62;

constexpr auto kBoardText = ui::kOutlined.Size(240).Box(250, 110).Spacing(0.9f);
constexpr auto kBanner = ui::kOutlined.Size(400).Width(480);
// These two leave room for their bounce. A combo's count and a bonus crate rise 50 apart, one above the other.
constexpr auto kCombo = ui::kHeadline.Size(390).Coloured(ui::kYellow).Width(410);
constexpr auto kMessage = ui::kOutlined.Size(420).Box(400, 170);

// The child node takes the sprite's own name. The sprite is scaled to fit a box of `size` by
// `size`, whatever the size of its picture.
Ref<Sprite> AddSprite(Node& parent, Vec3 at, SpriteCollection collection, const char* name, float size)
{
    const auto sprite = parent.AddChild(name, at).Add<Sprite>(collection, name);
    sprite->ScaleToFit(Vec2(size));
    return sprite;
}

// The effect sits on the root, while the label goes under a child, "Line". BuildMessageEffect
// relies on that level to hang a sprite beside the words.
Ref<TextEffect> BuildText(Node& parent, std::string name, const ui::LabelStyle& style)
{
    Node& root = parent.AddChild(std::move(name));
    const auto effect = root.Add<TextEffect>();
    effect->TextOnlyLabel = ui::Label(root.AddChild("Line"), {0, 0}, style);
    return effect;
}

// Adds the picture and the number for an amount of diamonds. Both are built at the effect's
// origin, the picture 0.01 nearer the viewer, and are not spaced apart here. The width of 320 goes
// into a changed copy of the style, so the caller's style stays as it was.
void AddDiamondParts(TextEffect& effect, const ui::LabelStyle& style, float diamondSize)
{
    effect.DiamondSprite = AddSprite(effect.Owner(), {0, 0, -0.01f}, Effects::kCollection, "fx_diamond", diamondSize);
    effect.DiamondLabel = ui::Label(effect, {0, 0}, style.Width(320));
}

// One kind of copy serves for plain words, diamonds and the lost bubble, so it carries the parts
// of all three.
Ref<TextEffect> BuildBoardText(Node& parent)
{
    const auto effect = BuildText(parent, "TextEffect_Game", kBoardText);
    AddDiamondParts(*effect, ui::kNumber, 34);
    // A survivor's last bubble goes up behind the words that rise over the board, which may pass over the same place:
    // the words of another of these effects stand at this effect's own depth.
    effect->BubbleSprite =
        AddSprite(effect->Owner(), {0, 0, kBubbleBehindWords}, Effects::kCollection, "fx_bubble_lost", 52);
    return effect;
}

// TextOnlyLabel and BubbleSprite stay unset here, so a copy from this pool can show an amount of
// diamonds but no plain words.
Ref<TextEffect> BuildInterfaceDiamonds(Node& parent)
{
    const auto effect = parent.AddChild("TextEffect_UI").Add<TextEffect>();
    AddDiamondParts(*effect, ui::kNumber, 34);
    return effect;
}

// Holds two rewards in one effect: diamonds, or an item with its card, icon and count. The card,
// 100 wide around x = -48, ends at x = 2, just short of the count's place at x = 6. The icon is
// 0.01 nearer than the card, so that it shows on top.
Ref<TextEffect> BuildLargeReward(Node& parent)
{
    Node& root = parent.AddChild("TextEffect_RewardLarge");
    const auto effect = root.Add<TextEffect>();
    AddDiamondParts(*effect, ui::kLargeNumber, 68);
    effect->ItemBackground = AddSprite(root, {-48, 0, 0}, "SC_UI", "powerup_card_red", 100);
    effect->ItemSprite = AddSprite(root, {-48, 4, -0.01f}, "SC_UI", "powerup_icon_dynamite_lg", 74);
    effect->ItemLabel = ui::Label(root, {6, 0}, ui::kLargeNumber.Left().Width(160));
    return effect;
}

// Gives a builder for sprites that have a collection but no picture yet. The lambda keeps the
// pointer `name` and not the text, so the name must outlive the pool, as a string literal does.
ManagedCollectionPool::Builder BareSprite(const char* name, SpriteCollection collection)
{
    return [=](Node& parent) { return parent.AddChild(name).Add<Sprite>(collection); };
}

// The pools were made along with the ObjectManager, when these references were still empty. They
// hold on to the fields themselves, so assigning the fields here is enough to give each pool its
// parent, but it must happen before a pool builds its first copy.
void AddParents(ObjectManager& objects, const Stage& stage)
{
    Node& world = *stage.World;
    objects.GameBoard = world.AddChild("GameBoard");
    objects.Parent_GameTextEffects = world.AddChild("GameTextEffects", {0, 0, kGameTextDepth});
    objects.Parent_MapIsland = world.AddChild("MapIsland");
    objects.Parent_MapDetail = world.AddChild("MapDetail");
    objects.Parent_MapUI = world.AddChild("MapUI");
    objects.Parent_WorldEffects = world.AddChild("WorldEffects");

    Node& interface = *stage.Interface;
    objects.Parent_GeneralUI = interface.AddChild("GeneralUI");
    objects.Parent_UpperCenterUI = AddAnchor(interface, "UpperCenterUIAnchor", CameraAnchor::Point::UpperCenter)
                                       .AddChild("UpperCenterUI", {0, kUnderTopPanels, 0});
    objects.Parent_UIPerson = interface.AddChild("UIPeople");
    objects.Parent_GameOver = interface.AddChild("GameOverPeople");
}

// A pool that gets no template, here or elsewhere, throws std::logic_error as soon as it has to
// build a copy.
void AddTemplates(ObjectManager& objects)
{
    objects.MC_GameTileSprite.Template = BareSprite("GameTileSprite", "SC_Game");
    objects.MC_MapTileSprite.Template = BareSprite("MapTileSprite", objects.SC_MapIsland);
    objects.MC_UICameraSprite.Template = BareSprite("UICameraSprite", objects.SC_UI);

    objects.MC_TextEffect_Game.Template = BuildBoardText;
    // BuildText also wants a name and a style, while a pool passes only the parent, so a lambda
    // supplies the other two.
    objects.MC_TextEffect_UpperCenterUI.Template = [](Node& p) { return BuildText(p, "TextEffect_Banner", kBanner); };
    objects.MC_TextEffect_UI.Template = BuildInterfaceDiamonds;
    objects.MC_TextEffect_Combo.Template = [](Node& p) { return BuildText(p, "TextEffect_Combo", kCombo); };
    objects.MC_TextEffect_RewardLarge.Template = BuildLargeReward;

    objects.MC_TextSparkleBurst.Template = Effects::SparkleBurst;
    objects.MC_PE_PersonResurrect.Template = Effects::Resurrect;
    objects.MC_PE_Diamonds.Template = Effects::Diamonds;
    objects.MC_PE_EventTickets_Blue.Template = Effects::BlueTickets;
    objects.MC_PE_EventTickets_Orange.Template = Effects::OrangeTickets;
    objects.MC_PE_UnlimitedLives.Template = Effects::UnlimitedLives;
    objects.MC_PE_Dynamite.Template = Effects::Dynamite;
    objects.MC_PE_VolcanoEruption.Template = Effects::VolcanoEruption;
    objects.MC_PE_WaterExplosion.Template = Effects::WaterExplosion;
    objects.MC_PE_Stars_Small.Template = Effects::SmallStars;
    objects.MC_PE_Stars_Large.Template = Effects::LargeStars;
    objects.MC_PE_ShipwreckHit.Template = Effects::CrateHit;
    objects.MC_PE_IcebergHit.Template = Effects::IcebergHit;
    objects.MC_PE_WhaleHit.Template = Effects::WhaleHit;
    objects.MC_PE_Splash.Template = Effects::Splash;
    objects.MC_PE_WickBurn.Template = Effects::WickBurn;
    objects.MC_PE_SpecialItemDestroy.Template = Effects::SpecialItemDestroyed;
    objects.MC_PE_BuildDust.Template = Effects::BuildDust;
    objects.MC_PE_GrassSmall.Template = Effects::SmallGrass;
    objects.MC_PE_GrassLarge.Template = Effects::LargeGrass;
}

} // namespace

// The constructor of ObjectManager sets Utils::objectManager, so the global is there before the
// parents and templates are. Nothing should take from a pool until this function has returned.
Ref<ObjectManager> BuildObjectManager(const Stage& stage)
{
    const auto objects = stage.World->AddChild("ObjectManager").Add<ObjectManager>();
    AddParents(*objects, stage);
    AddTemplates(*objects);
    return objects;
}

Ref<TextEffect> BuildMessageEffect(Node& parent, std::string name)
{
    const auto effect = BuildText(parent, std::move(name), kMessage);
    // The label's node is a child of "Line", so its parent is that line. The whirlpool goes there
    // to share the placement of the words.
    Node& line = *effect->TextOnlyLabel->Owner().Parent();
    effect->WhirlpoolSprite = AddSprite(line, Vec3(0), Effects::kCollection, "fx_whirlpool", 54);
    // A pool switches off the copies it builds, but this effect belongs to none, so it has to be
    // hidden here.
    effect->Hide();
    return effect;
}

} // namespace Island
