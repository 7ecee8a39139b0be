/*
 * Builds the node tree of a puppet, leaving its layers without artwork until Setup dresses them.
 */
#include "engine/render/Sprite.h"
#include "foundation/people/Person.h"

namespace Island {
namespace {

constexpr Vec3 kBubblePosition{0, 36, -0.5f};
constexpr Vec3 kEmojiPosition{0, 17, 0};

Ref<Sprite> AddLayer(Node& parent, std::string name)
{
    return parent.AddChild(std::move(name)).Add<Sprite>("SC_People", "", Tint::Additive);
}

} // namespace

Ref<Person> BuildPerson(Node& parent, PersonVoice voice)
{
    Node& root = parent.AddChild("Person");
    const Ref<Person> person = root.Add<Person>();
    person->BodySprite = AddLayer(root, "Body");
    // Head and hair hang from the body, so moving the body along its hop carries them, while the
    // bubble hangs from the root and stays put.
    person->HeadSprite = AddLayer(person->BodySprite->Owner(), "Head");
    person->HairSprite = AddLayer(person->BodySprite->Owner(), "Hair");

    if (voice == PersonVoice::WithBubble) {
        Node& bubble = root.AddChild("EmojiBubble", kBubblePosition);
        person->EmojiBubble = bubble.Add<Sprite>("SC_Chat", "chat_bubble");
        person->EmojiSprite = bubble.AddChild("Emoji", kEmojiPosition).Add<Sprite>("SC_Chat");
        // Hidden until ShowSpeechBubble switches it on.
        bubble.SetActive(false);
    }
    return person;
}

} // namespace Island
