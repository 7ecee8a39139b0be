#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Sprite;
}

namespace Island {

class Person_Game;

/// A flickering bolt from the magnet to one survivor.
class Power_Lightning : public Component {
public:
    void Show(Person_Game& survivor, float worldZ);
    void Hide();

    Ref<Sprite> LightningSprite;
    /// The flash behind the survivor.
    Ref<Sprite> LightningEndSprite;

protected:
    void Update() override;

private:
    Routine Strike(Ref<Person_Game> survivor, float worldZ);

    float counter = 0;
    /// The picture shown, from 1.
    int index = 1;
};

} // namespace Island
