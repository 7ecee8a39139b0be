#pragma once

#include "foundation/Prelude.h"
#include "survivors/SurvivorDefinition.h"

namespace Island {

class Person;

/// The small pooled figure that stands for one rescued survivor.
class Person_UI : public Component {
public:
    void Activate(const SurvivorDefinition& definition, Node& parent, bool animate);
    void Deactivate() { SetActive(false); }
    void Reset();

    /// The first call places the figure, and later ones make it glide there.
    void SetNewEndPosition(Vec3 endPosition);
    /// Once a frame, by whoever holds the figure.
    void UpdateGameUIAnimation();

    Ref<Island::Person> Person;
    SurvivorDefinition Definition;
    Vec3 StartPosition{0};
    Vec3 EndPosition{0};
    bool Animate = true;

private:
    float moveCounter = 0;
    bool initialPositionSet = false;
};

} // namespace Island
